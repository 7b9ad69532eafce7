/*
 * Checks how the settings file is read and written, and how the folder setup lays out the game's
 * tree, its settings file and each running copy's own folder. Each test works in a scratch folder.
 * SettingsTest resets the global filters and skin name, and FoldersTest also makes that folder the
 * home, so the tests can run in any order. ReadConfig and WriteConfig move a skin-name line plus
 * nine flag lines between the file and the globals g_highlightFilters and s_skinName.
 * SetupFolders, WriteSettingsAtExit and CCopyFolder build on those two functions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "PlatformFixture.h"
#include "shell/HomeFolder.h"
#include "shell/Settings.h"
#include "shell/platform/Files.h"
#include "world/Database.h"
#include "world/Folders.h"
#include "world/PlayerHistory.h"
#include "world/World.h"

namespace ravel {
namespace {

// Reads the whole file into a string. A file that cannot be opened gives an empty string, so a
// test comparing contents fails on the comparison rather than here.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The filters in the file's order: everything, celebrations, chances, dot
// balls, fours, singles, sixes, 2's 3's and 5's, wickets.
std::string FileOrder(const HighlightFilters& f) {
    // Each flag becomes '0' plus its value, so a value of 2 shows as '2' instead of being folded
    // to on or off. The default all-on file reads as "111111111".
    std::string s;
    for (uint8_t v : {f.everything, f.celebrations, f.chances, f.dotBalls, f.fours, f.singles, f.sixes,
                      f.twosThreesFives, f.wickets})
        s += char('0' + v);
    return s;
}

class SettingsTest : public testing::Test {
protected:
    // ReadConfig and SetupFolders write into these globals and the tests check them afterwards.
    // Resetting them here keeps one test from seeing the previous test's skin and filters.
    void SetUp() override {
        m_dir = ScratchFolder("settings");
        g_highlightFilters = HighlightFilters{};
        s_skinName[0] = 0;
    }
    std::string m_dir;
};

TEST_F(SettingsTest, ReadingConfigFiles) {
    // A null skin means the name is not compared, only held to at most 49 characters. Only a line
    // beginning with '1' turns a flag on: in the third case "2", "yes", "01" and the empty line
    // are off while "1x" is on, giving "001101111". Lines that are missing count as off. A first
    // line that names a path gives "std" while the flags are still read.
    const std::string longName(60, 'k');
    struct Case {
        const char* what;
        std::string text;
        const char* skin;
        const char* filters;
    } cases[] = {
        {"default file", "std\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", "std", "111111111"},
        {"only watch everything", "grass\n1\n0\n0\n0\n0\n0\n0\n0\n0\n", "grass", "100000000"},
        {"only a leading 1 is on", "std\n2\nyes\n1x\n01\n\n1\n1\n1\n1\n", "std", "001101111"},
        {"missing lines are off", "std\n1\n1", "std", "110000000"},
        {"empty file", "", "", "000000000"},
        {"carriage returns", "std\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n", "std", "101010101"},
        {"49-character name", std::string(49, 'n') + "\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", nullptr, "111111111"},
        {"overlong first line", longName + "\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", nullptr, "000000000"},
        {"a path for a skin", "../../pics\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", "std", "111111111"},
        {"a game path for a skin", "c:/gfx/\n1\n0\n", "std", "100000000"},
        {"garbage", std::string("\x01\xff\x80\n\xfe\n", 6), nullptr, "000000000"},
    };
    for (const Case& c : cases) {
        const std::string path = m_dir + "/config.ini";
        // Written in binary so that "\r\n" reaches the reader unchanged; the reader drops the
        // trailing '\r' from the skin name.
        std::ofstream(path, std::ios::binary) << c.text;
        ASSERT_TRUE(ReadConfig(path.c_str())) << c.what;
        EXPECT_EQ(FileOrder(g_highlightFilters), c.filters) << c.what;
        if (c.skin) {
            EXPECT_STREQ(s_skinName, c.skin) << c.what;
        }
        EXPECT_LE(std::string(s_skinName).size(), 49u) << c.what;
    }
    // This still holds the first line of the last case, kept byte for byte, because that case sets
    // no expected skin.
    EXPECT_STREQ(s_skinName, "\x01\xff\x80");
    const std::string path = m_dir + "/config.ini";
    // A file holding only the 60-character name leaves its first 49 characters as the skin, and a
    // missing file makes ReadConfig return false.
    std::ofstream(path) << longName << "\n";
    ReadConfig(path.c_str());
    EXPECT_EQ(std::string(s_skinName), longName.substr(0, 49));
    EXPECT_FALSE(ReadConfig((m_dir + "/missing.ini").c_str()));
}

// A flag is written as "1" only when it is exactly 1. The default filters ("011010101") with
// dotBalls set to 1 and sixes set to 2 are written as 0,1,1,1,1,0,0,0,1 after the name, so reading
// the file back gives sixes 0. Writing into a folder that does not exist fails instead of creating
// it.
TEST_F(SettingsTest, WritingRoundTripsAndFlagsOtherThanOneWriteZero) {
    const std::string path = m_dir + "/config.ini";
    HighlightFilters f;
    f.dotBalls = 1;
    f.sixes = 2;  // not exactly 1: written as off
    ASSERT_TRUE(WriteConfig(path.c_str(), "grass", f));
    EXPECT_EQ(ReadText(path), "grass\n0\n1\n1\n1\n1\n0\n0\n0\n1\n");
    ASSERT_TRUE(ReadConfig(path.c_str()));
    EXPECT_STREQ(s_skinName, "grass");
    EXPECT_EQ(g_highlightFilters.dotBalls, 1);
    EXPECT_EQ(g_highlightFilters.sixes, 0);
    EXPECT_FALSE(WriteConfig((m_dir + "/no/such/config.ini").c_str(), "std", f));
}

class FoldersTest : public SettingsTest {
protected:
    // The home is set to the scratch folder after the base reset, which is why SetupFolders builds
    // Documents/Ravelstone inside it. TearDown ends this before the next test.
    void SetUp() override {
        SettingsTest::SetUp();
        m_home.emplace(m_dir);
    }
    void TearDown() override { m_home.reset(); }
    std::string Options() { return m_dir + "/Documents/Ravelstone/Options"; }
    std::optional<test::HomeFolder> m_home;
};

TEST_F(FoldersTest, FirstRunMakesTheTreeAndTheDefaultFile) {
    SetupFolders();
    EXPECT_TRUE(std::filesystem::is_directory(m_dir + "/Documents/Ravelstone/Saves"));
    EXPECT_TRUE(std::filesystem::is_directory(m_dir + "/Documents/Ravelstone/Output"));
    EXPECT_EQ(Folders().m_saves, m_dir + "/Documents/Ravelstone/Saves");
    EXPECT_EQ(Folders().m_config, Options() + "/config.ini");
    // The first-run file turns every filter on, but the globals are not loaded from it.
    EXPECT_EQ(ReadText(Options() + "/config.ini"), "std\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
    EXPECT_STREQ(s_skinName, "std");
    // The filters keep their start values, and the exit writer stores them.
    EXPECT_EQ(FileOrder(g_highlightFilters), "011010101");
    ASSERT_TRUE(WriteSettingsAtExit("std"));
    EXPECT_EQ(ReadText(Options() + "/config.ini"), "std\n0\n1\n1\n0\n1\n0\n1\n0\n1\n");
}

// The second SetupFolders finds the file and loads it into the globals. After the file is deleted,
// the third call writes the default file again and the skin returns to "std".
TEST_F(FoldersTest, LaterRunsReadTheFileAndADeletedFileComesBack) {
    SetupFolders();
    std::ofstream(Options() + "/config.ini") << "grass\n1\n0\n0\n0\n0\n0\n0\n0\n0\n";
    SetupFolders();
    EXPECT_STREQ(s_skinName, "grass");
    EXPECT_EQ(FileOrder(g_highlightFilters), "100000000");
    std::filesystem::remove(Options() + "/config.ini");
    SetupFolders();
    EXPECT_STREQ(s_skinName, "std");
    EXPECT_EQ(ReadText(Options() + "/config.ini"), "std\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
}

TEST_F(FoldersTest, XdgDocumentsFolderIsUsed) {
    std::filesystem::create_directories(m_dir + "/.config");
    // "$HOME/Papers" is taken relative to the home, so the tree is built under Papers instead of
    // Documents.
    std::ofstream(m_dir + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    SetupFolders();
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/Papers/Ravelstone/Options/config.ini"));
}

TEST_F(FoldersTest, NoHomeFallsBackToRelativeFolders) {
    // With HOME empty the folders get relative names. The working directory is moved into the
    // scratch folder for the call and put back at once; the recorded paths stay relative, and the
    // file lands in m_dir/options.
    setenv("HOME", "", 1);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    SetupFolders();
    std::filesystem::current_path(cwd);
    EXPECT_EQ(Folders().m_saves, "saves");
    EXPECT_EQ(Folders().m_options, "options");
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/options/config.ini"));
}

// The documents folder sets the game's own tree, not the world database the
// run was pointed at.
TEST_F(FoldersTest, TheDatabaseStaysWhereTheRunPointedIt) {
    // The copy taken in "before" must compare equal after SetupFolders, and database file paths
    // are joined to the directory set last.
    SetDatabaseRoot("/games/ravel");
    SetDatabaseFolder("custom");
    SetDatabaseDirectory("/worlds/mine");
    const DatabaseFolders before = Folders().m_database;
    SetupFolders();
    EXPECT_EQ(Folders().m_database, before);
    EXPECT_EQ(DatabaseFilePath("db000001.dbj"), "/worlds/mine/db000001.dbj");
}

// A documents folder whose name holds a backslash is used as the system
// names it: the tree, the settings and this copy's own folder are made in
// it, and nothing beside it.
TEST_F(FoldersTest, ABackslashInTheHomeIsPartOfItsName) {
    const std::string home = m_dir + "/a\\b";
    m_home.reset();
    m_home.emplace(home);
    SetupFolders();
    const std::string ravelstone = home + "/Documents/Ravelstone";
    EXPECT_EQ(Folders().m_saves, ravelstone + "/Saves");
    EXPECT_TRUE(std::filesystem::is_directory(ravelstone + "/Saves"));
    EXPECT_TRUE(std::filesystem::is_directory(ravelstone + "/Output"));
    EXPECT_TRUE(std::filesystem::exists(ravelstone + "/Options/config.ini"));
    // rfind from position 0 checks that m_copy begins with the Saves path followed by "copy-".
    EXPECT_EQ(Folders().m_copy.rfind(ravelstone + "/Saves/copy-", 0), 0u) << Folders().m_copy;
    EXPECT_TRUE(std::filesystem::is_directory(Folders().m_copy));
    EXPECT_TRUE(WriteSettingsAtExit("willow"));
    EXPECT_EQ(ReadText(ravelstone + "/Options/config.ini").substr(0, 7), "willow\n");
    // A folder named "a" would appear here if the backslash were taken as a separator.
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/a")) << "no folder made beside it";
}

// Two copies of the game on one documents folder keep the running game's
// files in a folder each: a copy that ends takes its own away and leaves
// the other's, whose histories stay whole; the folder of a copy that ended
// without removing it goes when the next copy starts.
TEST_F(FoldersTest, EachCopyKeepsItsOwnFolder) {
    // Two leftovers sit under Saves: copy-1-1 holds a free lock and a history file, and copy-2-1
    // has no lock at all. Claim removes both but leaves notes.txt.
    const std::string saves = m_dir + "/Saves";
    std::filesystem::create_directories(saves + "/copy-1-1");
    std::ofstream(saves + "/copy-1-1/.lock") << "";
    std::ofstream(saves + "/copy-1-1/" + PLAYER_HISTORY_DATA) << "an ended copy's";
    std::filesystem::create_directories(saves + "/copy-2-1");
    std::ofstream(saves + "/notes.txt") << "the user's";

    // Four players with ids 0 to 3 make player 2, whose record holds 77 runs, exist when histories
    // are written and read. The list is cleared at the end because g_world is shared with other
    // tests.
    g_world.mv_players.resize(4);
    for (size_t i = 0; i < g_world.mv_players.size(); ++i) g_world.mv_players[i].m_id = int(i);
    PlayerStats record;
    record.m_player = 2;
    record.m_runs = 77;

    CCopyFolder first;
    ASSERT_TRUE(first.Claim(saves));
    EXPECT_FALSE(std::filesystem::exists(saves + "/copy-1-1")) << "its lock was free";
    EXPECT_FALSE(std::filesystem::exists(saves + "/copy-2-1")) << "it had no lock";
    // Folders().m_copy decides where the history files go, so it is pointed at each copy before
    // that copy writes or reads.
    Folders().m_copy = first.Path();
    ASSERT_TRUE(WritePlayerHistories({record}));

    {
        // The second copy lives only in this block. Its own history files are made and deleted
        // here while the first copy's file stays.
        CCopyFolder second;
        ASSERT_TRUE(second.Claim(saves));
        EXPECT_NE(second.Path(), first.Path());
        EXPECT_TRUE(std::filesystem::exists(first.Path() + "/" + PLAYER_HISTORY_DATA)) << "the first runs on";
        Folders().m_copy = second.Path();
        ASSERT_TRUE(CreatePlayerHistoryFiles());
        DeletePlayerHistoryFiles();
    }
    Folders().m_copy = first.Path();
    std::vector<PlayerStats> history;
    // Reading player 2 from the first copy's folder finds the single record written before the
    // second copy started.
    ReadPlayerHistory(history, 2);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_runs, 77);
    EXPECT_TRUE(std::filesystem::exists(saves + "/notes.txt"));

    // The path is saved first because Release removes the folder.
    const std::string path = first.Path();
    first.Release();
    EXPECT_FALSE(std::filesystem::exists(path));
    g_world.mv_players.clear();
}

TEST_F(FoldersTest, OptionsPathThatIsAFileReadsAndWritesNothing) {
    // With Options taken by a plain file, no settings file can be read, so the skin stays as SetUp
    // left it and writing at exit fails.
    std::filesystem::create_directories(m_dir + "/Documents/Ravelstone");
    std::ofstream(m_dir + "/Documents/Ravelstone/Options") << "not a folder";
    SetupFolders();
    EXPECT_STREQ(s_skinName, "");
    EXPECT_FALSE(WriteSettingsAtExit("std"));
}

}  // namespace
}  // namespace ravel
