// Player details and contract talks over the team page's small world: what
// the tabs draw, what the Actions menu offers and does, and the offer that
// contract talks store.
#include <memory>

#include "TeamFixture.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "screens/TextBoxes.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/ContractScreen.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "season/Contracts.h"
#include "season/Finance.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/ScrollBar.h"
#include "world/Random.h"
#include "world/Text.h"

namespace ravel {
namespace {

using PD = CPlayerDetailsScreen;

// Packed colours that the tests compare with DrawnText::colour. In the contract tests the wage
// text is WHITE at the demand, YELLOW one step above it and GREEN one step below it. The Current
// tab draws its 50.00 average in YELLOW.
constexpr uint32_t WHITE = 0xffffffffu;
constexpr uint32_t YELLOW = 0xffffff00u;
constexpr uint32_t GREEN = 0xff00c800u;

// Builds on TeamPageTest's world. SetUp seeds the random numbers with a fixed value and empties
// the global offer list, so the offer counts checked below start from zero in every test.
class PlayerDetailsTest : public TeamPageTest {
protected:
    // Both helpers look the screen up through TheScreen. Each test calls them only after the
    // matching screen has been opened, either by OpenPlayer or by an action that leads to it.
    static CContractScreen& Talks() { return TheScreen<CContractScreen>(); }
    static PD& Page() { return TheScreen<PD>(); }
    void SetUp() override {
        TeamPageTest::SetUp();
        SeedRand(7);
        // g_contractOffers is global, so offers stored by one test would otherwise show up in the
        // next test's size checks.
        g_contractOffers.clear();
    }
    // Opens the player screen with the id as its subject, then lets two idle steps run so the page
    // has built its tabs and Actions menu before a test reads them.
    void OpenPlayer(int id) {
        m_game->OpenScreen(SCREEN_PLAYER, {id});
        Idle(2);
    }
    // Returns the Actions menu's texts in menu order, so a test can compare the whole list at
    // once.
    std::vector<std::string> MenuItems() const {
        std::vector<std::string> items;
        for (const ListItem& item : Page().m_menuActions->mv_items) items.push_back(item.m_text);
        return items;
    }
    // Opens the Actions menu and picks the item with that text.
    void Act(const std::string& text) {
        // The menu is opened and given an idle step before its items are read. This matches how a
        // user would reach the entries.
        Tap(Page().m_btnActions);
        Idle();
        const auto& items = Page().m_menuActions->mv_items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].m_text == text) return ChooseFromMenu(Page().m_menuActions, static_cast<int>(i));
        // ADD_FAILURE is non-fatal: the calling test goes on with its later checks even when the
        // item is missing.
        ADD_FAILURE() << "no item " << text;
    }
    // A player of the other club, out of contract after this season.
    int OtherClubsPlayer() {
        const int id = AddSquadPlayer(30);
        Player& p = *PlayerById(id);
        // One northern season left, at the other club. The player is also written into CLUB_B's
        // first squad slot so that the club's squad lists him.
        p.m_northClub = CLUB_B;
        p.m_northSeasons = 1;
        TeamById(CLUB_B)->m_squad[0] = id;
        return id;
    }
    // Returns the text of the newest waiting message box, or an empty string when nothing waits. A
    // test can then compare it without first checking the queue.
    std::string LastMessage() const {
        const auto& queue = TheMessageBox().Waiting();
        return queue.empty() ? std::string() : std::string(queue.back().text);
    }
};

