/*
 * Checks the platform layer between the game and the system: command-line parsing, window messages
 * and the window procedure's answers, stop signals, mouse and keyboard reading, and the mapping of
 * full-screen window points onto the canvas. It also covers the manual clock, recovery from a lost
 * renderer, screenshots, folder listing and error boxes. WindowTest installs RecordingHooks, so
 * each pause, exit question or graphics step appears as a call on the game's side. The headless
 * input object queues the events a real window would send, and Pump, ReadMouse and ReadKeyboard
 * turn them into state.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PlatformFixture.h"
#include "shell/platform/Clock.h"
#include "shell/platform/Files.h"

namespace ravel {
namespace {

// The first word, after any leading spaces, must be exactly "window", case and all; anything after
// a space is ignored. A null line or a 400-character word gives false.
TEST(CommandLine, OnlyTheExactFirstWordWindowRunsWindowed) {
    struct Case {
        const char* line;
        bool windowed;
    } cases[] = {{"window", true},      {"window extra", true}, {"  window", true},
                 {"Window", false},     {"windowed", false},    {"", false},
                 {"fullscreen", false}, {"win", false}};
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.line), c.windowed) << c.line;
    EXPECT_FALSE(ParseCommandLine(nullptr));
    const std::string longWord(400, 'w');
    EXPECT_FALSE(ParseCommandLine(longWord.c_str()));
}

// The game's side of the platform, recording what it is asked.
class RecordingHooks : public CPlatformHooks {
public:
    void SetPaused(bool paused) override { m_paused = paused; }
    void ConfirmExit() override { ++m_exitAsked; }
    void ReleaseGraphics() override { m_calls += m_paused ? "release(paused) " : "release "; }
    void CreateGraphics() override { m_calls += "create "; }
    void UnloadScreenTextures() override { m_calls += "unload "; }
    void LoadScreenTextures() override { m_calls += "load "; }
    void RenderFrame() override {
        m_calls += m_paused ? "frame(paused) " : "frame ";
        // The frame asks again: nothing more to do.
        EXPECT_EQ(g_system->HandleLostDevice(), 0);
    }
    bool m_paused = false;
    int m_exitAsked = 0;
    std::string m_calls;
};

class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        InstallPlatformHooks(&m_hooks);
    }
    // The hooks are removed before the base tear-down, so nothing still installed points at
    // m_hooks once the fixture is destroyed.
    void TearDown() override {
        InstallPlatformHooks(nullptr);
        HeadlessTest::TearDown();
    }
    // Serves every queued window message, as the main loop does.
    void Pump() {
        // PeekMessage with true removes each message it returns, so the loop ends when the queue
        // is empty.
        WindowMessage msg;
        while (m_system->PeekMessage(&msg, true)) m_system->DispatchMessage(msg);
    }
    RecordingHooks m_hooks;
    // These references let the tests read the hooks' fields under short names.
    bool& m_paused = m_hooks.m_paused;
    int& s_exitAsked = m_hooks.m_exitAsked;
};

TEST_F(WindowTest, MinimisePausesAndRestoreResumes) {
    // The queued path (Minimise, then Pump) and a direct WindowProc call both pause the game; a
    // maximise resize resumes it.
    m_system->HeadlessInput()->Minimise();
    Pump();
    EXPECT_TRUE(m_paused);
    m_system->HeadlessInput()->Restore();
    Pump();
    EXPECT_FALSE(m_paused);
    m_system->WindowProc(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(m_paused);
    m_system->WindowProc(WM_SIZE, SIZE_MAXIMIZED, 0);
    EXPECT_FALSE(m_paused);
    m_system->WindowProc(WM_SIZE, 3, 0);  // other kinds change nothing
    EXPECT_FALSE(m_paused);
}

TEST_F(WindowTest, CloseBoxAsksTheExitQuestionInsteadOfClosing) {
    // The close box calls ConfirmExit and queues no quit. A WM_CLOSE handed straight to the
    // procedure returns 0 without asking the question a second time.
    m_system->HeadlessInput()->Close();
    Pump();
    EXPECT_EQ(s_exitAsked, 1);
    WindowMessage msg;
    EXPECT_FALSE(m_system->PeekMessage(&msg, false));  // no quit follows
    EXPECT_EQ(m_system->WindowProc(WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(s_exitAsked, 1);
}

TEST_F(WindowTest, StopSignalsCloseWithoutTheExitQuestion) {
    // After the handlers are installed, each raise must queue WM_DESTROY, whose dispatch queues
    // WM_QUIT, and ConfirmExit is never called. The default handlers are restored at the end so
    // that a later signal in the run is not caught.
    CSystem::CatchStopSignals();
    for (int signal : {SIGTERM, SIGINT}) {
        std::raise(signal);
        WindowMessage msg;
        ASSERT_TRUE(m_system->PeekMessage(&msg, true)) << signal;
        EXPECT_EQ(msg.message, WM_DESTROY) << signal;
        m_system->DispatchMessage(msg);
        ASSERT_TRUE(m_system->PeekMessage(&msg, true)) << signal;
        EXPECT_EQ(msg.message, WM_QUIT) << signal;
        EXPECT_EQ(s_exitAsked, 0) << signal;
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

TEST_F(WindowTest, DestroyPostsQuitAndPeekCanLeaveItQueued) {
    // PeekMessage with false reports the quit but leaves it queued, so the next peek with true
    // still gets it and the one after finds the queue empty.
    m_system->WindowProc(WM_DESTROY, 0, 0);
    WindowMessage msg;
    ASSERT_TRUE(m_system->PeekMessage(&msg, false));
    EXPECT_EQ(msg.message, WM_QUIT);
    ASSERT_TRUE(m_system->PeekMessage(&msg, true));
    EXPECT_FALSE(m_system->PeekMessage(&msg, true));
}

TEST_F(WindowTest, AnswersOfTheWindowProcedure) {
    struct Case {
        uint32_t message;
        uintptr_t wParam;
        long result;
    } cases[] = {
        {WM_POWERBROADCAST, POWER_QUERY_SUSPEND, long(POWER_QUERY_DENY)},
        {WM_POWERBROADCAST, 4, 0},
        {WM_HOTKEY, HOTKEY_ALT_TAB, 0},
        {WM_HOTKEY, 7, 1},
        {WM_SYSCOMMAND, SC_SCREENSAVE, 0},
        {WM_SYSCOMMAND, SC_MONITORPOWER, 0},
        {WM_PAINT, 0, 0},
        {WM_KEYDOWN, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_system->WindowProc(c.message, c.wParam, 0), c.result) << c.message;
    EXPECT_EQ(s_exitAsked, 0);
}

TEST_F(WindowTest, WindowedPointerFollowsMouseMoves) {
    // In a window the pointer is taken exactly as reported, so 300,700 stays 300,700.
    m_system->HeadlessInput()->MoveMouse(300, 700);
    m_system->ReadMouse();
    EXPECT_EQ(m_system->m_mouseX, 300);
    EXPECT_EQ(m_system->m_mouseY, 700);
    m_system->HeadlessInput()->SetButtons(true, false);
    m_system->HeadlessInput()->TurnWheel(-120);
    m_system->ReadMouse();
    EXPECT_EQ(m_system->mb_leftDown, 1);
    EXPECT_EQ(m_system->mb_rightDown, 0);
    EXPECT_EQ(m_system->m_wheel, -120);
    m_system->ReadMouse();  // the wheel reports movement once
    EXPECT_EQ(m_system->m_wheel, 0);
    EXPECT_EQ(m_system->mb_leftDown, 1);  // buttons stay as held
}

TEST(FullScreenMouse, PointerFollowsPositionsAndStopsAtTheScreenEdges) {
    g_system = nullptr;
    CSystem system;
    ASSERT_TRUE(system.SetupHeadless(SCREEN_WIDTH, SCREEN_HEIGHT, false));
    // Full screen starts the pointer in the middle of the canvas. Each position is then clamped
    // with the upper edges included, so 1300,900 becomes 1024,768 and -40,-7 becomes 0,0.
    EXPECT_EQ(system.m_mouseX, 512);
    EXPECT_EQ(system.m_mouseY, 384);
    struct Step {
        int inX, inY;
        int x, y;
    } steps[] = {
        {511, 254, 511, 254},    // one jump, as a warped pointer makes, is one move
        {1024, 768, 1024, 768},  // the edge itself is allowed
        {1300, 900, 1024, 768},  // the bars beside a scaled picture
        {-40, -7, 0, 0},
    };
    for (const Step& s : steps) {
        system.HeadlessInput()->MoveMouse(s.inX, s.inY);
        system.ReadMouse();
        EXPECT_EQ(system.m_mouseX, s.x);
        EXPECT_EQ(system.m_mouseY, s.y);
    }
    system.CloseSystem();
}

TEST(FullScreenMouse, AClickAfterAJumpLandsWhereThePointerWent) {
    g_system = nullptr;
    CSystem system;
    ASSERT_TRUE(system.SetupHeadless(SCREEN_WIDTH, SCREEN_HEIGHT, false));
    // The jump and the press arrive before a single read, and reading the keyboard first must not
    // lose the move, so the click lands at 511,254.
    system.HeadlessInput()->MoveMouse(511, 254);
    system.HeadlessInput()->SetButtons(true, false);
    system.ReadKeyboard();
    system.ReadMouse();
    EXPECT_EQ(system.mb_leftDown, 1);
    EXPECT_EQ(system.m_mouseX, 511);
    EXPECT_EQ(system.m_mouseY, 254);
    system.CloseSystem();
}

// A full screen shows the canvas scaled whole in the middle of the desktop;
// a click must land on what is drawn under it.
TEST(FullScreenMouse, WindowPointsMapToTheCanvasUnderThem) {
    struct Case {
        int windowW, windowH;
        CanvasView view;
        int inX, inY;
        int x, y;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}, 1023, 767, 1023, 767},  // unscaled
        {1920, 1080, {240, 0, 1440, 1080}, 240, 0, 0, 0},      // bars left and right
        {1920, 1080, {240, 0, 1440, 1080}, 960, 540, 512, 384},
        {1920, 1080, {240, 0, 1440, 1080}, 1679, 1079, 1023, 767},  // the picture's far corner
        {1920, 1080, {240, 0, 1440, 1080}, 295, 150, 39, 106},      // on the side bar
        {1920, 1080, {240, 0, 1440, 1080}, 100, 500, -100, 355},    // on the left bar
        {1280, 1024, {0, 32, 1280, 960}, 640, 32, 512, 0},          // bars above and below
        {1280, 1024, {0, 32, 1280, 960}, 0, 1000, 0, 774},
        {2048, 1536, {0, 0, 2048, 1536}, 2047, 1535, 1023, 767},  // doubled
        {800, 600, {0, 0, 800, 600}, 400, 300, 512, 384},         // shrunk
    };
    // FitCanvas scales by the smaller ratio and centres the result. For 1920x1080 the scale is
    // 1080/768 = 1.40625, so the width is 1440 and x is (1920 - 1440) / 2 = 240. WindowToCanvas
    // undoes this and rounds down: 960,540 gives 720/1.40625 = 512 and 384, and 100,500 gives
    // -140/1.40625 = -99.6, floored to -100. Points off the picture are not clamped here; 0,1000
    // on 1280x1024 gives y 774.
    for (const Case& c : cases) {
        const CanvasView view = FitCanvas(c.windowW, c.windowH, SCREEN_WIDTH, SCREEN_HEIGHT);
        EXPECT_EQ(view.x, c.view.x) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(view.y, c.view.y) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(view.w, c.view.w) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(view.h, c.view.h) << c.windowW << "x" << c.windowH;
        int x = c.inX, y = c.inY;
        WindowToCanvas(c.windowW, c.windowH, SCREEN_WIDTH, SCREEN_HEIGHT, &x, &y);
        EXPECT_EQ(x, c.x) << c.windowW << "x" << c.windowH << " at " << c.inX << "," << c.inY;
        EXPECT_EQ(y, c.y) << c.windowW << "x" << c.windowH << " at " << c.inX << "," << c.inY;
    }
    // A window not yet sized leaves the point as it is.
    int x = 30, y = 40;
    WindowToCanvas(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
}

TEST_F(WindowTest, KeyboardStateByKeyCode) {
    // Pressed keys show up only after ReadKeyboard, as KEY_DOWN in m_keys, and KeyDown agrees with
    // that table.
    m_system->HeadlessInput()->PressKey(DIK_SPACE);
    m_system->HeadlessInput()->PressKey(DIK_LSHIFT);
    m_system->ReadKeyboard();
    EXPECT_EQ(m_system->m_keys[DIK_SPACE], KEY_DOWN);
    EXPECT_TRUE(m_system->KeyDown(DIK_LSHIFT));
    EXPECT_FALSE(m_system->KeyDown(DIK_Q));
    m_system->HeadlessInput()->ReleaseAllKeys();
    m_system->ReadKeyboard();
    EXPECT_FALSE(m_system->KeyDown(DIK_SPACE));
}

TEST_F(WindowTest, ManualClockMovesOnlyWhenTold) {
    int64_t frequency = 0, a = 0, b = 0;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    // The counter stands still between reads. AdvanceClock(10000) moves it by frequency/100, one
    // hundredth of a second, so the argument counts microseconds. Moving the clock does not lose
    // the renderer.
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    EXPECT_EQ(a, b);
    AdvanceClock(10000);
    QueryPerformanceCounter(&b);
    EXPECT_EQ(b - a, frequency / 100);
    const uint32_t ms = TimeGetTime();
    Sleep(50);  // a sleep moves the manual clock instead of waiting
    EXPECT_EQ(TimeGetTime() - ms, 50u);
    EXPECT_EQ(m_system->HandleLostDevice(), 0);
}

TEST_F(WindowTest, RendererResetRebuildsTheGraphicsAndDrawsOneFrame) {
    std::string& calls = m_hooks.m_calls;
    // With nothing lost, no hook is called. After a loss, recovery runs in this order: unload the
    // textures, release the graphics while paused, create the graphics, load the textures, then
    // draw one frame after the pause is lifted. mb_deviceLost is cleared, so a second call does
    // nothing again.
    EXPECT_EQ(m_system->HandleLostDevice(), 0);
    EXPECT_EQ(calls, "");
    m_system->HeadlessInput()->LoseDevice();
    EXPECT_EQ(m_system->HandleLostDevice(), 0);
    EXPECT_EQ(calls, "unload release(paused) create load frame ");
    EXPECT_FALSE(m_paused);
    EXPECT_FALSE(m_system->mb_deviceLost);
    calls.clear();
    EXPECT_EQ(m_system->HandleLostDevice(), 0);
    EXPECT_EQ(calls, "");
}

TEST_F(WindowTest, StartsWithNoControlsAndNoBlend) {
    EXPECT_EQ(m_system->mp_controlList, nullptr);
    EXPECT_EQ(m_system->mb_blend, 0);
}

TEST_F(WindowTest, ScreenshotIsAPng) {
    const std::string dir = ScratchFolder("shot");
    m_system->FillRect(0, 0, 10, 10, 0xffff0000u);
    ASSERT_TRUE(m_system->SaveScreenshot(dir + "/shot.png"));
    // A PNG file starts with one byte followed by the letters "PNG", so checking the last three of
    // the first four bytes is enough. Saving into a missing folder fails.
    std::ifstream in(dir + "/shot.png", std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_FALSE(m_system->SaveScreenshot(dir + "/no/such/folder/shot.png"));
}

TEST(WindowedSetUp, RefusesToStartWhereNothingCanBeSeen) {
    // No display and no driver asked for: SDL would pick one that shows nothing.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    } saved[] = {{"DISPLAY", "", false}, {"WAYLAND_DISPLAY", "", false}, {"SDL_VIDEODRIVER", "", false}};
    // Only variables that were set are put back at the end. CloseSystem is still called after the
    // failed set-up.
    for (Saved& v : saved) {
        if (const char* old = std::getenv(v.name)) {
            v.value = old;
            v.set = true;
        }
        unsetenv(v.name);
    }
    CSystem system;
    EXPECT_FALSE(system.Setup_System(1, 1024, 768, true));
    system.CloseSystem();
    for (const Saved& v : saved)
        if (v.set) setenv(v.name, v.value.c_str(), 1);
}

TEST(Folders, ListingByPattern) {
    const std::string dir = ScratchFolder("list");
    std::filesystem::create_directories(dir + "/std");
    std::filesystem::create_directories(dir + "/grass");
    std::ofstream(dir + "/one.sav") << "x";
    std::ofstream(dir + "/two.sav") << "x";
    std::ofstream(dir + "/note.txt") << "x";
    std::vector<FolderEntry> entries;
    // "*.sav" matches two of the entries; "*.*" also lists folders. The count skips names starting
    // with '.', so any such entries leave it unchanged. A missing folder gives false and an empty
    // vector, and each call replaces the list rather than adding to it.
    ASSERT_TRUE(ListFolder(dir, "*.sav", entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "one.sav");
    EXPECT_FALSE(entries[0].folder);
    ASSERT_TRUE(ListFolder(dir, "*.*", entries));
    int folders = 0;
    for (const FolderEntry& e : entries) folders += e.folder && e.name[0] != '.';
    EXPECT_EQ(folders, 2);
    EXPECT_FALSE(ListFolder(dir + "/missing", "*.*", entries));
    EXPECT_TRUE(entries.empty());
    // A folder whose name holds a backslash is listed as the system names it.
    std::filesystem::create_directories(dir + "/a\\b");
    std::ofstream(dir + "/a\\b/three.sav") << "x";
    ASSERT_TRUE(ListFolder(dir + "/a\\b", "*.sav", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "three.sav");
}

TEST(Folders, MakeFolderReportsWhatHappened) {
    const std::string dir = ScratchFolder("make");
    // MakeFolder creates one level only. A second call reports EXISTS, while a path taken by a
    // file and a path whose parents are missing both report FAILED.
    EXPECT_EQ(MakeFolder(dir + "/new"), MakeFolderResult::CREATED);
    EXPECT_EQ(MakeFolder(dir + "/new"), MakeFolderResult::EXISTS);
    std::ofstream(dir + "/file") << "x";
    EXPECT_EQ(MakeFolder(dir + "/file"), MakeFolderResult::FAILED);
    EXPECT_EQ(MakeFolder(dir + "/a/b/c"), MakeFolderResult::FAILED);
}

TEST(Folders, HeadlessErrorBoxesAreOnlyRecorded) {
    // The list is cleared before and after so that other tests start with no boxes.
    ClearShownSystemBoxes();
    SystemMessageBox("Error: Unable to create window.", "Failed to start game", BOX_ERROR);
    ASSERT_EQ(ShownSystemBoxes().size(), 1u);
    EXPECT_EQ(ShownSystemBoxes()[0].caption, "Failed to start game");
    ClearShownSystemBoxes();
}

}  // namespace
}  // namespace ravel
