// The keeper and the fielders behind the bat: who an edge flies to, catches
// by the keeper's place and hands, stumpings with the keeper up, and run outs
// by the fielder's arm and the batsmen's hurry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchInvariantsWorld.h"

namespace ravel {
namespace {

constexpr int KEEPER = 0;
constexpr int FIRST_SLIP = 2;
constexpr int SECOND_SLIP = 3;
constexpr int SHORT_FINE = 4;

// The keeper back, two slips level with him, one man fine in front of him;
// everyone else far off.
CandidateLanes Cordon(float keeperReach) {
    CandidateLanes l;
    for (int i = 0; i < CandidateLanes::COUNT; ++i) {
        l.mf_x[i] = l.mf_y[i] = 1e18f;
        l.mf_edgeReach[i] = 7.0f;
    }
    auto put = [&l](int i, GroundPoint at) {
        l.mf_x[i] = at.x;
        l.mf_y[i] = at.y;
    };
    put(KEEPER, FromBat(KEEPER_STAND_BACK));
    l.mf_edgeReach[KEEPER] = keeperReach;
    put(FIRST_SLIP, PointAtBearing({0.0f, 0.0f}, 160, 61.0f));
    put(SECOND_SLIP, PointAtBearing({0.0f, 0.0f}, 150, 64.0f));
    put(SHORT_FINE, PointAtBearing({0.0f, 0.0f}, 200, 30.0f));
    return l;
}

TEST(EdgeCatcherTest, TheFirstManInTheEdgesWayWithinHisReachGetsIt) {
    struct Case {
        int bearing;
        float carry;
        float keeperReach;
        int catcher;
    };
    const Case cases[] = {
        {180, 80.0f, 8.0f, KEEPER},      // a thin edge straight back
        {176, 80.0f, 8.0f, KEEPER},      // and a little wide of him
        {170, 80.0f, 8.0f, -1},          // through the gap between keeper and first slip
        {170, 80.0f, 10.0f, KEEPER},     // unless his gloves reach further
        {160, 80.0f, 8.0f, FIRST_SLIP},  // a thicker edge to the slips
        {151, 80.0f, 8.0f, SECOND_SLIP}, {180, 40.0f, 8.0f, -1},  // dies well short of the keeper
        {180, 50.0f, 8.0f, KEEPER},                               // dips in front of him, still taken
        {200, 80.0f, 8.0f, SHORT_FINE},                           // the man in front of the keeper is first
        {120, 80.0f, 8.0f, -1},                                   // past the cordon to third man
    };
    for (const Case& c : cases) {
        const CandidateLanes l = Cordon(c.keeperReach);
        float along = 0.0f, across = 0.0f;
        const int catcher =
            EdgeCatcher(l, PointAtBearing({0.0f, 0.0f}, c.bearing, 1.0f), c.carry, along, across);
        EXPECT_EQ(catcher, c.catcher) << c.bearing << " carrying " << c.carry;
        if (catcher >= 0) {
            EXPECT_LE(across, l.mf_edgeReach[catcher]) << c.bearing;
            const float d = std::hypot(l.mf_x[catcher], l.mf_y[catcher]);
            EXPECT_NEAR(along * along + across * across, d * d, 1.0f) << c.bearing;
        }
    }
}

// Balls of a four-day match forced to a contact and fielded.
class KeepingTest : public MatchWorldFixture {
protected:
    static constexpr int PACE_BOWLER = 9;   // fast
    static constexpr int OTHER_PACER = 10;  // fast-medium
    static constexpr int SPINNER = 6;       // finger spin

    void SetUp() override {
        MatchWorldFixture::SetUp();
        SeedRand(39);
        m = SetUpMatch(COMPETITION_FOUR_DAY);
        m->Step();
    }

