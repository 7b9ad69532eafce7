/*
 * Draws the player statistics tables: a heading row and a page of rows for either an averages
 * list, batting or bowling, or a list of single-match performances. The list id picks the column
 * set, and the same tests drive both headings and rows, so columns stay aligned. StatsTableLayout
 * supplies the vertical positions, the x of the match column, and two switches: one swaps the 50
 * and 100 columns, the other relabels the bowling hauls for limited-overs play. Rows are paged by
 * a first index and capped at STATS_TABLE_ROWS.
 */
#include "screens/menus/StatsTable.h"

#include <cstdio>
#include <utility>

#include "screens/menus/CompetitionScreen.h"
#include "screens/menus/FixtureRows.h"
#include "screens/menus/ScreenFrame.h"
#include "season/PlayerIcons.h"
#include "shell/Game.h"
#include "shell/platform/System.h"

namespace ravel {

namespace {

constexpr int ICON_X = 210;
constexpr int NAME_X = 230;
// The team column of an averages table, which also bounds how wide a player name may be drawn.
constexpr int TEAM_X = 440;  // of the averages

void Heading(int x, int y, const char* text, int alignment = ALIGN_LEFT) {
    g_system->DrawText(x, y, alignment, TEXT_ORANGE, g_game->m_fontHeading.get(), "%s", text);
}

// Draws a single int through the given format, centred by default.
void Cell(int x, int y, uint32_t colour, const char* format, int value, int alignment = ALIGN_CENTRE) {
    g_system->DrawText(x, y, alignment, colour, g_game->m_fontText.get(), format, value);
}

void TextCell(int x, int y, const char* text) {
    g_system->DrawText(x, y, ALIGN_LEFT, TEXT_WHITE, g_game->m_fontText.get(), "%s", text);
}

// Relies on enum order: every list id from PLAYER_LIST_BATTING upward is drawn as an averages
// table, and every id below it as a performance list.
bool Averages(int list) {
    return list >= PLAYER_LIST_BATTING;
}

// Only these two ids take the bowling columns of an averages table; every other averages id takes
// the batting ones.
bool Bowling(int list) {
    return list == PLAYER_LIST_BOWLING || list == PLAYER_LIST_MOST_WICKETS;
}

void DrawAveragesRow(int list, const StatsRow& r, int y, const StatsTableLayout& layout) {
    // The name is cut to TEAM_X - NAME_X - 8 = 202 pixels so that it never runs into the team
    // column.
    TextCell(
        NAME_X, y,
        CutToWidth(g_game->m_fontText.get(), AveragesPlayerName(r).c_str(), TEAM_X - NAME_X - 8).c_str());
    TextCell(TEAM_X, y, PerformanceTeamShortName(r).c_str());
    char text[32];
    if (!Bowling(list)) {
        Cell(600, y, TEXT_WHITE, "%d", r.m_matches);
        Cell(650, y, TEXT_WHITE, "%d", r.m_innings);
        Cell(700, y, TEXT_WHITE, "%d", r.m_notOuts);
        Cell(750, y, TEXT_WHITE, "%d", r.m_runs);
        // A not-out highest score gets a trailing star, for example "112*".
        Cell(800, y, TEXT_WHITE, r.m_highestNotOut ? "%d*" : "%d", r.m_highest);
        std::snprintf(text, sizeof text, "%1.2f", r.BattingAverage());
        g_system->DrawText(850, y, ALIGN_CENTRE, TEXT_YELLOW, g_game->m_fontText.get(), "%s", text);
        // The last two columns swap under m_hundredsFirst, the same switch that swaps their
        // headings.
        Cell(900, y, TEXT_WHITE, "%d", layout.m_hundredsFirst ? r.m_hundreds : r.m_fifties);
        Cell(950, y, TEXT_WHITE, "%d", layout.m_hundredsFirst ? r.m_fifties : r.m_hundreds);
        return;
    }
    // Balls become overs and balls, for example 75 balls give "12.3".
    std::snprintf(text, sizeof text, "%d.%d", r.m_balls / 6, r.m_balls % 6);
    g_system->DrawText(570, y, ALIGN_CENTRE, TEXT_WHITE, g_game->m_fontText.get(), "%s", text);
    Cell(650, y, TEXT_WHITE, "%d", r.m_maidens);
    Cell(700, y, TEXT_WHITE, "%d", r.m_runsConceded);
    Cell(750, y, TEXT_WHITE, "%d", r.m_wickets);
    // Best bowling is shown as wickets-runs, for example "5-23".
    std::snprintf(text, sizeof text, "%d-%d", r.m_bestWickets, r.m_bestRuns);
    g_system->DrawText(800, y, ALIGN_CENTRE, TEXT_WHITE, g_game->m_fontText.get(), "%s", text);
    std::snprintf(text, sizeof text, "%1.2f", r.BowlingAverage());
    g_system->DrawText(850, y, ALIGN_CENTRE, TEXT_YELLOW, g_game->m_fontText.get(), "%s", text);
    // These two counts sit under the haul headings, which read 4w and 5w for limited overs, or 5w
    // and 10w otherwise.
    Cell(900, y, TEXT_WHITE, "%d", r.m_haulsA);
    Cell(950, y, TEXT_WHITE, "%d", r.m_haulsB);
}

void DrawPerformanceRow(int list, const StatsRow& r, int y, const StatsTableLayout& layout) {
    TextCell(NAME_X, y, PerformancePlayerName(r).c_str());
    TextCell(layout.m_matchX, y, PerformanceMatchTitle(r).c_str());
    // A boundaries row holds the total in m_first and the fours in m_second, so sixes are the
    // difference: m_first 12 with m_second 9 gives 9, 3 and 12.
    if (list == PLAYER_LIST_BOUNDARIES) {
        TextCell(710, y, PerformanceMatchDate(r).c_str());
        Cell(850, y, TEXT_WHITE, "%d", r.m_second, ALIGN_LEFT);
        Cell(900, y, TEXT_WHITE, "%d", r.m_first - r.m_second, ALIGN_LEFT);
        Cell(950, y, TEXT_WHITE, "%d", r.m_first, ALIGN_LEFT);
        return;
    }
    TextCell(780, y, PerformanceMatchDate(r).c_str());
    // Top-bowling rows show bowling figures in the last column, and every other performance list
    // shows a score text.
    TextCell(930, y,
             list == PLAYER_LIST_TOP_BOWLING ? PerformanceBowlingText(r).c_str()
                                             : PerformanceScoreText(r).c_str());
}

}  // namespace

void DrawStatsHeadings(int list, const StatsTableLayout& layout) {
    const int y = layout.m_headingY;
    if (!Averages(list)) {
        Heading(NAME_X, y, "Player");
        Heading(layout.m_matchX, y, "Match");
        if (list == PLAYER_LIST_BOUNDARIES) {
            Heading(710, y, "Date");
            Heading(850, y, "4's", ALIGN_CENTRE);
            Heading(900, y, "6's", ALIGN_CENTRE);
            Heading(950, y, "Total", ALIGN_CENTRE);
            return;
        }
        Heading(780, y, "Date");
        // The value heading is indexed by the list's offset from PLAYER_LIST_TOP_SCORES; an offset
        // outside 0 to 3 leaves the heading blank.
        static const char* const VALUE[] = {"Score", "Figures", "4's", "6's"};
        const int k = list - PLAYER_LIST_TOP_SCORES;
        Heading(930, y, k >= 0 && k < 4 ? VALUE[k] : "");
        return;
    }
    Heading(NAME_X, y, "Name");
    Heading(TEAM_X, y, "Team");
    if (!Bowling(list)) {
        const char* last[2] = {"50", "100"};
        // Swapped in step with the value columns in DrawAveragesRow.
        if (layout.m_hundredsFirst) std::swap(last[0], last[1]);
        const struct {
            int x;
            const char* text;
        } cols[] = {{600, "M"},  {650, "I"},   {700, "NO"},    {750, "Runs"},
                    {800, "HS"}, {850, "Ave"}, {900, last[0]}, {950, last[1]}};
        for (const auto& c : cols) Heading(c.x, y, c.text, ALIGN_CENTRE);
        return;
    }
    const struct {
        int x;
        const char* text;
    } cols[] = {{570, "O"},
                {650, "M"},
                {700, "R"},
                {750, "W"},
                {800, "BB"},
                {850, "Ave"},
                {900, layout.m_limitedOvers ? "4w" : "5w"},
                {950, layout.m_limitedOvers ? "5w" : "10w"}};
    for (const auto& c : cols) Heading(c.x, y, c.text, ALIGN_CENTRE);
}

// first may point past the end or be negative; the loop stops at the first index outside rows, so
// a short last page draws fewer rows.
void DrawStatsRows(int list, const std::vector<StatsRow>& rows, int first, const StatsTableLayout& layout,
                   const char* emptyText) {
    // An empty list shows emptyText in the name column of the first row instead of any rows.
    if (rows.empty()) {
        TextCell(NAME_X, layout.m_rowsY, emptyText);
        return;
    }
    for (int k = 0; k < STATS_TABLE_ROWS; ++k) {
        const size_t index = static_cast<size_t>(first + k);
        if (first + k < 0 || index >= rows.size()) break;
        const StatsRow& r = rows[index];
        const int y = layout.m_rowsY + STATS_ROW_HEIGHT * k;
        // The role icon is optional; when Tile finds no sprite, the row is drawn without one.
        if (const CSprite* icon = g_game->Tile(PlayerRoleIconWithKeeper(r.m_player))) icon->Draw(ICON_X, y);
        if (Averages(list))
            DrawAveragesRow(list, r, y, layout);
        else
            DrawPerformanceRow(list, r, y, layout);
    }
}

}  // namespace ravel
