/*
 * Checks CLogFile with a manual clock set to one fixed local time, so its begin and end stamps are
 * known. Text printed before Begin is kept in memory and written first when Begin opens the file.
 * Begin and End frame the entries with separator lines and stamp lines, and entries reach the file
 * without waiting for End. Other tests cover the file size limit, the in-memory tail of at most
 * 16383 characters, repeated Begin and End calls, an unopenable path, and Trim.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "PlatformFixture.h"
#include "shell/LogFile.h"
#include "shell/platform/Clock.h"

namespace ravel {
namespace {

// One separator line as the log writes it around stamps and entries: 30 dashes and a newline, 31
// characters.
const std::string SEPARATOR = "------------------------------\n";

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public testing::Test {
protected:
    void SetUp() override {
        UseManualClock(true);
        // A fixed local time, so the begun stamp reads 09:05:03:007, with milliseconds.
        SetManualLocalTime(LocalTime{2006, 7, 4, 9, 5, 3, 7});
        m_dir = ScratchFolder("log");
    }
    // The manual clock is turned off so later tests see real time.
    void TearDown() override { UseManualClock(false); }
    std::string m_dir;
};

TEST_F(LogFileTest, FileHoldsEarlierTextThenTheFramedEntries) {
    CLogFile log;
    log.Printf("before %d\n", 1);
    log.Begin((m_dir + "/test.txt").c_str());
    EXPECT_STREQ(log.Path(), (m_dir + "/test.txt").c_str());
    log.Printf("Connecting to %s\n", "host");
    // Error prefixes "ERROR: " and adds no newline, so the separator follows right after it.
    log.Error("x = %d", 5);
    SetManualLocalTime(LocalTime{2006, 7, 4, 10, 0, 0, 0});
    EXPECT_EQ(log.End(), 0);
    EXPECT_EQ(ReadText(m_dir + "/test.txt"), "before 1\n" + SEPARATOR +
                                                 "Log file begun: 09:05:03:007 04/07/2006\n" + SEPARATOR +
                                                 "Connecting to host\nERROR: x = 5" + SEPARATOR +
                                                 "Log file ended: 10:00:00:000 04/07/2006\n" + SEPARATOR);
    // The tail keeps everything since the begin.
    EXPECT_EQ(std::string(log.Tail()).rfind(SEPARATOR + "Log file begun", 0), 0u);
}

TEST_F(LogFileTest, EntriesReachTheFileBeforeItEnds) {
    CLogFile log;
    log.Begin((m_dir + "/open.txt").c_str());
    log.Printf("Login Approved\n");
    // The file is read before End, so the entry must already be in it.
    EXPECT_NE(ReadText(m_dir + "/open.txt")
                  .find("Log file begun: 09:05:03:007 04/07/2006\n" + SEPARATOR + "Login Approved\n"),
              std::string::npos);
}

// A peer that sends notices flat out fills the file only up to its limit:
// then one line says so, and the end block still closes it.
TEST_F(LogFileTest, TheFileStopsAtItsLimitWithOneLineSayingSo) {
    CLogFile log;
    const std::string path = m_dir + "/flood.txt";
    log.Begin(path.c_str());
    const std::string entry = "Player Mallory (7) had entered.\nPlayer Mallory (7) has left.\n";
    // Writes three times FILE_LIMIT worth of entries, far past the limit.
    for (size_t written = 0; written < 3 * CLogFile::FILE_LIMIT; written += entry.size())
        log.Printf("%s", entry.c_str());
    EXPECT_NE(std::string(log.Tail()).find(entry), std::string::npos) << "the tail goes on";
    log.End();
    const std::string text = ReadText(path);
    // The 200 spare bytes cover the notice (43 characters) and the end block (two 31-character
    // separators around a 40-character stamp line, 102).
    EXPECT_LE(text.size(), CLogFile::FILE_LIMIT + 200);
    const std::string full = "Log file full: later entries are left out.\n";
    const size_t at = text.find(full);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.find(full, at + 1), std::string::npos) << "said once";
    // After the notice comes only the end block; its stamp is the setup time because the clock was
    // never moved.
    EXPECT_EQ(text.substr(at + full.size()),
              SEPARATOR + "Log file ended: 09:05:03:007 04/07/2006\n" + SEPARATOR);

    // A new file starts empty of the old one's count.
    log.Begin(path.c_str());
    log.Printf("Login Approved\n");
    log.End();
    EXPECT_EQ(ReadText(path).find(full), std::string::npos);
}

// 16 × 1000 a's plus 380 b's make 16380; 10 more make 16390, 7 over 16383, so the 7 oldest a's go
// and the first b sits at 16000 − 7.
TEST_F(LogFileTest, TailKeepsTheLast16383Characters) {
    CLogFile log;
    const std::string block(1000, 'a');
    for (int i = 0; i < 16; ++i) log.Printf("%s", block.c_str());
    log.Printf("%s", std::string(380, 'b').c_str());
    ASSERT_EQ(std::string(log.Tail()).size(), 16380u);
    EXPECT_EQ(log.Printf("%s", "0123456789"), 10);
    const std::string tail = log.Tail();
    EXPECT_EQ(tail.size(), 16383u);
    EXPECT_EQ(tail.substr(tail.size() - 10), "0123456789");
    EXPECT_EQ(tail.find('b'), 16000u - 7);  // the oldest 7 characters went
}

// End with nothing begun returns 0 and leaves the tail empty; Begin while a file is open, or with
// nullptr, is ignored, so second.txt is never created.
TEST_F(LogFileTest, EndWithoutFileAndSecondBeginChangeNothing) {
    CLogFile log;
    EXPECT_EQ(log.End(), 0);
    EXPECT_STREQ(log.Tail(), "");
    log.Begin((m_dir + "/first.txt").c_str());
    log.Begin((m_dir + "/second.txt").c_str());
    EXPECT_STREQ(log.Path(), (m_dir + "/first.txt").c_str());
    log.Begin(nullptr);
    log.End();
    EXPECT_FALSE(std::ifstream(m_dir + "/second.txt").good());
    // A new begin after the end truncates the file and starts it with the
    // tail, which still holds the first log.
    log.Begin((m_dir + "/first.txt").c_str());
    log.End();
    const std::string text = ReadText(m_dir + "/first.txt");
    EXPECT_EQ(text.rfind(SEPARATOR + "Log file begun", 0), 0u);
    EXPECT_NE(text.find("Log file begun", 10), std::string::npos);
    // Each begin-and-end pair writes 4 separators and 2 stamp lines of 40 characters; two pairs
    // give 8 separators and 4 stamp lines.
    EXPECT_EQ(text.size(), 8 * SEPARATOR.size() + 4 * 40);
}

TEST_F(LogFileTest, UnopenableFileLeavesTheErrorInMemory) {
    CLogFile log;
    log.Begin((m_dir + "/no/such/folder/log.txt").c_str());
    // A Begin that cannot open the path leaves the log closed but puts an error in the tail, and
    // later Printf calls still add to the tail.
    EXPECT_FALSE(log.IsOpen());
    EXPECT_NE(std::string(log.Tail()).find("ERROR: DUMP FILE UNOPENED!"), std::string::npos);
    log.Printf("still logging\n");
    EXPECT_NE(std::string(log.Tail()).find("still logging"), std::string::npos);
}

TEST_F(LogFileTest, TrimWritesAndRemovesTheFront) {
    CLogFile log;
    log.Begin((m_dir + "/trim.txt").c_str());
    // Trim with WHOLE_TAIL empties the tail, so only what is printed next remains.
    log.Trim(CLogFile::WHOLE_TAIL);
    log.Printf("abcdef");
    // Trim(2) returns 0 and drops the two oldest characters; Trim(100), past the end, empties the
    // tail.
    EXPECT_EQ(log.Trim(2), 0);
    EXPECT_STREQ(log.Tail(), "cdef");
    log.Trim(100);
    EXPECT_STREQ(log.Tail(), "");
    log.End();
    // Text trimmed from the tail was still written to the file.
    EXPECT_NE(ReadText(m_dir + "/trim.txt").find("abcdef"), std::string::npos);
}

}  // namespace
}  // namespace ravel
