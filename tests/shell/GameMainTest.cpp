#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "season/GameState.h"
#include "shell/HomeFolder.h"
#include "shell/MainLoop.h"
#include "shell/platform/Files.h"
#include "world/Folders.h"
#include "world/PlayerHistory.h"
#include "world/World.h"

namespace ravel {

namespace {

namespace fs = std::filesystem;

// Stands in for the intro: once the database would have loaded, the start
// menu's place is taken by the news page, a framed screen.
void IntroDone() {
    g_game->ChangeScreen(SCREEN_NEWS);
}

void RegisterForRun();

// The screens of a run: the stand-ins, and a count of the one-time work.
struct RunScreens : CSideBarStartup {
    void InitOnce() override { ++m_inits; }
    void RegisterScreens() override { RegisterForRun(); }
    int m_inits = 0;
};

void RegisterForRun() {
    ScreenRecord intro = StandIn(SCREEN_INTRO, SCREEN_MODE_FULL);
    static_cast<CCallbackScreen*>(intro.mp_screen)->m_update = IntroDone;
    g_game->RegisterScreen(intro);  // found before the stand-in of the same id
    RegisterStandInScreens();
}

// The whole program headless, from a game folder and a home of its own.
class GameMainTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        m_saved = fs::current_path();
        m_home = fs::path(testing::TempDir()) / ("ravel_shell_home_" + name);
        m_homeFolder.emplace(m_home);
        fs::current_path(GameFolderWithTestSkins(name, {}));
        ScreenLog::s_calls.clear();
    }
    void TearDown() override {
        fs::current_path(m_saved);
        m_homeFolder.reset();
        ResetGameState();
    }
    std::string ConfigFirstLine() const {
        std::ifstream in(m_home / "Documents" / "Ravelstone" / "Options" / "config.ini");
        std::string line;
        std::getline(in, line);
        return line;
    }

    fs::path m_saved, m_home;
    std::optional<test::HomeFolder> m_homeFolder;
    RunScreens m_screens;
};

TEST_F(GameMainTest, ChosenSkinIsWrittenToConfigOnExit) {
    const fs::path shot = m_home / "options.png";
    // Options; the skin drop-down; its second line, "willow"; Done.
    const std::vector<std::string> words = {"headless",        "ticks=30",        "click=3:92,595",
                                            "click=6:342,404", "click=9:342,449", "shot=11:" + shot.string(),
                                            "click=12:512,464"};
    EXPECT_EQ(GameMain(words, m_screens), 0);
    EXPECT_EQ(ConfigFirstLine(), "willow");
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(g_game, nullptr);
    EXPECT_EQ(g_system, nullptr);
    // The run began on the intro and ended by leaving the news page.
    ASSERT_FALSE(ScreenLog::s_calls.empty());
    EXPECT_EQ(ScreenLog::s_calls.front(), "enter 100");
    EXPECT_EQ(ScreenLog::s_calls.back(), "leave 105");
}

TEST_F(GameMainTest, CloseBoxAndYesEndTheRun) {
    // The close box at tick 3, Yes at tick 6; the run would go on to 500.
    EXPECT_EQ(GameMain({"headless", "ticks=500", "close=3", "click=6:407,444"}, m_screens), 0);
    EXPECT_EQ(ScreenLog::s_calls.back(), "leave 103");
    EXPECT_EQ(ConfigFirstLine(), "std");
}

TEST_F(GameMainTest, MissingTileStopsTheStartButKeepsTheSettings) {
    const fs::path options = m_home / "Documents" / "Ravelstone" / "Options";
    fs::create_directories(options);
    std::ofstream(options / "config.ini") << "willow\n1\n1\n1\n1\n1\n1\n1\n1\n1\n";
    fs::remove("gfx/tiles");
    ClearShownSystemBoxes();
    EXPECT_EQ(GameMain({"headless", "ticks=10"}, m_screens), 0);
    ASSERT_FALSE(ShownSystemBoxes().empty());
    EXPECT_NE(ShownSystemBoxes().back().text.find("Failed to load"), std::string::npos);
    EXPECT_TRUE(ScreenLog::s_calls.empty());  // the loop never ran
    EXPECT_EQ(ConfigFirstLine(), "willow");
}

TEST_F(GameMainTest, LogWordTracesToStandardErrorAfterTheOneTimeWork) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain({"headless", "ticks=10", "log"}, m_screens), 0);
    const std::string trace = testing::internal::GetCapturedStderr();
    OpenDebugLog(nullptr);
    EXPECT_NE(trace.find("Bootup: Dealt with command line arguments.......\n"), std::string::npos);
    EXPECT_NE(trace.find("Succesfully reached end of program\n"), std::string::npos);
    EXPECT_EQ(m_screens.m_inits, 1);
}

TEST_F(GameMainTest, UnknownHeadlessStepIsRefused) {
    EXPECT_EQ(GameMain({"headless", "ticks=5", "jump=3"}, m_screens), 1);
    EXPECT_EQ(g_system, nullptr);
}

