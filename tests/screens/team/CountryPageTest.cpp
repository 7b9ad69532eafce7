// The country page over the team page's small world, whose 23 players are
// all of country 2: the national coach picks a squad and an eleven there.
#include <algorithm>
#include <cstdio>
#include <string>

#include "TeamFixture.h"
#include "screens/team/CountryScreen.h"
#include "season/Squads.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/ScrollBar.h"

namespace ravel {
namespace {

// Every test reaches the country page's tabs, lists and menus through this accessor.
CCountryScreen& CountryPage() {
    return TheScreen<CCountryScreen>();
}

// Every test here coaches this country and opens its page by default.
constexpr int NATION = 2;

class CountryPageTest : public TeamPageTest {
protected:
    // The user becomes the human national coach of NATION, with the home test as both its squad
    // kind and its active kind. The national job is set on the staff record and on
    // g_userCoaches[0]'s copy, so code that reads either one sees the same job.
    void SetUp() override {
        TeamPageTest::SetUp();
        Country& nation = *CountryById(NATION);
        nation.m_squadKind = nation.m_activeSquadKind = SQUAD_HOME_TEST;
        nation.m_coach = USER_COACH;
        nation.m_human = 1;
        StaffMemberById(USER_COACH)->m_nationalJob = NATION;
        g_userCoaches[0].m_staff.m_nationalJob = NATION;
    }
    // Opening with another id shows a country the user does not coach, as in
    // AnotherCountryShowsItsSquadOnly.
    void OpenCountry(int id = NATION) {
        m_game->OpenScreen(SCREEN_COUNTRY, {id});
        Idle(2);
    }
    static Country& Nation() { return *CountryById(NATION); }
    // A right press and release on a list row, as a player opens a menu.
    void RightClickRow(int row) { RightClickAt(400, COUNTRY_LIST_TOP + 20 * row + 8); }
};

TEST_F(CountryPageTest, AutoSquadFillsTheHomeTestSquadAndTheBlockCountsIt) {
    OpenCountry();
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_SQUAD);
    Frame();
    EXPECT_TRUE(Drawn("Allowed"));
    EXPECT_TRUE(Drawn("Home test"));
    // The block shows the home test squad's size, 14, with the count already chosen.
    EXPECT_TRUE(Drawn("14 (0 selected)"));
    EXPECT_TRUE(Drawn("14 players more to select"));
    Tap(CountryPage().m_btnAutoSquad);
    // The nation's squad and the page's copy must both hold the 14 after one tap.
    EXPECT_EQ(Nation().mv_testSquad.size(), 14u);
    EXPECT_EQ(CountryPage().mv_squad.size(), 14u);
    Frame();
    EXPECT_TRUE(Drawn("14 (14 selected)"));
    // With all 14 chosen, the "more to select" line no longer reads as 0 players still to pick.
    EXPECT_FALSE(Drawn("0 players more to select"));
    Shot("country_squad.png");
    Tap(CountryPage().m_btnClearSquad);
    EXPECT_TRUE(CountryPage().mv_squad.empty());
}

TEST_F(CountryPageTest, PoolSearchAndAddToSquad) {
    OpenCountry();
    Tap(CountryPage().m_btnPool);
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_POOL);
    // The pool starts with every fixture player, since all of them are of NATION.
    EXPECT_EQ(CountryPage().mv_pool.size(), static_cast<size_t>(FIXTURE_SQUAD));
    EXPECT_STREQ(CountryPage().m_comboSort->m_caption, "Name");
    EXPECT_TRUE(std::is_sorted(CountryPage().mv_pool.begin(), CountryPage().mv_pool.end(),
                               [](int32_t a, int32_t b) {
                                   return std::string(PlayerById(a)->m_surname) < PlayerById(b)->m_surname;
                               }))
        << "the pool in the order the drop-down names";
    EXPECT_FALSE(CountryPage().m_scroll->mb_disabled);  // 23 players: more than 18 rows
    // The scroll bar's maximum is the players beyond the visible rows: 23 - 18 = 5.
    EXPECT_EQ(CountryPage().m_scroll->m_max, FIXTURE_SQUAD - COUNTRY_LIST_ROWS);
    Tap(CountryPage().m_editSearch);
    m_system->HeadlessInput()->TypeText("name1");
    Idle();
    Tap(CountryPage().m_btnFind);
    Idle();
    EXPECT_EQ(CountryPage().mv_pool.size(), 10u);  // Surname10 to Surname19
    // The 10 found players fit in the 18 rows, so the scroll bar is disabled.
    EXPECT_TRUE(CountryPage().m_scroll->mb_disabled);
    RightClickRow(0);
    ASSERT_EQ(CountryPage().m_menuSquad->m_menuState, MENU_OPEN);
    // Remove is greyed because the pool's first player is not in the squad yet.
    EXPECT_EQ(CountryPage().m_menuSquad->mv_items[SQUAD_MENU_REMOVE].mb_greyed, 1);
    // The id is taken before the menu choice, so the check can show the squad holds exactly that
    // player.
    const int32_t first = CountryPage().mv_pool[0];
    ChooseFromMenu(CountryPage().m_menuSquad, SQUAD_MENU_ADD);
    EXPECT_EQ(Nation().mv_testSquad, std::vector<int32_t>{first});
    Frame();
    EXPECT_TRUE(Drawn("14 (1 selected)"));
    Shot("country_pool.png");

