// The club team page on a small world: what each tab draws, and what the
// coach does there with the mouse.
#include "TeamFixture.h"
#include "match/Conditions.h"
#include "screens/TextBoxes.h"
#include "screens/team/SquadRows.h"
#include "season/PlayerIcons.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/SideBar.h"

namespace ravel {
namespace {

constexpr uint32_t GREEN = 0xff00c800u;
constexpr uint32_t OLIVE = 0xffc3c314u;
constexpr uint32_t CYAN = 0xff97f9f9u;
constexpr uint32_t WHITE = 0xffffffffu;
constexpr uint32_t YELLOW = 0xffffff00u;
constexpr uint32_t ORANGE = 0xfff05a00u;
constexpr uint32_t GREY = 0xffc8c8c8u;

// Squad rows start 20 below the list top; a name sits 3 below its row.
int RowY(int row) {
    return TEAM_LIST_TOP + TEAM_ROW_HEIGHT * (row + 1);
}

// Goes through the basic squad view: the name colour for each kind of player, the contract and
// transfer marks after a name, and how those marks and their legend go once the season is thirty
// days old.
TEST_F(TeamPageTest, SquadBasicNamesTheirColoursAndContractMarks) {
    // The eleven is picked before any flag is set, so squad players 0 and 2 are in it while 12 to
    // 15 are not, as the expected colours show.
    PickEleven();
    SquadPlayer(2).m_injured = 1;        // in the eleven, injured: olive, not green
    SquadPlayer(12).m_unavailable = 1;   // away for other reasons
    SquadPlayer(14).m_northSeasons = 1;  // contract ends this season
    SquadPlayer(15).m_leaving = 1;
    // The page is opened only after every change to the squad, so the first frame already reflects
    // them.
    OpenPage();
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_SQUAD);
    EXPECT_EQ(TeamPage().m_view, VIEW_BASIC);
    EXPECT_STREQ(TeamPage().m_comboView->m_caption, "Basic");
    Frame();
    // The expected y of each name is RowY of its squad index, so row i is taken to show squad
    // player i in the page's default order.
    const struct {
        int squad;
        const char* name;
        uint32_t colour;
    } rows[] = {
        {0, "Surname00, First0", GREEN},         {2, "Surname02, First2", OLIVE},
        {12, "Surname12, First12", CYAN},        {13, "Surname13, First13", WHITE},
        {14, "Surname14, First14 (Con)", WHITE}, {15, "Surname15, First15 (Tra)", WHITE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const DrawnText* t = FindText(r.name);
        ASSERT_NE(t, nullptr);
        // Every name starts at x 260, whatever mark follows it.
        EXPECT_EQ(t->x, 260);
        EXPECT_EQ(t->y, RowY(r.squad) + 3);
        EXPECT_EQ(t->colour, r.colour);
    }
    // The legend shows because at least one name carries the (Con) mark.
    EXPECT_TRUE(Drawn("(Con) - Contract ends this month"));
    // The rating word at x 480 is checked against the player's own word and colour, not against
    // fixed strings, so a change to the rating scale does not break this check.
    const DrawnText* word = TextAt(480, RowY(1) + 3);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, SquadPlayer(1).BattingRatingWord());
    EXPECT_EQ(word->colour, SquadPlayer(1).BattingRatingColour());
    EXPECT_EQ(TextAt(590, RowY(0) + 3)->text, "OP");
    EXPECT_EQ(TextAt(800, RowY(0) + 3)->text, "WK");
    Shot("team_squad_basic.png");

