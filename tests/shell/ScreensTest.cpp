/*
 * Tests how the game moves between screens: changes by id, the back and forward histories, pages
 * that carry a subject, the order of leave and enter calls, and how a screen's controls get wired
 * up. ScreensTest adds two helpers to ShellTest. Run turns short step strings into calls on
 * m_game. StartAfresh clears the game's history state between the rows of one table, so each row
 * starts from no screen. Each table row is traced by calling StartAfresh, running its steps, then
 * comparing the current screen and both histories with the row.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/gui/Button.h"

namespace ravel {

namespace {

class ScreensTest : public ShellTest {
protected:
    // "C105" changes to screen 105, "O106:7" opens screen 106 on subject 7,
    // "B" and "F" press Back and Forward.
    void Run(const std::vector<std::string>& steps) {
        // Steps run strictly in order, because each change or Back reads the history left by the
        // one before it.
        for (const std::string& step : steps) {
            if (step == "B") {
                m_game->NavigateHistory(HISTORY_BACK);
            } else if (step == "F") {
                m_game->NavigateHistory(HISTORY_FORWARD);
            } else if (step[0] == 'O') {
                // For "O106:7" the colon is at 4, so substr(1, 3) gives "106" and the text after
                // the colon gives the subject 7.
                const size_t colon = step.find(':');
                // The braces build the screen's subject with only its first value set, the one the
                // page cases compare.
                m_game->OpenScreen(std::stoi(step.substr(1, colon - 1)), {std::stoi(step.substr(colon + 1))});
            } else {
                // Any other step, "C105" among them, is read as a number from its second character
                // on, so every such step must carry one.
                m_game->ChangeScreen(std::stoi(step.substr(1)));
            }
        }
    }
    // The game object lives on across the rows of one test, so without this a row would inherit
    // the screens and histories the row before it left.
    void StartAfresh() {
        m_game->mv_backHistory.clear();
        m_game->mv_forwardHistory.clear();
        m_game->m_screenId = SCREEN_NONE;
        // Cleared so the first change of a row starts from the same state in every row, not from
        // the previous row's last screen.
        m_game->m_recordOnLeave = false;
        ClearCurrentScreen();
        // Each test screen's subject is emptied too, so a page opened in one row does not turn up
        // as the current page of the next.
        for (const auto& screen : TestScreens()) screen->m_subject = {};
    }
};

// The expected lists run oldest first, newest last: in the first row 105 is dropped and 108 ends
// the list.
struct HistoryCase {
    const char* name;
    std::vector<std::string> steps;
    int current;
    std::vector<int32_t> back, forward;
};

// Each history list is capped at five entries. Screens that are never recorded, an unknown id, and
// a change to the same screen all leave both lists untouched.
TEST_F(ScreensTest, ChangesAndHistories) {
    const HistoryCase cases[] = {
        {"back history keeps the five newest",
         {"C105", "C102", "C106", "C110", "C123", "C108", "C109"},
         109,
         {102, 106, 110, 123, 108},
         {}},
        {"scorecard, pre-match and contract are never recorded",
         {"C105", "C115", "C117", "C126", "C102"},
         102,
         {105},
         {}},
        {"intro and start menu are never recorded", {"C100", "C103", "C105", "C102"}, 102, {105}, {}},
        {"back then forward", {"C105", "C102", "C106", "B"}, 102, {105}, {106}},
        {"forward returns", {"C105", "C102", "C106", "B", "F"}, 106, {105, 102}, {}},
        {"back from today's fixtures leaves the news page forward",
         {"C102", "C113", "B", "F"},
         105,
         {102},
         {}},
        {"back from the forward history's newest screen adds it once",
         {"C105", "C102", "B", "C102", "B"},
         105,
         {},
         {102}},
        {"back from the pre-match screen records nothing",
         {"C105", "C102", "C117", "B", "F"},
         102,
         {105},
         {}},
        {"forward never grows the back history past five",
         {"C102", "C104", "C105", "C106", "C108", "C109", "C110", "B", "C122", "F"},
         110,
         {105, 106, 108, 109, 122},
         {}},
        {"back never grows the forward history past five",
         {"C102", "C104", "C105", "C106", "C108", "C109", "B", "B", "B", "B", "B", "C110", "B"},
         102,
         {},
         {108, 106, 105, 104, 110}},
        {"an unregistered id goes nowhere and records nothing", {"C105", "C102", "C999"}, 102, {105}, {}},
        {"the same screen again records nothing", {"C105", "C105", "C105"}, 105, {}, {}},
        {"nothing to go back or forward to", {"C105", "B", "F"}, 105, {}, {}},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Run(c.steps);
        EXPECT_EQ(m_game->m_screenId, c.current);
        EXPECT_EQ(ScreensIn(m_game->mv_backHistory), c.back);
        EXPECT_EQ(ScreensIn(m_game->mv_forwardHistory), c.forward);
        // A side-bar button is disabled, value 1, exactly when its list is empty.
        EXPECT_EQ(TheSideBar().m_btnBack->mb_disabled, c.back.empty() ? 1 : 0);
        EXPECT_EQ(TheSideBar().m_btnForward->mb_disabled, c.forward.empty() ? 1 : 0);
    }
}

// A VisitedPage pairs a screen id with a subject, so {108} is the search screen with no subject
// and {106, {11}} is a player page.
struct PageCase {
    const char* name;
    std::vector<std::string> steps;
    VisitedPage current;
    std::vector<VisitedPage> back, forward;
};

// The same screen with another subject counts as a separate step in the history, so Back returns
// to the page that was open, not just to its screen.
TEST_F(ScreensTest, BackAndForwardReturnToThePageNotTheScreen) {
    // 108 the player search, 106 a player, 102 a side, 110 a competition.
    const PageCase cases[] = {
        {"a player, his side, another player, Back, Back",
         {"C108", "O106:11", "O102:1001", "O106:22", "B", "B"},
         {106, {11}},
         {{108}},
         {{106, {22}}, {102, {1001}}}},
        {"and Forward again",
         {"C108", "O106:11", "O102:1001", "O106:22", "B", "B", "F", "F"},
         {106, {22}},
         {{108}, {106, {11}}, {102, {1001}}},
         {}},
        {"two competitions: the first is a step back",
         {"C105", "O110:3", "O110:7", "B"},
         {110, {3}},
         {{105, {}}},
         {{110, {7}}}},
        {"the same page again is no step", {"C105", "O106:11", "O106:11", "C106"}, {106, {11}}, {{105}}, {}},
        {"a page changed on the screen is left as it stands",
         {"C105", "O110:3", "S110:9", "C102", "B"},
         {110, {9}},
         {{105}},
         {{102}}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        // "S" steps are handled here because Run does not know them; they change the subject
        // without a screen change.
        for (const std::string& step : c.steps) {
            // "S110:9": the screen itself moves on to subject 9, as a page's
            // own drop-down does.
            if (step[0] == 'S')
                m_game->mp_screen->SetSubject({std::stoi(step.substr(step.find(':') + 1))});
            else
                Run({step});
        }
        EXPECT_EQ(m_game->CurrentPage(), c.current);
        EXPECT_EQ(m_game->mv_backHistory, c.back);
        EXPECT_EQ(m_game->mv_forwardHistory, c.forward);
    }
}

TEST_F(ScreensTest, LeaveThenEnterAndTheCallbacksAndModeOfTheNewScreen) {
    m_game->ChangeScreen(SCREEN_NEWS);
    m_game->ChangeScreen(SCREEN_CUSTOM_GAME);
    // The old screen's Leave runs before the new one's Enter. A full-mode screen installs no
    // control list.
    EXPECT_EQ(ScreenLog::s_calls, (std::vector<std::string>{"enter 105", "leave 105", "enter 120"}));
    EXPECT_EQ(m_game->m_screenMode, SCREEN_MODE_FULL);
    EXPECT_EQ(m_system->mp_controlList, nullptr);

    // An unknown id leaves and enters the current screen again.
    ResetLog();
    // An id that was never registered does not end on the empty screen: the current screen is left
    // and entered again.
    m_game->ChangeScreen(999);
    EXPECT_EQ(ScreenLog::s_calls, (std::vector<std::string>{"leave 120", "enter 120"}));
    EXPECT_EQ(m_game->m_screenId, SCREEN_CUSTOM_GAME);
    m_game->mp_screen->Render();
    EXPECT_EQ(ScreenLog::s_renders, 1);
}

// m_skipHistory keeps one change out of the back history and is then cleared, so the next change
// records 113 as usual.
TEST_F(ScreensTest, SkippedChangeIsNotRecordedAndTheFlagIsSpent) {
    m_game->ChangeScreen(SCREEN_NEWS);
    m_game->m_skipHistory = true;
    m_game->ChangeScreen(SCREEN_TODAYS_FIXTURES);
    EXPECT_TRUE(m_game->mv_backHistory.empty());
    EXPECT_FALSE(m_game->m_skipHistory);
    m_game->ChangeScreen(SCREEN_TEAM);
    EXPECT_EQ(ScreensIn(m_game->mv_backHistory), (std::vector<int32_t>{SCREEN_TODAYS_FIXTURES}));
}

// mp_screen is never null, both before the first change and for a record with no screen; rendering
// and a lost device then go through the empty screen.
TEST_F(ScreensTest, ARecordWithoutAScreenGetsTheEmptyOne) {
    // Before any screen change, and for a record that names no screen: a
    // device reset or a stray call finds the empty screen, never a null.
    EXPECT_EQ(m_game->mp_screen, &EmptyScreen());
    ScreenRecord bare;
    bare.m_id = 141;
    bare.m_mode = SCREEN_MODE_FRAMED;
    m_game->RegisterScreen(bare);
    m_game->ChangeScreen(141);
    EXPECT_EQ(m_game->mp_screen, &EmptyScreen());
    m_game->RenderFrame();
    m_system->HeadlessInput()->LoseDevice();
    // 0 is what HandleLostDevice returns here, with only the empty screen current.
    EXPECT_EQ(m_system->HandleLostDevice(), 0);
}

// The subject must be set before Enter runs; m_enteredWith keeps whatever SetSubject had stored at
// the moment Enter was called.
TEST_F(ScreensTest, OpenScreenHandsTheSubjectOverBeforeEnter) {
    struct SubjectScreen : CScreen {
        void SetSubject(const ScreenSubject& subject) override { m_seen = subject.m_id; }
        ScreenSubject Subject() const override { return {m_seen, 0, 0}; }
        void Enter() override { m_enteredWith = m_seen; }
        int m_seen = 0, m_enteredWith = 0;
    } screen;
    ScreenRecord record;
    record.m_id = 142;
    record.m_mode = SCREEN_MODE_FRAMED;
    record.mp_screen = &screen;
    m_game->RegisterScreen(record);
    OpenScreen(142, {1302, 0, 0});
    EXPECT_EQ(screen.m_enteredWith, 1302);
    EXPECT_EQ(m_game->m_screenId, 142);
    // Back to it keeps the subject it had.
    m_game->ChangeScreen(SCREEN_NEWS);
    // Going back reapplies the subject the page had when it was left, 1302.
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(screen.m_enteredWith, 1302);
    // An unknown id leaves the subjects as they were.
    OpenScreen(999, {7, 0, 0});
    EXPECT_EQ(screen.m_seen, 1302);
    // The screen is a local object, so it is unhooked from the game before it goes out of scope.
    ClearCurrentScreen();
}

// RegisterScreen itself fills in the list's overlay and skin, before the screen is ever shown; the
// change then makes the list current.
TEST_F(ScreensTest, ScreenControlsGetTheSideBarAsOverlayAndTheSkin) {
    ControlList controls;
    ScreenRecord record;
    record.m_id = 142;
    record.m_mode = SCREEN_MODE_FRAMED;
    record.mp_controls = &controls;
    m_game->RegisterScreen(record);
    EXPECT_EQ(controls.mp_overlay, &m_game->m_sideBarList);
    EXPECT_EQ(controls.mp_skin, m_game->m_skin.Sprites());
    m_game->ChangeScreen(142);
    EXPECT_EQ(m_system->mp_controlList, &controls);
}

// The free functions reach the global game, so their changes are recorded in the same history as
// the member calls.
TEST_F(ScreensTest, ScreenChangesAndMessagesReachTheGame) {
    ChangeScreen(SCREEN_NEWS);
    ChangeScreen(SCREEN_TEAM);
    ChangeScreen(SCREEN_JOBS);
    EXPECT_EQ(m_game->m_screenId, SCREEN_JOBS);
    EXPECT_EQ(CurrentScreen(), SCREEN_JOBS);
    EXPECT_EQ(ScreensIn(m_game->mv_backHistory), (std::vector<int32_t>{SCREEN_NEWS, SCREEN_TEAM}));

    ShowMessage("Contract signed", MSG_OK);
    // The message is queued in the box's waiting list rather than shown at once.
    ASSERT_EQ(TheMessageBox().Waiting().size(), 1u);
    EXPECT_STREQ(TheMessageBox().Waiting()[0].text, "Contract signed");
}

}  // namespace

}  // namespace ravel
