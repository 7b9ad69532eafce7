// What a competition id or a bowling type is, asked of the helpers beside
// their codes, at the edges of each range: 550 is the first further event,
// not a tournament.
#include <gtest/gtest.h>

#include "world/Competitions.h"
#include "world/Player.h"

namespace ravel {
namespace {

// Each row gives an id and the one kind it must be; the edges tested are 499/500, 501/502,
// 504/505, 549/550 and 599/600, so every range is checked at both ends.
TEST(CodesTest, ACompetitionIdNamesOneKindOfCompetition) {
    enum Kind { CLUB, RANKINGS, TOUR_MATCH, TOURNAMENT, FURTHER_EVENT, TOUR_SERIES };
    const struct {
        int32_t id;
        Kind kind;
        // Expected result of HasCompetitionRecord: true only for the club and tournament rows.
        bool record;
    } cases[] = {
        {1, CLUB, true},
        {499, CLUB, true},
        {500, RANKINGS, false},
        {501, RANKINGS, false},
        {502, TOUR_MATCH, false},
        {504, TOUR_MATCH, false},
        {505, TOURNAMENT, true},
        {549, TOURNAMENT, true},
        {550, FURTHER_EVENT, false},
        {599, FURTHER_EVENT, false},
        {600, TOUR_SERIES, false},
        {601, TOUR_SERIES, false},
    };
    // Every id goes through all six predicates: the one matching its kind must be true and the
    // other five false.
    for (const auto& c : cases) {
        EXPECT_EQ(IsClubCompetition(c.id), c.kind == CLUB) << c.id;
        EXPECT_EQ(IsWorldRankings(c.id), c.kind == RANKINGS) << c.id;
        EXPECT_EQ(IsTourMatch(c.id), c.kind == TOUR_MATCH) << c.id;
        EXPECT_EQ(IsTournament(c.id), c.kind == TOURNAMENT) << c.id;
        EXPECT_EQ(IsFurtherEvent(c.id), c.kind == FURTHER_EVENT) << c.id;
        EXPECT_EQ(IsTourSeries(c.id), c.kind == TOUR_SERIES) << c.id;
        EXPECT_EQ(HasCompetitionRecord(c.id), c.record) << c.id;
    }
    // 600 and 601 are both tour series, but only 600 counts as one-day by id.
    EXPECT_TRUE(IsOneDayById(600));
    EXPECT_FALSE(IsOneDayById(601));
}

TEST(CodesTest, ABowlingTypeIsPaceSpinOrNone) {
    // Runs from one below the known types to BOWL_TYPES itself, so both out-of-range neighbours
    // are tried.
    for (int32_t type = -1; type <= BOWL_TYPES; ++type) {
        const bool known = type >= BOWL_NONE && type < BOWL_TYPES;
        EXPECT_EQ(IsBowlType(type), known) << type;
        EXPECT_EQ(IsPace(type), known && type != BOWL_NONE && type < BOWL_FINGER_SPIN) << type;
        // IsSpin and IsWristSpin are only checked for known types; what they say of unknown ones
        // is left open.
        EXPECT_EQ(IsSpin(type) && known, type == BOWL_FINGER_SPIN || type == BOWL_WRIST_SPIN) << type;
        EXPECT_EQ(IsWristSpin(type) && known, type == BOWL_WRIST_SPIN) << type;
        // BowlTypeRow clamps: -1 gives BOWL_NONE, BOWL_TYPES gives BOWL_WRIST_SPIN, and a known
        // type maps to itself.
        EXPECT_EQ(BowlTypeRow(type), type < 0             ? BOWL_NONE
                                     : type >= BOWL_TYPES ? BOWL_WRIST_SPIN
                                                          : type)
            << type;
    }
}

}  // namespace
}  // namespace ravel