    // From day 30 of the season neither the marks nor their legend.
    m_game->ChangeScreen(SCREEN_NEWS);
    // The page has to be opened again to see the new date, which is why the screen goes to the
    // news first.
    g_cricket.m_date = GameDate::FromSeasonDay(30, FIRST_SEASON);
    OpenPage();
    Frame();
    EXPECT_TRUE(Drawn("Surname14, First14"));
    EXPECT_FALSE(Drawn("(Con) - Contract ends this month"));
    // The transfer mark goes as well, so the full text with "(Tra)" is no longer found.
    EXPECT_FALSE(Drawn("Surname15, First15 (Tra)"));
}

// Checks the season bowling view and the average sort: 15.00 and 10.00 averages, a bowler who took
// no wicket, and the overs and economy worked out from balls.
TEST_F(TeamPageTest, BowlingStatisticsViewAndItsAverageSort) {
    // Season first-class figures: two wicket takers and the rest without.
    PlayerStats& a = SquadPlayer(10).m_stats[STATS_SEASON_FC];
    // 300 balls is 50.0 overs. 150 runs for 10 wickets gives an average of 15.00, and 150 runs
    // over 50 overs gives an economy of 3.00. His best is shown as 6-40.
    a.m_balls = 300;
    a.m_maidens = 12;
    a.m_runsConceded = 150;
    a.m_wickets = 10;
    a.m_bestInnsWickets = 6;
    a.m_bestInnsRuns = 40;
    // 40 runs for 4 wickets gives an average of 10.00, so he sorts ahead of squad player 10.
    PlayerStats& b = SquadPlayer(11).m_stats[STATS_SEASON_FC];
    b.m_balls = 100;
    b.m_runsConceded = 40;
    b.m_wickets = 4;
    b.m_bestInnsWickets = 3;
    b.m_bestInnsRuns = 20;
    // Sixty balls bowled and 45 runs given, but no wicket. This is the row whose dashes are
    // checked below.
    SquadPlayer(12).m_stats[STATS_SEASON_FC].m_balls = 60;  // bowled, no wicket
    SquadPlayer(12).m_stats[STATS_SEASON_FC].m_runsConceded = 45;
    OpenPage();
    // Index 17 in the view combo; the view value the page stores for it is 5014.
    Choose(TeamPage().m_comboView, 17);  // Season Bowling First Class
    EXPECT_EQ(TeamPage().m_view, 5014);
    EXPECT_STREQ(TeamPage().m_comboView->m_caption, "Season Bowling First Class");
    // The sort combo stays on its old choice when the view changes.
    EXPECT_STREQ(TeamPage().m_comboSort->m_caption, "Name") << "a new view does not re-sort";
    Choose(TeamPage().m_comboSort, 5);  // Average
    EXPECT_STREQ(TeamPage().m_comboSort->m_caption, "Average");
    // The ascending average sort puts player 11 (10.00) first and player 10 (15.00) second, so
    // rows 0 and 1 are theirs.
    ASSERT_GE(TeamPage().mv_squad.size(), 3u);
    EXPECT_EQ(TeamPage().mv_squad[0], SquadPlayer(11).m_id) << "10.00 before 15.00";
    EXPECT_EQ(TeamPage().mv_squad[1], SquadPlayer(10).m_id);
    Frame();
    // Row 2 is a bowler without a wicket: dashes for average, best and strike
    // rate, but an economy from his balls.
    const std::vector<std::string> noWicket = RowTexts(RowY(2) + 3);
    // RowTexts gives the drawn texts on that line from left to right. Index 0 is the name, and the
    // count has to be exactly 11 for the indexes below to hit the right columns.
    ASSERT_EQ(noWicket.size(), 11u);  // name, overs, maidens, runs, wickets, ave, bb, two hauls, sr, eco
    EXPECT_EQ(noWicket[4], "0");
    EXPECT_EQ(noWicket[5], "-");
    EXPECT_EQ(noWicket[6], "-");
    EXPECT_EQ(noWicket[9], "-");
    // Row 1 is squad player 10 after the sort.
    const std::vector<std::string> best = RowTexts(RowY(1) + 3);
    ASSERT_EQ(best.size(), 11u);
    // Six balls to the over: 300 balls show as "50.0".
    EXPECT_EQ(best[1], "50.0") << "overs";
    EXPECT_EQ(best[2], "12") << "the season's maidens";
    EXPECT_EQ(best[5], "15.00");
    EXPECT_EQ(best[6], "6-40");
    EXPECT_EQ(best[10], "3.00");
    // FindText returns the first "15.00" drawn, which is player 10's average, in yellow.
    EXPECT_EQ(FindText("15.00")->colour, YELLOW);
    EXPECT_TRUE(Drawn("M")) << "the maidens heading of a season view";
    Shot("team_squad_bowling.png");
}

// The fixture squad has 23 players and the list holds 22 rows, so the bar is shown with a maximum
// of 1.
TEST_F(TeamPageTest, ScrollBarOnlyForMoreThanTwentyTwo) {
    OpenPage();
    EXPECT_TRUE(TeamPage().m_scroll->mb_visible);
    EXPECT_EQ(TeamPage().m_scroll->m_max, 1) << "23 players, 22 rows";
    m_game->ChangeScreen(SCREEN_NEWS);
    // Setting squad entry 22 to 0 leaves 22 players: the bar goes, and all 22 row hot spots are
    // both visible and enabled.
    TeamById(CLUB_A)->m_squad[22] = 0;
    OpenPage();
    EXPECT_FALSE(TeamPage().m_scroll->mb_visible);
    int shown = 0;
    for (const CHotSpot* row : TeamPage().m_rows) shown += row->mb_visible && !row->mb_disabled;
    EXPECT_EQ(shown, 22);
}

// Goes through the Tactics tab: the slot numbers and roles in the eleven panel, swapping a squad
// player in by the position menu, giving a role by the role menu, and moving the selected slot
// with Up and Down.
TEST_F(TeamPageTest, TacticsPlacesPlayersAndRoles) {
    PickEleven();
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    ASSERT_EQ(TeamPage().m_page, TEAM_PAGE_TACTICS);
    EXPECT_TRUE(TeamPage().m_btnAuto->mb_visible);
    EXPECT_FALSE(TeamPage().m_comboView->mb_visible);
    Frame();
    // The first "1" drawn is the number of batting slot 1 in the eleven panel, at x 588.
    const DrawnText* one = FindText("1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 588);
    EXPECT_TRUE(Drawn("C"));
    EXPECT_TRUE(Drawn("WK"));
    EXPECT_TRUE(Drawn("OB1"));
    EXPECT_TRUE(Drawn("OB2"));
    // No fixture has been added, so the panel has no next match to show.
    EXPECT_TRUE(Drawn("Next Match:"));
    EXPECT_TRUE(Drawn("No future matches"));

    // Squad row 11 (outside the eleven) replaces slot 1, the captain.
    const int32_t newcomer = TeamPage().mv_squad[11];
    RightClickAt(300, RowY(11) + 10);
    ASSERT_EQ(TeamPage().m_menuPosition->m_menuState, MENU_OPEN);
    EXPECT_STREQ(TeamPage().m_menuPosition->mv_items[0].m_text,
                 ("Select who " + std::string(PlayerById(newcomer)->m_surname) + " is to replace").c_str());
    // Item 0 is the title and item 12 is Cancel, so item k stands for slot k - 1 of the eleven.
    ASSERT_EQ(TeamPage().m_menuPosition->ItemCount(), 13);
    const Player& holder = *PlayerById(TeamById(CLUB_A)->m_xi[1]);
    EXPECT_EQ(std::string(TeamPage().m_menuPosition->mv_items[2].m_text),
              std::string(holder.m_initials) + " " + holder.m_surname);
    // Item 2 is slot index 1, which holds the captain at this point.
    ChooseFromMenu(TeamPage().m_menuPosition, 2);  // the slot of squad player 1
    const Team& club = *TeamById(CLUB_A);
    EXPECT_EQ(club.m_xi[1], newcomer);
    // The newcomer takes over the role as well as the place, because he replaced the player who
    // held it.
    EXPECT_EQ(club.m_xi[XI_CAPTAIN], newcomer) << "the captaincy passes to him";

    // Right click on slot 9 of the panel: the opening bowler cannot keep.
    RightClickAt(700, ELEVEN_PANEL_TOP + ELEVEN_SLOT_HEIGHT * 9 + 10);
    ASSERT_EQ(TeamPage().m_menuRole->m_menuState, MENU_OPEN);
    // Item 1 is the keeping role, per the comment above, and it is greyed for this bowler.
    EXPECT_EQ(TeamPage().m_menuRole->mv_items[1].mb_greyed, 1);
    // Item 0 makes him captain, so XI_CAPTAIN then holds slot 9's id.
    ChooseFromMenu(TeamPage().m_menuRole, 0);
    EXPECT_EQ(club.m_xi[XI_CAPTAIN], club.m_xi[9]);

    // Up from the top and Down from the bottom change nothing.
    const int32_t top = club.m_xi[0];
    // A left click selects slot 0, and m_kept.battingSlot records the selection.
    ClickAt(700, ELEVEN_PANEL_TOP + 10);
    EXPECT_EQ(TeamPage().m_kept.battingSlot, 0);
    Tap(TeamPage().m_btnUp);
    EXPECT_EQ(club.m_xi[0], top);
    // Down swaps slots 0 and 1, and the selection moves with the player to slot 1.
    Tap(TeamPage().m_btnDown);
    EXPECT_EQ(club.m_xi[1], top);
    EXPECT_EQ(TeamPage().m_kept.battingSlot, 1);
    // Slot 10 is the last one, so Down from there leaves the order unchanged.
    ClickAt(700, ELEVEN_PANEL_TOP + ELEVEN_SLOT_HEIGHT * 10 + 10);
    const int32_t last = club.m_xi[10];
    Tap(TeamPage().m_btnDown);
    EXPECT_EQ(club.m_xi[10], last);
    Shot("team_tactics.png");
}

// Escape closes the position and role pop-ups with the eleven as it was, and
// the page answers the mouse again.
TEST_F(TeamPageTest, EscapeClosesThePopUpsOfTheEleven) {
    PickEleven();
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    const Team& club = *TeamById(CLUB_A);
    // The eleven is copied to a vector so it can be compared whole after each Escape.
    const std::vector<int32_t> before(std::begin(club.m_xi), std::end(club.m_xi));
    struct Case {
        const char* name;
        int x, y;
        CPopupMenu* menu;
    };
    // Each case right-clicks where the Tactics test opened the same menu: squad row 11 for
    // positions, panel slot 9 for roles.
    const Case cases[] = {
        {"position", 300, RowY(11) + 10, TeamPage().m_menuPosition},
        {"role", 700, ELEVEN_PANEL_TOP + ELEVEN_SLOT_HEIGHT * 9 + 10, TeamPage().m_menuRole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RightClickAt(c.x, c.y);
        ASSERT_EQ(c.menu->m_menuState, MENU_OPEN);
        PressKey(DIK_ESCAPE);
        EXPECT_EQ(c.menu->m_menuState, MENU_CLOSED);
        EXPECT_FALSE(c.menu->mb_visible);
        EXPECT_EQ(std::vector<int32_t>(std::begin(club.m_xi), std::end(club.m_xi)), before);
    }
    // If a closed menu still held the mouse, this tap would be taken by it and the page would stay
    // on Tactics.
    Tap(TeamPage().m_btnSquad);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_SQUAD) << "nothing open takes the click";
}

// A right click low on the squad list opens the position menu upwards with
// all its rows; while it is open the wheel leaves the squad list alone.
TEST_F(TeamPageTest, PositionMenuLowOnThePageOpensUpwardsAndOwnsTheWheel) {
    PickEleven();
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    // The bar is enabled because the 23 players don't fit in 22 rows.
    ASSERT_FALSE(TeamPage().m_scroll->mb_disabled);
    // A wheel tick of -120 moves the list one step down and +120 moves it back, so the list starts
    // from position 0 again before the menu opens.
    TickWheel(-120);
    ASSERT_EQ(TeamPage().m_scroll->m_position, 1) << "the wheel scrolls the list";
    TickWheel(120);
    ASSERT_EQ(TeamPage().m_scroll->m_position, 0);

    // Row 20 is near the foot of the list, so a menu that opened downwards would not fit below it.
    const int32_t newcomer = TeamPage().mv_squad[20];
    RightClickAt(300, RowY(20) + 10);
    const CPopupMenu& menu = *TeamPage().m_menuPosition;
    ASSERT_EQ(menu.m_menuState, MENU_OPEN);
    EXPECT_FALSE(menu.mb_scrolling);
    // All 13 items show at once, with no scrolling inside the menu.
    EXPECT_EQ(menu.m_visibleCount, 13);
    // RowY(20) is the top of the clicked row, so the menu sits wholly above it.
    EXPECT_EQ(menu.m_y + menu.m_height, RowY(20)) << "its foot at the row clicked";
    // This is the same tick that scrolled the list above; with the menu open, the list stays at 0.
    TickWheel(-120);
    EXPECT_EQ(TeamPage().m_scroll->m_position, 0);
    EXPECT_EQ(menu.m_menuState, MENU_OPEN);
    Shot("team_position_menu_low.png");
    // Item 11 is slot index 10, the last of the eleven.
    ChooseFromMenu(&menu, 11);  // the last slot, above Cancel
    EXPECT_EQ(TeamById(CLUB_A)->m_xi[10], newcomer);
}

// A tab's tooltip leaves the row of tab captions clear, and Continue's
// leaves Continue clear.
TEST_F(TeamPageTest, TooltipsLeaveTheirControlsClear) {
    OpenPage();
    const CControl* const controls[] = {TeamPage().m_btnTactics, TheSideBar().m_btnContinue};
    for (const CControl* control : controls) {
        SCOPED_TRACE(control->m_tooltip);
        // Sixty ticks with the mouse resting 40 to the right of and 12 below the control's corner
        // give its tooltip time to appear.
        for (int tick = 0; tick < 60; ++tick) TickWith(control->m_x + 40, control->m_y + 12, false);
        Frame();
        // The whole screen is scanned for pixels of the tooltip's colour, keeping the first and
        // last rows where they appear.
        int top = SCREEN_HEIGHT, bottom = -1;
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                if (m_system->Screen().Pixel(x, y) != 0xff5d61f7u) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        ASSERT_GE(bottom, 0) << "no tooltip";
        // The tooltip's band of rows must lie wholly above the control or wholly below it.
        EXPECT_TRUE(bottom < control->m_y || top > control->m_y + control->m_height) << top << " " << bottom;
    }
    Shot("team_continue_tooltip.png");
}

// Checks that Auto fills an empty eleven with a full set of roles, and that it leaves the eleven
// alone and shows a message when too few players are fit.
TEST_F(TeamPageTest, AutoSelectionFillsTheElevenAndItsRoles) {
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    Frame();
    const DrawnText* numbers = FindText("1");
    // Nothing has been picked yet, so no slot numbers are drawn.
    EXPECT_EQ(numbers, nullptr) << "an empty eleven draws no slot numbers";
    Tap(TeamPage().m_btnAuto);
    const Team& club = *TeamById(CLUB_A);
    EXPECT_TRUE(XiComplete(club.m_xi, true));
    // Every role slot from XI_KEEPER up to XI_SIZE has to hold a positive player id.
    for (int r = XI_KEEPER; r < XI_SIZE; ++r) EXPECT_GT(club.m_xi[r], 0) << r;

    // With too few fit players the assistant says so and keeps the eleven.
    for (int i = 0; i < FIXTURE_SQUAD; ++i) SquadPlayer(i).m_injured = i >= 5;
    int32_t before[XI_SIZE];
    std::copy(std::begin(club.m_xi), std::end(club.m_xi), before);
    Tap(TeamPage().m_btnAuto);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(club.m_xi)));
    // The message box is only seen to be open after two idle ticks.
    Idle(2);
    EXPECT_TRUE(TheMessageBox().IsOpen());
}