    // Leave and come back: tab, view, sort, search text and ticks as they were.
    Tap(CountryPage().m_btnFilters);
    ASSERT_TRUE(CountryPage().m_dialog->mb_visible);
    // The tick is cleared directly. OK is then clicked at its position inside the dialog, below
    // the title bar and 10 pixels into the button.
    CountryPage().m_ticks[0]->mb_ticked = 0;  // openers
    ClickAt(CountryPage().m_dialog->m_x + CountryPage().m_btnOk->m_x + 10,
            CountryPage().m_dialog->m_y + TITLE_HEIGHT + CountryPage().m_btnOk->m_y + 10);
    Idle();
    EXPECT_FALSE(CountryPage().m_dialog->mb_visible);
    Choose(CountryPage().m_comboView, 3);  // Bowling skills
    // Leaving for the news and coming back checks that the page keeps its state between visits.
    m_game->ChangeScreen(SCREEN_NEWS);
    OpenCountry();
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_POOL);
    EXPECT_EQ(CountryPage().m_view, VIEW_BOWL_SKILLS);
    EXPECT_STREQ(CountryPage().m_editSearch->m_caption, "name1");
    EXPECT_FALSE(CountryPage().m_ticks[0]->mb_ticked);
    EXPECT_EQ(CountryPage().mv_pool.size(), 10u);
}

// On the Squad tab a right click on a row offers the squad menu; a man
// removed from the squad leaves the eleven.
TEST_F(CountryPageTest, SquadMenuTakesAManOutOfTheSquadAndTheEleven) {
    // A squad is selected first so the Squad tab has a first row to right-click.
    SelectTestSquadB(Nation(), 1);
    OpenCountry();
    ASSERT_EQ(CountryPage().m_page, COUNTRY_PAGE_SQUAD);
    const int32_t first = CountryPage().mv_squad[0];
    // Putting him in slot 0 of the eleven lets the removal be seen to clear that slot to -1.
    Nation().m_xi[0] = first;
    RightClickRow(0);
    ASSERT_EQ(CountryPage().m_menuSquad->m_menuState, MENU_OPEN);
    // Add is greyed because he is already in the squad.
    EXPECT_EQ(CountryPage().m_menuSquad->mv_items[SQUAD_MENU_ADD].mb_greyed, 1);
    EXPECT_EQ(CountryPage().m_menuSquad->mv_items[SQUAD_MENU_REMOVE].mb_greyed, 0);
    ChooseFromMenu(CountryPage().m_menuSquad, SQUAD_MENU_REMOVE);
    EXPECT_EQ(std::count(Nation().mv_testSquad.begin(), Nation().mv_testSquad.end(), first), 0);
    EXPECT_EQ(Nation().m_xi[0], -1);
    EXPECT_EQ(std::count(CountryPage().mv_squad.begin(), CountryPage().mv_squad.end(), first), 0);
}

