// The drawing of a bowler's tactics: the field editor and the small field
// diagram, the bowl plan editor and the summary of a plan's balls.
#include <algorithm>
#include <vector>

#include "match/Tactics.h"
#include "screens/match/MatchViewDraw.h"
#include "screens/match/MatchViewScreen.h"
#include "screens/match/TacticsEditors.h"
#include "shell/Game.h"
#include "shell/Resources.h"
#include "shell/gui/Control.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

using MV = CMatchViewScreen;

namespace {

// EFFORT_LIT and EFFORT_UNLIT colour the effort bars, and PANEL fills the plan editor's boxes.
constexpr uint32_t WHITE = 0xffffffff;
constexpr uint32_t YELLOW = 0xffffff00;
constexpr uint32_t ORANGE = 0xfff05a00;
constexpr uint32_t BLACK = 0xff000000;
constexpr uint32_t PANEL = 0xff141414;
constexpr uint32_t EFFORT_LIT = 0xff00ff00;
constexpr uint32_t EFFORT_UNLIT = 0xffc80000;

// TILE_BALL_ROW is drawn beside each ball in the plan list. TILE_FREE_POSITION marks an empty
// place while the position menu is open.
constexpr int TILE_BALL_ROW = 34;
constexpr int TILE_FREE_POSITION = 141;
constexpr float DIAGRAM_SCALE = 0.20661156f;  // the large ground picture to the small one
// Applied after scaling, this moves every dot 15 pixels left.
constexpr int DIAGRAM_SHIFT = 15;
// A fielder's figure and his position's name, below a position's place.
constexpr int FIGURE_Y = 95, NAME_Y = 113;
constexpr int HINT_BOTTOM = 140;  // the field editor's hint bar: two lines from 106

// Pairs a length or movement code with its label and icon tile. Lookup is by code, so the table's
// order does not matter.
struct CodeLook {
    int32_t code;
    const char* text;
    int tile;
};
constexpr CodeLook CODE_LOOKS[] = {
    {LENGTH_GOOD, "Good length", 68},
    {LENGTH_SHORT_OFF, "Short outside off", 69},
    {LENGTH_YORKER, "Yorker", 70},
    {LENGTH_BOUNCER, "Bouncer", 71},
    {MOVE_STRAIGHT, "Straight", 72},
    {MOVE_IN_SWING, "In swing", 73},
    {MOVE_OUT_SWING, "Out swing", 74},
    {MOVE_OFF_CUTTER, "Off cutter", 75},
    {MOVE_LEG_CUTTER, "Leg cutter", 76},
    {MOVE_SLOWER, "Slower", 77},
    {MOVE_LEG_BREAK, "Leg break", 134},
    {MOVE_OFF_BREAK, "Off break", 133},
    {MOVE_STRAIGHT_ONE, "Straight one", 135},
    {MOVE_WRONGUN, "Wrongun", 136},
    {MOVE_SPECIALITY, "Speciality", 137},
};

// A linear scan where the first match wins. A code missing from the table gives null.
const CodeLook* LookOf(int32_t code) {
    for (const CodeLook& look : CODE_LOOKS) {
        if (look.code == code) return &look;
    }
    return nullptr;
}

void DrawTile(int tile, int x, int y) {
    if (const CSprite* sprite = g_game->Tile(tile)) sprite->Draw(x, y);
}

// A length or movement: its icon, and its text centred where given.
void DrawCode(int32_t code, int iconX, int iconY, int textX) {
    // An unknown code draws neither the icon nor the text. The text shares the icon's y and is
    // centred on textX.
    const CodeLook* look = LookOf(code);
    if (!look) return;
    DrawTile(look->tile, iconX, iconY);
    g_system->DrawText(textX, iconY, ALIGN_CENTRE, WHITE, g_game->m_fontTooltip.get(), "%s", look->text);
}

// Icon only, with no label; the plan summary uses this form.
void DrawCodeIcon(int32_t code, int x, int y) {
    if (const CodeLook* look = LookOf(code)) DrawTile(look->tile, x, y);
}

// Ten bars from x, 10 apart; bar i is lit while i is below the effort.
void DrawEffort(int x, int y, int32_t effort) {
    // Each bar is 8 by 8 with a 2-pixel gap. An effort of 3 lights bars 0 to 2, an effort of 0 or
    // less lights none, and an effort above MAX_EFFORT lights them all.
    for (int i = 0; i < MAX_EFFORT; ++i) {
        g_system->FillRect(x + 10 * i, y, x + 8 + 10 * i, y + 8, i < effort ? EFFORT_LIT : EFFORT_UNLIT);
    }
}

// An index out of range gives an empty string, so callers can draw the result without checking it.
const char* PositionName(int32_t position) {
    const auto& positions = g_world.mv_fieldPositions;
    return position >= 0 && position < static_cast<int>(positions.size()) ? positions[position].m_name : "";
}

// Whether the position index is one of the field's listed positions.
bool InField(const FieldSetup& field, int32_t position) {
    return std::find(std::begin(field.m_positions), std::end(field.m_positions), position) !=
           std::end(field.m_positions);
}

// A rectangle relative to the plan editor window's origin, with its fill colour.
struct Box {
    int left, top, right, bottom;
    uint32_t colour;
};

}  // namespace

