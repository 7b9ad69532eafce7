// The infobox window's title and body, read from the user's match as it
// stands when the window is drawn.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "match/Conditions.h"
#include "match/Match.h"
#include "match/MatchServices.h"
#include "screens/match/Infobox.h"
#include "screens/match/MatchViewDraw.h"
#include "screens/match/MatchViewScreen.h"
#include "shell/Game.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

using MV = CMatchViewScreen;

namespace {

// All positions in this file are relative to the infobox window's top-left corner; Draw adds the
// window's origin.
constexpr uint32_t WHITE = 0xffffffff;
constexpr uint32_t YELLOW = 0xffffff00;
constexpr int MIDDLE = 270;  // centre of the window's width
// The left and top of the wrapped text's box, and how far its right and bottom edges stay inside
// the window.
constexpr int WRAP_LEFT = 20, WRAP_TOP = 35, WRAP_RIGHT_MARGIN = 20, WRAP_BOTTOM_MARGIN = 30;

// The rain pictures change with the rain level.

struct Title {
    int32_t id;
    const char* text;
};
// Ids missing here get a null title, and DrawInfobox then draws nothing for them.
constexpr Title TITLES[] = {
    {INFOBOX_FALL_OF_WICKET, "Fall of Wicket"},
    {INFOBOX_BATTING_MILESTONE, "Batting Achievement"},
    {INFOBOX_PARTNERSHIP, "Partnership"},
    {INFOBOX_CHANGE_BOWLER, "Change of bowler required"},
    {INFOBOX_STARTING_BOWLERS, "Starting bowlers"},
    {INFOBOX_DECLARED, "Innings declared"},
    {INFOBOX_FOLLOW_ON, "Follow on enforced"},
    {INFOBOX_LUNCH, "Lunch"},
    {INFOBOX_TEA, "Tea"},
    {INFOBOX_CLOSE_OF_PLAY, "Close of play"},
    {INFOBOX_RAIN_OFF, "Rain - Off"},
    {INFOBOX_RAIN_INSPECTION, "Rain - Inspection"},
    {INFOBOX_RAIN_BACK_ON, "Rain - Back On"},
    {INFOBOX_LIGHT_OFF, "Bad Light - Off"},
    {INFOBOX_LIGHT_INSPECTION, "Bad Light - Inspection"},
    {INFOBOX_LIGHT_BACK_ON, "Bad Light - Back On"},
    {INFOBOX_NEW_BALL_TAKEN, "New ball has been taken"},
    {INFOBOX_NEW_BALL_AVAILABLE, "New ball now available"},
    {INFOBOX_FIELD_RESTRICTIONS, "Fielding restrictions"},
    {INFOBOX_MATCH_COMPLETED, "Match Completed"},
};

// Builds the box's texts and at most one picture into an InfoboxBody instead of drawing. Composing
// and drawing are separate steps: ComposeInfobox builds a body and Draw paints it.
class Composer {
public:
    // In a member function `this` counts as argument 1, hence 7 and 8 for the format and its
    // arguments. Formatted text longer than 511 characters is cut off by vsnprintf, and the buffer
    // is copied into the entry's std::string.
    void Text(int x, int y, int align, uint32_t colour, InfoboxFont font, const char* format, ...)
        __attribute__((format(printf, 7, 8))) {
        char buffer[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        InfoboxText& t = m_body.texts.emplace_back();
        t.x = x;
        t.y = y;
        t.align = align;
        t.colour = colour;
        t.font = font;
        t.text = buffer;
    }
    void Left(int x, int y, uint32_t colour, const char* text) {
        Text(x, y, ALIGN_LEFT, colour, INFO_FONT_TEXT, "%s", text);
    }
    void Centre(int x, int y, uint32_t colour, const char* text) {
        Text(x, y, ALIGN_CENTRE, colour, INFO_FONT_TEXT, "%s", text);
    }
    // Marks the entry just added, so Draw fits it in the window's box rather than on one line.
    void Wrapped(const char* text) {
        Left(WRAP_LEFT, WRAP_TOP, WHITE, text);
        m_body.texts.back().wrapped = true;
    }
    // A body holds one picture; a second call replaces the first.
    void Picture(int x, int y, int tile) {
        m_body.tile = tile;
        m_body.tileX = x;
        m_body.tileY = y;
    }
    // Moves the body out; the composer is left empty.
    InfoboxBody Take() { return std::move(m_body); }

private:
    InfoboxBody m_body;
};

const char* Initials(int32_t playerId) {
    const Player* player = PlayerById(playerId);
    // An unknown player gives an empty string rather than null, so it is safe to pass to "%s".
    return player ? player->m_initials : "";
}

int32_t BowlerAt(const Innings& innings, int slot) {
    // A slot outside the squad gives player id -1.
    return slot >= 0 && slot < SQUAD_SIZE ? innings.m_bowlers[slot].mi_player : -1;
}

void Dismissal(Composer& body, const Innings& innings, const BatsmanFigures& b) {
    constexpr int X = 30, Y = 75;
    // The three cases are a batsman still in, a run out named by its fielder, and every other
    // dismissal from BowlerDismissalText. An empty text for the last case adds no line.
    if (b.mi_howOut == HOWOUT_BATTING) return body.Left(X, Y, YELLOW, "not out");
    if (b.mi_howOut == HOWOUT_RUN_OUT)
        return body.Text(X, Y, ALIGN_LEFT, YELLOW, INFO_FONT_TEXT, "run out %s", PlayerSurname(b.mi_fielder));
    const std::string text = BowlerDismissalText(innings, b);
    if (!text.empty()) body.Text(X, Y, ALIGN_LEFT, YELLOW, INFO_FONT_TEXT, "%s", text.c_str());
}

// A batsman's innings: the fall of his wicket, or a milestone, "not out".
void BatsmanBox(Composer& body, const Match& match, const Infobox& box, bool milestone) {
    // The arguments are the innings in slot 0 and the batsman's position in slot 1. An
    // out-of-range position leaves the body empty while the title is still shown.
    const int position = box.mi_args[1];
    if (position < 0 || position >= SQUAD_SIZE) return;
    const Innings& innings = match.m_innings[Match::InningsIndex(box.mi_args[0])];
    const BatsmanFigures& b = innings.m_batsmen[position];
    body.Text(30, 35, ALIGN_LEFT, WHITE, INFO_FONT_TITLE, "%s %s", Initials(b.mi_player),
              PlayerSurname(b.mi_player));
    if (milestone)
        body.Left(30, 75, YELLOW, "not out");
    else
        Dismissal(body, innings, b);
    body.Text(400, 35, ALIGN_LEFT, WHITE, INFO_FONT_TITLE, "%d", BatsmanRuns(b));
    body.Text(110, 120, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Balls: %d", b.Balls());
    // Whole minutes, rounded down: 179 seconds shows as 2.
    body.Text(220, 120, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Mins: %d", b.mi_seconds / 60);
    // Indexed by the runs of a scoring stroke, so entries 4 and 6 count fours and sixes.
    body.Text(330, 120, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Fours: %d", b.mi_scored[4]);
    body.Text(440, 120, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Sixes: %d", b.mi_scored[6]);
}

// The partnership and the milestone the box was raised for.
void PartnershipBox(Composer& body, const Match& match, const Infobox& box) {
    const int index = box.mi_args[1];
    if (index < 0 || index >= SQUAD_SIZE) return;
    const Partnership& p = match.m_innings[Match::InningsIndex(box.mi_args[0])].m_partnerships[index];
    // The third argument is the milestone the box was raised for, printed as e.g. "50
    // Partnership".
    body.Text(MIDDLE, 30, ALIGN_CENTRE, WHITE, INFO_FONT_TEXT, "%d Partnership", box.mi_args[2]);
    body.Text(MIDDLE, 75, ALIGN_CENTRE, WHITE, INFO_FONT_TEXT, "%d runs from %d balls", p.Runs(), p.Balls());
    for (int k = 0; k < 2; ++k) {
        // Two columns, one per batsman of the pair.
        const int x = k == 0 ? 100 : 440;
        body.Centre(x, 35, WHITE, PlayerSurname(p.mi_player[k]));
        body.Text(x, 62, ALIGN_CENTRE, WHITE, INFO_FONT_TEXT, "%d runs", p.BatsmanRuns(k));
        body.Text(x, 85, ALIGN_CENTRE, WHITE, INFO_FONT_TEXT, "%d balls", p.BatsmanBalls(k));
    }
}

void ChangeBowlerBox(Composer& body, const Match& match, const Infobox& box) {
    body.Centre(MIDDLE, 30, WHITE, "You are required to select a new bowler");
    // The reason line is added before the slot is checked, so it shows even when the figures below
    // do not.
    if (box.mi_args[1] == BOWLER_CHANGE_OVER_LIMIT)
        body.Text(MIDDLE, 50, ALIGN_CENTRE, YELLOW, INFO_FONT_TEXT,
                  "Current bowler has reached %d over limit", match.OverLimit());
    else if (box.mi_args[1] == BOWLER_CHANGE_WORN_OUT)
        body.Centre(MIDDLE, 50, YELLOW, "Current bowler is worn out");
    const int slot = box.mi_args[0];
    if (slot < 0 || slot >= SQUAD_SIZE) return;
    const BowlerFigures& f = match.CurrentInnings().m_bowlers[slot];
    body.Centre(MIDDLE, 70, YELLOW, PlayerSurname(f.mi_player));
    // Overs-maidens-runs-wickets, e.g. 10-2-35-3.
    body.Text(MIDDLE, 90, ALIGN_CENTRE, YELLOW, INFO_FONT_TEXT, "%d-%d-%d-%d", f.Overs(), f.mi_maidens,
              f.mi_runs, f.mi_wickets);
}

void StartingBowlersBox(Composer& body, const Match& match) {
    const Innings& innings = match.CurrentInnings();
    // mi_bowler1 and mi_bowler2 are slots in the current innings' bowling figures, mapped to
    // player ids by BowlerAt.
    body.Text(MIDDLE, 30, ALIGN_CENTRE, WHITE, INFO_FONT_TEXT, "%s and %s are set to open the attack today",
              PlayerSurname(BowlerAt(innings, match.mi_bowler1)),
              PlayerSurname(BowlerAt(innings, match.mi_bowler2)));
}

// Lunch, tea and close of play, with the figures of the session.
void BreakBox(Composer& body, Match& match, const char* format) {
    // The day index counts from 0, so the first day reads "day 1".
    body.Text(20, 35, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, format, match.mi_dayIndex + 1);
    const PlaySession& s = match.CurrentSession();
    body.Text(20, 60, ALIGN_LEFT, WHITE, INFO_FONT_HEADING, "Session Stats");
    // No balls past a whole over shows "Overs: 12"; otherwise e.g. "Overs: 12.3".
    if (s.Balls() == 0)
        body.Text(20, 80, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Overs: %d", s.Overs());
    else
        body.Text(20, 80, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Overs: %d.%d", s.Overs(), s.Balls());
    body.Text(120, 80, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Runs: %d", s.mi_runs);
    body.Text(220, 80, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Wickets: %d", s.mi_wickets);
    const double rate = s.RunRate();
    // RunRate's -1.0 means no rate; it is compared exactly and hides the entry. Otherwise two
    // decimals are shown.
    if (rate != -1.0) body.Text(320, 80, ALIGN_LEFT, WHITE, INFO_FONT_TEXT, "Run Rate: %2.2f", rate);
}

void BackOnBox(Composer& body) {
    body.Left(20, 35, YELLOW, "The players are back on");
    body.Text(20, 65, ALIGN_LEFT, YELLOW, INFO_FONT_TEXT, "They were off the field for %d minutes",
              g_lostMinutes);
    // Zero or fewer lost overs shows the "none lost" line.
    if (g_lostOvers < 1)
        body.Left(20, 85, YELLOW, "No overs have been lost");
    else
        body.Text(20, 85, ALIGN_LEFT, YELLOW, INFO_FONT_TEXT, "%d overs have been lost", g_lostOvers);
}

// Ids with no case here leave the body empty.
void Compose(Composer& body, Match& match, const Infobox& box) {
    switch (box.mi_id) {
        case INFOBOX_FALL_OF_WICKET:
            return BatsmanBox(body, match, box, false);
        case INFOBOX_BATTING_MILESTONE:
            return BatsmanBox(body, match, box, true);
        case INFOBOX_PARTNERSHIP:
            return PartnershipBox(body, match, box);
        case INFOBOX_CHANGE_BOWLER:
            return ChangeBowlerBox(body, match, box);
        case INFOBOX_STARTING_BOWLERS:
            return StartingBowlersBox(body, match);
        case INFOBOX_DECLARED:
            return body.Centre(MIDDLE, 30, WHITE, "The innings has been declared");
        case INFOBOX_FOLLOW_ON:
            return body.Left(20, 35, WHITE, "The follow on has been enforced");
        case INFOBOX_LUNCH:
            return BreakBox(body, match, "Lunch on day %d");
        case INFOBOX_TEA:
            return BreakBox(body, match, "Tea on day %d");
        case INFOBOX_CLOSE_OF_PLAY:
            return BreakBox(body, match, "Close of play on day %d");
        case INFOBOX_RAIN_OFF:
            body.Left(20, 35, YELLOW, "The players have gone off for rain");
            // The only box with a picture: the rain tile chosen by the match's rain level.
            return body.Picture(360, 35, RainIcon(match.mf_rainLevel));
        case INFOBOX_RAIN_INSPECTION:
            return body.Left(20, 35, YELLOW, "The umpires are inspecting the pitch");
        case INFOBOX_RAIN_BACK_ON:
        case INFOBOX_LIGHT_BACK_ON:
            return BackOnBox(body);
        case INFOBOX_LIGHT_OFF:
            return body.Left(20, 35, YELLOW, "The players have gone off bad light");
        case INFOBOX_LIGHT_INSPECTION:
            return body.Left(20, 35, YELLOW, "The umpires are inspecting the light conditions");
        case INFOBOX_NEW_BALL_TAKEN:
            return body.Left(20, 35, WHITE, "The fielding side has taken the new ball.");
        case INFOBOX_NEW_BALL_AVAILABLE:
            return body.Left(20, 35, WHITE, "A new ball is now available.");
        case INFOBOX_FIELD_RESTRICTIONS:
            return body.Left(20, 35, WHITE, "Current field setting does not comply with the field settings.");
        case INFOBOX_MATCH_COMPLETED:
            return body.Wrapped(match.ResultText().c_str());
        default:
            return;
    }
}

// Any font other than title or heading falls back to the text font.
CFont* FontOf(InfoboxFont font) {
    switch (font) {
        case INFO_FONT_TITLE:
            return g_game->m_fontTitle.get();
        case INFO_FONT_HEADING:
            return g_game->m_fontHeading.get();
        default:
            return g_game->m_fontText.get();
    }
}

void Draw(const CDialog& window, const InfoboxBody& body) {
    const int x0 = window.m_x, y0 = window.m_y;
    for (const InfoboxText& t : body.texts) {
        if (t.wrapped) {
            // The box runs from the entry's place to the window's right and bottom edges less the
            // margins. For a window at x = 100 and 540 wide, the right edge is 620.
            g_system->DrawTextInRect(x0 + t.x, y0 + t.y, x0 + window.m_width - WRAP_RIGHT_MARGIN,
                                     y0 + window.m_height - WRAP_BOTTOM_MARGIN, t.align, t.colour,
                                     FontOf(t.font), "%s", t.text.c_str());
        } else {
            g_system->DrawText(x0 + t.x, y0 + t.y, t.align, t.colour, FontOf(t.font), "%s", t.text.c_str());
        }
    }
    const auto& tiles = g_game->mv_tiles;
    // Drawn only when the index lies in mv_tiles and that tile exists; a negative index means no
    // picture.
    if (body.tile >= 0 && body.tile < static_cast<int>(tiles.size()) && tiles[body.tile])
        tiles[body.tile]->Draw(x0 + body.tileX, y0 + body.tileY);
}

}  // namespace

const char* InfoboxTitle(int32_t id) {
    // Linear search; the first matching id wins.
    for (const Title& t : TITLES) {
        if (t.id == id) return t.text;
    }
    return nullptr;
}

InfoboxBody ComposeInfobox(Match& match, const Infobox& box) {
    Composer body;
    // Built afresh on every call, so the body always reflects the match as it stands when drawn.
    Compose(body, match, box);
    return body.Take();
}

void DrawInfobox() {
    CDialog* window = MatchView().m_ui.infobox.window;
    if (!window) return;
    const auto& queue = MatchView().mv_infoboxes;
    // An empty queue shows the "Error" caption and no body.
    if (queue.empty()) {
        window->SetCaption("Error");
        return;
    }
    const int current = MatchView().mv_infoboxCurrent;
    // An out-of-range index or an untitled id returns before the caption is set, so the previous
    // caption stays.
    if (current < 0 || current >= static_cast<int>(queue.size())) return;
    const Infobox& box = queue[current];
    const char* title = InfoboxTitle(box.mi_id);
    if (!title) return;
    window->SetCaption(title);
    // Without a user match the title shows with no body.
    if (Match* match = UserMatch()) Draw(*window, ComposeInfobox(*match, box));
}

}  // namespace ravel
