/*
 * Drives the shared message box from TheMessageBox through simulated game ticks. The tests check
 * which buttons each message kind shows and what answer each button or key gives. They also check
 * how queued messages wait their turn or are cut, blocked or dropped, and how the box sits over
 * the side bar. SetUp makes the side bar list the screen list's overlay and creates the box in it,
 * so every test starts with the box closed. GameTick repeats the main loop's order each tick: read
 * input, dispatch the mouse to the screen list and then the side bar list, let an open box handle
 * its buttons, then pump the queue.
 */
#include <string>
#include <vector>

#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/GuiFixture.h"
#include "shell/gui/MessageBox.h"
#include "shell/platform/Keys.h"

namespace ravel {
namespace {

// The box lives in the side bar's list; the screen's list has it as overlay.
class MessageBoxTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        InstallServices(nullptr);
        // The side bar list gets overlay mode and the skin's sprites, and is linked as the screen
        // list's overlay, before Create puts the box in it; m_running starts true so a test can
        // see an exit answer clear it.
        m_game->m_sideBarList.mb_isOverlay = 1;
        m_game->m_sideBarList.mp_skin = m_game->m_skin.Sprites();
        m_game->m_running = true;
        m_list.mp_overlay = &m_game->m_sideBarList;
        TheMessageBox().Create(m_game->m_sideBarList);
    }
    // One game tick as the main loop runs it on a framed screen: the
    // screen's controls, the side bar's, the buttons of an open box, the pump.
    void GameTick(int x, int y, bool left) {
        ReadInput(x, y, left);
        m_list.DispatchMouse(x, y, left, false);
        m_game->m_sideBarList.DispatchMouse(x, y, left, false);
        if (TheMessageBox().IsOpen()) TheMessageBox().HandleButtons();
        // Pump runs last, so once a click has closed the box the next waiting message opens in the
        // same tick, as MessagesWaitTheirTurn checks.
        TheMessageBox().Pump();
    }
    void ClickButton(int button) {
        const CButton* b = TheMessageBox().ButtonAt(button);
        // The constant terms turn the button's stored offsets into a screen point inside it;
        // AnswerableOnFullScreenScreens computes the same point.
        int x = 292 + b->m_x + 50, y = 324 + 25 + b->m_y + 15;
        // A down tick then an up tick at the same point make one click.
        GameTick(x, y, true);
        GameTick(x, y, false);
    }
};

// For each kind, only that kind's buttons are visible, and clicking one gives its answer, closes
// the box and leaves nothing waiting; the OK of OK/Cancel answers ANSWER_OK_CANCEL, not ANSWER_OK.
TEST_F(MessageBoxTest, EachButtonGivesItsAnswer) {
    struct Case {
        int kind;
        int button;
        int32_t answer;
    };
    const Case cases[] = {
        {MSG_OK, CMessageBox::SINGLE_OK, ANSWER_OK},
        {MSG_OK_CANCEL, CMessageBox::OK_OF_OK_CANCEL, ANSWER_OK_CANCEL},
        {MSG_OK_CANCEL, CMessageBox::CANCEL, ANSWER_CANCEL},
        {MSG_YES_NO, CMessageBox::NO, ANSWER_NO},
    };
    for (const Case& c : cases) {
        TheMessageBox().Queue("Question", c.kind);
        // One tick with no input lets Pump open the queued message.
        GameTick(0, 0, false);
        ASSERT_TRUE(TheMessageBox().IsOpen());
        for (int i = 0; i < CMessageBox::BUTTONS; ++i) {
            bool shown = TheMessageBox().ButtonAt(i)->mb_visible;
            // MSG_OK wants only SINGLE_OK, MSG_OK_CANCEL wants OK_OF_OK_CANCEL and CANCEL,
            // MSG_YES_NO wants YES and NO; every other index must be hidden.
            bool wanted = (c.kind == MSG_OK && i == CMessageBox::SINGLE_OK) ||
                          (c.kind == MSG_OK_CANCEL &&
                           (i == CMessageBox::OK_OF_OK_CANCEL || i == CMessageBox::CANCEL)) ||
                          (c.kind == MSG_YES_NO && (i == CMessageBox::YES || i == CMessageBox::NO));
            EXPECT_EQ(shown, wanted) << c.kind << " button " << i;
        }
        ClickButton(c.button);
        EXPECT_EQ(TheMessageBox().Answer(), c.answer);
        EXPECT_FALSE(TheMessageBox().IsOpen());
        EXPECT_TRUE(TheMessageBox().Waiting().empty());
    }
    // None of these answers ends the game.
    EXPECT_TRUE(m_game->m_running);
}