// The small pitch is drawn only when its sprite is loaded. With no field for the id, only the
// pitch shows, and position indices out of range are skipped.
void DrawFieldDiagram(int32_t fieldId, int x, int y) {
    if (MatchView().mv_pitchSmall) MatchView().mv_pitchSmall->Draw(x, y);
    const FieldSetup* field = FieldSetupById(fieldId);
    if (!field) return;
    const auto& positions = g_world.mv_fieldPositions;
    for (int32_t p : field->m_positions) {
        if (p < 0 || p >= static_cast<int>(positions.size())) continue;
        // A position at x 484 scales to 484 * 0.20661156 = 100, and the shift then puts its dot at
        // 85.
        const float dx = static_cast<float>(positions[p].m_x) * DIAGRAM_SCALE - DIAGRAM_SHIFT;
        const float dy = static_cast<float>(positions[p].m_y) * DIAGRAM_SCALE;
        // A 3 by 3 white square centred on the scaled point.
        g_system->FillRect(static_cast<int>(x + dx - 1), static_cast<int>(y + dy - 1),
                           static_cast<int>(x + 1 + dx), static_cast<int>(y + 1 + dy), WHITE);
    }
}

void DrawFieldEditor() {
    const CDialog* window = MatchView().m_ui.fieldEditor.window;
    if (!window) return;
    const int x = window->m_x, y = window->m_y;
    CFont* font = g_game->m_fontTiny.get();
    // The window's own panel stands over the ground's place alone, as the
    // other windows do: the match's header, side panel and bottom bar stay
    // in sight around it.
    CControl place;
    place.SetRect(x + MATCH_WINDOW_X, y + MATCH_WINDOW_Y, MATCH_WINDOW_WIDTH, MATCH_WINDOW_HEIGHT);
    place.mp_list = window->mp_list;
    DrawDialogFrame(place, true, false);
    // The ground is drawn at (203, 128) within the window, and fielders at 195 + px, FIGURE_Y + py
    // on the same picture.
    g_game->m_pitch.Draw(x + 203, y + 128);
    // The hint is wider than the ground: a sentence a line, the bar reaching
    // down over the stands at the picture's top.
    g_system->FillRectBlended(x + 203, y + 103, x + 1018, y + HINT_BOTTOM, BLACK);
    g_system->DrawText(
        x + 208, y + 106, ALIGN_LEFT, WHITE, font,
        "Right-click on a player you wish to move and select a new position from the popup menu.");
    // The second hint line sits one font height below the first and stays within the bar's bottom
    // at HINT_BOTTOM.
    g_system->DrawText(x + 208, y + 106 + font->Height(), ALIGN_LEFT, WHITE, font,
                       "Only 2 players are allowed behind square on the legside");
    g_system->DrawText(x + 253, y + 613, ALIGN_LEFT, WHITE, font, "Field name");
    const FieldSetup& field = MatchView().mv_editor.m_field;
    // This flag is set by a right click on a fielder in ChooseFielder and cleared by a left click
    // or by a chosen position. While it is set, the free places are shown too.
    const bool choosing = MatchView().mv_editor.mb_fielderMenuOpen != 0;
    const CSprite* fielder = s_groundSprites[SPRITE_FIELDER];
    const auto& positions = g_world.mv_fieldPositions;
    // Every known position is visited. Occupied ones get the fielder sprite, and free ones get the
    // marker tile only while choosing.
    for (int p = 0; p < static_cast<int>(positions.size()); ++p) {
        const int px = positions[p].m_x, py = positions[p].m_y;
        if (InField(field, p)) {
            if (fielder) fielder->Draw(x + 195 + px, y + FIGURE_Y + py);
        } else if (choosing) {
            DrawTile(TILE_FREE_POSITION, x + 195 + px, y + FIGURE_Y + py);
        }
    }
    // The fielders' names first, so that theirs keep their places.
    CClearNames names(font, WHITE, NAME_Y - FIGURE_Y);
    for (int32_t p : field.m_positions) {
        if (p < 0 || p >= static_cast<int>(positions.size())) continue;
        names.Draw(x + 195 + positions[p].m_x, y + NAME_Y + positions[p].m_y, PositionName(p));
    }
    // Free places are named only while choosing, after the fielders, using each position's own
    // name.
    for (int p = 0; choosing && p < static_cast<int>(positions.size()); ++p) {
        if (!InField(field, p))
            names.Draw(x + 195 + positions[p].m_x, y + NAME_Y + positions[p].m_y, positions[p].m_name);
    }
}

