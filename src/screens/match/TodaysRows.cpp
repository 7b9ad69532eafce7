// What today's fixtures and today's scoreboard share: the filter drop-down,
// competition headings, ground texts and the sides' innings lines.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "match/Conditions.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "screens/match/ScorecardScreen.h"
#include "screens/match/TodaysScreens.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/team/TeamDraw.h"
#include "season/Fixtures.h"
#include "season/TodaysLists.h"
#include "shell/Game.h"
#include "shell/gui/ComboBox.h"
#include "shell/platform/System.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t INNINGS_GREY = 0xFF9B9B9B;
constexpr uint32_t PERFORMER_GREY = 0xFFCDCDCD;
// The top batsman is named past 30 runs, the top bowler past one wicket.
constexpr int NAMED_RUNS = 30;
constexpr int NAMED_WICKETS = 1;
// A top batsman's text of 17 or more characters is not shown.
constexpr size_t NAMED_TEXT_LIMIT = 17;

// Performers appear at x 660 and 805 on the innings' line. The tests are strict: 30 runs or 1
// wicket names nobody, while 31 runs or 2 wickets does.
void DrawPerformers(const Innings& innings, int y) {
    const std::string batsman = getbathighlights(innings);
    if (TopBatsmanRuns(innings) > NAMED_RUNS && batsman.size() < NAMED_TEXT_LIMIT)
        TableText(660, y, PERFORMER_GREY, "%s", batsman.c_str());
    if (TopBowlerWickets(innings) > NAMED_WICKETS)
        TableText(805, y, PERFORMER_GREY, "%s", BowlHighlights(innings).c_str());
}

}  // namespace

void TodaysText(int x, int y, uint32_t colour, CFont* font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    g_system->DrawTextV(x, y, ALIGN_LEFT, colour, font, format, args);
    va_end(args);
}

// The list runs All Games, International Games, the countries, then Local & Int. Country item f is
// CountryAt(f - 1), and a missing country is skipped.
void AddFilterItems(CComboBox& combo) {
    combo.AddListItem("All Games", FILTER_ALL);
    combo.AddListItem("International Games", FILTER_INTERNATIONAL);
    for (int f = FILTER_FIRST_COUNTRY; f <= FILTER_LAST_COUNTRY; ++f) {
        if (const Country* country = CountryAt(f - 1)) combo.AddListItem(country->m_name, f);
    }
    combo.AddListItem("Local & Int", FILTER_LOCAL);
}

// The reverse of AddFilterItems' values. The caller supplies the international caption, and an
// unknown country gives an empty string.
const char* FilterCaption(int32_t filter, const char* international) {
    if (filter == FILTER_ALL) return "All games";
    if (filter == FILTER_LOCAL) return "Local & Int";
    if (filter == FILTER_INTERNATIONAL) return international;
    const Country* country = CountryAt(filter - 1);
    return country ? country->m_name : "";
}

// The three tour match kinds have fixed headings. Tour series use their fixture title and recorded
// competitions use their own name; all others, or a missing record, give an empty string.
std::string CompetitionHeading(int32_t c) {
    if (c == COMP_TOUR_THREE_DAY) return "Tour Match - 3 day";
    if (c == COMP_TOUR_ONE_DAY) return "Tour Match - 1 day";
    if (c == COMP_TOUR_FOUR_DAY) return "Tour Match - 4 day";
    if (IsTourSeries(c)) {
        const TourSeries* series = TourSeriesById(c);
        return series ? FixtureTitle(*series) : "";
    }
    if (HasCompetitionRecord(c)) {
        const Competition* competition = CompetitionById(c);
        return competition ? competition->m_name : "";
    }
    return "";  // the two championships and the further events
}

const char* GroundShortText(int32_t groundId) {
    const Ground* ground = GroundById(groundId);
    return ground ? ground->m_town : "";
}

void DrawGroundWeather(int32_t groundId, int x, int y) {
    const Ground* ground = GroundById(groundId);
    if (!ground) return;
    const Climate* climate = ClimateById(ground->m_climate);
    // The climate's first outlook value is used, or 50 when the climate is missing or has no
    // outlook.
    const int32_t outlook = climate && !climate->mv_outlook.empty() ? climate->mv_outlook.front() : 50;
    if (const CSprite* sprite = g_game->Tile(WeatherIcon(*ground, outlook, true))) sprite->Draw(x, y);
}

namespace {

// Lines of side k (0 bats first): one per started innings, at least one.
int SideLines(const Match& match, int k) {
    // Both innings started gives 2, and neither started still gives 1.
    const int started = (match.m_innings[k].mb_started ? 1 : 0) + (match.m_innings[k + 2].mb_started ? 1 : 0);
    return std::max(started, 1);
}

}  // namespace

// A Test where the first side has batted twice and the other once gives 20 * (2 + 1) + 20 = 80.
// This matches DrawInningsLines' advance of 20 * 2 + 10 + 20 * 1 + 10.
int InningsLinesHeight(const Match& match) {
    return 20 * (SideLines(match, 0) + SideLines(match, 1)) + 20;
}

// The side batting first shows innings 1 and 3, the other 2 and 4.
int DrawInningsLines(const Match& match, int y) {
    // One-innings formats drop the "1st inn" label and move the score left to x 430.
    const bool oneInnings = IsLimitedOversFormat(match.mi_matchType);
    const Innings& first = match.m_innings[0];
    // Until innings 0 starts, team 1 is listed first.
    const int32_t sideA = first.mb_started ? first.mi_battingTeam : match.mi_team1;
    const int32_t sides[2] = {sideA, sideA == match.mi_team1 ? match.mi_team2 : match.mi_team1};
    for (int k = 0; k < 2; ++k) {
        // A white rule above each side's name.
        g_system->FillRect(230, y - 8, 984, y - 6, WHITE);
        TableText(230, y, WHITE, "%s", SideName(sides[k]));
        int lines = 0;
        for (int i = k; i < 4; i += 2) {
            const Innings& innings = match.m_innings[i];
            if (!innings.mb_started) continue;
            const int lineY = y + 20 * lines;
            if (!oneInnings) TableText(450, lineY, INNINGS_GREY, i < 2 ? "1st inn" : "2nd inn");
            TableText(oneInnings ? 430 : 530, lineY, WHITE, "%s",
                      InningsScoreText(innings, oneInnings).c_str());
            DrawPerformers(innings, lineY);
            ++lines;
        }
        // The advance uses SideLines, not the lines drawn, so a side that has not batted still
        // takes one row.
        y += 20 * SideLines(match, k) + 10;
    }
    return y;
}

void DrawTodaysFrame(const char* title, const char* clock) {
    g_system->ShadeRect(203, 103, 1019, 168);
    g_system->ShadeRect(203, 170, 1019, 695);
    DrawFrameBars(clock);
    DrawCoachName();
    g_system->DrawText(512, 15, ALIGN_CENTRE, WHITE, g_game->m_fontTitle.get(), "%s", title);
    g_system->DrawText(230, 120, ALIGN_LEFT, WHITE, g_game->m_fontText.get(), "%s",
                       g_cricket.m_date.DateText().c_str());
}

// Refreshes the top performers of every started innings in every current match, skipping innings
// that have not started.
void FindTodaysTopPerformers() {
    for (auto& match : g_currentMatches) {
        for (Innings& innings : match->m_innings)
            if (innings.mb_started) innings.FindTopPerformers();
    }
}

}  // namespace ravel
