/*
 * Shows today's scores as blocks grouped under competition headings, with a filter drop-down, a
 * vertical scroll bar and a hot spot per drawn block that opens its scorecard. Enter makes the
 * controls, gathers the highlights list from the human sides' matches and builds the list with the
 * local filter. Each Update handles the F2–F4 highlight keys, wheel scrolling, then a profile
 * click, a block click or a filter choice, in that order. Render parks every hot spot and places
 * them again for the blocks it draws from the scroll position. Leave frees the controls and nulls
 * the pointers, so Enter must come before Update or Render.
 */
#include <algorithm>
#include <cstdarg>
#include <iterator>

#include "match/AnimScript.h"
#include "match/HighlightsFile.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "screens/match/Highlights.h"
#include "screens/match/ScorecardScreen.h"
#include "screens/match/TodaysScreens.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/team/CoachProfileScreen.h"
#include "season/DayMachine.h"
#include "season/TodaysLists.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Keys.h"
#include "shell/platform/System.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

using TS = CTodaysScoreboardScreen;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t YELLOW = 0xFFFFFF00;
constexpr uint32_t PALE_YELLOW = 0xFFCDCD00;
constexpr int SHOWN_BLOCKS = 6;
constexpr int SCROLL_ROWS = 5;
constexpr int BLOCK_LIMIT = 660;
constexpr int LIST_BOTTOM = 695;
constexpr int BLOCK_HEIGHT = 50;  // a block's line of sides above its innings lines
constexpr char SCOREBOARD_FILE[] = "test.tv";

}  // namespace

// True only on the frame a key goes from up to down, so holding the key gives one press; index
// picks the key's own slot (0–2) in m_keyWasDown.
bool TS::Pressed(int index, int key) {
    const bool down = g_system->KeyDown(key);
    const bool pressed = down && !m_keyWasDown[index];
    m_keyWasDown[index] = down;
    return pressed;
}

void TS::HighlightKeys() {
    // F2 starts playback, F3 writes the current highlights list to the file and reports a failure,
    // F4 reads the file back into that same list.
    if (Pressed(0, DIK_F2)) StartHighlightsPlayback();
    if (Pressed(1, DIK_F3) &&
        !WriteReplayFile(HighlightsFilePath(SCOREBOARD_FILE).c_str(), Playback().m_list))
        ShowMessage(
            ("The highlights could not be saved to " + HighlightsFilePath(SCOREBOARD_FILE) + ".").c_str(),
            MSG_OK);
    if (Pressed(2, DIK_F4)) ReadReplayFile(HighlightsFilePath(SCOREBOARD_FILE).c_str(), Playback().m_list);
}

namespace {

// Shrinks the spot to 1×1, hides it and disables it, so it takes no clicks until PlaceRow shows it
// again.
void Park(CHotSpot* row) {
    row->SetRect(1, 1, 1, 1);
    row->mb_visible = 0;
    row->Disable();
}

}  // namespace

// The hot spot over a match's block; a block cut at the bottom gets the
// narrower spot.
void TS::PlaceRow(int position, int top, int bottom, bool cut) {
    // Blocks past the fixed number of spots are still drawn but get no spot.
    if (position >= SCOREBOARD_ROW_SPOTS) return;
    CHotSpot* row = m_rows[position];
    const int y = top - 3;
    // Example: top 300, bottom 420 gives y 297, end min(440, 695) = 440 and a height of 143; the
    // max(1, …) keeps the height positive.
    const int end = std::min(bottom + 20, LIST_BOTTOM);
    row->SetRect(cut ? 227 : 210, y, cut ? 757 : 774, std::max(1, end - y));
    row->mb_visible = 1;
    row->mb_disabled = 0;
}