// The title bar uses fixed screen coordinates, and everything after it is placed relative to the
// window.
void DrawPlanEditor() {
    const CDialog* window = MatchView().m_ui.planEditor.window;
    if (!window) return;
    const TacticsEditor& editor = MatchView().mv_editor;
    CFont* heading = g_game->m_fontHeading.get();
    CFont* value = g_game->m_fontTooltip.get();
    g_system->FillRectBlended(203, 103, 1019, 150, BLACK);
    g_system->DrawText(611, 110, ALIGN_CENTRE, WHITE, g_game->m_fontTitle.get(), "Bowl Plan Editor");
    const int x = window->m_x, y = window->m_y;
    // Black strips carry the section headings, and the PANEL boxes below them hold each section's
    // content.
    const Box panels[] = {
        {5, 48, 306, 70, BLACK},     {5, 70, 306, 168, PANEL},    {5, 178, 306, 200, BLACK},
        {5, 200, 306, 398, PANEL},   {5, 418, 306, 440, BLACK},   {5, 440, 306, 587, PANEL},
        {311, 48, 811, 398, PANEL},  {311, 418, 811, 440, BLACK}, {311, 440, 811, 528, PANEL},
        {311, 538, 811, 587, PANEL},
    };
    for (const Box& b : panels)
        g_system->FillRectBlended(x + b.left, y + b.top, x + b.right, y + b.bottom, b.colour);
    g_system->DrawText(x + 10, y + 50, ALIGN_LEFT, ORANGE, heading, "Bowl Plan Name");
    g_system->DrawText(x + 10, y + 180, ALIGN_LEFT, ORANGE, heading, "Select a ball to edit");
    g_system->DrawText(x + 10, y + 420, ALIGN_LEFT, ORANGE, heading, "Ball order functions");
    g_system->DrawText(x + 316, y + 420, ALIGN_LEFT, ORANGE, heading, "Hints");
    CFont* hint = g_game->m_fontTiny.get();
    g_system->DrawText(x + 316, y + 440, ALIGN_LEFT, WHITE, hint,
                       "- You can have as many different balls in a bowl plan as you require");
    g_system->DrawText(x + 316, y + 460, ALIGN_LEFT, WHITE, hint,
                       "- Use the ball ordering buttons to easily alter the order of the balls in the plan");
    g_system->DrawText(x + 316, y + 480, ALIGN_LEFT, WHITE, hint,
                       "- The skill of a bowler will affect his ability to put in place the plan");
    // The current ball index is 0-based, so it is shown plus one, as in "Editing Ball: 1 of 5".
    const int balls = editor.BallCount();
    g_system->DrawText(x + 600, y + 10, ALIGN_LEFT, ORANGE, heading, "Editing Ball: %d of %d",
                       editor.mi_ball + 1, balls);
    const struct {
        int dy;
        const char* text;
    } labels[] = {{50, "Bowl Side"},
                  {100, "Ball Length"},
                  {150, "Ball Movement"},
                  {200, "Field"},
                  {350, "Bowler Effort"}};
    for (const auto& l : labels)
        g_system->DrawText(x + 561, y + l.dy, ALIGN_CENTRE, ORANGE, heading, "%s", l.text);

    // The list starts at the scroll position and draws min(PLAN_ROWS, balls - top) rows, so it
    // never runs past the last ball. A top at or beyond the end draws no rows.
    const int top = PlanListTop();
    for (int r = 0; r < std::min(PLAN_ROWS, balls - top); ++r) {
        const int rowY = y + 200 + 20 * r;
        DrawTile(TILE_BALL_ROW, x + 10, rowY);
        // The ball being edited is highlighted yellow.
        g_system->DrawText(x + 30, rowY, ALIGN_LEFT, top + r == editor.mi_ball ? YELLOW : WHITE,
                           g_game->m_fontText.get(), "Ball %d", top + r + 1);
    }

    const PlanBall& w = editor.m_working;
    // A side of 0 reads "Over the wicket", and any other value reads "Round the wicket".
    g_system->DrawText(x + 561, y + 70, ALIGN_CENTRE, WHITE, value, "%s",
                       w.m_side == 0 ? "Over the wicket" : "Round the wicket");
    DrawCode(w.m_length, x + 400, y + 120, x + 561);
    DrawCode(w.m_movement, x + 400, y + 170, x + 561);
    DrawFieldDiagram(w.m_field, x + 360, y + 220);
    const auto& fields = g_world.mv_fieldSetups;
    // The field's name appears only for an id inside the list of setups, while the diagram above
    // is drawn either way.
    if (w.m_field >= 0 && w.m_field < static_cast<int>(fields.size()))
        g_system->DrawText(x + 561, y + 250, ALIGN_CENTRE, WHITE, value, "%s", fields[w.m_field].m_name);
    DrawEffort(x + 500, y + 380, w.m_effort);
}