TEST_F(PlayerDetailsTest, DetailsTabNamesHimHisClubsAndAFreeAgent) {
    Player& p = SquadPlayer(3);
    // Giving him a southern club as well means the details tab names two clubs, joined with an
    // ampersand.
    p.m_southClub = CLUB_B;
    OpenPlayer(p.m_id);
    EXPECT_EQ(Page().m_tab, DETAILS_TAB);
    Frame();
    EXPECT_TRUE(Drawn("First3 Surname03"));
    EXPECT_TRUE(Drawn("Northfield & Saltmarsh"));
    EXPECT_TRUE(Drawn("95 per cent fit"));
    EXPECT_TRUE(Drawn("Not on international duty"));
    // He has a northern club, so that spot stays enabled for tapping.
    EXPECT_FALSE(Page().m_spotNorth->mb_disabled);
    EXPECT_TRUE(Page().m_spotCountry2->mb_disabled);  // no second nationality
    Shot("details_details.png");

    // Tapping the southern club's spot leaves the player page for the team page, with CLUB_B as
    // its subject.
    Tap(Page().m_spotSouth);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(SubjectOf(SCREEN_TEAM).m_id, CLUB_B);

    // A player whose northern club is 0 is drawn as a free agent.
    const int free = AddSquadPlayer(31);
    PlayerById(free)->m_northClub = 0;
    OpenPlayer(free);
    Frame();
    EXPECT_TRUE(Drawn("Free agent"));
}