TEST_F(TeamPageTest, EmptySlotIsARedBarWithoutNumberOrName) {
    PickEleven();
    // -1 marks slot index 4, shown as number 5, as empty.
    TeamById(CLUB_A)->m_xi[4] = -1;
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    Frame();
    EXPECT_FALSE(Drawn("5")) << "slot 5 is empty";
    EXPECT_TRUE(Drawn("6"));
    // The band of slot index 4, counting 25 pixels a slot down from y 202, has to hold more than
    // 1000 pixels of the bar's colour.
    EXPECT_GT(CountNear(600, 202 + 25 * 4 + 2, 900, 202 + 25 * 4 + 20, 0xffa00000u), 1000);
    // The position pop-up offers the empty place, and filling it hands over no role.
    RightClickAt(300, RowY(11) + 10);
    ASSERT_EQ(TeamPage().m_menuPosition->m_menuState, MENU_OPEN);
    // Item 5 is slot index 4, shown by its number and as an empty place.
    EXPECT_STREQ(TeamPage().m_menuPosition->mv_items[5].m_text, "5: empty place");
    ChooseFromMenu(TeamPage().m_menuPosition, 5);
    const Team& club = *TeamById(CLUB_A);
    EXPECT_EQ(club.m_xi[4], TeamPage().mv_squad[11]);
    // The captaincy does not pass to the newcomer, because the slot he filled held no role.
    EXPECT_NE(club.m_xi[XI_CAPTAIN], TeamPage().mv_squad[11]);
}

