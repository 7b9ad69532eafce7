// The computer's captains: the chase of the side batting last, the fielding
// captain's attack, and bowling plans that fit the bowler's kind.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "MatchInvariantsWorld.h"
#include "match/Tactics.h"

namespace ravel {
namespace {

// Buckets a chase aggression into three bands, so each case can name an intent without pinning the
// exact value the planner returns.
enum Intent { SAVE, STEADY, WIN };

Intent IntentOf(float aggression) {
    // Below 20 is SAVE, 20 up to but not including 40 is STEADY, and 40 or more is WIN; for
    // example 33.0 falls in STEADY and 40.0 in WIN.
    return aggression < 20.0f ? SAVE : aggression < 40.0f ? STEADY : WIN;
}

// Each row gives the runs still needed, the overs left, the wickets in hand, whether the match is
// a Test and whether the side was already saving it, and expects an intent band and whether the
// fielders attack. In every row the SAVE band comes with attacking fielders, and no other band
// does.
TEST(ChaseTest, TheSideBattingLastPlaysToWinWithinReachAndBatsOutTimeBeyondIt) {
    struct Case {
        const char* name;
        int runs, overs, wicketsInHand;
        bool test, saving;
        Intent intent;
        bool fieldersAttack;
    };
    // Rates in the rows: 177 from 90 is about 1.97 an over and is chased. 250 from 90, about 2.78,
    // is chased with seven wickets but not with three. 300 from 85, about 3.53, is saved in a Test
    // but chased by a county side, while 300 from 65, about 4.6, is too far even for a county
    // side. A saving side reopens the chase only when the target is small, 100 from 60 against 160
    // from 60.
    const Case cases[] = {
        {"177 from 90 overs, six wickets in hand", 177, 90, 6, true, false, WIN, false},
        {"a small target", 60, 60, 8, true, false, WIN, false},
        {"under 3 an over with the wickets", 250, 90, 7, true, false, WIN, false},
        {"the same with the tail in", 250, 90, 3, true, false, SAVE, true},
        {"over 3 an over in a Test", 300, 85, 8, true, false, SAVE, true},
        {"a county side chases further", 300, 85, 8, false, false, WIN, false},
        {"a county side chases past the 3.8 it was set", 280, 70, 8, false, false, WIN, false},
        {"but not far past it", 300, 65, 10, false, false, SAVE, true},
        {"more than the batting left makes", 300, 110, 3, true, false, SAVE, true},
        {"too long to bat out", 450, 200, 8, true, false, STEADY, false},
        {"the last hour within a one-day rate", 70, 15, 5, true, false, WIN, false},
        {"the last hour beyond it", 200, 15, 5, true, false, SAVE, true},
        {"shut up shop stays shut", 160, 60, 8, true, true, SAVE, true},
        {"unless it has become a stroll", 100, 60, 8, true, true, WIN, false},
        {"a few to get with the last pair", 15, 30, 1, true, false, STEADY, false},
    };
    for (const Case& c : cases) {
        const LastInningsPlan plan = PlanLastInnings(c.runs, c.overs, c.wicketsInHand, c.test, c.saving);
        // The raw aggression goes into the failure message, because the band alone would not show
        // how far off the value was.
        EXPECT_EQ(IntentOf(plan.mf_aggression), c.intent) << c.name << ": " << plan.mf_aggression;
        EXPECT_EQ(plan.mb_fieldersAttack, c.fieldersAttack) << c.name;
    }
}

// Each row gives the lead, the overs left and whether the match is a Test, and expects whether the
// side batting again declares.
TEST(SetTargetTest, ASideBattingAgainDeclaresAtATargetBeyondReachWithTimeToBowlTheOtherOut) {
    struct Case {
        const char* name;
        int lead, overs;
        bool test, declares;
    };
    // In a Test, 350 from 95 (about 3.68 an over) declares but 350 from 100 (3.5) does not, 450
    // from 120 (3.75) declares but 450 from 130 (about 3.46) does not, and 340 from 80 (4.25) does
    // not while 300 from 60 (exactly 5) does. A county side declares at 270 from 70 (about 3.86)
    // but not at 260 from 70 (about 3.71), and at a lead of 450 whatever the rate. With 39 overs
    // left neither kind of match declares.
    const Case cases[] = {
        {"350 at 3.7 an over in a Test", 350, 95, true, true},
        {"350 at 3.5 an over", 350, 100, true, false},
        {"450 at 3.75 an over", 450, 120, true, true},
        {"450 at 3.46 an over", 450, 130, true, false},
        {"600 with two days left", 600, 180, true, false},
        {"under 350 at under five an over", 340, 80, true, false},
        {"five an over late on", 300, 60, true, true},
        {"too little time to bowl them out", 500, 39, true, false},
        {"behind", -10, 100, true, false},
        {"a county target of 3.86 an over", 270, 70, false, true},
        {"a county target of 3.71 an over", 260, 70, false, false},
        {"a county lead of 450 at any rate", 450, 150, false, true},
        {"a county side with 39 overs left", 200, 39, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SetsTarget(c.lead, c.overs, c.test), c.declares) << c.name;
}

// Plans of a small world: two pace plans, one with an attacking field, and
// spin plans of off breaks, of leg breaks with the wrong'un, of both kinds
// (the most attacking field) and of wrong'uns to the left-hander's turn.
class BowlPlanTest : public MatchWorldFixture {
protected:
    void SetUp() override {
        MatchWorldFixture::SetUp();
        // Three field positions, valued 1, 5 and 10, are appended to the world the base fixture
        // built.
        for (int value : {1, 5, 10}) {
            FieldPosition position;
            position.m_value = value;
            g_world.mv_fieldPositions.push_back(position);
        }
        // Field ids 0..3, ever more attacking.
        for (int id = 0; id < 4; ++id) {
            FieldSetup field;
            field.m_id = id;
            // Totals run 20, 30, 40 and 50 for ids 0 to 3.
            field.m_total = 20 + 10 * id;
            g_world.mv_fieldSetups.push_back(field);
        }
        // Pace plans get ids 0, 1 and 2 in the order they are added. The third has no balls, and
        // index 2 is also the opening plan the checks below expect for pace bowlers.
        AddPlan(g_world.mv_pacePlans, "Keep it tight", 0, {MOVE_STRAIGHT, MOVE_OUT_SWING}, true);
        AddPlan(g_world.mv_pacePlans, "Slips waiting", 2, {MOVE_OUT_SWING, MOVE_IN_SWING}, true);
        AddPlan(g_world.mv_pacePlans, "Empty", 3, {}, true);
        // Spin plans get ids 0 to 3. The second test appends three more at 4 to 6, and the opening
        // plans by type point into that range.
        AddPlan(g_world.mv_spinPlans, "Off breaks", 0, {MOVE_OFF_BREAK, MOVE_OFF_BREAK, MOVE_STRAIGHT_ONE},
                false);
        AddPlan(g_world.mv_spinPlans, "Leg breaks", 1, {MOVE_LEG_BREAK, MOVE_LEG_BREAK, MOVE_WRONGUN}, false);
        AddPlan(g_world.mv_spinPlans, "Both ways", 2, {MOVE_LEG_BREAK, MOVE_OFF_BREAK, MOVE_SPECIALITY},
                false);
        AddPlan(g_world.mv_spinPlans, "Chinamen", 3, {MOVE_OFF_BREAK, MOVE_WRONGUN}, false);
    }

    // Builds one plan with one ball per movement, every ball on the given field id and a good
    // length.
    static void AddPlan(std::vector<BowlPlan>& table, const char* name, int field, std::vector<int> movements,
                        bool pace) {
        BowlPlan plan;
        // snprintf cuts a long name to fit the buffer and always writes a terminator, so the
        // string comparisons below read a proper C string.
        std::snprintf(plan.m_name, sizeof plan.m_name, "%s", name);
        // The id is the plan's index in its table, and the tests index the table directly with the
        // plan numbers the captain code returns.
        plan.m_id = static_cast<int32_t>(table.size());
        // A plan is marked either pace or spin, never both.
        plan.m_pace = pace ? 1 : 0;
        plan.m_spin = pace ? 0 : 1;
        for (int movement : movements) plan.mv_balls.push_back({field, 0, LENGTH_GOOD, movement, 0, 5});
        table.push_back(plan);
    }

    // Only the bowling type and arm are set; every other field of the player keeps its default.
    static Player Bowler(int type, int arm) {
        Player p;
        p.m_bowlType = type;
        p.m_bowlArm = arm;
        return p;
    }
};

TEST_F(BowlPlanTest, EachKindOfBowlerAttacksWithAPlanOfHisOwnKind) {
    struct Case {
        const char* kind;
        int type, arm;
        const char* attacking;
    };
    const Case cases[] = {
        {"fast", BOWL_FAST, 0, "Slips waiting"},
        {"left-arm medium", BOWL_MEDIUM, 1, "Slips waiting"},
        {"off spin", BOWL_FINGER_SPIN, 0, "Both ways"},
        {"slow left arm", BOWL_FINGER_SPIN, 1, "Both ways"},
        {"leg spin", BOWL_WRIST_SPIN, 0, "Both ways"},
        {"left-arm wrist spin", BOWL_WRIST_SPIN, 1, "Chinamen"},
    };
    for (const Case& c : cases) {
        const Player bowler = Bowler(c.type, c.arm);
        // IsSpin picks the spin or the pace table, so pace kinds are checked against pace plans
        // and spinners against spin plans.
        const std::vector<BowlPlan>& table = BowlPlanTable(IsSpin(c.type));
        const int32_t plan = AttackingPlanFor(bowler);
        // The plan number is range-checked before it indexes the table, so a bad number fails the
        // case instead of reading past the end.
        ASSERT_GE(plan, 0) << c.kind;
        ASSERT_LT(plan, static_cast<int32_t>(table.size())) << c.kind;
        EXPECT_STREQ(table[plan].m_name, c.attacking) << c.kind;
        EXPECT_TRUE(PlanFitsBowler(table[plan], bowler)) << c.kind;
    }
    // What each spinner may bowl: his stock turn, the wrong'un from the wrist only.
    const bool fits[4][4] = {
        // off breaks, leg breaks, both ways, chinamen
        {true, false, true, false},   // off spin
        {false, false, true, false},  // slow left arm
        {false, true, true, false},   // leg spin
        {true, false, true, true},    // left-arm wrist spin
    };
    const Player spinners[4] = {Bowler(BOWL_FINGER_SPIN, 0), Bowler(BOWL_FINGER_SPIN, 1),
                                Bowler(BOWL_WRIST_SPIN, 0), Bowler(BOWL_WRIST_SPIN, 1)};
    for (int s = 0; s < 4; ++s) {
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(PlanFitsBowler(g_world.mv_spinPlans[p], spinners[s]), fits[s][p]) << s << " " << p;
        // No pace plan fits a spinner here, and the spin plan "Both ways" does not fit a fast
        // bowler.
        EXPECT_FALSE(PlanFitsBowler(g_world.mv_pacePlans[0], spinners[s])) << s;
    }
    EXPECT_FALSE(PlanFitsBowler(g_world.mv_spinPlans[2], Bowler(BOWL_FAST, 0)));
    // Opening plans by type, as a bowler is registered.
    EXPECT_EQ(OpeningPlanFor(BOWL_FAST), 2);
    EXPECT_EQ(OpeningPlanFor(BOWL_NONE), 2);
    EXPECT_EQ(OpeningPlanFor(BOWL_FINGER_SPIN), 5);
    EXPECT_EQ(OpeningPlanFor(BOWL_WRIST_SPIN), 4);
}

TEST_F(BowlPlanTest, EachSpinnerOpensWithAPlanHeBowls) {
    // The table as far as the opening plans by type, and one of leg breaks
    // without the wrong'un.
    AddPlan(g_world.mv_spinPlans, "Googlies", 0, {MOVE_LEG_BREAK, MOVE_LEG_BREAK, MOVE_WRONGUN}, false);
    // After the four plans from SetUp, these three land at indexes 4, 5 and 6.
    AddPlan(g_world.mv_spinPlans, "Off spin", 0, {MOVE_OFF_BREAK, MOVE_OFF_BREAK, MOVE_STRAIGHT_ONE}, false);
    AddPlan(g_world.mv_spinPlans, "Left-arm spin", 0, {MOVE_LEG_BREAK, MOVE_LEG_BREAK, MOVE_STRAIGHT_ONE},
            false);
    struct Case {
        const char* kind;
        int type, arm;
        const char* opening;
    };
    // The left-arm finger spinner moves to "Left-arm spin" at 6 and the left-arm wrist spinner to
    // "Off breaks" at 0, while the right-arm spinners keep the plans their type names.
    const Case cases[] = {
        {"off spin", BOWL_FINGER_SPIN, 0, "Off spin"},
        {"slow left arm", BOWL_FINGER_SPIN, 1, "Left-arm spin"},
        {"leg spin", BOWL_WRIST_SPIN, 0, "Googlies"},
        {"left-arm wrist spin", BOWL_WRIST_SPIN, 1, "Off breaks"},
    };
    for (const Case& c : cases) {
        const Player bowler = Bowler(c.type, c.arm);
        const int32_t plan = OpeningPlanFor(bowler);
        ASSERT_GE(plan, 0) << c.kind;
        ASSERT_LT(plan, static_cast<int32_t>(g_world.mv_spinPlans.size())) << c.kind;
        EXPECT_STREQ(g_world.mv_spinPlans[plan].m_name, c.opening) << c.kind;
    }
    // A right-arm spinner keeps his type's plan, and so does a left-arm seamer.
    EXPECT_EQ(OpeningPlanFor(Bowler(BOWL_FINGER_SPIN, 0)), OpeningPlanFor(BOWL_FINGER_SPIN));
    EXPECT_EQ(OpeningPlanFor(Bowler(BOWL_WRIST_SPIN, 0)), OpeningPlanFor(BOWL_WRIST_SPIN));
    EXPECT_EQ(OpeningPlanFor(Bowler(BOWL_FAST, 1)), OpeningPlanFor(BOWL_FAST));
    // A slow left-armer is registered with a plan he bowls.
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    // The first side's player ids are gathered in slot order, as RegisterSquads takes them.
    std::array<int32_t, SQUAD_SIZE> xi{};
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) xi[slot] = m->m_team1.m_players[slot].mi_player;
    // This is a reference to the world's player, so making him left-armed is seen when the squads
    // are registered.
    Player& spinner = *PlayerById(xi[6]);
    spinner.m_bowlArm = 1;
    m->RegisterSquads(1, xi, 0, 5, 9, 10);
    const MatchPlayer& registered = m->m_team1.m_players[6];
    // BowlPlanTable picks the table from the registered player, and BowlPlanFor(0) gives the plan
    // he starts with; that plan must fit the changed arm.
    const BowlPlan& plan = BowlPlanTable(registered)[registered.BowlPlanFor(0)];
    EXPECT_TRUE(PlanFitsBowler(plan, spinner)) << plan.m_name;
}

TEST_F(BowlPlanTest, TheFieldingCaptainGivesTheBowlerHisOwnAttackingPlan) {
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    for (int slot : {9, 6, 7}) {  // fast, off spin, leg spin
        // The bowler is chosen by setting the match's current slot before any plans are given.
        m->mi_bowler = slot;
        MatchPlayer& bowler = m->FieldingSide().m_players[slot];
        const Player& player = *PlayerById(bowler.mi_player);
        // With true, the plan at BowlPlanFor(3) must fit the bowler and the plan at BowlPlanFor(0)
        // must be his own attacking plan.
        m->GiveBowlerPlans(true);
        const BowlPlan& plan = BowlPlanTable(bowler)[bowler.BowlPlanFor(3)];
        // The registered spinner flag must agree with the player's bowling type.
        EXPECT_EQ(bowler.mb_spinner != 0, IsSpin(player.m_bowlType)) << slot;
        EXPECT_TRUE(PlanFitsBowler(plan, player)) << slot << " " << plan.m_name;
        EXPECT_EQ(bowler.BowlPlanFor(0), AttackingPlanFor(player)) << slot;
        // With false, the plan at index 3 goes back to the opening plan for his type.
        m->GiveBowlerPlans(false);
        EXPECT_EQ(bowler.BowlPlanFor(3), OpeningPlanFor(player.m_bowlType)) << slot;
    }
}

class TacticsStandTest : public MatchWorldFixture {
protected:
    static void CheckTacticsFollowChanges(int competition);
};

// Checks that tactics chosen once keep standing until the bowler, a batsman or the side's
// controller changes, and that the computer then chooses them again.
void TacticsStandTest::CheckTacticsFollowChanges(int competition) {
    auto m = SetUpMatch(competition);
    Innings& in = m->CurrentInnings();
    MatchTeam& batting = m->SideOf(in.mi_battingTeam);
    // Returns a reference to the aggression of the batsman at a batting-order position against the
    // current bowler. mi_bowler is read on each call, so after a change of bowler it reaches the
    // new bowler's entry.
    auto aggression = [&](int position) -> float& {
        return batting.m_players[in.mi_battingOrder[position]].mf_aggression[m->mi_bowler];
    };
    m->mi_bowler = 9;
    m->mi_batsman1 = 0;
    m->mi_batsman2 = 1;
    // Nothing has been chosen yet, so the tactics must not stand; after ChooseTactics they must.
    ASSERT_FALSE(m->TacticsStand());
    m->ChooseTactics();
    // This first batsman's value against bowler 9 is the one every later computer choice must
    // repeat.
    const float chosen = aggression(0);
    ASSERT_TRUE(m->TacticsStand());

    // A reference to the batting side's human flag, so the cases can hand the side to the user and
    // back.
    uint8_t& userBats = in.mi_battingTeam == m->mi_team1 ? m->mb_team1Human : m->mb_team2Human;
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the case lambdas captures anything.
        void (*change)(Match&, uint8_t& userBats);
    };
    const Case cases[] = {
        {"the next over's bowler", [](Match& match, uint8_t&) { match.mi_bowler = 10; }},
        {"a new batsman", [](Match& match, uint8_t&) { match.mi_batsman2 = 2; }},
        {"the other new batsman", [](Match& match, uint8_t&) { match.mi_batsman1 = 3; }},
        {"the user's side", [](Match&, uint8_t& user) { user = 1; }},
        {"handed back to the computer", [](Match&, uint8_t& user) { user = 0; }},
    };
    for (const Case& c : cases) {
        c.change(*m, userBats);
        // When the computer bats, both entries are cleared to -1 first, so a matching value
        // afterwards shows that ChooseTactics wrote them again.
        if (!userBats) {
            aggression(m->mi_batsman1) = -1.0f;
            aggression(m->mi_batsman2) = -1.0f;
        }
        // Every change must break the stand, whoever bats; for the user's side only that break is
        // checked, not the values.
        EXPECT_FALSE(m->TacticsStand()) << c.name;
        m->ChooseTactics();
        if (!userBats) {
            EXPECT_EQ(aggression(m->mi_batsman1), chosen) << c.name;
            EXPECT_EQ(aggression(m->mi_batsman2), chosen) << c.name;
        }
        EXPECT_TRUE(m->TacticsStand()) << c.name;
    }
}

// Tactics left standing from ball to ball in a match over days still reach
// a new bowler and a new batsman, and a side whose user hands it to the
// computer. One-day captains set them every ball.
TEST_F(TacticsStandTest, AChangeOfBowlerOrBatsmanOrCaptainSetsTheirTacticsAgain) {
    CheckTacticsFollowChanges(COMPETITION_FOUR_DAY);
}

// Early in a match over days a ball played finds the tactics set for its
// bowler and pair: after a change of bowler or batsman, and for a side
// handed back to the computer; a user's own choice stands.
TEST_F(TacticsStandTest, AnEarlyBallPlaysToTheTacticsOfItsBowlerAndPair) {
    // The random state is saved and seeded with 3 so the draws in PlayBall repeat from run to run,
    // and it is put back at the end for later tests.
    const uint64_t savedRand = g_randState;
    SeedRand(3);
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    m->Step();  // prepares the day
    Innings& in = m->CurrentInnings();
    // Only the first two innings count as early here.
    ASSERT_LT(m->mi_currentInnings, 2);
    MatchTeam& batting = m->SideOf(in.mi_battingTeam);
    uint8_t& userBats = in.mi_battingTeam == m->mi_team1 ? m->mb_team1Human : m->mb_team2Human;
    // Stands for a value the user set; the user cases must find it unchanged after the ball.
    constexpr float USERS_OWN = 33.0f;
    struct Case {
        const char* name;
        int bowler, batsman1, batsman2;
        bool user;
    };
    const Case cases[] = {
        {"the first ball", 9, 0, 1, false},
        {"the next over's bowler", 10, 0, 1, false},
        {"a new batsman", 10, 0, 2, false},
        {"the other new batsman", 10, 3, 2, false},
        {"the user's side", 10, 3, 2, true},
        {"the user's side, a new bowler", 9, 3, 2, true},
        {"handed back to the computer", 9, 3, 2, false},
    };
    // Starts negative so that the first computer-chosen value is recorded; every later computer
    // case must match it.
    float chosen = -1.0f;
    for (const Case& c : cases) {
        m->mi_playState = PLAY_IN_PLAY;
        m->mi_bowler = c.bowler;
        m->mi_batsman1 = c.batsman1;
        m->mi_batsman2 = c.batsman2;
        m->mi_striker = c.batsman1;
        userBats = c.user ? 1 : 0;
        auto aggression = [&](int position) -> float& {
            return batting.m_players[in.mi_battingOrder[position]].mf_aggression[c.bowler];
        };
        // Computer cases preset -1, which PlayBall must replace; user cases preset the user's own
        // value, which it must leave alone.
        const float before = c.user ? USERS_OWN : -1.0f;
        aggression(c.batsman1) = before;
        aggression(c.batsman2) = before;
        m->PlayBall();
        if (chosen < 0.0f) chosen = aggression(c.batsman1);
        const float expected = c.user ? USERS_OWN : chosen;
        EXPECT_GE(chosen, 0.0f) << c.name;
        EXPECT_EQ(aggression(c.batsman1), expected) << c.name;
        EXPECT_EQ(aggression(c.batsman2), expected) << c.name;
    }
    // The side is handed back to the computer before the random state is restored.
    userBats = 0;
    g_randState = savedRand;
}

TEST_F(TacticsStandTest, OneDayTacticsAreSetEveryBall) {
    auto m = SetUpMatch(COMPETITION_ONE_DAY);
    m->mi_bowler = 9;
    m->mi_batsman1 = 0;
    m->mi_batsman2 = 1;
    m->ChooseTactics();
    // In one-day cricket the tactics do not stand even right after they were chosen.
    EXPECT_FALSE(m->TacticsStand());
}

// Late in a match the batting side's tactics follow the lead, the time and
// the wickets left: a change in any of them sets them again.
TEST_F(TacticsStandTest, LateInAMatchTheLeadTheTimeAndTheWicketsSetTheTacticsAgain) {
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    // Innings index 2 is the third innings, past the early ones checked above.
    m->mi_currentInnings = 2;
    m->mi_bowler = 9;
    m->mi_batsman1 = 0;
    m->mi_batsman2 = 1;
    // The first call finds no stand, and the second, with nothing changed between them, finds one,
    // so TacticsStand itself records the state it compares against.
    ASSERT_FALSE(m->TacticsStand());
    ASSERT_TRUE(m->TacticsStand());
    struct Case {
        const char* name;
        void (*change)(Match&);
    };
    const Case cases[] = {
        {"a run", [](Match& match) { ++match.CurrentInnings().mi_total; }},
        {"an over", [](Match& match) { --match.mi_oversLeftToday; }},
        {"a wicket", [](Match& match) { ++match.CurrentInnings().mi_wickets; }},
        {"the next day", [](Match& match) { ++match.mi_dayIndex; }},
        {"a side batting out time", [](Match& match) { match.mb_savingMatch = 1; }},
    };
    for (const Case& c : cases) {
        c.change(*m);
        // Each change breaks the stand once, and the next call, with nothing more changed, finds
        // it standing again.
        EXPECT_FALSE(m->TacticsStand()) << c.name;
        EXPECT_TRUE(m->TacticsStand()) << c.name;
    }
}

using SpellTest = MatchWorldFixture;

// A spell ends after seven overs of pace or fifteen of spin in a match over
// days, five or eight in one-day cricket, and after three overs at more than
// seven an over.
TEST_F(SpellTest, ASpellEndsAtItsLengthOrWhenItIsExpensive) {
    // Slots 9 and 6 hold a pace bowler and a spinner in the fixture's fielding side, which the
    // assertion in the loop confirms.
    const int PACE = 9, SPIN = 6;
    struct Case {
        int competition, slot, balls, runs;
        bool over;
    };
    // Length: 42 balls is seven overs and 90 is fifteen in a four-day match, and 30 is five and 48
    // is eight in one-day cricket; in each pair one ball fewer keeps the spell going. Cost: 22
    // from 18 balls is about 7.33 an over and ends the spell, while 21 is exactly 7 and does not.
    // 60 from 17 balls does not end it, being under three overs, but 29 from 24 balls, 7.25 an
    // over, ends a one-day spell.
    const Case cases[] = {
        {COMPETITION_FOUR_DAY, PACE, 41, 0, false},  {COMPETITION_FOUR_DAY, PACE, 42, 0, true},
        {COMPETITION_FOUR_DAY, SPIN, 89, 30, false}, {COMPETITION_FOUR_DAY, SPIN, 90, 30, true},
        {COMPETITION_ONE_DAY, PACE, 29, 20, false},  {COMPETITION_ONE_DAY, PACE, 30, 20, true},
        {COMPETITION_ONE_DAY, SPIN, 47, 50, false},  {COMPETITION_ONE_DAY, SPIN, 48, 50, true},
        {COMPETITION_FOUR_DAY, SPIN, 18, 22, true},  {COMPETITION_FOUR_DAY, SPIN, 18, 21, false},
        {COMPETITION_FOUR_DAY, PACE, 17, 60, false}, {COMPETITION_ONE_DAY, SPIN, 24, 29, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh match, so spell counts from one row cannot carry into the next.
        auto m = SetUpMatch(c.competition);
        Innings& in = m->CurrentInnings();
        const Player* player = PlayerById(m->FieldingSide().m_players[c.slot].mi_player);
        ASSERT_TRUE(player);
        ASSERT_EQ(IsSpin(player->m_bowlType), c.slot == SPIN);
        // Every case runs with the innings ten overs old, leaving only the spell's balls and runs
        // to vary.
        in.mi_legalBalls = 60;
        in.m_bowlers[c.slot].mi_spellBalls = c.balls;
        in.m_bowlers[c.slot].mi_spellRuns = c.runs;
        EXPECT_EQ(m->SpellOver(c.slot), c.over)
            << c.competition << " slot " << c.slot << ": " << c.balls << " balls, " << c.runs << " runs";
    }
}

// On a green pitch a captain thinks less of his spinner and more of his
// seamers than on a dry one.
TEST_F(SpellTest, AGreenPitchTurnsTheCaptainFromSpinToSeam) {
    const int PACE = 9, SPIN = 6;
    auto m = SetUpMatch(COMPETITION_FOUR_DAY);
    // The innings is twenty overs old and the ball value is fixed at 50, so only the seam help
    // differs between the two readings.
    m->CurrentInnings().mi_legalBalls = 120;
    m->mf_ballValue = 50.0f;
    // Sets the pitch's seam help and reads the values of the pace bowler and the spinner under it;
    // the test uses 0 for dry and 1 for green.
    auto values = [&](float help) {
        m->mf_seamHelp = help;
        return std::pair{m->BowlerValue(PACE), m->BowlerValue(SPIN)};
    };
    const auto [dryPace, drySpin] = values(0.0f);
    const auto [greenPace, greenSpin] = values(1.0f);
    EXPECT_GT(drySpin, 0.0f);
    EXPECT_GT(greenPace, dryPace);
    // Green must more than halve the spinner's value, not merely lower it.
    EXPECT_LT(greenSpin, drySpin * 0.5f);
}

}  // namespace
}  // namespace ravel