// The Form tab's texts end before the next column: a county competition
// whose name would run over the score is named by its short name.
TEST_F(PlayerDetailsTest, FormTabTextsFitTheirColumns) {
    Competition& league = *CompetitionById(LEAGUE);
    // The long name would run past the competition column, so the Form tab has to fall back to the
    // short name set on the next line.
    std::snprintf(league.m_name, sizeof league.m_name, "County Championship Division One");
    std::snprintf(league.m_shortName, sizeof league.m_shortName, "CC Div 1");
    std::snprintf(TeamById(CLUB_A)->m_shortName, sizeof TeamById(CLUB_A)->m_shortName, "Leics");
    std::snprintf(TeamById(CLUB_B)->m_shortName, sizeof TeamById(CLUB_B)->m_shortName, "Worcs");
    const Player& p = SquadPlayer(3);
    // Builds one finished first-class match between the two clubs. He bats in the first innings
    // and bowls in the second. It goes into g_completedMatches, which owns it from here, so the
    // Form tab has a row to draw.
    auto match = std::make_unique<Match>();
    match->mi_id = 1;
    match->mi_competition = LEAGUE;
    match->mi_matchType = FORMAT_FIRST_CLASS;
    match->mi_team1 = CLUB_A;
    match->mi_team2 = CLUB_B;
    match->m_startDate = g_cricket.m_date;
    Innings& batting = match->m_innings[0];
    batting.mb_started = 1;
    batting.m_batsmen[0].mi_player = p.m_id;
    batting.m_batsmen[0].mi_scored[4] = 60;
    batting.m_batsmen[0].mi_howOut = HOWOUT_BATTING;
    Innings& bowling = match->m_innings[1];
    bowling.mb_started = 1;
    bowling.m_bowlers[0].mi_player = p.m_id;
    bowling.m_bowlers[0].mi_balls = 125;
    g_completedMatches.push_back(std::move(match));
    OpenPlayer(p.m_id);
    Tap(Page().m_tabs[1]);
    ASSERT_EQ(Page().m_tab, FORM_TAB);
    Frame();
    Shot("details_form.png");
    // One table row: its y, and the x positions where its cells may start. The last entry is the
    // table's right edge, which bounds the final cell.
    struct Row {
        int y;
        std::vector<int> columns;  // the left edges, then the table's right
    };
    // The two rows at y 200 and 470 have different column edges past the fourth column.
    const Row rows[] = {{200, {245, 350, 530, 650, 750, 850, 900, 980}},
                        {470, {245, 350, 530, 650, 700, 750, 800, 980}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        int cells = 0;
        for (const DrawnText& t : Texts()) {
            if (t.y != row.y) continue;
            // Every text on the row must start exactly at one of its column edges and end before
            // the next edge.
            const auto column = std::find(row.columns.begin(), row.columns.end(), t.x);
            ASSERT_NE(column, row.columns.end()) << t.text;
            EXPECT_LT(t.Right(), *std::next(column)) << t.text;
            ++cells;
        }
        // Requiring at least six cells keeps a row that drew nothing from passing the loop's
        // checks.
        EXPECT_GE(cells, 6);
    }
    // On row 200 the competition's cell at x 530 holds the short name, not the full one set above.
    EXPECT_NE(TextAt(530, 200), nullptr);
    EXPECT_EQ(TextAt(530, 200)->text, "CC Div 1");
    // Resets the match lists that this test pushed its match into, so the match does not reach
    // later tests.
    ResetMatchLists();
}

TEST_F(PlayerDetailsTest, CareerAndCurrentTablesMarkMissingAveragesWithADash) {
    Player& p = SquadPlayer(10);
    PlayerStats& career = p.m_stats[STATS_CAREER_FC];
    // Career block: 24 balls and 30 runs conceded, with no wicket and no innings.
    career.m_matches = 3;
    career.m_balls = 24;
    career.m_runsConceded = 30;
    PlayerStats& season = p.m_stats[STATS_SEASON_FC];
    // Season block: two innings with one not out and 50 runs.
    season.m_matches = season.m_innings = 2;
    season.m_runs = 50;
    season.m_notOuts = 1;
    OpenPlayer(p.m_id);
    Tap(Page().m_tabs[2]);
    EXPECT_EQ(Page().m_tab, CAREER_TAB);
    Frame();
    // No completed innings and no wicket: dashes; economy needs only balls.
    EXPECT_EQ(TextAt(730, 200)->text, "-");
    // Both bowling figures that need a wicket read as a dash.
    EXPECT_EQ(TextAt(605, 250)->text, "-");
    EXPECT_EQ(TextAt(880, 250)->text, "-");
    // 30 runs over 24 balls is four overs at six balls each, so 30 / 4 = 7.50 runs an over.
    EXPECT_EQ(TextAt(930, 250)->text, "7.50");
    // The 24 balls are shown as 4.0 overs.
    EXPECT_EQ(TextAt(430, 250)->text, "4.0");
    Shot("details_career.png");
    Tap(Page().m_tabs[3]);
    Frame();
    // On the Current tab the season block gives 50 runs / (2 innings - 1 not out) = 50.00, drawn
    // in yellow.
    EXPECT_EQ(TextAt(730, 200)->text, "50.00");
    EXPECT_EQ(TextAt(730, 200)->colour, YELLOW);
    Shot("details_current.png");
}

TEST_F(PlayerDetailsTest, HistoryShowsTwentyOneRowsAndScrollsTheRest) {
    OpenPlayer(SquadPlayer(4).m_id);
    // The history is replaced with 23 first-class seasons and one Test season, so the filter and
    // the scroll bar have a known input.
    Page().mv_history.clear();
    for (int season = 0; season < 23; ++season) {
        PlayerStats s;
        s.m_kind = KIND_FIRST_CLASS;
        s.m_season = 340 + season;
        Page().mv_history.push_back(s);
    }
    PlayerStats test;
    test.m_kind = KIND_TEST;
    test.m_team = 1;  // his country, Averland
    Page().mv_history.push_back(test);
    Tap(Page().m_tabs[5]);
    EXPECT_EQ(Page().m_tab, HISTORY_TAB);
    // The default view keeps only the first-class entries: 23 of the 24.
    EXPECT_EQ(Page().mv_filtered.size(), 23u);
    EXPECT_TRUE(Page().m_scroll->mb_visible);
    // 21 rows fit on the tab, so 23 seasons leave 23 - 21 = 2 rows to scroll.
    EXPECT_EQ(Page().m_scroll->m_max, 2);
    Frame();
    EXPECT_TRUE(Drawn("Player History - First Class Batting Statistics by Season"));
    EXPECT_TRUE(Drawn("Career"));
    Shot("details_history.png");
    Choose(Page().m_comboHistory, 5);  // Test Match Bowling
    // The combo's index 5 maps to HISTORY_FIRST_VIEW + 5, which keeps only the single Test season.
    EXPECT_EQ(Page().m_historyView, HISTORY_FIRST_VIEW + 5);
    EXPECT_EQ(Page().mv_filtered.size(), 1u);
    // One row fits without scrolling, so the scroll bar is hidden.
    EXPECT_FALSE(Page().m_scroll->mb_visible);
    EXPECT_STREQ(Page().m_comboHistory->m_caption, "Test Match Bowling");
    Frame();
    ASSERT_NE(TextAt(220, 200), nullptr);
    EXPECT_EQ(TextAt(220, 200)->text, "Ave") << "a Test season's side is his country";
}

TEST_F(PlayerDetailsTest, ActionsFollowWhoseHeIsAndWhatTheUserCoaches) {
    // Own player: release and renewal. Another club's player: only an approach. A player with a
    // transfer arranged: an empty menu and a disabled Actions button.
    const int own = SquadPlayer(5).m_id;
    OpenPlayer(own);
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Release from contract", "Offer new contract"}));
    const int other = OtherClubsPlayer();
    OpenPlayer(other);
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Approach to sign"}));
    SquadPlayer(6).m_transferArranged = 1;
    OpenPlayer(SquadPlayer(6).m_id);
    EXPECT_TRUE(MenuItems().empty());
    EXPECT_TRUE(Page().m_btnActions->mb_disabled);
}

TEST_F(PlayerDetailsTest, NationalCoachAddsAndRemovesHimUnlessTheSquadIsLocked) {
    Country& country = *CountryById(2);
    // The national job is set both on the staff record and on the user coach's own copy, so the
    // page treats the user as country 2's coach.
    StaffMemberById(USER_COACH)->m_nationalJob = 2;
    g_userCoaches[0].m_staff.m_nationalJob = 2;
    country.m_activeSquadKind = SQUAD_HOME_TEST;
    const int id = SquadPlayer(7).m_id;
    OpenPlayer(id);
    // The club's two items come first, then "Add to squad" at index 2 and "Remove from squad" at
    // index 3. Only one of the two is ungreyed at a time.
    ASSERT_EQ(MenuItems().size(), 4u);
    EXPECT_EQ(Page().m_menuActions->mv_items[2].mb_greyed, 0);  // add
    EXPECT_EQ(Page().m_menuActions->mv_items[3].mb_greyed, 1);  // remove
    Act("Add to squad");
    EXPECT_EQ(country.mv_testSquad.size(), 1u);
    // After adding him, the greyed flags swap, so the same player cannot be added twice.
    EXPECT_EQ(Page().m_menuActions->mv_items[2].mb_greyed, 1);
    EXPECT_EQ(Page().m_menuActions->mv_items[3].mb_greyed, 0);
    Act("Remove from squad");
    // Removal either shrinks the squad or leaves his slot at a value of 0 or less; both count as
    // removed here.
    EXPECT_TRUE(country.mv_testSquad.empty() || country.mv_testSquad[0] <= 0);

    // Locking the squad takes the national coach's two items off the menu.
    country.m_squadLock[0] = 1;
    OpenPlayer(id);
    EXPECT_EQ(MenuItems().size(), 2u);  // the club's items only
}

TEST_F(PlayerDetailsTest, ApproachMessagesByRefusal) {
    Player& p = SquadPlayer(8);
    p.m_northSeasons = 3;
    TeamById(CLUB_A)->m_name[0] = 'N';
    Country& home = *CountryById(2);
    // This limit of 2 appears in the overseas-full message below.
    home.m_overseasLimit = 2;
    g_cricket.m_date = GameDate::FromSeasonDay(20, FIRST_SEASON);  // even season, day 20
    const struct {
        int result;
        const char* text;
    } cases[] = {
        {SIGN_RETIRING,
         "First8 Surname08's agent says his client is retiring at the end of the year. Therefore he "
         "isn't interested in a move"},
        {SIGN_OVERSEAS_FULL,
         "The chairman has stopped your approach for First8 Surname08. He says you already have "
         "the maximum of 2 foreign players."},
        {SIGN_ARRANGED,
         "First8 Surname08's agent says his client has already got a transfer to another club arranged"},
        {SIGN_WINDOW,
         "You cannot sign a player from another team outside of the transfer window. The transfer "
         "window is open between April 14th and May 1st."},
        {SIGN_NORTH_CONTRACT,
         "First8 Surname08 still has more than 2 years of his contract with Northfield to run"},
        {SIGN_OUT_OF_SEASON,
         "Your assistant says that you need to wait until next October to pursue this transfer"},
        {SIGN_OK, ""},
        {SIGN_NOT_ELIGIBLE, ""},
    };
    // ApproachMessage is called directly for each result, without any screen. SIGN_OK and
    // SIGN_NOT_ELIGIBLE give an empty text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(PD::ApproachMessage(p, c.result), c.text);
    }
    // The contract wording depends on both seasons left and day. At day 20, three seasons read
    // "more than 2 years" and two seasons read "more than a year". At day 40, two seasons read
    // "more than 1 years".
    p.m_northSeasons = 2;
    EXPECT_EQ(PD::ApproachMessage(p, SIGN_NORTH_CONTRACT),
              "First8 Surname08 still has more than a year of his contract with Northfield to run");
    g_cricket.m_date = GameDate::FromSeasonDay(40, FIRST_SEASON);
    EXPECT_EQ(PD::ApproachMessage(p, SIGN_NORTH_CONTRACT),
              "First8 Surname08 still has more than 1 years of his contract with Northfield to run");
    // In the next (odd) season the transfer window message names October to November instead of
    // April to May.
    g_cricket.m_date = GameDate::FromSeasonDay(20, FIRST_SEASON + 1);
    EXPECT_EQ(
        PD::ApproachMessage(p, SIGN_WINDOW),
        "You cannot sign a player from another team outside of the transfer window. The transfer window is "
        "open between October 14th and November 1st.");
}