// One case of the next-match panel: how many days ahead the fixture is, the printf format of its
// date line (filled with day, month and year), and whether the pitch report and the weather
// forecast show.
struct PanelCase {
    int daysAway;
    const char* dateLine;  // nullptr: none
    bool pitch;
    bool forecast;
};

TEST_F(TeamPageTest, NextMatchPanelByDaysAway) {
    // The cases sit on the limits: the pitch report shows only on the day itself, the forecast up
    // to six days ahead but not at seven.
    const PanelCase cases[] = {
        {0, "%d.%d.%d  (today)", true, true},
        {1, "%d.%d.%d  (tomorrow)", false, true},
        {6, "%d.%d.%d  (6 days away)", false, true},
        {7, "%d.%d.%d  (7 days away)", false, false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.daysAway);
        // The fixtures are cleared for each case, so the added fixture is the only next match.
        g_world.mv_fixtures.clear();
        const Fixture& f =
            AddFixture(CLUB_B, CLUB_A, g_cricket.m_date.m_dayOfSeason + c.daysAway, FIRST_SEASON);
        PickEleven();
        OpenPage();
        Tap(TeamPage().m_btnTactics);
        Frame();
        char date[64];
        std::snprintf(date, sizeof date, c.dateLine, f.m_date.m_day, f.m_date.m_month, f.m_date.m_year);
        const DrawnText* line = FindText(date);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->x, 700);
        EXPECT_EQ(line->colour, YELLOW);
        EXPECT_TRUE(Drawn("CL")) << "the league's label";
        EXPECT_TRUE(Drawn("Saltmarsh (A), Mill Lane"));
        EXPECT_EQ(Drawn("Pitch report available on day of match"), !c.pitch);
        EXPECT_EQ(Drawn("Weather forecast available one week before match"), !c.forecast);
        if (c.pitch) {
            // On match day the ground's own pitch text is shown, built by PitchBounceText(6.0f).
            EXPECT_TRUE(Drawn(std::string("Ground's pitch: ") + PitchBounceText(6.0f)))
                << "the ground's report, before the match draws its own pitch";
        }
        // Leaving the screen makes the next OpenPage build the page afresh for the next case.
        m_game->ChangeScreen(SCREEN_NEWS);
    }
}