// Return gives the default button, Escape the one that says no (or the only
// one); a press answers one message, and a key held since before the box
// opened answers none.
TEST_F(MessageBoxTest, ReturnAndEscapeAnswerOncePerPress) {
    struct Case {
        int key;
        int kind;
        int32_t answer;
    };
    const Case cases[] = {
        {DIK_ESCAPE, MSG_YES_NO, ANSWER_NO},
        {DIK_ESCAPE, MSG_OK_CANCEL, ANSWER_CANCEL},
        {DIK_ESCAPE, MSG_OK, ANSWER_OK},
        {DIK_RETURN, MSG_OK, ANSWER_OK},
        {DIK_RETURN, MSG_OK_CANCEL, ANSWER_OK_CANCEL},
        {DIK_NUMPADENTER, MSG_OK, ANSWER_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << ", kind " << c.kind);
        // Each case starts from a closed box with an empty queue, whatever the previous case left
        // open.
        if (TheMessageBox().IsOpen()) TheMessageBox().Close(false);
        TheMessageBox().Reset();
        TheMessageBox().Queue("Question", c.kind);
        // A second message is queued so that a key answering more than once would show by closing
        // it too.
        TheMessageBox().Queue("Next question", c.kind);
        GameTick(0, 0, false);
        ASSERT_TRUE(TheMessageBox().IsOpen());
        Press(c.key);
        // The key stays down for three ticks.
        for (int tick = 0; tick < 3; ++tick) GameTick(0, 0, false);
        Release(c.key);
        GameTick(0, 0, false);
        EXPECT_EQ(TheMessageBox().Answer(), c.answer);
        EXPECT_STREQ(TheMessageBox().Text(), "Next question") << "a held key answers one question";
        EXPECT_TRUE(TheMessageBox().IsOpen());

        // Held from before the next box opened: it answers nothing until
        // pressed again.
        TheMessageBox().Close(false);
        TheMessageBox().Reset();
        // The key goes down on a tick before the message is queued, so it counts as held from
        // before the box opened.
        Press(c.key);
        GameTick(0, 0, false);
        TheMessageBox().Queue("Question", c.kind);
        for (int tick = 0; tick < 3; ++tick) GameTick(0, 0, false);
        EXPECT_TRUE(TheMessageBox().IsOpen());
        // Answer 0 means nothing has been answered since the Reset.
        EXPECT_EQ(TheMessageBox().Answer(), 0);
        Release(c.key);
        GameTick(0, 0, false);
        // A fresh press after the release is a new press and answers.
        Press(c.key);
        GameTick(0, 0, false);
        Release(c.key);
        // The answer is checked before the key is released, so the key-down tick itself gives it.
        EXPECT_EQ(TheMessageBox().Answer(), c.answer);
        EXPECT_FALSE(TheMessageBox().IsOpen());
    }
    EXPECT_TRUE(m_game->m_running);
}

// The exit question's Yes, clicked or given by Return, its default.
TEST_F(MessageBoxTest, YesEndsTheGame) {
    // The start menu is registered so the test can check that the exit answer leaves it as the
    // current screen.
    ScreenRecord startMenu;
    startMenu.m_id = SCREEN_START_MENU;
    startMenu.m_mode = SCREEN_MODE_FULL;
    m_game->RegisterScreen(startMenu);
    for (bool click : {true, false}) {
        SCOPED_TRACE(click ? "clicked" : "Return");
        // m_running goes back to true each pass, because the previous pass's Yes cleared it.
        m_game->m_running = true;
        TheMessageBox().Close(false);
        TheMessageBox().Queue("Are you sure you wish to exit?", MSG_YES_NO);
        GameTick(0, 0, false);
        if (click) {
            ClickButton(CMessageBox::YES);
        } else {
            // No click here: Return alone picks Yes, the default button of MSG_YES_NO.
            Press(DIK_RETURN);
            GameTick(0, 0, false);
            Release(DIK_RETURN);
        }
        EXPECT_EQ(TheMessageBox().Answer(), ANSWER_YES);
        EXPECT_FALSE(m_game->m_running);
        EXPECT_EQ(CurrentScreen(), SCREEN_START_MENU);
    }
}

// A new career: what waited is gone and no answer stands; a message on
// screen stays for the player to answer.
TEST_F(MessageBoxTest, ResetDropsWhatWaits) {
    // Runs once with Second still waiting and once with it already open when Reset comes.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "a message open" : "none open");
        TheMessageBox().Queue("First", MSG_OK);
        GameTick(0, 0, false);
        // Answering First leaves an answer standing, which Reset must clear.
        ClickButton(CMessageBox::SINGLE_OK);
        ASSERT_EQ(TheMessageBox().Answer(), ANSWER_OK);
        TheMessageBox().Queue("Second", MSG_YES_NO);
        TheMessageBox().Queue("Third", MSG_OK);
        if (open) GameTick(0, 0, false);
        ASSERT_EQ(TheMessageBox().IsOpen(), open);

        TheMessageBox().Reset();
        EXPECT_EQ(TheMessageBox().Answer(), 0);
        EXPECT_EQ(TheMessageBox().IsOpen(), open);
        // Reset keeps one waiting entry when a message is open and none otherwise; Third is
        // dropped either way, as the final tick shows by opening nothing.
        EXPECT_EQ(TheMessageBox().Waiting().size(), open ? 1u : 0u);
        if (open) {
            EXPECT_STREQ(TheMessageBox().Text(), "Second");
            ClickButton(CMessageBox::NO);
            EXPECT_EQ(TheMessageBox().Answer(), ANSWER_NO);
        }
        GameTick(0, 0, false);
        EXPECT_FALSE(TheMessageBox().IsOpen()) << "nothing of the last career opens";
        EXPECT_TRUE(TheMessageBox().Waiting().empty());
    }
}

