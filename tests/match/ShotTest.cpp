// The shot: the leave, the stroke choice, stroke skill and risk figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

#include "MatchInvariantsWorld.h"
#include "match/Shot.h"

namespace ravel {
namespace {

class ShotTest : public MatchWorldFixture {
protected:
    void Prepare(int competition) {
        SeedRand(3);
        m = SetUpMatch(competition);
        m->Step();
        m->StageDelivery();
        m->CheckExtras();
    }
    // How often each stroke comes from ChooseStroke in n tries.
    std::map<int, int> Strokes(int intent, bool movementFlag, int n) {
        std::map<int, int> counts;
        for (int i = 0; i < n; ++i) {
            m->Ball().mi_intent = intent;
            m->Ball().mb_movementFlag = movementFlag;
            ++counts[m->ChooseStroke()];
        }
        return counts;
    }
    std::unique_ptr<Match> m;
};

TEST_F(ShotTest, AWideIsAlwaysLeftAndCannotGetHimOut) {
    Prepare(COMPETITION_ONE_DAY);
    for (int i = 0; i < 300; ++i) {
        m->mb_wide = 1;
        m->mb_noBall = 0;
        m->PlayShot();
        ASSERT_EQ(m->Ball().mi_stroke, STROKE_LEAVE);
        ASSERT_EQ(m->Ball().mf_risk[0], 0.0f);
        ASSERT_EQ(m->Ball().mf_risk[1], 0.0f);
        ASSERT_EQ(m->mi_ballOutcome, OUTCOME_WIDE);
    }
}

// A one-day batsman long in takes risks that cost his wicket: past fifty
// balls his chance of being beaten rises by a twenty-fifth a ball; over days
// a long innings changes nothing until he tires.
TEST_F(ShotTest, AOneDayBatsmanLongInTakesMoreRisk) {
    struct Case {
        int competition;
        float factor;  // on the risk at 120 balls faced against 30
    };
    for (const Case& c : {Case{COMPETITION_ONE_DAY, 3.8f}, Case{COMPETITION_FOUR_DAY, 1.0f}}) {
        Prepare(c.competition);
        Innings& in = m->CurrentInnings();
        BatsmanFigures& striker = in.m_batsmen[SquadSlot(m->mi_striker)];
        float risk[2] = {};
        int i = 0;
        for (const int faced : {30, 120}) {
            SeedRand(7);
            m->StageDelivery();
            m->CheckExtras();
            m->mb_wide = 0;
            striker.mi_scored[0] = faced;
            m->PlayShot();
            risk[i++] = m->Ball().mf_risk[0];
        }
        ASSERT_GT(risk[0], 0.0f) << c.competition;
        EXPECT_NEAR(risk[1] / risk[0], c.factor, 1e-4f) << c.competition;
    }
}

// A one-day slog is hit further and lofted more often than one over days, so
// that it brings more sixes; its mishits go up, to be caught; and the batsmen
// run their twos hard. Each kind of ball is fielded a few thousand times.
TEST_F(ShotTest, AOneDaySlogHitsHarderSkiesItsMishitsAndRunsItsTwos) {
    struct Tally {
        int sixes = 0, twos = 0, mishitsCaught = 0;
    };
    auto tally = [this](int competition) {
        Prepare(competition);
        auto field = [this](int contact, int intent) {
            return FieldForced(*m, contact, STROKE_PULL, intent);
        };
        Tally t;
        SeedRand(11);
        for (int i = 0; i < 4000; ++i) {
            const int outcome = field(CONTACT_CLEAN, INTENT_SLOG);
            t.sixes += outcome == OUTCOME_RUNS && m->Ball().mi_runs == 6 ? 1 : 0;
            t.twos += outcome == OUTCOME_RUNS && m->Ball().mi_runs == 2 ? 1 : 0;
            t.mishitsCaught += field(CONTACT_MISHIT, INTENT_SLOG) == OUTCOME_CAUGHT ? 1 : 0;
        }
        return t;
    };
    const Tally overDays = tally(COMPETITION_FOUR_DAY);
    const Tally oneDay = tally(COMPETITION_ONE_DAY);
    EXPECT_GT(oneDay.sixes, overDays.sixes * 3 / 2);
    EXPECT_GT(oneDay.twos, overDays.twos * 3 / 2);
    EXPECT_GT(oneDay.mishitsCaught, overDays.mishitsCaught * 5 / 4);
}

TEST_F(ShotTest, TheBallKeepsTheIntentDistributionItsDrawChoseFrom) {
    Prepare(COMPETITION_ONE_DAY);
    for (int i = 0; i < 300; ++i) {
        m->mb_wide = 0;
        m->mb_noBall = 0;
        m->PlayShot();
        const BallState& b = m->Ball();
        float sum = 0.0f;
        for (int k = 0; k < INTENTS; ++k) {
            sum += b.mp_intentWeight[k];
            ASSERT_EQ(b.mp_intentSum[k], sum) << k;
        }
        const int total = std::max(1, static_cast<int>(b.mp_intentSum[INTENTS - 1]));
        ASSERT_GE(b.mi_intentDraw, 0);
        ASSERT_LT(b.mi_intentDraw, total);
        int expected = INTENTS - 1;
        for (int k = INTENTS - 1; k >= 0; --k)
            if (static_cast<float>(b.mi_intentDraw) < b.mp_intentSum[k]) expected = k;
        ASSERT_EQ(b.mi_intent, INTENT_BLOCK + expected) << "draw " << b.mi_intentDraw;
    }
}

TEST_F(ShotTest, AttackingIntentsNeverLeave) {
    struct Case {
        int competition;
        int intent;
        bool mayLeave;
    };
    const Case cases[] = {
        {COMPETITION_ONE_DAY, INTENT_ATTACK, false}, {COMPETITION_FOUR_DAY, INTENT_ATTACK, false},
        {COMPETITION_ONE_DAY, INTENT_SLOG, false},   {COMPETITION_FOUR_DAY, INTENT_SLOG, true},
        {COMPETITION_FOUR_DAY, INTENT_BLOCK, true},
    };
    for (const Case& c : cases) {
        Prepare(c.competition);
        m->mb_wide = 0;
        auto counts = Strokes(c.intent, true, 2000);
        EXPECT_EQ(counts[STROKE_LEAVE] > 0, c.mayLeave) << c.competition << " " << c.intent;
    }
}

TEST_F(ShotTest, TheSeventhSkillRaisesThePlayChanceWithinItsBounds) {
    Prepare(COMPETITION_FOUR_DAY);
    m->mb_wide = 0;
    struct Case {
        int skill7;
        int intent;
        double leaveShare;  // 1 - play chance
    };
    // Blocking over days plays 30 in 100; a skill of 100 adds 12 and 6. Over
    // days intent 19004 starts at 0 and is raised to the floor of 4.
    const Case cases[] = {{50, INTENT_BLOCK, 0.70},
                          {100, INTENT_BLOCK, 0.52},
                          {50, INTENT_SLOG, 0.96},
                          {100, INTENT_NORMAL, 0.18}};
    for (const Case& c : cases) {
        Player* striker = PlayerById(m->StrikerPlayer());
        ASSERT_NE(striker, nullptr);
        striker->m_batSkill[6] = c.skill7;
        auto counts = Strokes(c.intent, true, 20000);
        EXPECT_NEAR(counts[STROKE_LEAVE] / 20000.0, c.leaveShare, 0.015) << c.skill7 << " " << c.intent;
    }
}

// The leave from what is left of the delivery's draw, drawn for every ball:
// a ball that did not move is never left, whatever the draw; one that moved
// is left as often as the play chance leaves it (blocking over days plays
// at 30 in 100).
TEST_F(ShotTest, TheDeliverysDrawLeavesOnlyABallThatMoved) {
    Prepare(COMPETITION_FOUR_DAY);
    m->mb_wide = 0;
    Player* striker = PlayerById(m->StrikerPlayer());
    ASSERT_NE(striker, nullptr);
    striker->m_batSkill[6] = 50;
    const shot::IntentPlay& play = shot::IntentPlayOf(INTENT_BLOCK, false);
    constexpr int BALLS = 20000;
    for (const bool moved : {false, true}) {
        int left = 0;
        for (int i = 0; i < BALLS; ++i) {
            m->Ball().mi_intent = INTENT_BLOCK;
            m->Ball().mb_movementFlag = moved ? 1 : 0;
            SharedDraw shared(NextRandom());
            SharedDraw delivery(NextRandom());
            const auto& strokes = shot::StrikerStrokesOf(m->Ball(), striker);
            left += shot::ChooseStrokeFor(*m, shared, &delivery, strokes, play, false) == STROKE_LEAVE;
        }
        if (moved) {
            EXPECT_NEAR(left / static_cast<double>(BALLS), 0.70, 0.015);
        } else {
            EXPECT_EQ(left, 0);
        }
    }
}

TEST_F(ShotTest, NoSweepAgainstPaceAndNoHookAgainstWristSpin) {
    Prepare(COMPETITION_ONE_DAY);
    for (int type : {BOWL_FAST, BOWL_MEDIUM, BOWL_WRIST_SPIN}) {
        m->Ball().mi_bowlType = type;
        for (int i = 0; i < 3000; ++i) {
            int stroke = m->PickStroke(LENGTH_GOOD, MOVE_OFF_BREAK, INTENT_NORMAL, 2);
            if (!IsSpin(type)) {
                ASSERT_NE(stroke, STROKE_SWEEP);
            }
            if (IsWristSpin(type)) {
                ASSERT_NE(stroke, STROKE_HOOK);
            }
        }
    }
}

TEST_F(ShotTest, ALegGlanceIntoAFieldSetForItIsChangedByTheFieldOfTheBall) {
    Prepare(COMPETITION_FOUR_DAY);
    // Table positions numbered as their index; the first field guards no
    // glance, the second has a fielder at 13, where the glance goes.
    g_world.mv_fieldPositions.assign(30, FieldPosition{});
    for (int p = 0; p < 30; ++p) g_world.mv_fieldPositions[p].m_number = p;
    FieldSetup open;
    const int32_t places[FIELDERS] = {1, 2, 5, 6, 7, 8, 9, 10, 11};
    std::copy(std::begin(places), std::end(places), open.m_positions);
    FieldSetup guarded = open;
    guarded.m_positions[0] = 13;
    g_world.mv_fieldSetups = {open, guarded};
    // With no skill for the stroke he keeps it into a guarded field one time in six.
    Player& striker = g_world.mv_players[m->StrikerPlayer()];
    std::fill(std::begin(striker.m_batSkill), std::end(striker.m_batSkill), 0);
    m->Ball().mi_bowlType = 1;
    auto glances = [this] {
        int n = 0;
        for (int i = 0; i < 6000; ++i)
            n += m->PickStroke(LENGTH_YORKER, MOVE_IN_SWING, INTENT_ATTACK, 1) == STROKE_LEG_GLANCE;
        return n;
    };
    m->Ball().mi_fieldSetup = 0;
    const int free = glances();
    ASSERT_GT(free, 600);
    struct Phase {
        int setup;
        bool editOpenField;  // the first field changed in place as the field editor does
        bool guardedNow;
    };
    const Phase phases[] = {{1, false, true}, {0, false, false}, {0, true, true}, {1, false, true}};
    for (const Phase& phase : phases) {
        if (phase.editOpenField) {
            g_world.mv_fieldSetups[0].m_positions[0] = 13;
            m->Forget(BallChange::FIELD);
        }
        m->Ball().mi_fieldSetup = phase.setup;
        const int n = glances();
        if (phase.guardedNow)
            EXPECT_LT(n, free / 3) << phase.setup << phase.editOpenField;
        else
            EXPECT_GT(n, free * 2 / 3) << phase.setup << phase.editOpenField;
    }
}

TEST_F(ShotTest, TheShotPlaysTheSameWithTheStrikerStagedOrLookedUp) {
    Prepare(COMPETITION_ONE_DAY);
    std::set<int> strikers, bowlers;
    for (int ball = 0; ball < 400 && m->mi_playState == PLAY_IN_PLAY; ++ball) {
        if (ball % 6 == 5) m->mi_bowler = m->mi_bowler == m->mi_bowler1 ? m->mi_bowler2 : m->mi_bowler1;
        m->ChooseTactics();
        m->StageDelivery();
        m->CheckExtras();
        const uint64_t seed = g_randState;
        m->PlayShot();  // with the striker StageDelivery found
        const BallState staged = m->Ball();
        const int stagedOutcome = m->mi_ballOutcome;
        g_randState = seed;
        m->PlayShot();  // finding him itself
        const BallState& b = m->Ball();
        ASSERT_EQ(b.mi_intentValue, staged.mi_intentValue) << ball;
        ASSERT_EQ(b.mi_intent, staged.mi_intent) << ball;
        ASSERT_EQ(b.mi_stroke, staged.mi_stroke) << ball;
        ASSERT_EQ(b.mf_strokeSkill, staged.mf_strokeSkill) << ball;
        ASSERT_EQ(b.mf_energy, staged.mf_energy) << ball;
        ASSERT_EQ(b.mf_risk, staged.mf_risk) << ball;
        ASSERT_EQ(b.mi_contact, staged.mi_contact) << ball;
        ASSERT_EQ(m->mi_ballOutcome, stagedOutcome) << ball;
        strikers.insert(b.mi_strikerPlayer);
        bowlers.insert(m->mi_bowler);
        m->Field();
        m->EndOfBall();
    }
    EXPECT_GE(strikers.size(), 3u);
    EXPECT_EQ(bowlers.size(), 2u);
}

TEST_F(ShotTest, TheStrokeSkillFollowsTheStrikerAndHisSkillsBallByBall) {
    // Core skills that differ by skill and by player, so that each stroke
    // has a skill of its own; a striker who learns between balls is read again.
    for (Player& p : g_world.mv_players) {
        for (int k = 0; k < 4; ++k) p.m_batSkill[k] = 20 + 15 * k + 3 * (p.m_id % 7);
    }
    Prepare(COMPETITION_ONE_DAY);
    std::set<int> strikers, strokes;
    for (int ball = 0; ball < 400 && m->mi_playState == PLAY_IN_PLAY; ++ball) {
        if (ball % 50 == 25) {
            Player& striker = g_world.mv_players[m->StrikerPlayer()];
            std::rotate(striker.m_batSkill, striker.m_batSkill + 1, striker.m_batSkill + 4);
        }
        m->ChooseTactics();
        m->StageDelivery();
        m->CheckExtras();
        m->PlayShot();
        const BallState& b = m->Ball();
        const Player& striker = g_world.mv_players[b.mi_strikerPlayer];
        const int stroke = b.mi_stroke == STROKE_LEAVE ? STROKE_FORWARD_DEFENCE : b.mi_stroke;
        ASSERT_EQ(b.mf_strokeSkill, StrokeSkill(striker, stroke)) << ball << " " << b.mi_stroke;
        std::array<float, 3> risk{};
        StrokeRisks(b.mf_strokeSkill, 60.0f, 2.5f, 0.0f, risk);
        ASSERT_EQ(b.mf_risk[2], risk[2]) << ball;
        strikers.insert(b.mi_strikerPlayer);
        strokes.insert(b.mi_stroke);
        m->Field();
        m->EndOfBall();
    }
    // Both of the pair and the batsmen after them, with most strokes.
    EXPECT_GE(strikers.size(), 4u);
    EXPECT_GE(strokes.size(), 8u);
}

// Over days a batsman's class tells less than the risks' 1 / s, and he is
// likelier to go early; a one-day batsman's risks are as his skill makes them.
TEST_F(ShotTest, OverDaysTheRisksWeighClassAndANewBatsman) {
    for (Player& p : g_world.mv_players) {
        for (int k = 0; k < 4; ++k) p.m_batSkill[k] = 15 + 9 * k + 7 * (p.m_id % 9);
    }
    for (int competition : {COMPETITION_FOUR_DAY, COMPETITION_ONE_DAY}) {
        Prepare(competition);
        const bool overDays = competition == COMPETITION_FOUR_DAY;
        std::set<int> faced;
        for (int ball = 0; ball < 600 && m->mi_playState == PLAY_IN_PLAY; ++ball) {
            m->ChooseTactics();
            m->StageDelivery();
            m->CheckExtras();
            const Innings& in = m->CurrentInnings();
            const int balls = in.m_batsmen[static_cast<size_t>(SquadSlot(m->mi_striker))].Balls();
            m->PlayShot();
            const BallState& b = m->Ball();
            std::array<float, 3> risk{};
            StrokeRisks(b.mf_strokeSkill, 60.0f, 2.5f, 0.0f, risk);
            const float want =
                overDays ? risk[2] * (rules::ClassFactor(b.mf_strokeSkill) * rules::NewToTheCrease(balls))
                         : risk[2];
            ASSERT_FLOAT_EQ(b.mf_risk[2], want) << competition << " ball " << ball << " faced " << balls;
            faced.insert(std::min(balls, rules::SETTLED_AT));
            m->Field();
            m->EndOfBall();
        }
        // New batsmen and set ones.
        EXPECT_EQ(faced.size(), static_cast<size_t>(rules::SETTLED_AT + 1)) << competition;
    }
}

TEST_F(ShotTest, TheContactFollowsTheRiskFigures) {
    Prepare(COMPETITION_FOUR_DAY);
    m->mb_wide = 0;
    BallState& b = m->Ball();
    b.mi_bowlType = 1;  // pace: each risk of being beaten or finding the edge counts 1.4 times
    b.mi_length = LENGTH_GOOD;
    b.mi_movement = MOVE_OUT_SWING;
    struct Case {
        int stroke;
        int intent, intentValue;
        std::array<float, 3> risk;
        double defence[3];  // a defensive stroke's softer hands on each risk
        double care;        // the intent's care on every risk
    };
    const Case cases[] = {
        {STROKE_COVER_DRIVE, INTENT_NORMAL, 50, {0.002f, 0.003f, 0.01f}, {1.0, 1.0, 1.0}, 1.0},
        {STROKE_COVER_DRIVE, INTENT_NORMAL, 50, {0.004f, 0.001f, 0.02f}, {1.0, 1.0, 1.0}, 1.0},
        {STROKE_FORWARD_DEFENCE, INTENT_NORMAL, 50, {0.004f, 0.003f, 0.03f}, {0.6, 0.7, 0.3}, 1.0},
        {STROKE_FORWARD_DEFENCE, INTENT_BLOCK, 40, {0.008f, 0.006f, 0.05f}, {0.6, 0.7, 0.3}, 0.55},
        // Batting out time, the block is no safer than any other.
        {STROKE_FORWARD_DEFENCE, INTENT_BLOCK, 5, {0.008f, 0.006f, 0.05f}, {0.6, 0.7, 0.3}, 0.55},
        {STROKE_COVER_DRIVE, INTENT_CAUTIOUS, 5, {0.004f, 0.003f, 0.02f}, {1.0, 1.0, 1.0}, 0.8},
    };
    constexpr int TRIES = 40000;
    for (const Case& c : cases) {
        std::map<int, int> contacts;
        for (int i = 0; i < TRIES; ++i) {
            b.mi_stroke = c.stroke;
            b.mi_intent = c.intent;
            b.mi_intentValue = c.intentValue;
            b.mf_risk = c.risk;
            m->mi_ballOutcome = OUTCOME_RUNS;
            m->DecideContact();
            ++contacts[b.mi_contact];
        }
        // The scales of the three risks, and the share of the balls outside
        // the line that take the edge.
        const double beaten = c.risk[0] * 1.4 * 27.0 * c.defence[0] * c.care;
        const double outside = c.risk[1] * 1.4 * 22.0 * c.defence[1] * c.care;
        const double mishit = c.risk[2] * 14.0 * c.defence[2] * c.care;
        EXPECT_NEAR(contacts[CONTACT_EDGE] / double(TRIES), outside * 0.48, 0.005)
            << c.stroke << " at " << c.intentValue;
        EXPECT_NEAR(contacts[CONTACT_MISHIT] / double(TRIES), mishit, 0.009)
            << c.stroke << " at " << c.intentValue;
        EXPECT_NEAR(contacts[CONTACT_CLEAN] / double(TRIES), 1.0 - beaten - outside - mishit, 0.009)
            << c.stroke << " at " << c.intentValue;
    }
}

TEST_F(ShotTest, ABouncerIsRarelyPlayedOffTheFrontFoot) {
    Prepare(COMPETITION_FOUR_DAY);
    m->Ball().mi_bowlType = 1;
    auto share = [this](int length, int stroke) {
        int hits = 0;
        for (int i = 0; i < 40000; ++i)
            hits += m->PickStroke(length, MOVE_STRAIGHT, INTENT_BLOCK, 1) == stroke;
        return hits / 40000.0;
    };
    double forwardGood = share(LENGTH_GOOD, STROKE_FORWARD_DEFENCE);
    double forwardBouncer = share(LENGTH_BOUNCER, STROKE_FORWARD_DEFENCE);
    double pullGood = share(LENGTH_GOOD, STROKE_PULL);
    double pullBouncer = share(LENGTH_BOUNCER, STROKE_PULL);
    // Weights: forward defence 90 of 368 on a good length, 9 of 257 to a bouncer.
    EXPECT_NEAR(forwardGood, 90.0 / 368.0, 0.01);
    EXPECT_NEAR(forwardBouncer, 9.0 / 257.0, 0.005);
    EXPECT_GT(pullBouncer, pullGood * 1.5);
}

TEST(StrokeSkillTest, EachStrokeWeighsTheFourCoreSkills) {
    Player p;
    const int32_t skills[7] = {10, 20, 40, 80, 99, 99, 99};  // the last three never count
    std::copy(std::begin(skills), std::end(skills), p.m_batSkill);
    const struct {
        int stroke;
        float skill;
    } cases[] = {
        {STROKE_FORWARD_DEFENCE, 35.0f},
        {STROKE_BACK_DEFENCE, 40.0f},
        {STROKE_STRAIGHT_DRIVE, 35.0f},
        {STROKE_COVER_DRIVE, 29.0f},
        {STROKE_OFF_DRIVE, 29.0f},
        {STROKE_ON_DRIVE, 41.0f},
        {STROKE_LEG_GLANCE, 48.0f},
        {STROKE_CUT, 30.0f},
        {STROKE_PULL, 50.0f},
        {STROKE_HOOK, 50.0f},
        {STROKE_SWEEP, 45.0f},
        {STROKE_LEAVE, 41.0f},
        {STROKE_LEAVE + 10, 41.0f},
        {0, 41.0f},
        {-5, 41.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(StrokeSkill(p, c.stroke), c.skill) << c.stroke;
}

TEST(StrokeRiskTest, RisksStayFiniteAndNonNegativeForAnySkill) {
    for (float skill : {-40.0f, 0.0f, 0.5f, 1.0f, 50.0f, 100.0f}) {
        for (float quality : {2.0f, 60.0f, 100.0f}) {
            for (float bounce : {0.0f, 2.5f, 5.0f, 7.5f, 9.9f}) {
                std::array<float, 3> risk{};
                StrokeRisks(skill, quality, bounce, 10.0f, risk);
                for (float r : risk) {
                    ASSERT_TRUE(std::isfinite(r)) << skill;
                    ASSERT_GE(r, 0.0f) << skill;
                }
            }
        }
    }
}

TEST(StrokeRiskTest, QualityFactorKeepsItsShapeAtSixty) {
    std::array<float, 3> below{}, at{}, above{};
    StrokeRisks(50.0f, 59.99f, 2.5f, 0.0f, below);
    StrokeRisks(50.0f, 60.0f, 2.5f, 0.0f, at);
    StrokeRisks(50.0f, 60.01f, 2.5f, 0.0f, above);
    EXPECT_NEAR(above[0], at[0], at[0] * 0.001f);
    EXPECT_NEAR(below[0], at[0], at[0] * 0.001f);
    // 0.18 / 50 at a quality of 60 and a bounce of 2.5; risk 3 takes no factors.
    EXPECT_NEAR(at[0], 0.18f / 50.0f, 1e-6f);
    EXPECT_NEAR(at[2], 0.5f / 50.0f, 1e-6f);
    std::array<float, 3> sharp{};
    StrokeRisks(50.0f, 90.0f, 2.5f, 0.0f, sharp);
    EXPECT_NEAR(sharp[0], at[0] * 1.5f, 1e-6f);
}

TEST(StrokeRiskTest, EyeCutsTheRiskFromThreeOn) {
    std::array<float, 3> fresh{}, settled{}, capped{};
    StrokeRisks(50.0f, 60.0f, 2.5f, 2.9f, fresh);
    StrokeRisks(50.0f, 60.0f, 2.5f, 5.5f, settled);
    StrokeRisks(50.0f, 60.0f, 2.5f, 40.0f, capped);
    EXPECT_FLOAT_EQ(fresh[0], 0.18f / 50.0f);
    EXPECT_NEAR(settled[0], fresh[0] * 0.95f, 1e-7f);
    EXPECT_NEAR(capped[1], fresh[1] * (1.0f - 10.0f / 110.0f), 1e-7f);
}

// The pitch's wear on a ball's risks across a stretch of wear: each of its
// four factors, for a seamer's ball or a spinner's, to a stroke or to a
// batsman set on blocking or caution, falls, stays or rises.
TEST(PitchWearTest, AFreshPitchHelpsTheSeamersAndABrokenOneUndoesTheStrokes) {
    enum Move { FALLS, STAYS, RISES };
    struct Case {
        const char* name;
        bool limited;
        float from, to;
        Move seamStroke, seamCareful, spinStroke, spinCareful;
    };
    const Case cases[] = {
        {"the first day dries the life out", false, 0.0f, 0.5f, FALLS, FALLS, RISES, STAYS},
        {"and then the seamers get no more from it", false, 1.0f, 1.5f, RISES, STAYS, RISES, STAYS},
        {"it breaks up under the strokes, not a dead bat", false, 2.0f, 4.0f, RISES, STAYS, RISES, STAYS},
        {"until it has broken up all it can", false, 6.0f, 9.0f, STAYS, STAYS, STAYS, STAYS},
        {"a one-day pitch wears a little, for all alike", true, 0.0f, 2.0f, RISES, RISES, RISES, RISES},
    };
    const int index[4] = {0, shot::WEAR_CAREFUL, shot::WEAR_SPIN, shot::WEAR_SPIN + shot::WEAR_CAREFUL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<float, 4> from = shot::WearFactors(c.from, c.limited);
        const std::array<float, 4> to = shot::WearFactors(c.to, c.limited);
        const Move moves[4] = {c.seamStroke, c.seamCareful, c.spinStroke, c.spinCareful};
        for (int k = 0; k < 4; ++k) {
            const float was = from[index[k]], is = to[index[k]];
            switch (moves[k]) {
                case FALLS:
                    EXPECT_LT(is, was) << k;
                    break;
                case STAYS:
                    EXPECT_FLOAT_EQ(is, was) << k;
                    break;
                case RISES:
                    EXPECT_GT(is, was) << k;
                    break;
            }
            // Care never costs a batsman, nor a spinner's ball the seamers' life.
            for (const std::array<float, 4>* f : {&from, &to}) {
                EXPECT_LE((*f)[index[1]], (*f)[index[0]]) << k;
                EXPECT_LE((*f)[index[3]], (*f)[index[2]]) << k;
                EXPECT_LE((*f)[index[2]], (*f)[index[0]]) << k;
                if (c.limited) {
                    EXPECT_FLOAT_EQ((*f)[index[k]], (*f)[0]) << k;
                }
            }
        }
    }
    // The breaking up quickens as the wear grows.
    const float day3 = shot::WearFactors(2.0f, false)[0];
    const float day4 = shot::WearFactors(3.0f, false)[0];
    const float day5 = shot::WearFactors(4.0f, false)[0];
    EXPECT_GT(day5 - day4, day4 - day3);
}

}  // namespace
}  // namespace ravel