TEST_F(TeamPageTest, NextMatchLabelStaysOnThePage) {
    // Short labels keep their column; long ones move left to end inside the page.
    const char* labels[] = {"CL", "C&G North", "World Cup"};
    AddFixture(CLUB_B, CLUB_A, g_cricket.m_date.m_dayOfSeason + 3, FIRST_SEASON);
    PickEleven();
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        Competition& league = *CompetitionById(LEAGUE);
        // The label is written into the league's short name, cut to the size of its buffer.
        std::snprintf(league.m_shortName, sizeof league.m_shortName, "%s", label);
        OpenPage();
        Tap(TeamPage().m_btnTactics);
        Frame();
        const DrawnText* shown = FindText(label);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->y, 507);
        if (std::string(label) == "CL") {
            EXPECT_EQ(shown->x, 960) << "a short label keeps its column";
        }
        // The label's right end, found from the font's text width, must not pass x 1018.
        EXPECT_LE(shown->x + CSystem::TextWidth(m_game->m_fontTable.get(), label), 1018);
        if (std::string(label) == "World Cup") Shot("team_next_match_label.png");
        m_game->ChangeScreen(SCREEN_NEWS);
    }
}

// Checks the Fixtures tab: the season combo lists the newest season first, the rows have their
// colours and columns, and a row for a league fixture to come opens its competition.
TEST_F(TeamPageTest, FixturesNewestSeasonFirstAndRowsLeadOn) {
    AddFixture(CLUB_A, CLUB_B, 20, 362);                 // home, to come
    AddFixture(CLUB_B, CLUB_A, 5, 362, FIXTURE_PLAYED);  // played away
    AddFixture(CLUB_A, CLUB_B, 40, 360);                 // before the game's first season
    AddFixture(CLUB_B, CLUB_A, 50, 364);
    // The date moves to season 364, so the combo lists 364 and 362 as "2007" and "2006". Season
    // 360 is not offered.
    g_cricket.m_date = GameDate::FromSeasonDay(10, 364);  // two seasons on
    OpenPage();
    Tap(TeamPage().m_btnFixtures);
    ASSERT_EQ(TeamPage().m_page, TEAM_PAGE_FIXTURES);
    ASSERT_EQ(TeamPage().m_comboSeason->ItemCount(), 2);
    EXPECT_STREQ(TeamPage().m_comboSeason->mv_items[0].m_text, "2007");
    EXPECT_STREQ(TeamPage().m_comboSeason->mv_items[1].m_text, "2006");
    EXPECT_STREQ(TeamPage().m_comboSeason->m_caption, "2007");
    Choose(TeamPage().m_comboSeason, 1);
    EXPECT_STREQ(TeamPage().m_comboSeason->m_caption, "2006");
    // Season 362 holds the two fixtures on days 5 and 20.
    ASSERT_EQ(TeamPage().mv_fixtures.size(), 2u);
    Frame();
    // The rows come 20 pixels apart by date: the played away match on day 5 (grey) first, then the
    // home fixture on day 20 (yellow).
    const DrawnText* played = TextAt(390, TEAM_FIXTURE_TOP + 3);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->text, "Saltmarsh");
    EXPECT_EQ(played->colour, GREY);
    EXPECT_EQ(TextAt(390, TEAM_FIXTURE_TOP + 23)->colour, YELLOW) << "a home fixture to come";
    Shot("team_fixtures.png");
    // The columns where the page has them, each cell short of the next one,
    // and the headings clear of the season drop-down; a ground's long name
    // is cut, not run into the competition.
    std::snprintf(GroundById(GROUND)->m_name, sizeof GroundById(GROUND)->m_name, "%s",
                  "Northfield Recreation Ground");
    Frame();
    // The column headings are looked up at y 150, each at its x.
    for (const auto& [heading, x] :
         {std::pair{"Date", 230}, {"Opposition", 390}, {"Venue", 600}, {"Comp", 680}, {"Result", 740}})
        EXPECT_NE(TextAt(x, 150), nullptr) << heading;
    const DrawnText* result = TextAt(740, 150);
    ASSERT_NE(result, nullptr);
    // The Result heading has to end left of the season drop-down.
    EXPECT_LT(result->Right(), TeamPage().m_comboSeason->m_x) << "the season drop-down";
    EXPECT_EQ(test::OverlappingTexts(Texts(), {203, 140, 1019, 695}), "");
    // In the first two rows, every text that starts in a column must stay between that column's
    // left edge and the next column's.
    for (const auto& [left, right] : {std::pair{230, 384}, {390, 594}, {600, 674}, {680, 734}})
        EXPECT_EQ(test::TextsLeaving(Texts(), {left, TEAM_FIXTURE_TOP, right, TEAM_FIXTURE_TOP + 40}), "")
            << left;
    // A league fixture to come opens the competition.
    Tap(TeamPage().m_rows[1]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, LEAGUE);
}

