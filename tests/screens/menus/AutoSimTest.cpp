/*
 * Tests of the automatic simulation. StartAutoSimulation puts the game on its own screen, each
 * Idle tick runs days on, and at its stop rule it returns to the news screen with
 * g_cricket.m_autoSimulate cleared. The fixture sets up a world with no cricket, where the user
 * coaches one club in career mode from the news screen. The tests cover where it stops, the
 * progress bar and news lines, the side bar during and after the run, Space, an open message box,
 * a message that needs an answer with Continue, and the career-over screen that only Q leaves.
 */
#include <cstring>

#include "LaunchFixture.h"
#include "screens/menus/AutoSimScreen.h"
#include "season/DayMachine.h"
#include "shell/gui/Button.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Keys.h"

namespace ravel {

namespace {

// Only meaningful once StartAutoSimulation has put the game on the simulation screen, as in the
// tests that call it.
CAutoSimScreen& AS() {
    return TheScreen<CAutoSimScreen>();
}

// The user's club; StopRules also uses it as the away side of a fixture, so that fixture is his.
constexpr int CLUB = 1001;
constexpr int NATION = 1;
// The day of the season on which the new-season event is placed; the stop cases expect day 1 of
// the next season after it.
constexpr int NEW_SEASON_DAY = 183;

// A world with no cricket in it, where a day passes in no time and the next
// season begins on 1 October: the user coaches a club of the southern season.
class AutoSimTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        AddClub(CLUB, 1, "Victoria");
        AddNation(NATION, "Australia");
        // One event for each season parity, so a new-season event exists whichever season the date
        // falls in.
        for (int season : {EVERY_EVEN_SEASON, EVERY_ODD_SEASON}) {
            CompetitionEvent turn;
            turn.m_season = season;
            turn.m_type = EVENT_NEW_SEASON;
            turn.m_dayOfSeason = NEW_SEASON_DAY;
            g_world.mv_events.push_back(turn);
        }
        UserCoach coach;
        coach.m_staff.m_id = 1;
        std::strcpy(coach.m_staff.m_firstName, "Ada");
        std::strcpy(coach.m_staff.m_surname, "Moss");
        coach.m_staff.m_clubJob = CLUB;
        // Replaced as a one-element list, so the tests' g_userCoaches[0] is always this coach and
        // his inbox.
        g_userCoaches = {coach};
        g_cricket.m_gameMode = MODE_CAREER;
        g_cricket.m_team = CLUB;
        // The news screen is where every test expects the simulation to come back when it stops.
        m_game->ChangeScreen(SCREEN_NEWS);
        Idle();
    }
    // Ticks until the simulation leaves its screen; false when it never does.
    bool RunToStop(int limit = 400) {
        // Returns as soon as the screen changes; after limit ticks still on the simulation screen,
        // it returns false.
        for (int i = 0; i < limit && m_game->m_screenId == SCREEN_AUTO_SIM; ++i) Idle();
        return m_game->m_screenId != SCREEN_AUTO_SIM;
    }
    static void AddInbox(int count) {
        for (int i = 0; i < count; ++i) {
            InboxMessage message;
            // The day cycles 1 to 28, so any count gives a valid date, and the numbered headlines
            // keep every line distinct.
            message.m_day = 1 + i % 28;
            message.m_month = 4;
            message.m_year = 2006;
            message.m_headline = "Message " + std::to_string(i);
            g_userCoaches[0].mv_inbox.push_back(message);
        }
    }
};

