// The end of a ball: extras, runs, dismissals, the eye and the milestones.
#include <gtest/gtest.h>

#include "MatchInvariantsWorld.h"

namespace ravel {
namespace {

class OutcomeTest : public MatchWorldFixture {
protected:
    void SetUp() override {
        MatchWorldFixture::SetUp();
        // A fixed seed makes every draw the same on each run, so the strikers, bowlers and counts
        // the tests read do not vary between runs.
        SeedRand(21);
        m = SetUpMatch(COMPETITION_FOUR_DAY);
        m->Step();
        m->StageDelivery();
    }
    // Ends a ball with the given outcome, runs and extra flags.
    void End(int outcome, int runs, bool noBall = false, bool wide = false) {
        // StageDelivery runs first, so the outcome, runs and flags written after it are the ones
        // EndOfBall books, not what the staged delivery carried.
        m->StageDelivery();
        m->mi_ballOutcome = outcome;
        m->Ball().mi_runs = runs;
        m->mb_noBall = noBall;
        m->mb_wide = wide;
        m->EndOfBall();
    }
    // Returns the innings that is current when called, so after a test switches innings In()
    // follows the new one.
    Innings& In() { return m->CurrentInnings(); }
    std::unique_ptr<Match> m;
};

TEST_F(OutcomeTest, ExtrasFlaggedByTheDeliveryAreBookedWhateverTheOutcome) {
    // Worked: one no-ball extra plus four off the bat puts 5 on the total and on the bowler; the
    // wide then makes 6 and the bare no-ball outcome 7.
    End(OUTCOME_RUNS, 4, true);  // four off the bat from a no ball
    EXPECT_EQ(In().mi_noBalls, 1);
    EXPECT_EQ(InningsTotal(In()), 5);
    EXPECT_EQ(In().m_bowlers[m->mi_bowler].mi_runs, 5);
    EXPECT_EQ(In().m_bowlers[m->mi_bowler].mi_noBalls, 1);
    End(OUTCOME_RUNS, 0, false, true);
    EXPECT_EQ(In().mi_wides, 1);
    EXPECT_EQ(InningsTotal(In()), 6);
    // The no-ball flag is false here, yet the no-ball count still rises, so OUTCOME_NO_BALL alone
    // books the extra.
    End(OUTCOME_NO_BALL, 0);
    EXPECT_EQ(In().mi_noBalls, 2);
    EXPECT_EQ(InningsTotal(In()), 7);
    // No wicket has fallen, so the first partnership holds all seven runs.
    EXPECT_EQ(In().m_partnerships[0].Runs(), 7);
}

TEST_F(OutcomeTest, ANoBallIsABallFacedAWideIsNot) {
    int striker = m->mi_striker;
    int sessionBalls = m->CurrentSession().mi_balls;
    // Worked: the no ball counts as a ball faced and a dot (mi_scored[0]), and the total is 1; the
    // next no ball with two off the bat takes it to 1 + 2 + 1 = 4.
    End(OUTCOME_RUNS, 0, true);  // nothing off the bat
    EXPECT_EQ(In().m_batsmen[striker].Balls(), 1);
    EXPECT_EQ(In().m_batsmen[striker].mi_scored[0], 1);
    EXPECT_EQ(In().m_partnerships[0].Balls(), 1);
    EXPECT_EQ(InningsTotal(In()), 1);
    End(OUTCOME_RUNS, 2, true);  // two off the bat
    EXPECT_EQ(In().m_batsmen[striker].Balls(), 2);
    EXPECT_EQ(InningsTotal(In()), 4);
    End(OUTCOME_WIDE, 0, false, true);
    EXPECT_EQ(In().m_batsmen[striker].Balls(), 2);
    // The session counts legal balls only.
    EXPECT_EQ(m->CurrentSession().mi_balls, sessionBalls);

    // The fielding leaves a no ball with nothing off the bat as outcome 0.
    m->StageDelivery();
    m->mb_noBall = 1;
    m->mb_wide = 0;
    m->mi_ballOutcome = OUTCOME_RUNS;
    m->Ball().mi_runs = 0;
    // The ball is marked as not hit, so Field has nothing to play; the expectation is that it
    // leaves the outcome as OUTCOME_RUNS.
    m->Ball().mi_contact = CONTACT_NONE;
    m->Field();
    EXPECT_EQ(m->mi_ballOutcome, OUTCOME_RUNS);
}

// A bearing in degrees and the area index DirectionIndex must map it to.
struct DirectionCase {
    int bearing;
    int index;
};
// 0 is straight down the ground, 180 behind the stumps; below 180 the left of the picture.
constexpr DirectionCase DIRECTION_CASES[] = {{0, 4},   {30, 4},  {59, 4},  {60, 2},  {90, 2},
                                             {120, 2}, {121, 0}, {179, 0}, {180, 1}, {200, 1},
                                             {270, 3}, {330, 5}, {359, 5}, {-90, 3}, {450, 2}};

TEST(DirectionTest, StrokesFallIntoSixAreasInFieldOrder) {
    // The cases pin each boundary: 59 and 60 split areas 4 and 2, 120 and 121 split 2 and 0, and
    // 180 opens area 1; -90 and 450 land where 270 and 90 do.
    for (const DirectionCase& c : DIRECTION_CASES) EXPECT_EQ(DirectionIndex(c.bearing), c.index) << c.bearing;
}

TEST_F(OutcomeTest, ATwoIsBookedInTheAreaOfItsBearing) {
    // An even number of runs leaves the same man on strike, so every case books to one batsman's
    // array.
    const int striker = m->mi_striker;  // a two keeps the strike
    for (const DirectionCase& c : DIRECTION_CASES) {
        const std::array<int32_t, 6> before = In().m_batsmen[striker].mi_directionRuns;
        m->StageDelivery();
        // A right-hander, so each bearing falls in the area the table gives; test 104 shows a
        // left-hander's stroke lands elsewhere.
        m->Ball().mb_leftHander = 0;
        m->Ball().mi_bearing = c.bearing;
        m->mi_ballOutcome = OUTCOME_RUNS;
        m->Ball().mi_runs = 2;
        m->mb_noBall = m->mb_wide = 0;
        m->EndOfBall();
        const std::array<int32_t, 6>& after = In().m_batsmen[striker].mi_directionRuns;
        // Only the area the bearing names may grow, and by exactly the two runs; all five other
        // areas stay as they were.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(after[k] - before[k], k == c.index ? 2 : 0) << c.bearing << " " << k;
    }
}

TEST_F(OutcomeTest, ScoringStrokesAddToTheirDirection) {
    int striker = m->mi_striker;
    m->StageDelivery();
    m->Ball().mb_leftHander = 0;
    m->Ball().mi_bearing = 90;  // square, left of the picture
    m->mi_ballOutcome = OUTCOME_RUNS;
    m->Ball().mi_runs = 4;
    m->mb_noBall = m->mb_wide = 0;
    m->EndOfBall();
    // No new delivery is staged, so the ball keeps bearing 90 and four runs and only the hand
    // changes; a four keeps the strike, so the same striker is booked.
    m->Ball().mb_leftHander = 1;  // the same stroke of a left-hander goes the other way
    m->EndOfBall();
    m->Ball().mi_bearing = 0;
    m->Ball().mi_runs = 0;  // a dot adds nothing
    m->EndOfBall();
    const BatsmanFigures& f = In().m_batsmen[striker];
    // Worked: the right-hander's four at 90 goes to area 2, the left-hander's to area 3, and the
    // dot at bearing 0 leaves area 4 at zero.
    EXPECT_EQ(f.mi_directionRuns, (std::array<int32_t, 6>{0, 0, 4, 4, 0, 0}));
}

TEST_F(OutcomeTest, RunsOfTheBallBookAndTurnTheStrike) {
    struct Case {
        int runs;
        int booked;
        bool swaps;
    };
    // Odd runs swap the strike; five off the bat books nothing and swaps nothing.
    const Case cases[] = {{0, 0, false}, {1, 1, true},  {2, 2, false}, {3, 3, true},
                          {4, 4, false}, {5, 0, false}, {6, 6, false}};
    for (const Case& c : cases) {
        int total = InningsTotal(In());
        int striker = m->mi_striker;
        int seconds = In().m_batsmen[striker].mi_seconds;
        End(OUTCOME_RUNS, c.runs);
        EXPECT_EQ(InningsTotal(In()) - total, c.booked) << c.runs;
        EXPECT_EQ(m->mi_striker != striker, c.swaps) << c.runs;
        // Five runs off the bat book nothing at all, not even the time.
        EXPECT_EQ(In().m_batsmen[striker].mi_seconds - seconds, c.runs == 5 ? 0 : m->mi_ballSeconds)
            << c.runs;
    }
    // A bye goes to the extras, not the bowler, and the batsmen cross.
    int striker = m->mi_striker;
    int bowlerRuns = In().m_bowlers[m->mi_bowler].mi_runs;
    // The outcome alone books one bye with runs left at 0; it goes to the extras, not the bowler,
    // and the batsmen cross as for a single.
    End(OUTCOME_BYES, 0);
    EXPECT_EQ(In().mi_byes + In().mi_legByes, 1);
    EXPECT_EQ(In().m_bowlers[m->mi_bowler].mi_runs, bowlerRuns);
    EXPECT_NE(m->mi_striker, striker);
}

// Between two balls the bowler, the pair, the wickets, the session or the
// innings may change; the second ball books to the records that stand as it
// ends, whatever the first one found.
TEST_F(OutcomeTest, ABallBooksToTheRecordsThatStandAsItEnds) {
    struct Case {
        const char* what;
        void (*change)(Match&);
        int32_t (*record)(Match&);  // what the ball of two runs must add to
        bool timeOnly;              // the record takes the ball's time, not its runs
    };
    // Each change persists into the later cases, so by the last case the match holds a new bowler,
    // session, striker, partner, an extra wicket and the second innings.
    const Case cases[] = {
        {"bowler", [](Match& x) { x.mi_bowler = (x.mi_bowler + 3) % SQUAD_SIZE; },
         [](Match& x) { return x.CurrentInnings().m_bowlers[x.mi_bowler].mi_runs; }, false},
        {"session", [](Match& x) { ++x.mi_sessionNumber; },
         [](Match& x) { return x.CurrentSession().mi_runs; }, false},
        {"striker", [](Match& x) { x.mi_striker = x.mi_batsman1 = 6; },
         [](Match& x) { return BatsmanRuns(x.CurrentInnings().m_batsmen[6]); }, false},
        {"partner", [](Match& x) { x.mi_batsman2 = 7; },
         [](Match& x) { return x.CurrentInnings().m_batsmen[7].mi_seconds; }, true},
        {"wicket", [](Match& x) { ++x.CurrentInnings().mi_wickets; },
         [](Match& x) { return x.CurrentInnings().m_partnerships[x.CurrentInnings().Wickets()].Runs(); },
         false},
        {"innings", [](Match& x) { x.mi_currentInnings = 1; },
         [](Match& x) { return InningsTotal(x.m_innings[1]); }, false},
    };
    for (const Case& c : cases) {
        // A dot first ends a ball normally; the change then falls between that ball and the
        // two-run ball that follows.
        End(OUTCOME_RUNS, 0);
        c.change(*m);
        // Read after the change, so the difference measures only the two-run ball.
        const int32_t before = c.record(*m);
        m->mi_ballOutcome = OUTCOME_RUNS;
        m->Ball().mi_runs = 2;
        m->mb_noBall = m->mb_wide = 0;
        m->EndOfBall();
        // The new partner is not on strike, so he gains only the ball's seconds; every other
        // record gains the two runs.
        EXPECT_EQ(c.record(*m) - before, c.timeOnly ? m->mi_ballSeconds : 2) << c.what;
    }
}

TEST_F(OutcomeTest, DismissalsCreditTheBowlerAndBringInTheNextMan) {
    struct Case {
        int outcome;
        int howOut;
        bool bowlerCredited;
    };
    const Case cases[] = {{OUTCOME_BOWLED, HOWOUT_BOWLED, true},
                          {OUTCOME_LBW, HOWOUT_LBW, true},
                          {OUTCOME_CAUGHT, HOWOUT_CAUGHT, true},
                          {OUTCOME_STUMPED, HOWOUT_STUMPED, true},
                          {OUTCOME_RUN_OUT_STRIKER, HOWOUT_RUN_OUT, false},
                          {OUTCOME_RUN_OUT_NON_STRIKER, HOWOUT_RUN_OUT, false}};
    int wickets = 0;
    for (const Case& c : cases) {
        int striker = m->mi_striker;
        // The non-striker is whichever of the pair is not on strike.
        int nonStriker = striker == m->mi_batsman1 ? m->mi_batsman2 : m->mi_batsman1;
        int out = c.outcome == OUTCOME_RUN_OUT_NON_STRIKER ? nonStriker : striker;
        int credited = In().m_bowlers[m->mi_bowler].mi_wickets;
        End(c.outcome, 0);
        ++wickets;
        EXPECT_EQ(In().Wickets(), wickets);
        EXPECT_EQ(In().m_batsmen[out].mi_howOut, c.howOut);
        // A run out credits no wicket to the bowler; every other dismissal in the table credits
        // one.
        EXPECT_EQ(In().m_bowlers[m->mi_bowler].mi_wickets - credited, c.bowlerCredited ? 1 : 0);
        // The new man takes the place of the one out, on strike if the striker went.
        EXPECT_EQ(In().m_batsmen[wickets + 1].mi_howOut, HOWOUT_BATTING);
        // Worked: after the first wicket (wickets = 1) the man at slot 2 comes in, and he takes
        // strike only if the striker was the one out.
        EXPECT_EQ(m->mi_striker, out == striker ? wickets + 1 : striker);
        // The partnership just ended moves to state 2 and the one after it to state 1.
        EXPECT_EQ(In().m_partnerships[wickets - 1].mi_state, 2);
        EXPECT_EQ(In().m_partnerships[wickets].mi_state, 1);
    }
}

TEST_F(OutcomeTest, NobodyComesInAfterTheTenthWicket) {
    // Twelve balls bowled but only ten wickets count; the last two find no one left to come in.
    for (int w = 0; w < 12; ++w) End(OUTCOME_BOWLED, 0);
    EXPECT_EQ(In().Wickets(), 10);
    int batting = 0;
    for (const BatsmanFigures& f : In().m_batsmen) batting += f.mi_howOut == HOWOUT_BATTING;
    EXPECT_EQ(batting, 1);  // the not-out batsman
    // The bowler never changes, so he holds all ten wickets.
    EXPECT_EQ(In().m_bowlers[m->mi_bowler].mi_wickets, 10);
}

TEST_F(OutcomeTest, OffANoBallOnlyARunOutCounts) {
    for (int outcome :
         {OUTCOME_BOWLED, OUTCOME_LBW, OUTCOME_CAUGHT, OUTCOME_STUMPED, OUTCOME_RUN_OUT_STRIKER}) {
        m->StageDelivery();
        m->mb_noBall = 1;
        m->mb_wide = 0;
        m->mi_ballOutcome = outcome;
        m->Ball().mi_contact = CONTACT_NONE;
        m->Field();
        bool runOut = outcome == OUTCOME_RUN_OUT_STRIKER;
        // With a no ball and no contact, Field leaves only the striker's run out as a dismissal.
        EXPECT_EQ(IsDismissal(m->mi_ballOutcome), runOut) << outcome;
    }
}

TEST_F(OutcomeTest, EyeRisesAndNeverPassesTen) {
    MatchPlayer& striker = m->BattingSide().m_players[In().mi_battingOrder[m->mi_striker]];
    striker.mf_eye.fill(4.95f);
    End(OUTCOME_RUNS, 0);
    // Worked: the eye against the bowler rises by 0.13, from 4.95 to 5.08, while against every
    // other slot it rises by 0.10 to 5.05.
    EXPECT_NEAR(striker.mf_eye[m->mi_bowler], 4.95f + 0.13f, 1e-5f);
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        if (slot == m->mi_bowler) continue;
        EXPECT_NEAR(striker.mf_eye[slot], 5.05f, 1e-5f) << "against slot " << slot;
    }
    End(OUTCOME_RUNS, 0);
    // The second ball adds a smaller step, 0.11, against the same bowler.
    EXPECT_NEAR(striker.mf_eye[m->mi_bowler], 4.95f + 0.13f + 0.11f, 1e-5f);
    for (int i = 0; i < 100; ++i) End(OUTCOME_RUNS, 0);
    for (float e : striker.mf_eye) EXPECT_LE(e, 10.0f);
    // After a hundred more balls the eye against the bowler sits exactly at 10, and nothing
    // exceeds it.
    EXPECT_FLOAT_EQ(striker.mf_eye[m->mi_bowler], 10.0f);
}

TEST_F(OutcomeTest, TheEyeRisesForTheBatsmanWhoFacedTheBallNotHisPartner) {
    const int faced = m->mi_striker;
    const int partnerPos = faced == m->mi_batsman1 ? m->mi_batsman2 : m->mi_batsman1;
    MatchPlayer& striker = m->BattingSide().m_players[In().mi_battingOrder[faced]];
    MatchPlayer& partner = m->BattingSide().m_players[In().mi_battingOrder[partnerPos]];
    striker.mf_eye.fill(3.0f);
    partner.mf_eye.fill(3.0f);
    // The single swaps the ends inside End, yet the rise goes to the man who faced, 3.0 to 3.13,
    // not to the new striker.
    End(OUTCOME_RUNS, 1);  // a single: they change ends before the eye rises
    ASSERT_EQ(m->mi_striker, partnerPos);
    EXPECT_NEAR(striker.mf_eye[m->mi_bowler], 3.13f, 1e-5f);
    for (float e : partner.mf_eye) EXPECT_EQ(e, 3.0f);
}

TEST_F(OutcomeTest, PartnershipMilestonesComeInOrderAndOnce) {
    // Collects the step values of the partnership events logged so far, in the order they were
    // logged.
    auto reported = [this] {
        std::vector<int> steps;
        for (const BallEvent& e : m->mv_events) {
            if (e.mi_kind == MATCH_EVENT_PARTNERSHIP) steps.push_back(e.mi_values[1]);
        }
        return steps;
    };
    for (int i = 0; i < 8; ++i) End(OUTCOME_RUNS, 6);  // 48
    EXPECT_TRUE(reported().empty());
    End(OUTCOME_RUNS, 4);  // 52
    // Worked: eight sixes make 48, with no event; the four makes 52 and reports 50; the two makes
    // 54 and repeats nothing.
    EXPECT_EQ(reported(), std::vector<int>({50}));
    End(OUTCOME_RUNS, 2);
    EXPECT_EQ(reported(), std::vector<int>({50}));
    // A jump past two steps at once reports both, in order.
    In().m_partnerships[0].AddRuns(-1, 100);
    End(OUTCOME_RUNS, 0);
    // The dot that follows reports both steps crossed, 100 and then 150, after the earlier 50.
    EXPECT_EQ(reported(), std::vector<int>({50, 100, 150}));
}

TEST_F(OutcomeTest, BatsmanMilestonesEachFiftyOnce) {
    int count = 0;
    // Sixes keep the strike, so all 240 runs go to one batsman: events at 50, 100, 150 and 200,
    // four in all.
    for (int i = 0; i < 40; ++i) End(OUTCOME_RUNS, 6);  // 240 to the one striker
    for (const BallEvent& e : m->mv_events) {
        if (e.mi_kind != MATCH_EVENT_BATSMAN_MILESTONE) continue;
        ++count;
        EXPECT_EQ(e.mi_values[1], 50 * count);
        EXPECT_EQ(e.mi_values[4], 0);  // fours
    }
    EXPECT_EQ(count, 4);
}

TEST_F(OutcomeTest, AMilestoneReachedWithASingleIsTheScorersAfterTheEndsChange) {
    const int first = In().m_batsmen[m->mi_striker].mi_player;
    for (int i = 0; i < 8; ++i) End(OUTCOME_RUNS, 6);  // 48
    End(OUTCOME_RUNS, 1);                              // 49, the other man on strike
    End(OUTCOME_RUNS, 1);                              // back to the first
    // Worked: 48 from sixes, 49 with the first single, the partner's single brings him back on
    // strike, and the third single reaches 50 as the ends change; the one event still names the
    // first man.
    End(OUTCOME_RUNS, 1);                              // 50 as the ends change
    std::vector<int> players;
    for (const BallEvent& e : m->mv_events) {
        if (e.mi_kind == MATCH_EVENT_BATSMAN_MILESTONE) players.push_back(e.mi_values[0]);
    }
    EXPECT_EQ(players, std::vector<int>({first}));
}

TEST_F(OutcomeTest, NightwatchmanGoesInLateInTheDay) {
    // Three overs left in the day; the first wicket should bring in the man listed at slot 8.
    m->mi_oversLeftToday = 3;
    int watchman = In().m_batsmen[8].mi_player;
    End(OUTCOME_BOWLED, 0);
    // The watchman moves up into slot 2 and is batting.
    EXPECT_EQ(In().m_batsmen[2].mi_player, watchman);
    EXPECT_EQ(In().m_batsmen[2].mi_howOut, HOWOUT_BATTING);
    int next = In().m_batsmen[3].mi_player;
    End(OUTCOME_BOWLED, 0);  // once a match only
    // The second late wicket does not repeat the move, so slot 3 keeps its listed player.
    EXPECT_EQ(In().m_batsmen[3].mi_player, next);
}

}  // namespace
}  // namespace ravel