TEST_F(PlayerDetailsTest, ApproachOutsideTheWindowShowsItsMessageAndTheContractTabKeepsTheResult) {
    // Day 40 of the first season gives SIGN_WINDOW here.
    g_cricket.m_date = GameDate::FromSeasonDay(40, FIRST_SEASON);
    const int other = OtherClubsPlayer();
    OpenPlayer(other);
    Act("Approach to sign");
    // A refused approach keeps the player page open and shows the same text that ApproachMessage
    // gives for that result.
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    // LastApproach holds the result after the message is shown, and the Contract tab opened below
    // draws from it.
    EXPECT_EQ(Page().LastApproach(), SIGN_WINDOW);
    EXPECT_EQ(LastMessage(), PD::ApproachMessage(*PlayerById(other), SIGN_WINDOW));
    Idle(2);
    TheMessageBox().Close(false);
    Idle(2);
    Tap(Page().m_tabs[4]);
    Frame();
    EXPECT_TRUE(Drawn("Northern Hemisphere contract"));
    EXPECT_TRUE(Drawn("Transfer system explanation"));
    Shot("details_contract.png");
}

TEST_F(PlayerDetailsTest, ClubsApproachingAPlayerWhoseContractRunsOutAreListedBelowTheNote) {
    struct Case {
        const char* name;
        bool north;
        int season;  // the hemisphere's own season
        // valueX is where club names are drawn, and noteX is where the "due to run out" note
        // starts, for that hemisphere's panel.
        int valueX;
        int noteX;
    } const cases[] = {
        {"northern", true, FIRST_SEASON, 373, 223},
        {"southern", false, FIRST_SEASON + 1, 781, 631},
    };
    // The note's box, as the tab lays it out: 350 wide, 300 to 400. The
    // clubs' lines, or the southern panel's wrapped text, start below it.
    constexpr int NOTE_WIDTH = 350, NOTE_TOP = 300, NOTE_BOTTOM = 400;
    AddClub(1303, "Ashby");
    AddClub(1304, "Barrow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_cricket.m_date = GameDate::FromSeasonDay(10, c.season);
        Player& p = SquadPlayer(14);
        p.m_northClub = c.north ? CLUB_B : 0;
        p.m_southClub = c.north ? 0 : CLUB_B;
        // One season left in both hemispheres, so the note shows in whichever panel has his club.
        p.m_northSeasons = p.m_southSeasons = 1;
        g_contractOffers.clear();
        // Three clubs, including the user's own club CLUB_A, each make an offer for him, so three
        // clubs are listed as approaching.
        for (int club : {CLUB_A, 1303, 1304}) {
            ContractOffer o;
            o.m_player = p.m_id;
            o.m_team = club;
            o.m_state = OFFER_MADE;
            g_contractOffers.push_back(o);
        }
        OpenPlayer(p.m_id);
        Tap(Page().m_tabs[4]);
        Frame();
        Shot(std::string("details_contract_approached_") + c.name + ".png");
        const DrawnText* note = nullptr;
        for (const DrawnText& t : Texts())
            if (t.text.rfind("Contract is due to run out soon", 0) == 0) note = &t;
        ASSERT_TRUE(note);
        EXPECT_EQ(note->x, c.noteX);
        EXPECT_EQ(note->y, NOTE_TOP);
        int clubsTexts = 0;
        for (const DrawnText& t : Texts()) {
            const bool club = t.text.find("Northfield") != std::string::npos ||
                              t.text.find("Ashby") != std::string::npos ||
                              t.text.find("Barrow") != std::string::npos;
            // Only club names that start inside the note's horizontal span are counted. Other
            // mentions of those clubs elsewhere on the page are skipped.
            if (!club || t.x < note->x || t.x >= note->x + NOTE_WIDTH) continue;
            ++clubsTexts;
            EXPECT_EQ(t.x, c.valueX) << t.text;
            EXPECT_GE(t.y, NOTE_BOTTOM) << t.text;
        }
        EXPECT_EQ(clubsTexts, c.north ? 3 : 1) << "one line per club in the north, one text in the south";
        if (!c.north) {
            EXPECT_TRUE(Drawn("Northfield, Ashby, Barrow"));
        }
    }
}