// The filter dialog lies over the pool's rows and takes every click and
// right-click on it: a tick box changes, but no player's page opens and no
// squad menu; it goes with its tab.
TEST_F(CountryPageTest, TheFilterDialogTakesTheClicksOverThePool) {
    OpenCountry();
    Tap(CountryPage().m_btnPool);
    Tap(CountryPage().m_btnFilters);
    const CDialog& dialog = *CountryPage().m_dialog;
    ASSERT_TRUE(dialog.mb_visible);
    const CTickBox& openers = *CountryPage().m_ticks[0];
    // The point lies on the openers tick, worked out the same way as the OK button: dialog origin,
    // title height, the tick's offset, then 10 pixels in.
    const int x = dialog.m_x + openers.m_x + 10;
    const int y = dialog.m_y + TITLE_HEIGHT + openers.m_y + 10;
    // The row index under that point is (y - COUNTRY_LIST_TOP) / 20, so without the dialog the
    // click would reach a visible pool row.
    ASSERT_TRUE(CountryPage().m_rows[(y - COUNTRY_LIST_TOP) / 20]->mb_visible) << "a pool row lies under it";
    Idle(2);
    ClickAt(x, y);
    ASSERT_EQ(m_game->m_screenId, SCREEN_COUNTRY) << "no player's page";
    EXPECT_FALSE(openers.mb_ticked);
    // A point 400 and 150 into the dialog lies on its body and away from the tick. Neither a left
    // nor a right click there may reach the rows beneath it.
    const int bodyX = dialog.m_x + 400, bodyY = dialog.m_y + 150;
    ClickAt(bodyX, bodyY);
    ASSERT_EQ(m_game->m_screenId, SCREEN_COUNTRY);
    RightClickAt(bodyX, bodyY);
    EXPECT_EQ(CountryPage().m_menuSquad->m_menuState, MENU_CLOSED);
    EXPECT_TRUE(dialog.mb_visible);
    Frame();
    Shot("country_filters.png");

    // The day machine takes the page to its Tactics tab: the dialog goes too.
    DayScreens().ShowSelection(NATION, true);
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_TACTICS);
    EXPECT_FALSE(dialog.mb_visible);
}

TEST_F(CountryPageTest, TacticsAutoSelectionRolesAndTheNextMatch) {
    SelectTestSquadB(Nation(), 1);
    OpenCountry();
    Tap(CountryPage().m_btnTactics);
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_TACTICS);
    Tap(CountryPage().m_btnAuto);
    int filled = 0;
    // A slot counts as filled only with an id above zero, so all XI_PLAYERS slots must hold a
    // player.
    for (int i = 0; i < XI_PLAYERS; ++i) filled += Nation().m_xi[i] > 0;
    EXPECT_EQ(filled, XI_PLAYERS);
    for (int role : {XI_KEEPER, XI_CAPTAIN, XI_OPEN_BOWLER1, XI_OPEN_BOWLER2})
        EXPECT_GT(Nation().m_xi[role], 0);
    Frame();
    EXPECT_TRUE(Drawn("Team Selection"));
    EXPECT_TRUE(Drawn("Next Match:"));
    Shot("country_tactics.png");

    // A squad row's right click offers the slots; the chosen one is replaced.
    const int32_t bench = [] {
        for (int32_t id : CountryPage().mv_squad) {
            bool in = false;
            for (int i = 0; i < XI_PLAYERS; ++i) in = in || Nation().m_xi[i] == id;
            if (!in) return id;
        }
        return 0;
    }();
    ASSERT_GT(bench, 0);
    const auto it = std::find(CountryPage().mv_squad.begin(), CountryPage().mv_squad.end(), bench);
    // The bench player's row is his index in mv_squad.
    RightClickRow(static_cast<int>(it - CountryPage().mv_squad.begin()));
    ASSERT_EQ(CountryPage().m_menuPosition->m_menuState, MENU_OPEN);
    // Slots are named by their player's surname.
    EXPECT_STREQ(CountryPage().m_menuPosition->mv_items[1 + 4].m_text,
                 PlayerById(Nation().m_xi[4])->m_surname);
    ChooseFromMenu(CountryPage().m_menuPosition, 1 + 4);  // the heading, then slot 4
    EXPECT_EQ(Nation().m_xi[4], bench);
}