TEST_F(MessageBoxTest, MessagesWaitTheirTurn) {
    TheMessageBox().Queue("First", MSG_OK);
    TheMessageBox().Queue("Second", MSG_OK);
    GameTick(0, 0, false);
    EXPECT_STREQ(TheMessageBox().Text(), "First");
    // A message queued while another is open waits behind those queued before it.
    TheMessageBox().Queue("Third", MSG_OK);
    GameTick(0, 0, false);
    EXPECT_STREQ(TheMessageBox().Text(), "First");
    ClickButton(CMessageBox::SINGLE_OK);  // the next opens in the same tick
    EXPECT_TRUE(TheMessageBox().IsOpen());
    EXPECT_STREQ(TheMessageBox().Text(), "Second");
    // The answer is still the one given to First, though Second is now open.
    EXPECT_EQ(TheMessageBox().Answer(), ANSWER_OK);
    ClickButton(CMessageBox::SINGLE_OK);
    EXPECT_STREQ(TheMessageBox().Text(), "Third");
}

TEST_F(MessageBoxTest, UnknownKindHoldsUpTheQueue) {
    // Kind 299 matches no message kind: it never opens, and the normal message behind it stays
    // blocked with Index still 0.
    TheMessageBox().Queue("Odd", 299);
    TheMessageBox().Queue("Normal", MSG_OK);
    GameTick(0, 0, false);
    EXPECT_FALSE(TheMessageBox().IsOpen());
    EXPECT_EQ(TheMessageBox().Index(), 0);
}

TEST_F(MessageBoxTest, LongTextIsCut) {
    std::string text(400, 'w');
    TheMessageBox().Queue(text.c_str(), MSG_OK);
    GameTick(0, 0, false);
    // Of the 400 characters, Text keeps only the first MESSAGE_TEXT_SIZE - 1.
    EXPECT_EQ(std::string(TheMessageBox().Text()), text.substr(0, MESSAGE_TEXT_SIZE - 1));
}

TEST_F(MessageBoxTest, OpenBoxBlocksTheScreenAndLiesOnTop) {
    CButton screenButton;
    screenButton.SetRect(300, 400, 300, 100);  // under the box
    m_list.AddControl(&screenButton);
    CDialog options;
    options.SetRect(262, 234, 500, 250);
    m_game->m_sideBarList.AddControl(&options);
    options.mb_expanded = 1;  // an open dialog of the side bar
    TheMessageBox().Queue("Notice", MSG_OK);
    GameTick(0, 0, false);
    // Opening the box makes its dialog the side bar list's open control, in place of the expanded
    // options dialog.
    EXPECT_EQ(m_game->m_sideBarList.OpenControl(), TheMessageBox().Dialog());
    ClickButton(CMessageBox::SINGLE_OK);
    EXPECT_EQ(TheMessageBox().Answer(), ANSWER_OK);
    // The screen button under the click point saw neither the press nor a hover, because the open
    // box took the mouse.
    EXPECT_EQ(screenButton.m_state, STATE_NORMAL);
    EXPECT_EQ(screenButton.m_hoverStart, NO_HOVER);
}

TEST_F(MessageBoxTest, AnswerableOnFullScreenScreens) {
    TheMessageBox().Queue("Notice", MSG_OK);
    // Pump alone opens the message, with no GameTick.
    TheMessageBox().Pump();
    const CButton* ok = TheMessageBox().ButtonAt(CMessageBox::SINGLE_OK);
    int x = 292 + ok->m_x + 50, y = 324 + 25 + ok->m_y + 15;
    for (bool left : {true, false}) {
        ReadInput(x, y, left);
        m_list.DispatchMouse(x, y, left, false);  // no side bar on these screens
        // DispatchAlone hands the mouse straight to the box, since these screens have no side bar
        // list to carry it.
        TheMessageBox().DispatchAlone(x, y, left, false);
        if (TheMessageBox().IsOpen()) TheMessageBox().HandleButtons();
    }
    EXPECT_EQ(TheMessageBox().Answer(), ANSWER_OK);
    EXPECT_FALSE(TheMessageBox().IsOpen());

    TheMessageBox().Queue("Drawn", MSG_OK);
    TheMessageBox().Pump();
    m_system->Clear(0xff000000);
    // DrawAlone draws the box by itself; after a black clear, a point inside the panel takes the
    // panel's colour.
    TheMessageBox().DrawAlone();
    EXPECT_EQ(m_system->Screen().Pixel(300, 400), 0xff3232c8u);  // the panel
}

}  // namespace
}  // namespace ravel