namespace {

// Draws one block and returns the y of its result line, which the caller treats as the block's
// bottom; the day line uses the zero-based index, so index 2 of 5 prints "Day 3 of 5".
int DrawBlock(const Match& m, int y) {
    CFont* table = g_game->m_fontTable.get();
    DrawGroundWeather(m.mi_ground, 952, y + 23);
    TodaysText(230, y + 20, WHITE, table, "%s v %s", SideName(m.mi_team1), SideName(m.mi_team2));
    if (!IsLimitedOversFormat(m.mi_matchType))
        TodaysText(630, y + 20, PALE_YELLOW, table, "Day %d of %d", m.mi_dayIndex + 1, m.mi_length);
    TodaysText(800, y + 20, PALE_YELLOW, table, "%s", GroundShortText(m.mi_ground));
    y = DrawInningsLines(m, y + BLOCK_HEIGHT);
    TodaysText(230, y, YELLOW, table, "%s", m.ResultText().c_str());
    return y;
}

}  // namespace

// The scroll bar goes one further than the first shown block while one is
// left out for want of room.
void TS::KeepInReach(int first) {
    // Does nothing when the bar already reaches past first. Otherwise, for example with first 0
    // and max 0, max becomes 1 so the wheel can bring the left-out block into view.
    if (!m_scroll || m_scroll->m_max > first) return;
    m_scroll->m_max = first + 1;
    m_scroll->mb_visible = 1;
    m_scroll->mb_disabled = 0;
}

// Lays out up to SHOWN_BLOCKS rows from first, starting at y 150; the spot index is the row's
// index in the list, which Update relies on.
void TS::DrawBlocks(int first) {
    const std::vector<int32_t>& rows = g_todaysLists.mv_scoreRows;
    for (CHotSpot* row : m_rows) Park(row);
    int y = 150;
    int32_t previous = -1;
    for (int r = first; r < static_cast<int>(rows.size()) && r < first + SHOWN_BLOCKS; ++r) {
        // Stops once fewer than 80 pixels remain above BLOCK_LIMIT.
        if (y + 80 > BLOCK_LIMIT) return;
        const size_t at = static_cast<size_t>(rows[static_cast<size_t>(r)]);
        // Stale indexes and null matches are skipped without using any height.
        if (at >= g_currentMatches.size() || !g_currentMatches[at]) continue;
        const Match& m = *g_currentMatches[at];
        // A block whose result line would pass the list's bottom waits for the scroll bar.
        const int heading = m.mi_competition != previous ? 45 : 0;
        if (y + heading + BLOCK_HEIGHT + InningsLinesHeight(m) + g_game->m_fontTable->LineHeight() >
            LIST_BOTTOM)
            return KeepInReach(first);
        if (heading) {
            TodaysText(230, y + 40, YELLOW, g_game->m_fontText.get(), "%s",
                       CompetitionHeading(m.mi_competition).c_str());
            y += heading;
            previous = m.mi_competition;
        }
        // The sides' line sits at y + 20; PlaceRow starts the spot 3 pixels above it.
        const int top = y + 20;
        const int bottom = DrawBlock(m, y);
        // A result line at 671 or lower marks the block as cut. It gets the narrower spot and no
        // further block is drawn.
        const bool cut = bottom >= 671;
        PlaceRow(r, top, bottom, cut);
        if (cut) return;
        y = bottom + 10;
    }
}

// Does nothing until the combo reports a choice; filter -1 is captioned "International Games".
void TS::ChooseFilter() {
    if (m_filter->m_comboState != COMBO_CHOSEN) return;
    const int32_t filter = m_filter->GetSelectedValue();
    m_filter->Collapse();
    m_filter->SetCaption(FilterCaption(filter, "International Games"));
    Rebuild(filter);
}