    void Bowl(int slot) {
        m->mi_bowler = slot;
        ForgetFielders();
    }
    // Skills changed during the match are read again.
    void ForgetFielders() { m->Forget(BallChange::PLAYERS); }
    Player& FieldingPlayer(int slot) {
        return g_world.mv_players[m->FieldingSide().m_players[slot].mi_player];
    }
    int KeeperPlayer() const {
        const MatchTeam& side = m->SideOf(m->CurrentInnings().mi_bowlingTeam);
        return side.m_players[side.KeeperSlot(m->mi_currentInnings)].mi_player;
    }

    // One ball with the contact, stroke and intent given; the outcome.
    int Forced(int contact, int stroke, int intent) { return FieldForced(*m, contact, stroke, intent); }

    struct EdgeCatches {
        int byKeeper = 0;
        int byOthers = 0;
    };
    EdgeCatches Edges(int balls) {
        EdgeCatches c;
        for (int i = 0; i < balls; ++i) {
            if (Forced(CONTACT_EDGE, STROKE_OFF_DRIVE, INTENT_NORMAL) != OUTCOME_CAUGHT) continue;
            (m->Ball().mi_fielder == KeeperPlayer() ? c.byKeeper : c.byOthers) += 1;
        }
        return c;
    }

    std::unique_ptr<Match> m;
};

TEST_F(KeepingTest, TheKeeperBackTakesTheThinEdgesAndGoodHandsDropFewer) {
    Bowl(PACE_BOWLER);
    const int keeperSlot = m->FieldingSide().KeeperSlot(m->mi_currentInnings);
    FieldingPlayer(keeperSlot).m_keepSkill[0] = 95;
    ForgetFielders();
    SeedRand(7);
    const EdgeCatches good = Edges(4000);
    // The keeper and the slips share the edges that carry.
    EXPECT_GT(good.byKeeper, good.byOthers / 2);
    EXPECT_GT(good.byOthers, good.byKeeper / 3);

    FieldingPlayer(keeperSlot).m_keepSkill[0] = 15;
    ForgetFielders();
    SeedRand(7);
    const EdgeCatches poor = Edges(4000);
    EXPECT_GT(good.byKeeper, poor.byKeeper * 11 / 10);
}

TEST_F(KeepingTest, StumpingsComeWithTheKeeperUpAndGoToHim) {
    struct Case {
        int bowler;
        int intent;
        bool stumpings;
    };
    const Case cases[] = {
        {SPINNER, INTENT_ATTACK, true},       // down the pitch and beaten in the flight
        {SPINNER, INTENT_CAUTIOUS, false},    // a careful batsman keeps his ground
        {PACE_BOWLER, INTENT_ATTACK, false},  // the keeper stands back
    };
    for (const Case& c : cases) {
        Bowl(c.bowler);
        int stumped = 0;
        for (int i = 0; i < 3000; ++i) {
            if (Forced(CONTACT_NONE, STROKE_COVER_DRIVE, c.intent) != OUTCOME_STUMPED) continue;
            ++stumped;
            EXPECT_TRUE(m->KeeperStandsUp());
        }
        EXPECT_EQ(stumped > 0, c.stumpings) << c.bowler << " " << c.intent << ": " << stumped;
    }
    // A stumping is the keeper's.
    Bowl(SPINNER);
    Forced(CONTACT_NONE, STROKE_COVER_DRIVE, INTENT_ATTACK);
    m->mi_ballOutcome = OUTCOME_STUMPED;
    const int striker = m->mi_striker;
    m->EndOfBall();
    const BatsmanFigures& out = m->CurrentInnings().m_batsmen[striker];
    EXPECT_EQ(out.mi_howOut, HOWOUT_STUMPED);
    EXPECT_EQ(out.mi_fielder, KeeperPlayer());
}

// A mishit straight drive: the bowler, in his follow-through,
// takes only what comes back to him, and most chances go to the men in
// front of the bat.
TEST_F(KeepingTest, TheBowlerTakesOnlyTheReturnCatch) {
    for (const int bowler : {PACE_BOWLER, SPINNER}) {
        Bowl(bowler);
        const int bowlerPlayer = m->FieldingSide().m_players[bowler].mi_player;
        int toBowler = 0, toOthers = 0;
        for (int i = 0; i < 4000; ++i) {
            if (Forced(CONTACT_MISHIT, STROKE_STRAIGHT_DRIVE, INTENT_ATTACK) != OUTCOME_CAUGHT) continue;
            (m->Ball().mi_fielder == bowlerPlayer ? toBowler : toOthers) += 1;
        }
        EXPECT_GT(toBowler, 0) << bowler;
        EXPECT_LT(toBowler, toOthers / 3) << bowler << ": " << toBowler << " of " << toBowler + toOthers;
    }
}

// Two pacers and a spinner sharing the overs, the pacers now in a field of
// the editor's, now in the built-in one: every ball is fielded by its
// bowler's own keeper, fielders and places, also when he comes back for his
// next over, and the next innings by the other side; a field changed in
// place is stood in as it now is.
TEST_F(KeepingTest, EveryBallIsFieldedByItsBowlersFieldAsTheOversAlternate) {
    // The world's field tables and pace plans, put back on leaving.
    struct KeptTables {
        std::vector<FieldPosition> positions = g_world.mv_fieldPositions;
        std::vector<FieldSetup> setups = g_world.mv_fieldSetups;
        std::vector<BowlPlan> pacePlans = g_world.mv_pacePlans;
        ~KeptTables() {
            g_world.mv_fieldPositions = positions;
            g_world.mv_fieldSetups = setups;
            g_world.mv_pacePlans = pacePlans;
        }
    } kept;
    constexpr int EDITORS_FIELD = 40;
    constexpr int BUILT_IN = -1;  // no field of that id: the built-in one
    g_world.mv_fieldPositions.clear();
    FieldSetup setup;
    setup.m_id = EDITORS_FIELD;
    for (int i = 0; i < FIELDERS; ++i) {
        FieldPosition fp;
        fp.m_number = i + 1;
        fp.m_x = 200 + 40 * i;
        fp.m_y = 120 + 35 * i;
        g_world.mv_fieldPositions.push_back(fp);
        setup.m_positions[i] = i;
    }
    g_world.mv_fieldSetups.assign(1, setup);

    auto bowlOver = [this](int bowler, int field) {
        BowlPlan plan;
        plan.mv_balls.push_back({field, 0, LENGTH_GOOD, MOVE_STRAIGHT, 0, 5});
        g_world.mv_pacePlans.assign(6, plan);
        m->mi_bowler = bowler;
        for (int ball = 0; ball < 2; ++ball) {
            Forced(CONTACT_CLEAN, STROKE_COVER_DRIVE, INTENT_NORMAL);
            const BallState& b = m->Ball();
            const MatchTeam& fielding = m->FieldingSide();
            EXPECT_EQ(b.mb_keeperUp != 0, m->KeeperStandsUp());
            EXPECT_EQ(b.m_candidates[0].mi_player, KeeperPlayer());
            EXPECT_EQ(b.m_candidates[1].mi_player, fielding.m_players[bowler].mi_player);
            for (int i = 0; i < FIELD_FIGURES; ++i) {
                EXPECT_EQ(b.m_candidates[i + 2].mi_player, fielding.m_players[b.mi_fielderSlot[i]].mi_player);
                EXPECT_EQ(b.m_lanes.At(i + 2).x, FromBat(b.m_fielders[i]).x) << i;
                EXPECT_EQ(b.m_lanes.At(i + 2).y, FromBat(b.m_fielders[i]).y) << i;
            }
        }
    };
    struct Over {
        int bowler;
        int field;
    };
    const Over overs[] = {{PACE_BOWLER, EDITORS_FIELD}, {OTHER_PACER, EDITORS_FIELD},
                          {PACE_BOWLER, BUILT_IN},      {OTHER_PACER, BUILT_IN},
                          {SPINNER, BUILT_IN},          {PACE_BOWLER, EDITORS_FIELD},
                          {SPINNER, BUILT_IN},          {OTHER_PACER, EDITORS_FIELD}};
    for (int innings = 0; innings < 2; ++innings) {
        if (innings > 0) m->StartInnings(innings, false, false);
        for (const Over& over : overs) {
            SCOPED_TRACE(testing::Message()
                         << "innings " << innings << " bowler " << over.bowler << " field " << over.field);
            bowlOver(over.bowler, over.field);
        }
    }
    g_world.mv_fieldSetups[0].m_keeperUp = 1;
    m->Forget(BallChange::FIELD);
    bowlOver(PACE_BOWLER, EDITORS_FIELD);
    EXPECT_TRUE(m->Ball().mb_keeperUp);
}

// Where the ball ends on the ground view: a right-hander's cover drive to
// the left of the picture, a left-hander's mirrored to the right, both down
// the ground; a ball that passes the bat in the keeper's gloves.
TEST_F(KeepingTest, ACoverDriveEndsOnTheOffSideOfTheBatsmansHand) {
    Bowl(PACE_BOWLER);
    Player& striker = *PlayerById(m->CurrentInnings().m_batsmen[m->mi_striker].mi_player);
    const int32_t hand = striker.m_batHand;
    for (int leftHanded : {0, 1}) {
        striker.m_batHand = leftHanded;
        m->Ball().mi_onBatsman1 = INT32_MIN;  // the hand is staged with the pair
        for (int i = 0; i < 200; ++i) {
            Forced(CONTACT_CLEAN, STROKE_COVER_DRIVE, INTENT_NORMAL);
            ASSERT_EQ(m->Ball().mb_leftHander, leftHanded);
            const GroundPoint end = BallEnd(m->Ball());
            EXPECT_EQ(end.x > STRIKER_CREASE.x, leftHanded == 1) << i;
            EXPECT_GT(end.y, STRIKER_CREASE.y) << i;
            Forced(CONTACT_NONE, STROKE_COVER_DRIVE, INTENT_NORMAL);
            EXPECT_EQ(BallEnd(m->Ball()).x, KEEPER_STAND_BACK.x) << i;
            EXPECT_EQ(BallEnd(m->Ball()).y, KEEPER_STAND_BACK.y) << i;
        }
    }
    striker.m_batHand = hand;
}

TEST_F(KeepingTest, RunOutsFollowTheFieldersArmAndTheBatsmensHurry) {
    Bowl(PACE_BOWLER);
    // Run outs per thousand runs attempted off drives into the field.
    auto runOutRate = [this](int fieldSkill, int intent) {
        for (int slot = 0; slot < SQUAD_SIZE; ++slot) FieldingPlayer(slot).m_fieldSkill[0] = fieldSkill;
        ForgetFielders();
        SeedRand(5);
        int runs = 0, outs = 0;
        // A run out comes once in about 200 runs: enough balls that the rates
        // stand apart by more than their noise.
        for (int i = 0; i < 80000; ++i) {
            const int outcome = Forced(CONTACT_CLEAN, STROKE_COVER_DRIVE, intent);
            const bool out = outcome == OUTCOME_RUN_OUT_STRIKER || outcome == OUTCOME_RUN_OUT_NON_STRIKER;
            outs += out;
            runs += out ? 1 : m->Ball().mi_runs < 4 ? m->Ball().mi_runs : 0;  // boundaries are not run
        }
        return 1000.0 * outs / std::max(runs, 1);
    };
    const double poorArm = runOutRate(15, INTENT_NORMAL);
    const double goodArm = runOutRate(95, INTENT_NORMAL);
    const double hurried = runOutRate(95, INTENT_ATTACK);
    EXPECT_GT(goodArm, poorArm * 1.3);
    EXPECT_GT(hurried, goodArm * 1.3);
    EXPECT_GT(poorArm, 0.0);
}

}  // namespace
}  // namespace ravel