// A star out of contract draws most of the league: the names stay in the
// northern panel and above the transfer explanation, in two columns and then
// with a count of the rest.
TEST_F(PlayerDetailsTest, ManyApproachingClubsKeepAboveTheExplanation) {
    // The area the interested clubs' names must start in and stay inside, below the note and above
    // the transfer explanation.
    const test::Box clubsBox{373, 400, 610, 550};
    g_cricket.m_date = GameDate::FromSeasonDay(10, FIRST_SEASON);
    Player& p = SquadPlayer(14);
    p.m_northClub = CLUB_B;
    p.m_southClub = 0;
    p.m_northSeasons = 1;
    AddClub(1310, "Northamptonshire County Cricket Club");  // cut to its column
    AddClub(1311, "Northamptonshire");                      // whole
    // Clubs 1312 to 1327 are named "Club 2" to "Club 17", so a club's number is its id minus 1310.
    for (int k = 2; k < 18; ++k) AddClub(1310 + k, ("Club " + std::to_string(k)).c_str());
    struct Case {
        int clubs;
        const char* last;  // the text in the last place
    } const cases[] = {{3, "Club 2"}, {10, "Club 9"}, {18, "and 5 more"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clubs);
        g_contractOffers.clear();
        // Each case replaces the offers with offers from the first c.clubs clubs, starting at
        // 1310.
        for (int k = 0; k < c.clubs; ++k) {
            ContractOffer o;
            o.m_player = p.m_id;
            o.m_team = 1310 + k;
            o.m_state = OFFER_MADE;
            g_contractOffers.push_back(o);
        }
        OpenPlayer(p.m_id);
        Tap(Page().m_tabs[4]);
        Frame();
        int listed = 0;
        const DrawnText* last = nullptr;
        for (const DrawnText& t : Texts()) {
            if (!test::StartsIn(t, clubsBox)) continue;
            ++listed;
            // The last place is the rightmost column's lowest text. The list fills one column top
            // to bottom before the next.
            if (!last || t.x > last->x || (t.x == last->x && t.y > last->y)) last = &t;
        }
        // At most 14 texts appear in the box, whatever the number of clubs.
        EXPECT_EQ(listed, std::min(c.clubs, 14));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->text, c.last);
        // Nothing listed may run out of the box, and no two texts may overlap within the wider
        // region given on the next line.
        EXPECT_EQ(test::TextsLeaving(Texts(), clubsBox), "");
        EXPECT_EQ(test::OverlappingTexts(Texts(), {203, 131, 1019, 695}), "");
        // A clear gap between the columns.
        for (const DrawnText& a : Texts()) {
            if (!test::StartsIn(a, clubsBox)) continue;
            for (const DrawnText& b : Texts()) {
                if (test::StartsIn(b, clubsBox) && b.y == a.y && b.left > a.left) {
                    // Side-by-side names must be at least 8 pixels apart.
                    EXPECT_GE(b.left - a.Right(), 8) << a.text << " " << b.text;
                }
            }
        }
        // The 16-letter county name is drawn whole; the longer one is cut to its column.
        EXPECT_TRUE(FindText("Northamptonshire")) << "a county's name fits its column";
        // The list has its heading in the label column, level with its first line.
        const DrawnText* heading = FindText("Interested clubs");
        ASSERT_NE(heading, nullptr);
        // The heading sits at x 223 in the label column and ends before x 373, where the list
        // starts.
        EXPECT_EQ(heading->x, 223);
        EXPECT_LT(heading->Right(), 373);
    }
    Shot("details_contract_many_clubs.png");
}