TEST_F(CountryPageTest, TheNextMatchComesFromTheToursItineraryBeforeItsFixturesExist) {
    SelectTestSquadB(Nation(), 1);
    // With the fixtures cleared, the next match can come only from the tour series, which starts
    // 10 days from today with NATION hosting country 1.
    g_world.mv_fixtures.clear();
    TourSeries series;
    series.m_id = 601;
    series.m_season = FIRST_SEASON;
    series.m_home = NATION;
    series.m_away = 1;
    series.m_startDayOfSeason = g_cricket.m_date.m_dayOfSeason + 10;
    g_world.mv_tourSeries.push_back(series);
    Tour tour;
    tour.m_id = 1;
    tour.m_state = TOUR_NOT_STARTED;
    tour.m_host = NATION;
    tour.m_visitor = 1;
    tour.m_season = FIRST_SEASON;
    tour.m_series = series.m_id;
    g_world.mv_tours.push_back(tour);
    OpenCountry();
    Tap(CountryPage().m_btnTactics);
    Frame();
    EXPECT_FALSE(Drawn("No future matches"));
    const GameDate day = GameDate::FromSeasonDay(series.m_startDayOfSeason, FIRST_SEASON);
    char date[64];
    // The expected date is built the same way the page should build it: the series' start day
    // turned into a date, with 10 days away because the start was set to today + 10.
    std::snprintf(date, sizeof date, "%d.%d.%d  (10 days away)", day.m_day, day.m_month, day.m_year);
    EXPECT_TRUE(Drawn(date));
    // Country 1's side is marked (H) because NATION hosts, and a "-" stands for the ground.
    EXPECT_TRUE(Drawn(std::string(SideName(1)) + " (H), -")) << "no ground before the fixtures are made";
    EXPECT_TRUE(Drawn("Pitch report available on day of match"));
    EXPECT_TRUE(Drawn("Weather forecast available one week before match"));
}

TEST_F(CountryPageTest, ALockedKindRefusesEveryChange) {
    // Locking the squad kind at index 0 is enough to disable both squad buttons and to show "Not
    // allowed".
    Nation().m_squadLock[0] = 1;
    OpenCountry();
    EXPECT_TRUE(CountryPage().m_btnAutoSquad->mb_disabled);
    EXPECT_TRUE(CountryPage().m_btnClearSquad->mb_disabled);
    Frame();
    EXPECT_TRUE(Drawn("Not allowed"));
    Tap(CountryPage().m_btnPool);
    // On a locked kind the pool's right click opens no menu, and the squad stays empty.
    RightClickRow(0);
    EXPECT_EQ(CountryPage().m_menuSquad->m_menuState, MENU_CLOSED);
    EXPECT_TRUE(Nation().mv_testSquad.empty());
}

TEST_F(CountryPageTest, AnotherCountryShowsItsSquadOnly) {
    OpenCountry();
    Tap(CountryPage().m_btnTactics);
    m_game->ChangeScreen(SCREEN_NEWS);
    // Country 3 is not the user's, so only its squad and fixtures are open to him.
    OpenCountry(3);
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_SQUAD);  // the remembered Tactics is not its to show
    EXPECT_TRUE(CountryPage().m_btnPool->mb_disabled);
    EXPECT_TRUE(CountryPage().m_btnTactics->mb_disabled);
    EXPECT_TRUE(CountryPage().m_btnAutoSquad->mb_disabled);
    Tap(CountryPage().m_btnFixtures);
    Frame();
    // No fixtures exist for country 3 in this world, so the tab shows its notice.
    EXPECT_TRUE(Drawn("No fixtures are available for this season."));
    Shot("country_fixtures_none.png");
}

TEST_F(CountryPageTest, TheDayMachinesRequestOpensTactics) {
    OpenCountry();
    m_game->ChangeScreen(SCREEN_NEWS);
    // With false, the request is made while the news is current, and it takes effect once the
    // country screen is made current: the page opens at Tactics for NATION.
    DayScreens().ShowSelection(NATION, false);
    m_game->ChangeScreen(SCREEN_COUNTRY);
    EXPECT_EQ(CountryPage().m_page, COUNTRY_PAGE_TACTICS);
    EXPECT_EQ(CountryPage().Side(), NATION);
}

}  // namespace
}  // namespace ravel