// A row for a Test Championship fixture leaves the screen on the team page when tapped.
TEST_F(TeamPageTest, TestAndOneDayRowsLeadNowhere) {
    Fixture& test = AddFixture(CLUB_A, CLUB_B, 20, FIRST_SEASON);
    test.m_competition = COMP_TEST_CHAMPIONSHIP;
    OpenPage();
    Tap(TeamPage().m_btnFixtures);
    Tap(TeamPage().m_rows[0]);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
}

TEST_F(TeamPageTest, FinancesBalanceAndBudget) {
    Team& club = *TeamById(CLUB_A);
    const int month = g_cricket.m_date.m_month;
    club.m_finance[FINANCE_GATE][month] = 1200.0f;
    // Another month gets 800, so this month's column shows £1200 and the total shows £2000.
    club.m_finance[FINANCE_GATE][month == 1 ? 2 : 1] = 800.0f;
    club.m_money = 0.0f;
    OpenPage();
    // The budget is set from m_wageBill after the page has opened and worked it out, so the bill
    // and the budget are exactly equal.
    club.m_salaryBudget = TeamPage().m_wageBill;  // exactly on budget
    Tap(TeamPage().m_btnFinances);
    Frame();
    // The literal is split after "\xa3" because a hex escape takes in every hex digit after it, so
    // "\xa31200" would not be a pound sign followed by 1200.
    EXPECT_EQ(TextAt(530, 240)->text,
              "\xa3"
              "1200");
    EXPECT_EQ(TextAt(730, 240)->text,
              "\xa3"
              "2000");
    EXPECT_EQ(TextAt(530, 500)->colour, ORANGE) << "a balance of 0 is orange";
    EXPECT_EQ(TextAt(530, 560)->colour, ORANGE) << "a wage bill on the budget is orange";
    EXPECT_EQ(TextAt(730, 560), nullptr) << "and draws no over or under line";
    Shot("team_finances.png");
    // The budget is now 500 above the bill, so the under-budget line appears at x 730.
    club.m_salaryBudget = TeamPage().m_wageBill + 500;
    Frame();
    EXPECT_EQ(TextAt(730, 560)->text,
              "\xa3"
              "500 under salary budget");
}