TEST_F(PlayerDetailsTest, ReleaseGivesTheChairmansAnswer) {
    OpenPlayer(SquadPlayer(20).m_id);
    Act("Release from contract");
    // The chairman's answer depends on the random numbers, so either message is accepted.
    const std::string message = LastMessage();
    EXPECT_TRUE(message == "Player has been released from contract" ||
                message.rfind("The chairman has intervened", 0) == 0)
        << message;
}

TEST_F(PlayerDetailsTest, ContractTalksLimitTermsColourThemAndStoreOneOffer) {
    const int id = SquadPlayer(12).m_id;
    OpenPlayer(id);
    Act("Offer new contract");
    ASSERT_EQ(m_game->m_screenId, SCREEN_CONTRACT);
    // Talks open with the offer equal to the player's demand and marked as a renewal.
    EXPECT_EQ(Talks().Offer().m_offerWage, Talks().Offer().m_demandWage);
    EXPECT_EQ(Talks().Offer().m_renewal, 1);
    Frame();
    // The texts at y 190 and 230 are both white while the offer matches the demand. The wage text
    // at y 190 changes colour as the wage buttons move it.
    EXPECT_EQ(TextAt(790, 190)->colour, WHITE);
    EXPECT_EQ(TextAt(790, 230)->colour, WHITE);
    Shot("contract_white.png");

    Tap(Talks().m_btnWageUp);
    Frame();
    EXPECT_EQ(TextAt(790, 190)->colour, YELLOW);
    Shot("contract_yellow.png");
    // Twelve taps in each direction reach the length limits. The length stops at LONGEST_CONTRACT
    // going up and at 1 going down.
    for (int i = 0; i < 12; ++i) Tap(Talks().m_btnLengthUp);
    EXPECT_EQ(Talks().Offer().m_offerLength, LONGEST_CONTRACT);
    for (int i = 0; i < 12; ++i) Tap(Talks().m_btnLengthDown);
    EXPECT_EQ(Talks().Offer().m_offerLength, 1);
    // Two steps down from one step above the demand leave the wage one step below it, which is
    // drawn green.
    Tap(Talks().m_btnWageDown);
    Tap(Talks().m_btnWageDown);
    Frame();
    EXPECT_EQ(TextAt(790, 190)->colour, GREEN);
    Shot("contract_green.png");

    // Past the allowance the offer cannot be put; back within it, it can.
    const int allowance = Talks().Allowance();
    ASSERT_GE(allowance, 1);
    // Set straight to the allowance, one step up goes past it and disables Offer. One step down
    // returns to exactly the allowance and enables it again.
    Talks().Offer().m_offerWage = allowance;
    Tap(Talks().m_btnWageUp);
    EXPECT_TRUE(Talks().m_btnOffer->mb_disabled);
    Tap(Talks().m_btnWageDown);
    EXPECT_FALSE(Talks().m_btnOffer->mb_disabled);
    Tap(Talks().m_btnOffer);
    // Putting the offer returns to the player page for the same player. It stores one offer in the
    // made state and adds a contract-offer item to the user coach's inbox.
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_EQ(Page().PlayerId(), id);
    ASSERT_EQ(g_contractOffers.size(), 1u);
    EXPECT_EQ(g_contractOffers[0].m_renewal, 1);
    EXPECT_EQ(g_contractOffers[0].m_state, OFFER_MADE);
    EXPECT_EQ(g_contractOffers[0].m_offerWage, allowance);
    const auto& inbox = g_userCoaches[0].mv_inbox;
    ASSERT_FALSE(inbox.empty());
    EXPECT_EQ(inbox.back().m_code, NEWS_CONTRACT_OFFER);

    // A second offer takes the place of the first.
    Act("Offer new contract");
    // Reopening talks resumes the stored offer instead of starting again from the demand.
    EXPECT_EQ(Talks().Offer().m_offerWage, allowance);  // the open offer is resumed
    Tap(Talks().m_btnWageDown);
    Tap(Talks().m_btnOffer);
    // The second offer replaces the first in g_contractOffers instead of being added after it.
    ASSERT_EQ(g_contractOffers.size(), 1u);
    EXPECT_EQ(g_contractOffers[0].m_offerWage, allowance - WAGE_STEP);
}

