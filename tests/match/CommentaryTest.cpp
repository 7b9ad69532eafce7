// The commentary lines a player reads carry none of the slips that once
// crept into them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/Commentary.h"
#include "world/Random.h"

namespace ravel {
namespace {

// Collects every stroke line by walking each stroke in each commentary group across all
// STROKE_LINES slots; a slot where StrokeLineAt gives null is skipped, so a stroke with fewer
// lines simply adds fewer.
std::vector<std::string> EveryStrokeLine() {
    const int strokes[] = {
        STROKE_LEAVE,       STROKE_FORWARD_DEFENCE, STROKE_BACK_DEFENCE, STROKE_STRAIGHT_DRIVE,
        STROKE_COVER_DRIVE, STROKE_LEG_GLANCE,      STROKE_CUT,          STROKE_PULL,
        STROKE_HOOK,        STROKE_SWEEP,           STROKE_ON_DRIVE,     STROKE_OFF_DRIVE};
    const CommentaryGroup groups[] = {COMM_GOOD, COMM_POOR, COMM_POOR_TO_BOWLER, COMM_POOR_FINE};
    std::vector<std::string> lines;
    for (int stroke : strokes)
        for (CommentaryGroup group : groups)
            for (int k = 0; k < STROKE_LINES; ++k)
                if (const char* line = StrokeLineAt(stroke, group, k)) lines.emplace_back(line);
    return lines;
}

TEST(CommentaryTest, LinesAreSpeltRight) {
    std::vector<std::string> lines = EveryStrokeLine();
    ASSERT_FALSE(lines.empty());
    // The random state is saved and seed 5 is set, so the 200 appeal lines drawn are the same on
    // every run; restoring the state afterwards leaves later tests' draws as they were.
    const uint64_t saved = g_randState;
    SeedRand(5);
    for (int k = 0; k < 200; ++k) lines.emplace_back(LbwAppealLine());
    g_randState = saved;
    // The trailing space in "batsmans " means only that word followed by a space counts as a slip.
    const char* const slips[] = {"succesfully", "batsmans ", "miss hit", "miss time"};
    for (const std::string& line : lines)
        for (const char* slip : slips) EXPECT_EQ(line.find(slip), std::string::npos) << line;
}

}  // namespace
}  // namespace ravel