// While a prepared list is playing it stays as it is; otherwise the list and its counters are
// reset and refilled from each human side's match, from mi_dayFirstScript onward, with a negative
// start taken as 0.
void TS::CollectHighlights() {
    HighlightsPlayback& playback = Playback();
    if (playback.mb_prepared) return;  // the list being played stays
    HighlightsList& list = playback.m_list;
    list.mv_scripts.clear();
    list.mi_currentClip = 0;
    list.mi_totalTicks = 0;
    list.mi_elapsedTicks = 0;
    for (const auto& match : g_currentMatches) {
        if (!match || !match->HasHumanSide()) continue;
        const auto& scripts = match->mv_animScripts;
        const size_t from = static_cast<size_t>(std::max(match->mi_dayFirstScript, 0));
        for (size_t i = from; i < scripts.size(); ++i) {
            // Every ball before the newest has been marked shown; the filters decide.
            BallAnimScript copy = scripts[i];
            copy.mb_played = 0;
            if (BallIsShown(copy, g_highlightFilters)) list.mv_scripts.push_back(std::move(copy));
        }
    }
}

// All spots are parked, since the old ones point at the previous rows until the next Render places
// them again.
void TS::Rebuild(int32_t filter) {
    const int rows = BuildScoreboard(filter);
    for (int k = 0; k < SCOREBOARD_ROW_SPOTS; ++k) {
        if (m_rows[k]) Park(m_rows[k]);
    }
    if (m_scroll) FitScrollBar(*m_scroll, rows, SCROLL_ROWS, true);
}

// The page history is cleared, so Back leads nowhere from here.
void TS::Enter() {
    g_game->mv_backHistory.clear();
    g_game->UpdateHistoryButtons();
    g_game->mb_screenFrame = 1;
    m_controls.Begin();
    for (CHotSpot*& row : m_rows) {
        row = m_controls.Add<CHotSpot>(1, 1, 1, 1);
        Park(row);
    }
    m_profile = m_controls.Add<CHotSpot>(362, 51, 300, 20);
    m_profile->SetTooltip("Visit profile page");
    m_filter = m_controls.Make<CComboBox>(490, 117, 380, 25, "Local & Int");
    AddFilterItems(*m_filter);
    m_scroll = m_controls.Add<CScrollBar>(988, 180, 17, 495);
    m_scroll->mb_horizontal = 0;
    m_scroll->m_position = 0;
    m_controls.List(m_filter);
    FindTodaysTopPerformers();
    // With every slot false, a highlight key already held on entry counts as one press on the
    // first Update.
    std::fill(std::begin(m_keyWasDown), std::end(m_keyWasDown), false);
    // Highlights are gathered before the list is built.
    CollectHighlights();
    Rebuild(FILTER_LOCAL);
}

// A profile click ends the frame before any block or filter handling; a click on a spot beyond the
// list's size is taken but opens nothing.
void TS::Update() {
    HighlightKeys();
    WheelScroll(*m_scroll);
    if (TakeClick(m_profile)) {
        OpenUserProfile();
        return;
    }
    const std::vector<int32_t>& rows = g_todaysLists.mv_scoreRows;
    for (int k = 0; k < SCOREBOARD_ROW_SPOTS; ++k) {
        if (!TakeClick(m_rows[k])) continue;
        if (k < static_cast<int>(rows.size()))
            OpenScorecard(MATCH_LIST_IN_PROGRESS, rows[static_cast<size_t>(k)]);
        return;
    }
    ChooseFilter();
}

void TS::Render() {
    // Only the day fields are compared; when they match, the close-of-play text replaces the
    // clock.
    const bool sameDay = g_cricket.m_date.m_day == g_dayScreenState.m_scoreboardDate.m_day;
    const std::string clock = sameDay ? CloseOfPlayText() : g_cricket.m_date.ClockText();
    DrawTodaysFrame("Today's Scoreboard", clock.c_str());
    if (g_todaysLists.mv_scoreRows.empty())
        g_system->DrawText(230, 185, ALIGN_LEFT, WHITE, g_game->m_fontText.get(), "No games to show");
    else
        DrawBlocks(m_scroll->m_position);
    if (g_system->mp_controlList) g_system->mp_controlList->Draw();
}

// The pointers are nulled because the controls they named are freed.
void TS::Leave() {
    m_controls.Free();
    for (CHotSpot*& row : m_rows) row = nullptr;
    m_profile = nullptr;
    m_filter = nullptr;
    m_scroll = nullptr;
}

}  // namespace ravel