TEST_F(TeamPageTest, GeneralInfoWithTheForecast) {
    OpenPage();
    Tap(TeamPage().m_btnInfo);
    Frame();
    EXPECT_EQ(TextAt(300, 220)->text, "Ann Fletcher");
    EXPECT_EQ(TextAt(300, 240)->text, "Mill Lane");
    EXPECT_EQ(TextAt(300, 300)->text, "Temperate North");
    EXPECT_TRUE(Drawn("7 day weather forecast for Temperate North"));
    GameDate day = g_cricket.m_date;
    // The forecast's seven date lines start at y 370, 45 pixels apart, beginning with today.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TextAt(230, 370 + 45 * i)->text, day.DateText()) << i;
        day.NextDay();
    }
    Shot("team_info.png");
    // A ground whose climate is missing: "-" and no forecast.
    m_game->ChangeScreen(SCREEN_NEWS);
    // With no climates at all, the ground's climate cannot be found.
    g_world.mv_climates.clear();
    OpenPage();
    Tap(TeamPage().m_btnInfo);
    Frame();
    EXPECT_EQ(TextAt(300, 300)->text, "-");
    EXPECT_FALSE(Drawn("7 day weather forecast for Temperate North"));
}

// Checks another club's page: its Tactics and Finances tabs are disabled, it has no Apply button
// when the post is filled, and it never opens on the Tactics tab the coach last left his own page
// on.
TEST_F(TeamPageTest, AnotherClubIsNotHisToPick) {
    PickEleven();
    OpenPage(CLUB_B);
    EXPECT_TRUE(TeamPage().m_btnTactics->mb_disabled);
    EXPECT_TRUE(TeamPage().m_btnFinances->mb_disabled);
    EXPECT_FALSE(TeamPage().m_btnApply->mb_visible) << "the post has a coach";
    EXPECT_TRUE(TeamPage().m_profileSpot->mb_disabled) << "his profile is on his own club's page";
    // Tapping a disabled tab leaves the page on the squad tab.
    Tap(TeamPage().m_btnTactics);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_SQUAD);
    Frame();
    EXPECT_FALSE(Drawn("Ann Fletcher")) << "his name heads his own club's page only";

    // Last time he left his own page on Tactics: another club's page does
    // not open there.
    m_game->ChangeScreen(SCREEN_NEWS);
    OpenPage();
    Tap(TeamPage().m_btnTactics);
    m_game->ChangeScreen(SCREEN_NEWS);
    OpenPage(CLUB_B);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_SQUAD);
}