// Talks in June, the window shut: another player in his last season is paid
// to its end, so the board allows what is left of the salary budget beside
// the renewed player's own wage; the player, in his prime and on a wage above
// his figures' price, asks for no less than it.
TEST_F(PlayerDetailsTest, MidSeasonTalksShowTheBudgetLeftAndADemandOfAtLeastTheWage) {
    g_cricket.m_date = GameDate::FromSeasonDay(70, FIRST_SEASON);
    constexpr int WAGE = 80000;
    Player& p = SquadPlayer(12);
    // He turns 25 in the current year.
    p.m_birthYear = g_cricket.m_date.m_year - 25;
    p.m_northSeasons = 1;
    p.m_northWage = WAGE;
    // A second player in his last season, so the wage bill used below still counts that player's
    // pay to the season's end.
    SquadPlayer(13).m_northSeasons = 1;
    const int id = p.m_id;
    OpenContractScreen(id, CLUB_A, ContractOffer{});
    Idle(2);
    const Team& club = *TeamById(CLUB_A);
    // The allowance is the budget left plus his own wage. With a budget of 1,000,000 and a wage
    // bill of 950,000 that includes his 80,000, it would be 50,000 + 80,000 = 130,000.
    const int allowance = club.m_salaryBudget - TeamWageBill(CLUB_A) + WAGE;
    EXPECT_EQ(Talks().Allowance(), allowance);
    // The demand equals his current wage of 80,000.
    EXPECT_EQ(Talks().Offer().m_demandWage, WAGE);
    Frame();
    const int seasons = Talks().Offer().m_demandLength;
    EXPECT_TRUE(
        Drawn(Format("Surname12's agent says his client would like a contract worth %d that lasts %d %s.",
                     WAGE, seasons, seasons == 1 ? "season" : "seasons")));
    EXPECT_TRUE(
        Drawn(Format("The board of directors will allow you %d on wages for this player.", allowance)));
    Shot("contract_mid_season.png");
}

