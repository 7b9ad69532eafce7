/*
 * Draws the Next Match panel: the match date with the days until it, a competition label, the
 * opponent and ground, a pitch report and a weather forecast. When no match is known, only "No
 * future matches" is drawn. The fixture index is checked against the world's fixtures before its
 * ground is used. Without a ground, the pitch and forecast parts fall back to grey notes.
 */
#include "screens/team/NextMatchPanel.h"

#include <algorithm>

#include "match/Conditions.h"
#include "screens/menus/FixtureRows.h"
#include "screens/team/TeamDraw.h"
#include "season/Fixtures.h"
#include "shell/Game.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr uint32_t GREY = 0xffcdcdcd;
constexpr int LABEL_X = 960;
constexpr int PANEL_RIGHT = 1018;

// A null or empty name is shown as "-".
const char* NameOr(const char* name) {
    return name && *name ? name : "-";
}

// Leagues and cups of the clubs, and the international tournaments, carry a
// label; Tests, one-day internationals and tour matches do not.
bool LabelledCompetition(int id) {
    return HasCompetitionRecord(id);
}

// The label starts at its column, or further left when a long one would
// run off the page.
void DrawCompetitionLabel(const char* label) {
    const int width = CSystem::TextWidth(g_game->m_fontTable.get(), label);
    // For example, a label 100 wide starts at min(960, 1018 - 100), which is 918.
    TableText(std::min(LABEL_X, PANEL_RIGHT - width), 507, TEXT_YELLOW, "%s", label);
}

void DrawDateLine(const GameDate& d, int daysAway) {
    // A match in the past (negative days) draws no date line.
    if (daysAway == 0)
        TableText(700, 507, TEXT_YELLOW, "%d.%d.%d  (today)", d.m_day, d.m_month, d.m_year);
    else if (daysAway == 1)
        TableText(700, 507, TEXT_YELLOW, "%d.%d.%d  (tomorrow)", d.m_day, d.m_month, d.m_year);
    else if (daysAway >= 2)
        TableText(700, 507, TEXT_YELLOW, "%d.%d.%d  (%d days away)", d.m_day, d.m_month, d.m_year, daysAway);
}

void DrawPitch(const Ground* ground, bool matchDay) {
    CFont* font = g_game->m_fontTable.get();
    // Off match day a grey note is drawn; on match day with no ground, "-" is drawn instead.
    if (!matchDay || !ground) {
        g_system->DrawTextInRect(580, 620, 1018, 659, ALIGN_LEFT, GREY, font, "%s",
                                 matchDay ? "-" : "Pitch report available on day of match");
        return;
    }
    // Before the match is made its own pitch is not known: the report is the
    // ground's, about which the match draws its pitch.
    const PitchReport report = GroundPitchReport(*ground);
    DrawTile(report.bounceIcon, 600, 620);
    g_system->DrawTextInRect(650, 620, 1018, 659, ALIGN_LEFT, TEXT_WHITE, font, "Ground's pitch: %s",
                             report.bounce);
    DrawTile(report.turnIcon, 600, 660);
    g_system->DrawTextInRect(650, 660, 1018, 699, ALIGN_LEFT, TEXT_WHITE, font, "Ground's pitch: %s",
                             report.turn);
}

void DrawForecast(const GameDate& day, const Ground* ground, int daysAway) {
    CFont* font = g_game->m_fontTable.get();
    const Climate* climate = ground ? ClimateById(ground->m_climate) : nullptr;
    // A forecast shows only when the match is 0 to FORECAST_DAYS - 1 days away and the climate
    // holds an outlook for that day.
    const bool known = climate && daysAway >= 0 && daysAway < FORECAST_DAYS &&
                       daysAway < static_cast<int>(climate->mv_outlook.size());
    if (!known) {
        g_system->DrawTextInRect(580, 580, 1018, 619, ALIGN_LEFT, GREY, font, "%s",
                                 "Weather forecast available one week before match");
        return;
    }
    const int32_t outlook = climate->mv_outlook[static_cast<size_t>(daysAway)];
    DrawTile(WeatherIcon(*ground, outlook, false), 600, 580);
    g_system->DrawTextInRect(650, 580, 1018, 619, ALIGN_LEFT, TEXT_WHITE, font, "Forecast for %d/%d: %s",
                             day.m_day, day.m_month, WeatherText(WeatherCode(*ground, outlook)));
}

}  // namespace

void DrawNextMatchPanel(int sideId, const NextMatch& next) {
    TableText(580, 505, TEXT_YELLOW, "%s", "Next Match:");
    if (!next.m_known) {
        TableText(580, 530, GREY, "%s", "No future matches");
        return;
    }
    // A fixture index outside the world's list leaves the ground unknown.
    const bool fixture =
        next.m_fixture >= 0 && static_cast<size_t>(next.m_fixture) < g_world.mv_fixtures.size();
    const int daysAway = DaysBetween(g_cricket.m_date, next.m_date);
    DrawDateLine(next.m_date, daysAway);
    if (LabelledCompetition(next.m_competition)) {
        const Competition* c = CompetitionById(next.m_competition);
        DrawCompetitionLabel(c ? NameOr(c->m_shortName) : "-");
    }
    const Ground* ground =
        fixture ? GroundById(g_world.mv_fixtures[static_cast<size_t>(next.m_fixture)].m_ground) : nullptr;
    const bool home = next.m_home == sideId;
    // An away side of zero or below means no opponent yet, so the host side is named instead.
    if (next.m_away <= 0)
        TableText(580, 530, TEXT_WHITE, "In %s, opponents to be drawn", NameOr(SideName(next.m_host)));
    else
        TableText(580, 530, TEXT_WHITE, home ? "%s (H), %s" : "%s (A), %s",
                  NameOr(SideName(home ? next.m_away : next.m_home)), ground ? NameOr(ground->m_name) : "-");
    // Match day also needs a valid fixture before the ground's pitch is drawn.
    DrawPitch(ground, fixture && daysAway == 0);
    DrawForecast(next.m_date, ground, daysAway);
}

}  // namespace ravel
