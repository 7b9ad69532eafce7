// The highlights file: its byte layout, the 0x0A expansion, round trips,
// and cut or random files that must keep whole scripts and never run wild.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "match/HighlightsFile.h"
#include "world/Random.h"

namespace ravel {
namespace {

// Builds a script with fixed players, score and figures. Each of the `events` moves spans ticks
// 10e to 10e+9 with its own extra words, and the caption adds one more event, so MakeScript(4, 2)
// holds three events.
BallAnimScript MakeScript(int runs, int events) {
    BallAnimScript s;
    s.mi_striker = 7;
    s.mi_nonStriker = 8;
    s.mi_fielder = 12;
    s.mi_bowler = 21;
    s.mi_battingSide = 1001;
    s.mi_bowlingSide = 1002;
    s.mi_total = 145;
    s.mi_wickets = 3;
    s.mi_competition = 2;
    s.mi_innings = 1;
    s.mi_over = 23;
    s.mi_ball = 4;
    s.mi_outcome = 40;
    s.mi_runs = runs;
    s.mb_celebration = runs >= 4;
    s.mb_wicket = 0;
    s.mb_chance = 1;
    for (int f = 0; f < GROUND_FIGURES; ++f) {
        s.m_figures[f].mi_id = f;
        s.m_figures[f].mi_kind = 50;
        s.m_figures[f].mi_player = 100 + f;
        s.m_figures[f].mf_x = 10.5f * f;
        s.m_figures[f].mf_y = 3.25f * f;
        s.m_figures[f].mi_frame = 3;
    }
    for (int e = 0; e < events; ++e) {
        // From (-1, -1) is kept as given on a read, and the trailing 2 is the pose the layout test
        // finds in the event's first word.
        AnimEvent& ev = s.AddMove(FIG_BALL, 10 * e, 10 * e + 9, -1.0f, -1.0f, 300.0f + e, 200.0f, 12.5f, 2);
        ev.mi_extra[0] = 10 + e;
        ev.mi_extra[1] = 11 + e;
        ev.mi_extra[2] = 12 + e;
        ev.mb_moveType = e % 2 ? MOVE_BOUNCE : MOVE_GLIDE;
        ev.mf_bounceVelocity = 4.5f;
        ev.mb_active = 1;
    }
    s.AddCaption(5, 80, CAPTION_YELLOW, "FOUR!");
    s.SetLength();
    return s;
}

// Reads four bytes at `at` as a little-endian word; for example, bytes 0A 00 00 00 give 10.
uint32_t WordAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    return value;
}

// Compares a written script with one read back; the frame and the started flag are expected as
// zero because the file does not keep them.
void ExpectSameScript(const BallAnimScript& a, const BallAnimScript& b) {
    EXPECT_EQ(a.mi_length, b.mi_length);
    EXPECT_EQ(a.mi_striker, b.mi_striker);
    EXPECT_EQ(a.mi_outcome, b.mi_outcome);
    EXPECT_EQ(a.mi_runs, b.mi_runs);
    EXPECT_EQ(a.mb_celebration, b.mb_celebration);
    EXPECT_EQ(a.mb_chance, b.mb_chance);
    for (int f = 0; f < GROUND_FIGURES; ++f) {
        EXPECT_EQ(a.m_figures[f].mi_player, b.m_figures[f].mi_player);
        EXPECT_EQ(a.m_figures[f].mf_x, b.m_figures[f].mf_x);
        EXPECT_EQ(b.m_figures[f].mi_frame, 0);
    }
    ASSERT_EQ(a.mv_events.size(), b.mv_events.size());
    for (size_t e = 0; e < a.mv_events.size(); ++e) {
        const AnimEvent& x = a.mv_events[e];
        const AnimEvent& y = b.mv_events[e];
        EXPECT_EQ(x.mi_start, y.mi_start);
        EXPECT_EQ(x.mi_end, y.mi_end);
        EXPECT_EQ(x.mi_target, y.mi_target);
        EXPECT_EQ(x.mf_toX, y.mf_toX);
        EXPECT_EQ(x.mf_arc, y.mf_arc);
        EXPECT_EQ(x.mb_moveType, y.mb_moveType);
        EXPECT_EQ(x.mf_bounceVelocity, y.mf_bounceVelocity);
        EXPECT_EQ(std::memcmp(x.mi_extra, y.mi_extra, sizeof x.mi_extra), 0);
        EXPECT_EQ(x.mi_pose, y.mi_pose);
        EXPECT_STREQ(x.Caption(), y.Caption());
        EXPECT_EQ(y.mb_active, 0) << "the started flag is not stored";
    }
}

class HighlightsFile : public ::testing::Test {
protected:
    // Each test's file is removed, so a later test never reads what an earlier one stored.
    void TearDown() override { std::filesystem::remove(m_path); }
    std::string Stored() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Store(const std::string& bytes) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The process id in the name keeps test runs that happen at the same time from sharing one
    // file.
    std::string m_path =
        (std::filesystem::temp_directory_path() / ("ravel_highlights_" + std::to_string(::getpid()) + ".tv"))
            .string();
    HighlightsList m_read;  // what the file reads into
};

TEST_F(HighlightsFile, LayoutOfHeaderScriptsAndEvents) {
    HighlightsList list;
    std::snprintf(list.mc_title, sizeof list.mc_title, "Day one");
    std::snprintf(list.mc_secondTitle, sizeof list.mc_secondTitle, "Northfield v Southdown");
    // With no scripts the encoding is the header alone, and the script count word at byte 355 is
    // zero.
    std::string empty = EncodeReplay(list);
    ASSERT_EQ(empty.size(), REPLAY_HEADER_BYTES);
    EXPECT_EQ(WordAt(empty, 355), 0u);
    EXPECT_EQ(empty.compare(100, 100, empty, 0, 100), 0) << "the text area repeats both titles";

    // The first script's events are cleared, so all three events counted below belong to the
    // second script: two moves and the caption.
    list.mv_scripts.push_back(MakeScript(1, 0));
    list.mv_scripts.back().mv_events.clear();
    list.mv_scripts.push_back(MakeScript(4, 2));
    // A clock set before encoding is expected to read zero afterwards, because EncodeReplay resets
    // clock, played flag and kind on the list it is given.
    list.mv_scripts[1].mi_clock = 55;
    const std::string bytes = EncodeReplay(list);
    EXPECT_EQ(bytes.size(), REPLAY_HEADER_BYTES + 2 * REPLAY_SCRIPT_BYTES + 3 * REPLAY_EVENT_BYTES);
    EXPECT_EQ(WordAt(bytes, 355), 2u);
    const size_t second = REPLAY_HEADER_BYTES + REPLAY_SCRIPT_BYTES;
    EXPECT_EQ(WordAt(bytes, second + 583), 3u) << "event count";
    EXPECT_EQ(WordAt(bytes, second + 64), 4u) << "runs";
    EXPECT_EQ(bytes[second + 68], 1) << "celebration";
    // Figures start 71 bytes into a script and take 32 bytes each, with the id 4 bytes in, so
    // figure 2's id lies at 71 + 64 + 4.
    EXPECT_EQ(WordAt(bytes, second + 71 + 32 * 2 + 4), 2u) << "figure 2's id";
    const size_t event = second + REPLAY_SCRIPT_BYTES;
    EXPECT_EQ(WordAt(bytes, event + 0), 2u) << "pose";
    EXPECT_EQ(WordAt(bytes, event + 16), 0u) << "start tick";
    EXPECT_EQ(WordAt(bytes, event + 12), 9u) << "end tick";
    // The first move's extra words are 10 and 11, and the layout puts the second one (11) twelve
    // bytes before the first (10).
    EXPECT_EQ(WordAt(bytes, event + 38), 11u) << "word 11";
    EXPECT_EQ(WordAt(bytes, event + 50), 10u) << "word 10";
    for (const BallAnimScript& s : list.mv_scripts) {
        EXPECT_EQ(s.mi_clock, 0);
        EXPECT_EQ(s.mb_played, 1);
        EXPECT_EQ(s.mi_kind, SCRIPT_KIND_COMPLETE);
    }
}

TEST_F(HighlightsFile, RoundTripThroughTheFileExpandsEveryNewline) {
    HighlightsList list;
    std::snprintf(list.mc_note, sizeof list.mc_note, "line one\nline two");
    for (int i = 0; i < 10; ++i) list.mv_scripts.push_back(MakeScript(i % 7, i % 3));
    const std::string content = EncodeReplay(list);
    WriteReplayFile(m_path.c_str(), list);
    const std::string stored = Stored();
    // The count 10 is stored as the byte 0x0A, so it is counted with the note's newline among the
    // newlines.
    const auto newlines = std::count(content.begin(), content.end(), '\n');
    ASSERT_GE(newlines, 2) << "the count of 10 and the note";
    // Each '\n' becomes "\r\n" in the file, so the stored size is one byte larger for every
    // newline.
    EXPECT_EQ(stored.size(), content.size() + static_cast<size_t>(newlines));
    // The note's newline comes before the count and moves it on by a byte.
    EXPECT_EQ(stored.substr(356, 5), std::string("\r\n\0\0\0", 5)) << "the count 10 as stored";
    // Collapsing the stored bytes must give back exactly what was encoded.
    EXPECT_EQ(CollapseNewlines(stored), content);

    ReadReplayFile(m_path.c_str(), m_read);
    ASSERT_EQ(m_read.mv_scripts.size(), 10u);
    for (size_t i = 0; i < 10; ++i) ExpectSameScript(list.mv_scripts[i], m_read.mv_scripts[i]);
    EXPECT_STREQ(m_read.mc_note, "line one\nline two");
}

TEST_F(HighlightsFile, AReadReplacesTheScriptsAndStartsAtTheFirstClip) {
    m_read.mv_scripts.assign(3, MakeScript(6, 1));
    m_read.mi_currentClip = 2;
    m_read.mi_totalTicks = 900;
    // Reading a file that does not exist still clears the scripts and resets the current clip.
    ReadReplayFile((m_path + ".missing").c_str(), m_read);
    EXPECT_TRUE(m_read.mv_scripts.empty());
    EXPECT_EQ(m_read.mi_currentClip, 0);
    EXPECT_EQ(m_read.mi_totalTicks, 900) << "counters stay";

    HighlightsList one;
    one.mv_scripts.push_back(MakeScript(2, 1));
    WriteReplayFile(m_path.c_str(), one);
    m_read.mi_currentClip = 4;
    ReadReplayFile(m_path.c_str(), m_read);
    EXPECT_EQ(m_read.mv_scripts.size(), 1u);
    EXPECT_EQ(m_read.mi_currentClip, 0);

    // A folder that cannot hold the file: nothing written, nothing thrown.
    EXPECT_FALSE(WriteReplayFile((m_path + ".missing/x.tv").c_str(), one));
    // A failed write must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(m_path + ".missing"));
}

// Every cut keeps exactly the scripts whose records are whole; wild counts
// neither allocate nor loop.
TEST_F(HighlightsFile, CutAndCorruptFilesKeepWholeScripts) {
    HighlightsList list;
    for (int i = 0; i < 3; ++i) list.mv_scripts.push_back(MakeScript(4, 2));
    const std::string content = EncodeReplay(list);
    const size_t record = REPLAY_SCRIPT_BYTES + 3 * REPLAY_EVENT_BYTES;
    // For three scripts of three events each, the buffer is cut every 97 bytes. Only whole records
    // are kept: a cut at the header plus one record plus 10 bytes keeps one script. The read
    // reports success only when nothing is cut.
    for (size_t cut = 0; cut <= content.size(); cut += 97) {
        HighlightsList read;
        const bool whole = DecodeReplay(content.substr(0, cut), read);
        const size_t expected = cut < REPLAY_HEADER_BYTES ? 0 : (cut - REPLAY_HEADER_BYTES) / record;
        EXPECT_EQ(read.mv_scripts.size(), expected) << "cut at " << cut;
        EXPECT_EQ(whole, cut == content.size());
    }

    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        size_t scripts;
    };
    // The script count is made huge, so the three real scripts are still read but the read fails.
    // An event count of 0x7FFFFFFF on the second script leaves only the first. 0x80000000, which
    // is negative as a signed word, on the first script leaves none.
    const Case cases[] = {
        {"script count", 355, 0xFFFFFFFFu, 3},
        {"event count of the second script", REPLAY_HEADER_BYTES + record + 583, 0x7FFFFFFFu, 1},
        {"negative event count", REPLAY_HEADER_BYTES + 583, 0x80000000u, 0},
    };
    for (const Case& c : cases) {
        std::string bad = content;
        for (int k = 0; k < 4; ++k) bad[c.at + k] = static_cast<char>((c.value >> (8 * k)) & 0xFF);
        HighlightsList read;
        EXPECT_FALSE(DecodeReplay(bad, read)) << c.name;
        EXPECT_EQ(read.mv_scripts.size(), c.scripts) << c.name;
    }