TEST_F(PlayerDetailsTest, NoMoneyLeftKeepsTheOfferButtonDisabledAndWageNeverBelowNought) {
    TeamById(CLUB_A)->m_salaryBudget = 0;
    const int id = SquadPlayer(13).m_id;
    OpenContractScreen(id, CLUB_A, ContractOffer{});
    Idle(2);
    // With a budget of 0 the allowance is 0. The Offer button stays disabled, and the board's
    // refusal is drawn instead.
    EXPECT_EQ(Talks().Allowance(), 0);
    EXPECT_TRUE(Talks().m_btnOffer->mb_disabled);
    Frame();
    EXPECT_TRUE(
        Drawn("The board of directors regret to inform you that you have no money left in next seasons "
              "budget. You have "
              "no option but to break off negotiations."));
    Shot("contract_refused.png");
    Talks().Offer().m_offerWage = 400;
    // One step down from 400 must read 0, and the Offer button stays disabled at a wage of 0.
    Tap(Talks().m_btnWageDown);
    EXPECT_EQ(Talks().Offer().m_offerWage, 0);
    EXPECT_TRUE(Talks().m_btnOffer->mb_disabled);
    // Cancel returns to the player page and stores no offer.
    Tap(Talks().m_btnCancel);
    EXPECT_EQ(m_game->m_screenId, SCREEN_PLAYER);
    EXPECT_TRUE(g_contractOffers.empty());
}

}  // namespace
}  // namespace ravel
