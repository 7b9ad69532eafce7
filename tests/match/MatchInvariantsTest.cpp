// Whole matches between two small sides, played through from toss to result
// over many seeds: the books must balance on every one of them.
#include <gtest/gtest.h>

#include <cstdio>

#include "MatchInvariantsWorld.h"
#include "match/Match.h"

namespace ravel {
namespace {

// Checks one finished match; returns a description of the first fault.
std::string CheckMatch(const Match& m) {
    // Holds the first fault's text; snprintf writes at most 199 characters and the terminator, so
    // a long message is cut short.
    char why[200];
    for (int i = 0; i < 4; ++i) {
        const Innings& in = m.m_innings[i];
        // Unused innings slots are skipped, so a match that ends early checks only the innings it
        // played.
        if (!in.mb_started) continue;
        int batsmen = 0, extras = in.mi_byes + in.mi_legByes + in.mi_wides + in.mi_noBalls;
        int bowlerRuns = 0, bowlerBalls = 0, bowlerWickets = 0, credited = 0, dismissed = 0;
        for (const BatsmanFigures& f : in.m_batsmen) batsmen += BatsmanRuns(f);
        for (const BowlerFigures& b : in.m_bowlers) {
            bowlerRuns += b.mi_runs;
            bowlerBalls += b.mi_balls;
            bowlerWickets += b.mi_wickets;
        }
        for (const BatsmanFigures& f : in.m_batsmen) {
            // Only dismissal kinds from HOWOUT_BOWLED to HOWOUT_STUMPED count for a bowler, while
            // any positive mi_howOut counts as a wicket, so the two counts differ and are checked
            // apart.
            if (f.mi_howOut >= HOWOUT_BOWLED && f.mi_howOut <= HOWOUT_STUMPED) ++credited;
            if (f.mi_howOut > 0) ++dismissed;
        }
        int total = InningsTotal(in);
        if (total != batsmen + extras) {
            std::snprintf(why, sizeof why, "innings %d: total %d != batsmen %d + extras %d", i, total,
                          batsmen, extras);
            return why;
        }
        // Byes and leg byes are charged to no bowler, while wides and no-balls are: a total of 250
        // with 4 byes and 6 leg byes needs the bowlers to have conceded 240.
        if (bowlerRuns != total - in.mi_byes - in.mi_legByes) {
            std::snprintf(why, sizeof why, "innings %d: bowlers conceded %d of %d", i, bowlerRuns, total);
            return why;
        }
        if (bowlerBalls != in.mi_legalBalls) {
            std::snprintf(why, sizeof why, "innings %d: bowlers %d balls, innings %d", i, bowlerBalls,
                          in.mi_legalBalls);
            return why;
        }
        if (bowlerWickets != credited) return "bowlers' wickets differ from the batsmen's dismissals";
        if (in.Wickets() != dismissed) return "the wickets kept differ from the batsmen dismissed";
        if (in.Wickets() > 10) return "more than ten wickets";
        // Each over that Overs() counts needs exactly one record, which the next check uses to
        // find its bowler.
        if (in.mv_overs.size() != static_cast<size_t>(in.Overs())) {
            std::snprintf(why, sizeof why, "innings %d: %zu over records for %d overs", i, in.mv_overs.size(),
                          in.Overs());
            return why;
        }
        for (size_t o = 1; o < in.mv_overs.size(); ++o) {
            if (in.mv_overs[o].mi_bowler == in.mv_overs[o - 1].mi_bowler)
                return "a bowler bowled two overs running";
        }
        // For limited overs mi_length is the overs allowed, so 50 overs caps an innings at 300
        // legal balls.
        if (!m.IsFirstClass() && in.mi_legalBalls > m.mi_length * 6)
            return "a limited-overs innings ran long";
        int atCrease = 0;
        // Each batsman still marked HOWOUT_BATTING adds one, and at most two may be in at once.
        for (const BatsmanFigures& f : in.m_batsmen) atCrease += f.mi_howOut == HOWOUT_BATTING;
        if (atCrease > 2) return "more than two batsmen in";
    }
    // Every innings passed; the match itself must also have reached its end with some result.
    if (m.mi_playState != PLAY_MATCH_OVER || m.mi_resultKind == RESULT_NONE) return "no result";
    return "";
}

class MatchInvariantsTest : public MatchWorldFixture {
public:
    using MatchWorldFixture::PlayMatch;
};

// Each seed gives a distinct generator start, offset by competition: seed 3 in the one-day
// competition starts from 3 * 7919 + 2 = 23759. ASSERT_EQ returns from this function at the first
// faulty match and reports its seed.
void CheckSeededMatches(MatchInvariantsTest& fixture, int competition, int matches) {
    for (int seed = 1; seed <= matches; ++seed) {
        SeedRand(static_cast<uint64_t>(seed) * 7919u + competition);
        auto m = fixture.PlayMatch(competition);
        std::string fault = CheckMatch(*m);
        ASSERT_EQ(fault, "") << "competition " << competition << " seed " << seed;
    }
}

// Many one-day matches, fewer long ones: a four-day match is thousands of balls.
TEST_F(MatchInvariantsTest, BooksBalanceOverManySeededOneDayMatches) {
    CheckSeededMatches(*this, COMPETITION_ONE_DAY, 1500);
}

TEST_F(MatchInvariantsTest, BooksBalanceOverManySeededFourDayMatches) {
    CheckSeededMatches(*this, COMPETITION_FOUR_DAY, 120);
}

// Counts the deliveries PlayCheckedBall has seen across matches; the test resets it before it
// begins.
int g_checkedBalls = 0;

// Plays the ball as the engine would, then checks what the delivery left.
void PlayCheckedBall(Match& match) {
    match.PlayBall();
    const BallState& b = match.Ball();
    ++g_checkedBalls;
    ASSERT_GE(b.mf_quality, 2.0f);
    ASSERT_LE(b.mf_quality, 100.0f);
    ASSERT_GE(b.mi_spread, 2);
    ASSERT_LE(b.mi_spread, 100);
    // A delivery may be a no-ball or a wide but not both, and no over may hold more than four
    // extras.
    ASSERT_FALSE(match.mb_noBall && match.mb_wide);
    ASSERT_LE(match.mi_extrasThisOver, 4);
    for (float r : b.mf_risk) ASSERT_GE(r, 0.0f);
}

TEST_F(MatchInvariantsTest, DeliveryFiguresStayInRange) {
    g_checkedBalls = 0;
    // Matches until enough balls were checked: a collapse makes a short one.
    for (uint64_t seed = 5; seed < 10 && g_checkedBalls <= 300; ++seed) {
        SeedRand(seed);
        auto m = SetUpMatch(COMPETITION_ONE_DAY);
        // Each delivery of the match now goes through PlayCheckedBall, which plays it and then
        // checks it.
        m->m_ballHook = PlayCheckedBall;
        PlayThrough(*m);
        EXPECT_EQ(CheckMatch(*m), "") << seed;
    }
    EXPECT_GT(g_checkedBalls, 300);
}

}  // namespace
}  // namespace ravel