// A rule is either AUTO_TO_NEXT_SEASON or a target day; a fixture of the user's side stops the run
// first. From day 150 with a fixture on 170 it stops on 170, and from day 0 with target 60 and a
// fixture on 30 it stops on 30.
TEST_F(AutoSimTest, StopRules) {
    struct Case {
        int startDay;
        int rule;
        int fixtureDay;  // a fixture of the user's side on that day; -1 none
        int season, day;
    } const cases[] = {
        {120, AUTO_TO_NEXT_SEASON, -1, FIRST_SEASON + 1, 1},
        {150, AUTO_TO_NEXT_SEASON, 170, FIRST_SEASON, 170},
        {0, 60, -1, FIRST_SEASON, 60},
        {0, 60, 30, FIRST_SEASON, 30},
        {170, SEASON_DAYS + 5, -1, FIRST_SEASON + 1, 1},  // no such day: the season's end
    };
    for (const Case& c : cases) {
        // Clears flags left by an earlier case that reached the new season, so the turn can fire
        // again.
        for (CompetitionEvent& e : g_world.mv_events) e.m_fired = 0;
        g_cricket.m_date = GameDate::FromSeasonDay(c.startDay, FIRST_SEASON);
        g_cricket.m_dayPhase = DAY_PHASE_START;
        // Cleared so a fixture from an earlier case cannot stop this one.
        g_world.mv_fixtures.clear();
        if (c.fixtureDay >= 0) {
            Fixture fixture;
            fixture.m_home = 1002;
            fixture.m_away = CLUB;
            fixture.m_date = GameDate::FromSeasonDay(c.fixtureDay, FIRST_SEASON);
            g_world.mv_fixtures.push_back(fixture);
        }
        StartAutoSimulation(c.rule);
        ASSERT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
        EXPECT_TRUE(g_cricket.m_autoSimulate);
        ASSERT_TRUE(RunToStop()) << c.rule;
        EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
        EXPECT_EQ(g_cricket.m_date.m_season, c.season) << c.rule << " " << c.fixtureDay;
        EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, c.day) << c.rule << " " << c.fixtureDay;
        EXPECT_FALSE(g_cricket.m_autoSimulate);
    }
}

// The bar fills day / 181 of 796 pixels: day 90 gives 90 * 796 / 181 = 395.8, drawn as 395, and
// day 300 stays at the full 796. Forty messages draw the same 16 lines as sixteen, the cap of the
// news list.
TEST_F(AutoSimTest, BarAndNewsLines) {
    struct Case {
        int day;
        int messages;
        int filled;  // yellow pixels of the bar
        int lines;
    } const cases[] = {
        {0, 0, 0, 0},
        {90, 5, 395, 5},  // 90 / 181 of 796 pixels
        {181, 16, 796, 16},
        {300, 40, 796, 16},
    };
    for (const Case& c : cases) {
        g_userCoaches[0].mv_inbox.clear();
        AddInbox(c.messages);
        g_cricket.m_date = GameDate::FromSeasonDay(c.day, FIRST_SEASON);
        // A late target day, so the run does not stop before the frame is taken.
        StartAutoSimulation(SEASON_DAYS - 1);
        Frame("auto_sim_" + std::to_string(c.day) + ".png");
        EXPECT_LE(AS().State().m_percent, 100.0f);
        EXPECT_EQ(CountNear(208, 687, 1004, 688, 0xffffff00u), c.filled) << c.day;
        int lines = 0;
        // Two rows beyond the cap are scanned, so a line drawn past it would be counted; a row
        // counts only with yellow in the left column and white in the right.
        for (int row = 0; row < AUTO_NEWS_LINES + 2; ++row) {
            const int y = 230 + 20 * row;
            lines += CountNear(220, y, 340, y + 20, 0xffffff00u) > 20 &&
                     CountNear(350, y, 600, y + 20, 0xffffffffu) > 20;
        }
        EXPECT_EQ(lines, c.lines) << c.messages;
        m_game->ChangeScreen(SCREEN_NEWS);
    }
}

// After the stop the squad button names the national side when he has a national job, else his
// club, and is disabled with no job.
TEST_F(AutoSimTest, SideBarAfterTheStopFollowsTheCoachsJobs) {
    struct Case {
        int club, nation;
        const char* squad;
        bool squadEnabled;
    } const cases[] = {
        {CLUB, 0, "Victoria", true},
        {CLUB, NATION, "Australia", true},
        {0, 0, "No team", false},
    };
    for (const Case& c : cases) {
        g_userCoaches[0].m_staff.m_clubJob = c.club;
        g_userCoaches[0].m_staff.m_nationalJob = c.nation;
        StartAutoSimulation(AUTO_TO_NEXT_SEASON);
        RestoreSideBarAfterAutoSim();
        EXPECT_STREQ(TheSideBar().m_btnSquad->m_caption, c.squad);
        EXPECT_EQ(!TheSideBar().m_btnSquad->mb_disabled, c.squadEnabled) << c.squad;
        for (CButton* button : {TheSideBar().m_btnExit, TheSideBar().m_btnContinue, TheSideBar().m_btnMain,
                                TheSideBar().m_btnJobs})
            EXPECT_FALSE(button->mb_disabled);
        EXPECT_TRUE(TheSideBar().m_btnBack->mb_disabled);
        EXPECT_TRUE(TheSideBar().m_btnForward->mb_disabled);
        m_game->ChangeScreen(SCREEN_NEWS);
    }
}