// The plan's name and description sit above the row of balls. Each shown ball gets a column 200
// pixels wide holding its label, field diagram, effort bars, and length and movement icons.
void DrawBowlPlanSummary(const BowlPlan& plan, int x, int y, int first) {
    CFont* font = g_game->m_fontTooltip.get();
    g_system->DrawText(x + 505, y - 27, ALIGN_LEFT, WHITE, font, "%s", plan.m_name);
    g_system->DrawText(x + 350, y, ALIGN_CENTRE, WHITE, font, "%s", plan.m_description);
    const int n = static_cast<int>(plan.mv_balls.size());
    first = SummaryFirstBall(n, first);
    for (int k = 0; k < std::min(SUMMARY_BALLS, n) && first + k < n; ++k) {
        const PlanBall& ball = plan.mv_balls[first + k];
        const int cx = x + 5 + 200 * k;
        g_system->DrawText(cx, y + 30, ALIGN_LEFT, YELLOW, font, "Ball %d of %d", first + k + 1, n);
        DrawFieldDiagram(ball.m_field, cx, y + 50);
        DrawEffort(x + 25 + 200 * k, y + 165, ball.m_effort);
        DrawCodeIcon(ball.m_length, x + 135 + 200 * k, y + 65);
        DrawCodeIcon(ball.m_movement, x + 135 + 200 * k, y + 105);
    }
}

// With 6 balls and first 5, min(5, 2) gives 2, so balls 3 to 6 show. With 2 balls and first 1,
// min(1, -2) is -2, which max raises to 0.
int SummaryFirstBall(int balls, int first) {
    return std::max(0, std::min(first, balls - SUMMARY_BALLS));
}

}  // namespace ravel
