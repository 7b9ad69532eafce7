/*
 * Tests the side bar as the game's own start-up builds it, driving it only through mouse and key
 * input on the headless platform and checking which screen opens and what subject it is handed.
 * SideBarTest first makes a fresh game folder named after the running test, with the extra skins
 * from m_extraSkins, and switches into it so the game's relative paths resolve there. It then
 * creates the game's resources, starts play on the competition screen, and clears the screen log.
 * SkinSwitchTest picks skins through the options dialog's combo box and compares the loaded pixels
 * with a fresh load of the expected skin; SkinWithoutBarsTest swaps the extra skin in its
 * constructor, which runs before SetUp reads it.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "season/GameState.h"
#include "season/News.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/Files.h"
#include "world/Competitions.h"
#include "world/RecordsTable.h"
#include "world/World.h"

namespace ravel {

namespace fs = std::filesystem;

namespace {

// The side bar as the game builds it, over the built pictures, on a framed
// screen with the loop running.
class SideBarTest : public ShellTest {
protected:
    // ShellTest::SetUp then skips its own Build, Create and AddControls, so the tests see the side
    // bar only as the game's own start-up below leaves it.
    bool BuildsSideBar() const override { return false; }
    void SetUp() override {
        // The working directory is saved here and put back last in TearDown, after the game is
        // shut down.
        m_saved = fs::current_path();
        // The switch has to come before ShellTest::SetUp and CreateGameResources so every relative
        // path ("gfx/gui/...", "sound") is looked up in the test's own folder; the folder is
        // removed and rebuilt each time.
        fs::current_path(GameFolderWithTestSkins(
            testing::UnitTest::GetInstance()->current_test_info()->name(), m_extraSkins));
        ShellTest::SetUp();
        ResetGameState();
        // The game keeps a pointer to this member, which lives as long as the fixture.
        m_game->mp_startup = &m_sideBarStartup;
        // A failed ASSERT here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(m_game->CreateGameResources());
        m_game->BeginPlay();
        m_game->ChangeScreen(SCREEN_COMPETITION);
        // Drops the enter and leave calls logged while the game started, so each test sees only
        // its own.
        ResetLog();
    }
    void TearDown() override {
        // The game is shut down while the services and platform hooks that ShellTest installed are
        // still in place.
        m_game->ShutdownGame();
        ResetGameState();
        ShellTest::TearDown();
        fs::current_path(m_saved);
    }

    // Screen point of a shown item of an open menu.
    static int ItemY(const CPopupMenu* menu, int index) {
        // When the menu scrolls, its items start below a strip of SCROLL_STRIP.
        const int strip = menu->mb_scrolling ? SCROLL_STRIP : 0;
        // The centre of the item is the menu top, plus the strip, plus the shown height from the
        // first shown item m_first up to index, plus half an item.
        return menu->m_y + strip + menu->ShownHeight(menu->m_first, index - menu->m_first) + ITEM_HEIGHT / 2;
    }
    void ChooseItem(const CPopupMenu* menu, int index) {
        ASSERT_EQ(menu->m_menuState, MENU_OPEN);
        // x is 40 px in from the menu's left edge; ClickAt presses on one tick and releases on the
        // next.
        ClickAt(menu->m_x + 40, ItemY(menu, index));
    }
    // What BuildCompetitionMenus puts into the World Cricket menu.
    void FillWorldCricket() {
        CPopupMenu* menu = TheSideBar().m_menuWorldCricket;
        menu->AddListItem("Test Championship", COMP_TEST_CHAMPIONSHIP);
        menu->AddListItem("ODI Championship", COMP_ODI_CHAMPIONSHIP);
        menu->AddListItem("Records", WORLD_RECORDS);
        menu->AddListItem("SEPERATOR", SEPARATOR_VALUE);
        // WORLD_TOUR_BASE + 1 stands for the tour at index 1 of g_world.mv_tours, the second one
        // set below.
        menu->AddListItem("Touring Party", WORLD_TOUR_BASE + 1);
        // The tournament's id is the value minus WORLD_TOURNAMENT_BASE: 505 here, which
        // WorldCricketChoices expects as the competition screen's subject.
        menu->AddListItem("World Cup", WORLD_TOURNAMENT_BASE + 505);
        menu->AddListItem("Domestic Cricket", WORLD_DOMESTIC);
        TheSideBar().m_menuDomestic->AddListItem("Northern League", 7);
        Tour first, second;
        second.m_series = 603;
        second.m_kind = TOUR_TRIANGULAR;
        // Only the second tour carries series 603 and the triangular kind, so a subject of 603
        // shows that index 1 was taken.
        g_world.mv_tours = {first, second};
    }

    fs::path m_saved;
    CSideBarStartup m_sideBarStartup;
    // The default extra skin; SkinWithoutBarsTest replaces it in its constructor.
    std::vector<std::string> m_extraSkins = {"broken"};
};

TEST_F(SideBarTest, ButtonsOpenTheirScreens) {
    struct Case {
        const char* name;
        CButton** button;
        int32_t team;
        int screen;
        bool subject;  // the screen takes the side as its subject
    };
    // Team ids 1000 and 1001 sit on either side of where Squad switches from the country screen to
    // the team screen.
    const Case cases[] = {
        {"Main", &TheSideBar().m_btnMain, 1001, SCREEN_NEWS, false},
        {"Squad of a national side", &TheSideBar().m_btnSquad, 12, SCREEN_COUNTRY, true},
        {"Squad of side 1000 takes it as national", &TheSideBar().m_btnSquad, 1000, SCREEN_COUNTRY, true},
        {"Squad of a club", &TheSideBar().m_btnSquad, 1001, SCREEN_TEAM, true},
        {"Player Search", &TheSideBar().m_btnPlayerSearch, 1001, SCREEN_PLAYER_SEARCH, false},
        {"Jobs", &TheSideBar().m_btnJobs, 1001, SCREEN_JOBS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same screen, so a change of m_screenId comes from the click.
        m_game->ChangeScreen(SCREEN_COMPETITION);
        g_cricket.m_team = c.team;
        Click(*c.button);
        EXPECT_EQ(m_game->m_screenId, c.screen);
        // Draw skips a clicked button: one left clicked vanishes for a frame.
        EXPECT_EQ((*c.button)->m_state, STATE_NORMAL);
        if (c.subject) {
            EXPECT_EQ(SubjectOf(c.screen).m_id, c.team);
        }
    }
}

TEST_F(SideBarTest, WorldCricketChoices) {
    FillWorldCricket();
    struct Case {
        const char* name;
        int item;
        int screen;
        int32_t value;
    };
    const Case cases[] = {
        {"Test championship", 0, SCREEN_COMPETITION, COMP_TEST_CHAMPIONSHIP},
        {"ODI championship", 1, SCREEN_COMPETITION, COMP_ODI_CHAMPIONSHIP},
        {"the second running tour", 4, SCREEN_SERIES, 603},
        {"an international tournament", 5, SCREEN_COMPETITION, 505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game->ChangeScreen(SCREEN_NEWS);
        Click(TheSideBar().m_btnWorldCricket);
        // The World Cricket menu opens at the button's left edge, 30 px below its top.
        EXPECT_EQ(TheSideBar().m_menuWorldCricket->m_x, TheSideBar().m_btnWorldCricket->m_x);
        EXPECT_EQ(TheSideBar().m_menuWorldCricket->m_y, TheSideBar().m_btnWorldCricket->m_y + 30);
        ChooseItem(TheSideBar().m_menuWorldCricket, c.item);
        EXPECT_EQ(m_game->m_screenId, c.screen);
        EXPECT_EQ(SubjectOf(c.screen).m_id, c.value);
        EXPECT_EQ(TheSideBar().m_menuWorldCricket->m_menuState, MENU_CLOSED);
    }
    // The series screen still holds the subject from the tour case, because the later cases open
    // only the competition screen.
    EXPECT_EQ(SubjectOf(SCREEN_SERIES).m_kind, TOUR_TRIANGULAR);
}

TEST_F(SideBarTest, RecordsMenusLeadToTheRecordsScreen) {
    FillWorldCricket();
    struct Case {
        int kindLine;
        CPopupMenu** menu;
        int items;
        int item;
        int32_t kind, section;
    };
    // kindLine is the line in the Records menu, items the size of the section menu it opens, and
    // item the line chosen there, which gives section.
    const Case cases[] = {
        {0, &TheSideBar().m_menuFirstClassRecords, 15, 9, RECORDS_FIRST_CLASS, 101},
        {1, &TheSideBar().m_menuListARecords, 11, 0, RECORDS_LIST_A, 121},
        {2, &TheSideBar().m_menuTestRecords, 15, 13, RECORDS_TEST, 110},  // opens low enough to scroll
        {3, &TheSideBar().m_menuOdiRecords, 11, 10, RECORDS_ODI, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_game->ChangeScreen(SCREEN_NEWS);
        Click(TheSideBar().m_btnWorldCricket);
        CPopupMenu* world = TheSideBar().m_menuWorldCricket;
        ChooseItem(world, 2);
        // Records takes the World Cricket menu's place, level with its line.
        CPopupMenu* records = TheSideBar().m_menuRecords;
        EXPECT_EQ(world->m_menuState, MENU_CLOSED);
        ASSERT_EQ(records->m_menuState, MENU_OPEN);
        EXPECT_EQ(records->m_x, world->m_x + world->m_width + 1);
        EXPECT_EQ(records->m_y, world->m_y + 2 * ITEM_HEIGHT);

        ChooseItem(records, c.kindLine);
        CPopupMenu* section = *c.menu;
        ASSERT_EQ(section->m_menuState, MENU_OPEN);
        EXPECT_EQ(section->ItemCount(), c.items);
        // Each section menu opens 1 px right of the Records menu.
        EXPECT_EQ(section->m_x, records->m_x + records->m_width + 1);
        ChooseItem(section, c.item);
        EXPECT_EQ(m_game->m_screenId, SCREEN_RECORDS);
        EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_kind, c.kind);
        EXPECT_EQ(SubjectOf(SCREEN_RECORDS).m_section, c.section);
    }
}

TEST_F(SideBarTest, DomesticByChoiceOrByRestingOnIt) {
    FillWorldCricket();
    CPopupMenu* world = TheSideBar().m_menuWorldCricket;
    CPopupMenu* domestic = TheSideBar().m_menuDomestic;
    Click(TheSideBar().m_btnWorldCricket);
    ChooseItem(world, 6);
    ASSERT_EQ(domestic->m_menuState, MENU_OPEN);
    ChooseItem(domestic, 0);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, 7);

    // Resting on "Domestic Cricket" opens it too, once the hover time passes.
    Click(TheSideBar().m_btnWorldCricket);
    const int x = world->m_x + 40, y = ItemY(world, 6);
    // A single tick of resting is shorter than the hover time, so the sub-menu stays closed.
    TickWith(x, y, false);
    EXPECT_EQ(domestic->m_menuState, MENU_CLOSED);
    // Up to 100 ticks of 10000 clock units each are allowed for the hover time to pass.
    for (int i = 0; i < 100 && domestic->m_menuState != MENU_OPEN; ++i) TickWith(x, y, false);
    EXPECT_EQ(domestic->m_menuState, MENU_OPEN);
    EXPECT_EQ(world->m_menuState, MENU_CLOSED);
    // It stays open under the pointer and takes its click.
    for (int i = 0; i < 50; ++i) TickWith(domestic->m_x + 40, ItemY(domestic, 0), false);
    ChooseItem(domestic, 0);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(domestic->m_menuState, MENU_CLOSED);
}

TEST_F(SideBarTest, RestedOnSubMenuClosesAndTheSideBarAnswersAgain) {
    FillWorldCricket();
    CPopupMenu* world = TheSideBar().m_menuWorldCricket;
    CPopupMenu* domestic = TheSideBar().m_menuDomestic;
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    // Three ways to close a sub-menu opened by resting on its parent line.
    const Case cases[] = {
        {"a click elsewhere", [&] { ClickAt(700, 400); }},
        {"a click on the parent it keeps drawn", [&] { ClickAt(world->m_x + 40, ItemY(world, 0)); }},
        {"Escape",
         [&] {
             // The tap is read by the loop, so two ticks follow with the pointer away from the
             // menus.
             m_system->HeadlessInput()->TapKey(DIK_ESCAPE);
             TickWith(700, 400, false);
             TickWith(700, 400, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game->ChangeScreen(SCREEN_COMPETITION);
        Click(TheSideBar().m_btnWorldCricket);
        // The domestic menu is opened by resting, not by a click, in every case.
        for (int i = 0; i < 100 && domestic->m_menuState != MENU_OPEN; ++i)
            TickWith(world->m_x + 40, ItemY(world, 6), false);
        ASSERT_EQ(domestic->m_menuState, MENU_OPEN);
        c.close();
        EXPECT_EQ(domestic->m_menuState, MENU_CLOSED);
        EXPECT_EQ(world->m_menuState, MENU_CLOSED);
        EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION) << "the closing click chose nothing";
        // After the menus close, the side bar must still take clicks: Main changes screen and Exit
        // raises its question.
        Click(TheSideBar().m_btnMain);
        EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
        Click(TheSideBar().m_btnExit);
        ASSERT_TRUE(TheMessageBox().IsOpen());
        AnswerMessageBox(CMessageBox::NO);
        // A further tick lets the message box close after the No.
        TickWith(700, 400, false);
        EXPECT_FALSE(TheMessageBox().IsOpen());
        EXPECT_EQ(TheSideBar().m_pendingQuestion, QUESTION_NONE);
    }
}

TEST_F(SideBarTest, AClickThatClosesAMenuDoesNotReachThePage) {
    FillWorldCricket();
    CButton pageButton;
    // The button covers (400..600, 320..360), so the click at (500, 340) lands on it.
    pageButton.SetRect(400, 320, 200, 40);  // beside the open menu, below its sub-menus
    ControlList page;
    // The side bar's list overlays the page, so both see the same click.
    page.mp_overlay = &m_game->m_sideBarList;
    page.mp_skin = m_game->m_skin.Sprites();
    page.AddControl(&pageButton);
    m_system->mp_controlList = &page;
    for (bool menuOpen : {false, true}) {
        SCOPED_TRACE(menuOpen);
        if (menuOpen) Click(TheSideBar().m_btnWorldCricket);
        ASSERT_EQ(TheSideBar().m_menuWorldCricket->m_menuState, menuOpen ? MENU_OPEN : MENU_CLOSED);
        // The click is queued on the headless input; the two ticks let the loop take it in.
        m_system->HeadlessInput()->Click(500, 340);
        TickWith(500, 340, false);
        TickWith(500, 340, false);
        // With the menu closed the page button takes the click; with it open the click only closes
        // the menu.
        EXPECT_EQ(pageButton.m_state == STATE_CLICKED, !menuOpen);
        EXPECT_EQ(TheSideBar().m_menuWorldCricket->m_menuState, MENU_CLOSED);
    }
    // The page list is local, so the system must not keep pointing at it after the test.
    m_system->mp_controlList = nullptr;
}

TEST_F(SideBarTest, CompetitionsMenu) {
    CPopupMenu* menu = TheSideBar().m_menuCompetitions;
    menu->AddListItem("Northern League", 7);
    menu->AddListItem("Domestic Cricket", WORLD_DOMESTIC);
    TheSideBar().m_menuDomestic->AddListItem("Southern Cup", 9);
    m_game->ChangeScreen(SCREEN_NEWS);
    Click(TheSideBar().m_btnCompetitions);
    // The Competitions menu opens directly below its button, unlike World Cricket's 30 px offset.
    EXPECT_EQ(menu->m_y, TheSideBar().m_btnCompetitions->m_y + TheSideBar().m_btnCompetitions->m_height);
    ChooseItem(menu, 0);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, 7);

    m_game->ChangeScreen(SCREEN_NEWS);
    Click(TheSideBar().m_btnCompetitions);
    ChooseItem(menu, 1);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    ChooseItem(TheSideBar().m_menuDomestic, 0);
    EXPECT_EQ(m_game->m_screenId, SCREEN_COMPETITION);
    EXPECT_EQ(SubjectOf(SCREEN_COMPETITION).m_id, 9);
}

TEST_F(SideBarTest, BackAndForwardButtons) {
    m_game->ChangeScreen(SCREEN_NEWS);
    m_game->ChangeScreen(SCREEN_TEAM);
    Click(TheSideBar().m_btnBack);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
    EXPECT_EQ(TheSideBar().m_btnBack->m_state, STATE_NORMAL);
    Click(TheSideBar().m_btnForward);
    EXPECT_EQ(m_game->m_screenId, SCREEN_TEAM);
    EXPECT_EQ(TheSideBar().m_btnForward->m_state, STATE_NORMAL);
}

// A new career: the side bar as it was built, whatever the last career left
// on it; a hold stays until the screen that holds it lets go.
TEST_F(SideBarTest, ResetLeavesItAsBuilt) {
    CSideBar& bar = TheSideBar();
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "free");
        FillWorldCricket();
        bar.m_menuCompetitions->AddListItem("County League", 7);
        bar.m_btnMain->SetCaption("Ann's News");
        bar.m_btnSquad->SetCaption("No team");
        bar.m_btnSquad->Disable();
        bar.m_btnCompetitions->Disable();
        m_game->ChangeScreen(SCREEN_COMPETITION);
        m_game->ChangeScreen(SCREEN_NEWS);
        ASSERT_FALSE(bar.m_btnBack->mb_disabled);
        Click(bar.m_btnOptions);
        ASSERT_TRUE(bar.m_dlgOptions->mb_visible);
        // The Records menu is opened by hand at (100, 300) to show that a reset closes it.
        bar.m_menuRecords->Open(100, 300);
        // In the held pass the hold is set just before the reset and must outlast it.
        if (held) bar.Hold();

        m_game->ResetShellState();
        EXPECT_FALSE(bar.m_dlgOptions->mb_visible);
        EXPECT_EQ(bar.m_menuRecords->m_menuState, MENU_CLOSED);
        for (const CPopupMenu* menu : {bar.m_menuWorldCricket, bar.m_menuCompetitions, bar.m_menuDomestic})
            EXPECT_EQ(menu->ItemCount(), 0) << "the menus of the last career's side";
        // The Records menu keeps its 4 built kind lines, while the menus filled for a side are
        // emptied.
        EXPECT_EQ(bar.m_menuRecords->ItemCount(), 4);
        EXPECT_STREQ(bar.m_btnMain->m_caption, "Main");
        EXPECT_STREQ(bar.m_btnSquad->m_caption, "Squad");
        EXPECT_TRUE(m_game->mv_backHistory.empty());
        EXPECT_EQ(bar.Held(), held);
        if (held) {
            // While held, the Squad button stays disabled even though the reset re-enables the
            // others.
            EXPECT_TRUE(bar.m_btnSquad->mb_disabled) << "held until let go";
            bar.LetGo();
        }
        for (const CButton* button :
             {bar.m_btnMain, bar.m_btnSquad, bar.m_btnCompetitions, bar.m_btnContinue})
            EXPECT_FALSE(button->mb_disabled) << button->m_caption;
        // Both history buttons are disabled because the reset emptied the histories.
        EXPECT_TRUE(bar.m_btnBack->mb_disabled);
        EXPECT_TRUE(bar.m_btnForward->mb_disabled);
    }
}

TEST_F(SideBarTest, ContinueRunsTheDayAndForgetsTheHistories) {
    m_game->ChangeScreen(SCREEN_NEWS);
    m_game->ChangeScreen(SCREEN_TEAM);
    // A known date, so a change of day or of day phase can be seen after Continue.
    g_cricket.m_date = GameDate::FromSeasonDay(10, FIRST_SEASON);
    const GameDate before = g_cricket.m_date;
    const int32_t phaseBefore = g_cricket.m_dayPhase;
    Click(TheSideBar().m_btnContinue);
    // Either the day or the phase must have moved.
    EXPECT_FALSE(g_cricket.m_date.SameDay(before) && g_cricket.m_dayPhase == phaseBefore)
        << "the day machine did not run";
    EXPECT_TRUE(m_game->mv_backHistory.empty());
    EXPECT_TRUE(m_game->mv_forwardHistory.empty());
    EXPECT_EQ(TheSideBar().m_btnBack->mb_disabled, 1);
    EXPECT_EQ(TheSideBar().m_btnForward->mb_disabled, 1);

    // Under auto-simulation the auto-simulation screen runs the days.
    m_game->ChangeScreen(SCREEN_NEWS);
    // With auto-simulation on, Continue opens the auto-simulation screen and leaves the date and
    // phase as they were.
    g_cricket.m_autoSimulate = true;
    const GameDate now = g_cricket.m_date;
    const int32_t phase = g_cricket.m_dayPhase;
    Click(TheSideBar().m_btnContinue);
    EXPECT_EQ(m_game->m_screenId, SCREEN_AUTO_SIM);
    EXPECT_TRUE(g_cricket.m_date.SameDay(now));
    EXPECT_EQ(g_cricket.m_dayPhase, phase);
}

TEST_F(SideBarTest, ContinueStopsAtAMessageThatWantsAnAnswer) {
    UserCoach coach;
    coach.mv_inbox.resize(3);
    // Message 0 wants an answer but is already handled, and message 1 wants none, so message 2 is
    // the one Continue must stop at.
    coach.mv_inbox[0].m_needsAnswer = 1;
    coach.mv_inbox[0].m_handled = 1;
    coach.mv_inbox[2].m_needsAnswer = 1;
    g_userCoaches = {coach};
    for (bool autoSimulate : {false, true}) {
        SCOPED_TRACE(autoSimulate);
        // Subject -1 makes sure a subject of 2 afterwards was set by Continue.
        m_game->OpenScreen(SCREEN_NEWS, {-1});
        m_game->ChangeScreen(SCREEN_TEAM);
        g_cricket.m_autoSimulate = autoSimulate;
        Click(TheSideBar().m_btnContinue);
        // The news screen opens in both settings of auto-simulation.
        EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
        EXPECT_EQ(SubjectOf(SCREEN_NEWS).m_id, 2);
    }
}

TEST_F(SideBarTest, EscapeAnswersTheExitQuestionNo) {
    m_game->ChangeScreen(SCREEN_NEWS);
    Click(TheSideBar().m_btnExit);
    ASSERT_TRUE(TheMessageBox().IsOpen());
    // Escape is read on the next ticks, with the pointer away from the box.
    m_system->HeadlessInput()->TapKey(DIK_ESCAPE);
    TickWith(700, 400, false);
    TickWith(700, 400, false);
    EXPECT_FALSE(TheMessageBox().IsOpen());
    EXPECT_EQ(TheMessageBox().Answer(), ANSWER_NO);
    EXPECT_EQ(TheSideBar().m_pendingQuestion, QUESTION_NONE);
    // No keeps the game running on the screen it was on.
    EXPECT_TRUE(m_game->m_running);
    EXPECT_EQ(m_game->m_screenId, SCREEN_NEWS);
}

TEST_F(SideBarTest, ExitAsksOnce) {
    Click(TheSideBar().m_btnExit);
    EXPECT_EQ(TheSideBar().m_pendingQuestion, QUESTION_EXIT);
    EXPECT_TRUE(TheMessageBox().IsOpen());
    EXPECT_STREQ(TheMessageBox().Text(), "Are you sure you wish to exit?");
    // The window's close box while the question is open asks nothing more.
    TheSideBar().ConfirmExit();
    EXPECT_EQ(TheMessageBox().Waiting().size(), 1u);
    AnswerMessageBox(CMessageBox::NO);
    TickWith(700, 400, false);
    EXPECT_FALSE(TheMessageBox().IsOpen());

    // Two closes before the question shows (as a desktop may send for one
    // click on the close box): one question, and one No answers it.
    m_system->HeadlessInput()->Close();
    m_system->HeadlessInput()->Close();
    // Both closes are queued before this tick, so they reach the game in the same pass.
    TickWith(700, 400, false);
    ASSERT_TRUE(TheMessageBox().IsOpen());
    EXPECT_EQ(TheMessageBox().Waiting().size(), 1u);
    AnswerMessageBox(CMessageBox::NO);
    TickWith(700, 400, false);
    EXPECT_FALSE(TheMessageBox().IsOpen());
    EXPECT_EQ(TheSideBar().m_pendingQuestion, QUESTION_NONE);
    EXPECT_TRUE(m_game->m_running);
}

TEST_F(SideBarTest, OptionsDialogStoresTheTicksOnDone) {
    CDialog* dialog = TheSideBar().m_dlgOptions;
    const auto clickChild = [&](CControl* child) { ClickIn(dialog, child); };
    Click(TheSideBar().m_btnOptions);
    ASSERT_TRUE(dialog->mb_visible);
    // The dialog opens with autosave unticked and sounds ticked.
    EXPECT_EQ(TheSideBar().m_tickAutosave->mb_ticked, 0);
    EXPECT_EQ(TheSideBar().m_tickSounds->mb_ticked, 1);
    clickChild(TheSideBar().m_tickAutosave);
    clickChild(TheSideBar().m_tickSounds);
    // Nothing is stored before Done.
    EXPECT_FALSE(g_cricket.m_autosave);
    EXPECT_TRUE(g_cricket.m_matchViewSounds);
    // Done both stores the two ticks and hides the dialog.
    clickChild(TheSideBar().m_btnOptionsDone);
    EXPECT_FALSE(dialog->mb_visible);
    EXPECT_TRUE(g_cricket.m_autosave);
    EXPECT_FALSE(g_cricket.m_matchViewSounds);
}

// A skin chosen in the options dialog: the skin afterwards shown and named.
struct SkinCase {
    // choice is the combo's text, shown the skin expected to be in use afterwards, and error
    // whether a load error message is expected.
    const char* choice;
    const char* shown;
    bool error;
};

class SkinSwitchTest : public SideBarTest {
protected:
    void Choose(const SkinCase& c) {
        SCOPED_TRACE(c.choice);
        CComboBox* combo = TheSideBar().m_comboSkin;
        CDialog* dialog = TheSideBar().m_dlgOptions;
        // Resetting the message box makes Waiting count only what this choice queues.
        TheMessageBox().Reset();
        // After an error the dialog is hidden, after a success it stays open, so it is opened only
        // when needed.
        if (!dialog->mb_visible) Click(TheSideBar().m_btnOptions);
        ASSERT_TRUE(dialog->mb_visible);
        const int x = dialog->m_x + combo->m_x + 30;
        // 30 px in and 10 px down lands inside the collapsed combo and opens its list.
        ClickAt(x, dialog->m_y + TITLE_HEIGHT + combo->m_y + 10);
        ASSERT_EQ(combo->m_comboState, COMBO_OPEN);
        int index = 0;
        while (index < combo->ItemCount() && std::string(combo->mv_items[index].m_text) != c.choice) ++index;
        ASSERT_LT(index, combo->ItemCount());
        ClickAt(
            x, dialog->m_y + TITLE_HEIGHT + combo->m_y + combo->m_collapsedHeight + ITEM_HEIGHT * index + 10);

        EXPECT_STREQ(m_game->m_skinName, c.shown);
        EXPECT_STREQ(combo->m_caption, c.shown);
        EXPECT_EQ(combo->m_comboState, COMBO_CLOSED);
        // The controls and the bars are those of the skin named.
        SkinBlock expected;
        // A fresh load of the skin expected, to compare pixels with what the game holds.
        ASSERT_EQ(expected.LoadSkin(c.shown), 0);
        for (int sprite : {SKIN_DIALOG_TILE, SKIN_BUTTON_LEFT, SKIN_TICKED}) {
            ASSERT_TRUE(m_game->m_skin[sprite].Loaded());
            EXPECT_EQ(m_game->m_skin[sprite].Image()->Pixels(), expected[sprite].Image()->Pixels());
        }
        CSprite bar;
        // The path is relative to the test's folder, made current in SetUp.
        ASSERT_TRUE(bar.LoadFromFile(("gfx/gui/" + std::string(c.shown) + "/sidebar.bmp").c_str()));
        ASSERT_TRUE(m_game->m_sideBar.Loaded());
        EXPECT_EQ(m_game->m_sideBar.Image()->Pixels(), bar.Image()->Pixels());
        if (c.error) {
            ASSERT_EQ(TheMessageBox().Waiting().size(), 1u);
            EXPECT_STREQ(TheMessageBox().Waiting()[0].text, "Error loading new skin: Error code 1");
            EXPECT_FALSE(dialog->mb_visible);
            // The queued error only shows after a tick, and must be answered with OK before the
            // next choice.
            TickWith(0, 0, false);
            ASSERT_TRUE(TheMessageBox().IsOpen());
            AnswerMessageBox(CMessageBox::SINGLE_OK);
        } else {
            EXPECT_TRUE(TheMessageBox().Waiting().empty());
            EXPECT_TRUE(dialog->mb_visible);
        }
    }
};

TEST_F(SkinSwitchTest, ListedFromTheSkinFolders) {
    std::vector<std::string> names;
    for (const ListItem& item : TheSideBar().m_comboSkin->mv_items) names.push_back(item.m_text);
    // The "broken" skin made by the test sits beside std and willow, linked from the runtime
    // folder.
    EXPECT_EQ(names, (std::vector<std::string>{"broken", "std", "willow"}));
}

TEST_F(SkinSwitchTest, ChoicesAndAFailedSkin) {
    // The failed "broken" load falls back to std with one error; willow and std after it must load
    // again as normal.
    for (const SkinCase& c : {SkinCase{"willow", "willow", false},
                              SkinCase{"willow", "willow", false},  // the skin in use: nothing changes
                              SkinCase{"broken", "std", true},      // bitmaps missing: the standard skin
                              SkinCase{"willow", "willow", false}, SkinCase{"std", "std", false}}) {
        Choose(c);
    }
}

class SkinWithoutBarsTest : public SkinSwitchTest {
protected:
    // The constructor runs before SetUp, so the folder is built with "nobars" in place of
    // "broken".
    SkinWithoutBarsTest() { m_extraSkins = {"nobars"}; }
};

TEST_F(SkinWithoutBarsTest, IsNotTaken) {
    Choose({"willow", "willow", false});
    // "nobars" has the standard controls but no side bar picture, so willow stays in use and no
    // error is queued.
    Choose({"nobars", "willow", false});
}

}  // namespace

}  // namespace ravel