TEST_F(AutoSimTest, SpaceStopsIt) {
    // A history entry exists, yet Back must stay disabled after the stop.
    m_game->mv_backHistory = {{SCREEN_COMPETITION}};
    StartAutoSimulation(AUTO_TO_NEXT_SEASON);
    for (CButton* button : {TheSideBar().m_btnExit, TheSideBar().m_btnContinue, TheSideBar().m_btnSquad,
                            TheSideBar().m_btnJobs, TheSideBar().m_btnBack})
        EXPECT_TRUE(button->mb_disabled);
    Idle(3);
    const int day = g_cricket.m_date.m_dayOfSeason;
    EXPECT_GT(day, 0);
    m_system->HeadlessInput()->PressKey(DIK_SPACE);
    Idle();
    m_system->HeadlessInput()->ReleaseKey(DIK_SPACE);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    EXPECT_FALSE(g_cricket.m_autoSimulate) << "Space ends the simulation";
    Idle(3);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, day);
    EXPECT_FALSE(TheSideBar().m_btnContinue->mb_disabled);
    EXPECT_TRUE(TheSideBar().m_btnBack->mb_disabled) << "the simulation is no page to go back to";
}

// While the message box is open no days pass; answering it lets them run again.
TEST_F(AutoSimTest, OpenMessageBoxHoldsTheDays) {
    StartAutoSimulation(AUTO_TO_NEXT_SEASON);
    Idle();
    ShowMessage("A message for the user", 201);
    Idle(2);
    ASSERT_TRUE(TheMessageBox().IsOpen());
    const int day = g_cricket.m_date.m_dayOfSeason;
    Idle(5);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, day);
    AnswerMessageBox(0);
    Idle(3);
    EXPECT_GT(g_cricket.m_date.m_dayOfSeason, day);
}

// A message needing an answer pauses the run on the news screen without ending it. Marking it
// handled does not resume it; only Continue does, and the run keeps its start season.
TEST_F(AutoSimTest, MessageWaitingForAnAnswerSendsHimToTheNewsAndContinueComesBack) {
    StartAutoSimulation(AUTO_TO_NEXT_SEASON);
    Idle(3);
    AddInbox(3);
    g_userCoaches[0].mv_inbox[1].m_needsAnswer = 1;
    Idle(2);
    ASSERT_EQ(m_game->m_screenId, SCREEN_NEWS);
    EXPECT_TRUE(g_cricket.m_autoSimulate) << "only paused";
    EXPECT_FALSE(TheSideBar().m_btnContinue->mb_disabled);

    g_userCoaches[0].mv_inbox[1].m_handled = 1;
    const int day = g_cricket.m_date.m_dayOfSeason;
    Idle(2);
    EXPECT_EQ(g_cricket.m_date.m_dayOfSeason, day);
    Click(TheSideBar().m_btnContinue);
    ASSERT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
    Idle(2);
    // Two ticks run at least two days, so each tick passes at least one.
    EXPECT_GE(g_cricket.m_date.m_dayOfSeason, day + 2) << "the days run on";
    EXPECT_EQ(AS().State().m_startSeason, FIRST_SEASON);
}

// On the career-over screen Space does nothing and Exit is disabled; only Q stops the game.
TEST_F(AutoSimTest, CareerOverWaitsForQ) {
    StartAutoSimulation(AUTO_CAREER_OVER);
    ASSERT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
    Idle(2);
    Frame("career_over.png");
    const GameDate before = g_cricket.m_date;
    PressKey(DIK_SPACE);
    Idle(5);
    EXPECT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
    EXPECT_TRUE(g_cricket.m_date.SameDay(before));
    EXPECT_TRUE(TheSideBar().m_btnExit->mb_disabled);
    EXPECT_TRUE(m_game->m_running);
    EXPECT_GT(CountNear(213, 400, 1009, 460, 0xffffff00u), 100) << "the line that says how to quit";
    m_system->HeadlessInput()->PressKey(DIK_Q);
    Idle();
    EXPECT_FALSE(m_game->m_running);
}

}  // namespace

}  // namespace ravel