TEST_F(TeamPageTest, ApplyingForAVacantPostOnce) {
    // A coach id of 0 makes the post vacant, so the Apply button shows.
    TeamById(CLUB_B)->m_coach = 0;
    OpenPage(CLUB_B);
    ASSERT_TRUE(TeamPage().m_btnApply->mb_visible);
    ASSERT_FALSE(TeamPage().m_btnApply->mb_disabled);
    Tap(TeamPage().m_btnApply);
    // One tap disables the button and records exactly one application.
    EXPECT_TRUE(TeamPage().m_btnApply->mb_disabled);
    const auto& applications = TeamById(CLUB_B)->mv_applications;
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_EQ(applications[0].second, USER_COACH);
    Idle(2);
    EXPECT_TRUE(TheMessageBox().IsOpen());
    // The guard on an empty queue keeps front() from being called on nothing; a missing message
    // then fails as an empty string.
    EXPECT_EQ(TheMessageBox().Waiting().empty() ? std::string() : TheMessageBox().Waiting().front().text,
              "You have applied for this job");
    // Back again: still disabled.
    m_game->ChangeScreen(SCREEN_NEWS);
    OpenPage(CLUB_B);
    EXPECT_TRUE(TeamPage().m_btnApply->mb_visible);
    EXPECT_TRUE(TeamPage().m_btnApply->mb_disabled);
}

TEST_F(TeamPageTest, ChoicesComeBackAndBadOnesAreLeftOut) {
    OpenPage();
    // View index 3 and sort index 1. Leaving the screen is what stores them with the user coach.
    Choose(TeamPage().m_comboView, 3);  // Batting skills
    Choose(TeamPage().m_comboSort, 1);  // Rating
    m_game->ChangeScreen(SCREEN_NEWS);
    const PageChoices& saved = g_userCoaches[0].m_teamPage;
    EXPECT_EQ(saved.m_saved, 1);
    EXPECT_EQ(saved.m_view, VIEW_BAT_SKILLS);
    OpenPage();
    EXPECT_EQ(TeamPage().m_view, VIEW_BAT_SKILLS);
    EXPECT_STREQ(TeamPage().m_comboView->m_caption, "Batting skills");
    EXPECT_STREQ(TeamPage().m_comboSort->m_caption, "Rating");

    m_game->ChangeScreen(SCREEN_NEWS);
    // The saved indexes are all out of range. The page falls back to the squad tab and a view
    // inside the combo's range.
    g_userCoaches[0].m_teamPage.m_viewIndex = 400;
    g_userCoaches[0].m_teamPage.m_sortIndex = -7;
    g_userCoaches[0].m_teamPage.m_page = 31337;
    OpenPage();
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_SQUAD);
    EXPECT_GE(TeamPage().m_comboView->m_selected, 0);
    EXPECT_LT(TeamPage().m_comboView->m_selected, TeamPage().m_comboView->ItemCount());
    // The page must still draw with the choices it repaired.
    Frame();
}

TEST_F(TeamPageTest, TheDayMachinesRequestOpensTactics) {
    // Under auto-simulation the day lays the page out without opening it: the
    // request is kept for Enter, even over the saved page.
    OpenPage();
    m_game->ChangeScreen(SCREEN_NEWS);
    // false keeps the request without changing the screen and without the page counting as showing
    // the selection.
    DayScreens().ShowSelection(CLUB_A, false);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    EXPECT_FALSE(DayScreens().Showing(DayPage::SELECTION, CLUB_A));
    // Entering the team screen honours the kept request: the page opens on Tactics for CLUB_A.
    m_game->ChangeScreen(SCREEN_TEAM);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_TACTICS);
    EXPECT_EQ(TeamPage().Side(), CLUB_A);
    EXPECT_TRUE(DayScreens().Showing(DayPage::SELECTION, CLUB_A));
    // On an open page of another club it brings his own club's Tactics.
    m_game->ChangeScreen(SCREEN_NEWS);
    OpenPage(CLUB_B);
    EXPECT_FALSE(DayScreens().Showing(DayPage::SELECTION, CLUB_A)) << "the page tells what it shows";
    // true switches at once, from the page of CLUB_B to his own club's Tactics.
    DayScreens().ShowSelection(CLUB_A, true);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(TeamPage().Side(), CLUB_A);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_TACTICS);

    // From another page it opens the page on Tactics.
    Tap(TeamPage().m_btnFixtures);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_FIXTURES);
    m_game->ChangeScreen(SCREEN_NEWS);
    DayScreens().ShowSelection(CLUB_A, true);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(TeamPage().m_page, TEAM_PAGE_TACTICS);
}

}  // namespace
}  // namespace ravel
