/*
 * Fills three side-bar popup menus for competitions. One menu lists the competitions the coach's
 * current side plays in. A second lists domestic club competitions, and a third lists world
 * cricket entries: the two championships, records, running tours, running tournaments and a link
 * to domestic cricket. BuildCompetitionMenus stores the coach side in g_cricket.m_team, then
 * clears and refills each menu that exists. The competitions button is disabled when its menu
 * comes out empty. Item values are competition ids, fixed world values, or offsets from
 * WORLD_TOUR_BASE and WORLD_TOURNAMENT_BASE.
 */
#include "screens/menus/CompetitionMenus.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "screens/menus/ScreenControls.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "world/Competitions.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

// The ties' side slots; the final's result slot is not a side.
bool InKnockout(const Competition& c, int sideId) {
    // Tie i keeps its two sides at 2*i and 2*i+1, so only the first 2*KNOCKOUT_TIES entries are
    // searched.
    return std::find(c.m_knockout, c.m_knockout + 2 * KNOCKOUT_TIES, sideId) !=
           c.m_knockout + 2 * KNOCKOUT_TIES;
}

// A slot counts as drawn only when it holds a positive side id; zero or a negative value means the
// slot is still empty.
bool AnyKnockoutDrawn(const Competition& c) {
    return std::any_of(c.m_knockout, c.m_knockout + 2 * KNOCKOUT_TIES, [](int32_t side) { return side > 0; });
}

// A league qualifies only while running and with the side in its team list, and the world rankings
// are left out. Any other kind qualifies once the side is in a tie slot, whatever its status. A
// side id of zero or less leaves the menu empty, which disables the button.
void FillCompetitions(CPopupMenu& menu, int side) {
    if (side <= 0) return;
    for (const Competition& c : g_world.mv_competitions) {
        bool plays = false;
        if (c.m_kind == COMP_LEAGUE && !IsWorldRankings(c.m_id)) {
            plays = c.m_status == COMP_RUNNING &&
                    std::find(c.mv_teams.begin(), c.mv_teams.end(), side) != c.mv_teams.end();
        } else if (c.m_kind != COMP_LEAGUE) {
            plays = InKnockout(c, side);
        }
        if (plays) menu.AddListItem(c.m_name, c.m_id);
    }
}

// Club leagues are always listed; club knockouts are listed only after at least one side has been
// drawn.
void FillDomestic(CPopupMenu& menu) {
    for (const Competition& c : g_world.mv_competitions) {
        if (!IsClubCompetition(c.m_id)) continue;
        if (c.m_kind == COMP_LEAGUE || AnyKnockoutDrawn(c)) menu.AddListItem(c.m_name, c.m_id);
    }
}

// The separator is added only before the first running tour that has a showable kind, so it never
// appears with no tours under it. A country that cannot be found shows as an empty name.
void FillWorldCricket(CPopupMenu& menu) {
    menu.AddListItem("Test Championship", COMP_TEST_CHAMPIONSHIP);
    menu.AddListItem("ODI Championship", COMP_ODI_CHAMPIONSHIP);
    menu.AddListItem("Records", WORLD_RECORDS);
    bool separated = false;
    char text[ITEM_TEXT_SIZE];
    for (size_t i = 0; i < g_world.mv_tours.size(); ++i) {
        const Tour& tour = g_world.mv_tours[i];
        if (tour.m_state != TOUR_RUNNING) continue;
        const Country* visitor = CountryById(tour.m_visitor);
        const Country* host = CountryById(tour.m_host);
        const char* visitorName = visitor ? visitor->m_name : "";
        const char* hostName = host ? host->m_name : "";
        if (tour.m_kind == TOUR_TESTS)
            std::snprintf(text, sizeof text, "%s in %s (Tests)", visitorName, hostName);
        else if (tour.m_kind == TOUR_ONE_DAY)
            std::snprintf(text, sizeof text, "%s in %s (ODIs)", visitorName, hostName);
        else if (tour.m_kind == TOUR_TRIANGULAR)
            std::snprintf(text, sizeof text, "%s Triangular Series", hostName);
        else
            continue;  // a kind the series overview cannot show
        if (!separated) {
            menu.AddListItem("SEPERATOR", SEPARATOR_VALUE);
            separated = true;
        }
        // The value carries the tour's position in g_world.mv_tours, not an id, so it points at
        // the right tour only while that vector keeps its order.
        menu.AddListItem(text, WORLD_TOUR_BASE + static_cast<int>(i));
    }
    for (const InternationalTournament& t : g_world.mv_tournaments) {
        if (!t.m_running) continue;
        const Competition* c = CompetitionById(t.m_competition);
        // The competition's name is used when it exists, otherwise the tournament's own name,
        // followed by the year.
        std::snprintf(text, sizeof text, "%s %d", c ? c->m_name : t.m_name, t.m_year);
        // Tournament items are keyed by their competition id added to WORLD_TOURNAMENT_BASE.
        menu.AddListItem(text, WORLD_TOURNAMENT_BASE + t.m_competition);
    }
    menu.AddListItem("Domestic Cricket", WORLD_DOMESTIC);
}

}  // namespace

void BuildCompetitionMenus() {
    CSideBar& bar = g_game->SideBar();
    // The side is kept in g_cricket.m_team as well as used here.
    g_cricket.m_team = CurrentCoachSide();
    DebugLog("m_team = %d", g_cricket.m_team);
    if (bar.m_menuCompetitions) {
        bar.m_menuCompetitions->ClearListItems();
        FillCompetitions(*bar.m_menuCompetitions, g_cricket.m_team);
        if (bar.m_btnCompetitions) {
            // Disabling goes through Disable(), but re-enabling clears the flag directly, so a
            // button disabled on an earlier build comes back once the side plays somewhere.
            if (bar.m_menuCompetitions->ItemCount() == 0)
                bar.m_btnCompetitions->Disable();
            else
                bar.m_btnCompetitions->mb_disabled = 0;
        }
    }
    if (bar.m_menuDomestic) {
        bar.m_menuDomestic->ClearListItems();
        FillDomestic(*bar.m_menuDomestic);
    }
    if (bar.m_menuWorldCricket) {
        bar.m_menuWorldCricket->ClearListItems();
        FillWorldCricket(*bar.m_menuWorldCricket);
    }
}

}  // namespace ravel