    // Random files of up to 3999 bytes are read. On odd rounds the real first 359 bytes, through
    // the count word, are put in front, so the decoder goes on into random script records.
    // Whatever is kept must have finite places and terminated captions, and the note must be
    // terminated.
    SeedRand(21);
    for (int round = 0; round < 50; ++round) {
        std::string noise(static_cast<size_t>(Rand() % 4000), '\0');
        for (char& b : noise) b = static_cast<char>(Rand() & 0xFF);
        if (round % 2) noise.replace(0, std::min<size_t>(noise.size(), 359), content, 0, 359);
        Store(noise);
        ReadReplayFile(m_path.c_str(), m_read);
        for (const BallAnimScript& s : m_read.mv_scripts) {
            for (const GroundFigure& f : s.m_figures) EXPECT_TRUE(std::isfinite(f.mf_x));
            for (const AnimEvent& e : s.mv_events) EXPECT_EQ(e.mc_caption[ANIM_CAPTION_LENGTH], '\0');
        }
        EXPECT_EQ(m_read.mc_note[HIGHLIGHTS_NOTE_LENGTH - 1], '\0');
    }
}

// Places and heights beyond the ground, infinities and NaNs are brought to
// the ground's edge as they are read, and scores beyond any innings to its
// bounds, each counted; what is within them is kept as it stands, the -1 of a
// move that starts where its figure stands too.
TEST_F(HighlightsFile, ValuesBeyondTheGroundAreBroughtToItsEdge) {
    // A value close to the largest finite float, used for places far beyond the ground.
    constexpr float HUGE_PLACE = 1.7e38f;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    HighlightsList list;
    list.mv_scripts.push_back(MakeScript(4, 2));
    BallAnimScript& s = list.mv_scripts[0];
    s.m_figures[1].mf_x = HUGE_PLACE;
    s.m_figures[2].mf_y = -inf;
    s.m_figures[3].mf_height = nan;
    s.mv_events[0].mf_toX = -HUGE_PLACE;
    s.mv_events[0].mf_arc = inf;
    s.mv_events[1].mf_bounceVelocity = HUGE_PLACE;
    s.mv_events[1].mi_end = INT32_MAX;
    s.mi_total = INT32_MAX;
    s.mi_wickets = -5;
    s.mi_runs = INT32_MIN;
    HighlightsList read;
    // Starting at -1 shows that the decoder has written the count.
    int clamped = -1;
    ASSERT_TRUE(DecodeReplay(EncodeReplay(list), read, &clamped));
    // Ten values are out of range: three figure fields, three event floats, one end tick, and
    // total, wickets and runs.
    EXPECT_EQ(clamped, 10);
    const BallAnimScript& r = read.mv_scripts[0];
    // A figure's x is limited to twice GROUND_WIDTH, while an event's target x is limited to
    // GROUND_WIDTH; a NaN height becomes zero.
    EXPECT_EQ(r.m_figures[1].mf_x, 2 * GROUND_WIDTH);
    EXPECT_EQ(r.m_figures[2].mf_y, -GROUND_HEIGHT);
    EXPECT_EQ(r.m_figures[3].mf_height, 0.0f);
    EXPECT_EQ(r.mv_events[0].mf_toX, -GROUND_WIDTH);
    EXPECT_EQ(r.mv_events[0].mf_arc, GROUND_HEIGHT);
    EXPECT_EQ(r.mv_events[1].mf_bounceVelocity, GROUND_HEIGHT);
    EXPECT_EQ(r.mv_events[1].mi_end, 10 * 3600 * 100) << "ten hours of ticks";
    EXPECT_EQ(r.mv_events[0].mf_fromX, -1.0f);
    EXPECT_EQ(r.m_figures[5].mf_x, s.m_figures[5].mf_x);
    // A total of INT32_MAX drops to 9999, and negative wickets and runs rise to zero.
    EXPECT_EQ(r.mi_total, 9999);
    EXPECT_EQ(r.mi_wickets, 0);
    EXPECT_EQ(r.mi_runs, 0);

    // A list within the ground reads back with nothing brought in.
    HighlightsList plain;
    plain.mv_scripts.push_back(MakeScript(1, 3));
    // The same `read` and counter are used again; a plain list must leave the count at zero.
    ASSERT_TRUE(DecodeReplay(EncodeReplay(plain), read, &clamped));
    EXPECT_EQ(clamped, 0);
}

TEST(HighlightsText, NewlinesExpandAndOnlyThatExpansionIsUndone) {
    // Every '\n' gets a '\r' in front of it, even one that already follows a '\r', so "b\r\n"
    // becomes "b\r\r\n".
    EXPECT_EQ(ExpandNewlines(std::string("a\nb\r\n", 5)), std::string("a\r\nb\r\r\n", 7));
    // Each "\r\n" pair goes back to '\n', so "\r\r\n" gives "\r\n", and a lone '\r' at the end
    // stays as it is; eight bytes become six.
    EXPECT_EQ(CollapseNewlines(std::string("a\r\nb\r\r\n\r", 8)), std::string("a\nb\r\n\r", 6));
}

}  // namespace
}  // namespace ravel