// Bad numbers, steps that would never come and screenshots that could not be
// written are refused before the run, with a message that says why.
TEST_F(GameMainTest, BadHeadlessWordsAreRefusedWithAMessage) {
    const std::string missing = (m_home / "no such folder" / "a.png").string();
    const struct {
        std::vector<std::string> words;
        std::string says;
    } cases[] = {
        {{"ticks=-5"}, "\"ticks=-5\": the number of ticks must be a whole number from 0 to 1000000000."},
        {{"ticks=18446744073709551611"}, "the number of ticks must be a whole number"},
        {{"ticks=+5"}, "the number of ticks must be a whole number"},
        {{"ticks=10", "click=-1:5,5"}, "the tick must be a whole number from 1 to"},
        {{"ticks=10", "click=2:1024,5"}, "x must be a whole number from 0 to 1023."},
        {{"ticks=10", "click=2:5,-7"}, "y must be a whole number from 0 to 767."},
        {{"ticks=10", "key=2:300"}, "the key code must be a whole number from 0 to 255."},
        {{"ticks=10", "close=0"}, "the tick must be a whole number from 1 to"},
        {{"ticks=10", "shot=11:a.png"}, "A headless step at tick 11 comes after the last tick (10)."},
        {{"ticks=10", "shot=2:" + missing}, "Cannot write the screenshot " + missing + ": No such file"},
        {{"ticks=10", "jump=3"}, "Unknown headless step: jump=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.back());
        std::vector<std::string> words = {"headless"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        ClearShownSystemBoxes();
        EXPECT_EQ(GameMain(words, m_screens), 1);
        ASSERT_EQ(ShownSystemBoxes().size(), 1u);
        EXPECT_NE(ShownSystemBoxes()[0].text.find(c.says), std::string::npos) << ShownSystemBoxes()[0].text;
        EXPECT_TRUE(ScreenLog::s_calls.empty()) << "the run never began";
    }
}

// Two copies of the game on one documents folder: while the first plays a
// career, a second starts, reaches its first page and exits; the first's
// histories are whole afterwards, and only its folder is left.
TEST_F(GameMainTest, ASecondCopyThatComesAndGoesLeavesTheFirstsHistories) {
    const fs::path saves = m_home / "Documents" / "Ravelstone" / "Saves";
    fs::create_directories(saves);
    CCopyFolder first;
    ASSERT_TRUE(first.Claim(saves.string()));
    Folders().m_copy = first.Path();
    g_world.mv_players.resize(3);
    for (size_t i = 0; i < g_world.mv_players.size(); ++i) g_world.mv_players[i].m_id = int(i);
    PlayerStats record;
    record.m_player = 2;
    record.m_runs = 150;
    ASSERT_TRUE(WritePlayerHistories({record}));
    const fs::path data = fs::path(first.Path()) / PLAYER_HISTORY_DATA;
    const fs::path index = fs::path(first.Path()) / PLAYER_HISTORY_INDEX;
    const uintmax_t dataSize = fs::file_size(data), indexSize = fs::file_size(index);

    EXPECT_EQ(GameMain({"headless", "ticks=30"}, m_screens), 0);
    EXPECT_EQ(ScreenLog::s_calls.back(), "leave 105");
    ASSERT_TRUE(fs::exists(data));
    ASSERT_TRUE(fs::exists(index));
    EXPECT_EQ(fs::file_size(data), dataSize);
    EXPECT_EQ(fs::file_size(index), indexSize);
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(saves)) copies += entry.is_directory();
    EXPECT_EQ(copies, 1) << "the second copy's folder went with it";

    Folders().m_copy = first.Path();
    g_world.mv_players.resize(3);
    for (size_t i = 0; i < g_world.mv_players.size(); ++i) g_world.mv_players[i].m_id = int(i);
    std::vector<PlayerStats> history;
    ReadPlayerHistory(history, 2);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_runs, 150);
}

TEST(HeadlessScriptTest, Words) {
    HeadlessScript script;
    std::string bad;
    ASSERT_TRUE(ParseHeadlessScript(
        {"ticks=90", "click=4:10,20", "key=5:28", "close=6", "shot=7:a b.png", "text=8:Zo\xc3\xab"}, script,
        bad));
    EXPECT_EQ(script.m_ticks, 90u);
    ASSERT_EQ(script.mv_steps.size(), 5u);
    EXPECT_EQ(script.mv_steps[0].m_kind, ScriptStep::CLICK);
    EXPECT_EQ(script.mv_steps[0].m_y, 20);
    EXPECT_EQ(script.mv_steps[1].m_x, 28);
    EXPECT_EQ(script.mv_steps[2].m_kind, ScriptStep::CLOSE);
    EXPECT_EQ(script.mv_steps[3].m_file, "a b.png");
    EXPECT_EQ(script.mv_steps[4].m_kind, ScriptStep::TEXT);
    EXPECT_EQ(script.mv_steps[4].m_tick, 8u);
    EXPECT_EQ(script.mv_steps[4].m_text, "Zo\xc3\xab");
    for (const char* word : {"ticks=", "click=4:10", "key=5", "shot=7:", "close=6x", "text=3:", "window"}) {
        HeadlessScript other;
        EXPECT_FALSE(ParseHeadlessScript({word}, other, bad)) << word;
        EXPECT_NE(bad.find(word), std::string::npos) << bad;
    }
}

}  // namespace

}  // namespace ravel
