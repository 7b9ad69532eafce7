// One ball: the dispatcher, the delivery's quality and spread, no balls and
// wides, plan lookups, and the warnings after a bowler's third extra.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "MatchInvariantsWorld.h"
#include "match/Commentary.h"
#include "match/MatchLists.h"
#include "match/Scorecard.h"

namespace ravel {
namespace {

// Each test starts from a one-day match seeded with 11 and stepped once, so its first day is ready
// to bowl.
class BallTest : public MatchWorldFixture {
protected:
    void SetUp() override {
        MatchWorldFixture::SetUp();
        SeedRand(11);
        m = SetUpMatch(COMPETITION_ONE_DAY);
        m->Step();  // prepares the day
    }
    // The world's record of the match's current bowler. Changes to it reach the match through the
    // shared world.
    Player& Bowler() { return g_world.mv_players[m->BowlerPlayer()]; }
    std::unique_ptr<Match> m;
};

TEST_F(BallTest, NoBallIsPlayedOutsideThePlayState) {
    // PlayBall must do nothing in any of these states: no legal ball and no runs.
    for (int32_t state : {PLAY_SLICE_USED, PLAY_LUNCH, PLAY_MATCH_OVER, PLAY_CLOSE}) {
        m->mi_playState = state;
        m->PlayBall();
        EXPECT_EQ(m->CurrentInnings().mi_legalBalls, 0) << state;
        EXPECT_EQ(InningsTotal(m->CurrentInnings()), 0) << state;
    }
    m->mi_playState = PLAY_IN_PLAY;
    m->PlayBall();
    // In play, exactly one ball is bowled, either legal or flagged illegal.
    EXPECT_EQ(m->CurrentInnings().mi_legalBalls + m->Ball().mb_illegal, 1);
}

TEST_F(BallTest, QualityAndSpreadStayInRangeWhateverTheSkills) {
    struct Case {
        int skill, second, effort;
        float energy;
    };
    // Skills far below and above 0..100, a second skill at odds with the first, and energies from
    // 0 to 250.
    const Case cases[] = {{-50, -100, 0, 100.0f}, {0, 0, 5, 0.0f},      {100, 100, 10, 100.0f},
                          {250, 300, 10, 250.0f}, {60, -40, 10, 50.0f}, {95, 200, 0, 100.0f}};
    BowlPlan plan;
    plan.mv_balls.push_back({0, 0, LENGTH_GOOD, MOVE_STRAIGHT, 0, 5});
    // Three copies of a one-ball plan; each case changes the effort of the third.
    g_world.mv_pacePlans.assign(3, plan);
    for (const Case& c : cases) {
        Bowler().m_bowlSkill[0] = c.skill;
        Bowler().m_bowlSkill[1] = c.second;
        for (PlanBall& pb : g_world.mv_pacePlans[2].mv_balls) pb.m_effort = c.effort;
        m->FieldingSide().m_players[m->mi_bowler].mf_energy = c.energy;
        // Fifty balls a case, since each delivery draws afresh.
        for (int i = 0; i < 50; ++i) {
            m->StageDelivery();
            m->CheckExtras();
            const BallState& b = m->Ball();
            ASSERT_GE(b.mf_quality, 2.0f) << c.skill;
            ASSERT_LE(b.mf_quality, 100.0f) << c.skill;
            ASSERT_GE(b.mi_spread, 2) << c.second;
            ASSERT_LE(b.mi_spread, 100) << c.second;
            ASSERT_GE(b.mf_skill, 0.0f);
            ASSERT_LE(b.mf_skill, 100.0f);
        }
    }
}

TEST_F(BallTest, PlanStepsAdvanceAndWrapAndBadPlansFallBack) {
    BowlPlan plan;
    plan.mv_balls = {{0, 0, LENGTH_YORKER, MOVE_IN_SWING, 0, 7},
                     {0, 0, LENGTH_BOUNCER, MOVE_OUT_SWING, 0, 3}};
    g_world.mv_pacePlans.assign(3, plan);
    MatchPlayer& bowler = m->FieldingSide().m_players[m->mi_bowler];
    // The bowler uses the third plan against this striker.
    bowler.mi_bowlPlan[m->mi_striker] = 2;
    const int expected[4][2] = {{LENGTH_YORKER, MOVE_IN_SWING},
                                {LENGTH_BOUNCER, MOVE_OUT_SWING},
                                {LENGTH_YORKER, MOVE_IN_SWING},
                                {LENGTH_BOUNCER, MOVE_OUT_SWING}};
    // The two-ball plan is bowled in order and starts again after its second ball.
    for (const auto& e : expected) {
        m->CheckExtras();
        EXPECT_EQ(m->Ball().mi_length, e[0]);
        EXPECT_EQ(m->Ball().mi_movement, e[1]);
    }
    // An index past the table, a step past the plan and an empty table all stay in bounds.
    bowler.mi_bowlPlan[m->mi_striker] = 99;
    // Both the index past the table and the step past the plan's end give the plan's first ball.
    bowler.mi_planStep[m->mi_striker] = 57;
    m->CheckExtras();
    EXPECT_EQ(m->Ball().mi_length, LENGTH_YORKER);
    // With the first plan emptied, the bowler still on index 99 gets a good-length straight ball.
    // This shows the index past the table fell back to the first plan.
    g_world.mv_pacePlans[0].mv_balls.clear();
    m->CheckExtras();
    EXPECT_EQ(m->Ball().mi_length, LENGTH_GOOD);
    EXPECT_EQ(m->Ball().mi_movement, MOVE_STRAIGHT);
    // With no plans at all, the ball still has an effort of 5.
    g_world.mv_pacePlans.clear();
    m->CheckExtras();
    EXPECT_EQ(m->Ball().mi_effort, 5);
}

TEST_F(BallTest, TheStagedPlanBallIsBowledOnceWhetherStagedOrNot) {
    BowlPlan plan;
    plan.mv_balls = {{0, 0, LENGTH_YORKER, MOVE_IN_SWING, 0, 7},
                     {0, 0, LENGTH_BOUNCER, MOVE_OUT_SWING, 0, 3},
                     {0, 0, LENGTH_SHORT_OFF, MOVE_STRAIGHT, 0, 5}};
    g_world.mv_pacePlans.assign(3, plan);
    MatchPlayer& bowler = m->FieldingSide().m_players[m->mi_bowler];
    bowler.mi_bowlPlan[m->mi_striker] = 2;
    bowler.mi_planStep[m->mi_striker] = 0;
    struct Step {
        int stagings;  // StageDelivery calls before the ball
        int length;
    };
    // Staging alone moves the plan on no step; every ball moves it one.
    const Step steps[] = {{1, LENGTH_YORKER}, {0, LENGTH_BOUNCER}, {3, LENGTH_SHORT_OFF},
                          {0, LENGTH_YORKER}, {2, LENGTH_BOUNCER}, {1, LENGTH_SHORT_OFF}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.stagings; ++i) m->StageDelivery();
        m->CheckExtras();
        EXPECT_EQ(m->Ball().mi_length, step.length) << step.stagings;
    }
    // Six balls of a three-ball plan bring its step back round to 0.
    EXPECT_EQ(bowler.mi_planStep[m->mi_striker], 0);
}

// The striker, the non-striker and the bowler that StageDelivery stages,
// kept from ball to ball, are the ones the match has now.
TEST_F(BallTest, TheStagedPlayersFollowEveryChangeBetweenBalls) {
    struct Change {
        const char* what;
        // A plain function pointer, so only lambdas without captures can be given as changes.
        void (*apply)(Match&);
    };
    const Change changes[] = {
        {"none", [](Match&) {}},
        {"strike",
         [](Match& match) {
             match.mi_striker = match.mi_striker == match.mi_batsman1 ? match.mi_batsman2 : match.mi_batsman1;
         }},
        {"bowler", [](Match& match) { match.mi_bowler = match.mi_bowler == 9 ? 10 : 9; }},
        {"new batsman, a left-hander",
         [](Match& match) {
             match.mi_batsman2 = 5;
             match.mi_striker = 5;
         }},
        {"striker outside the pair", [](Match& match) { match.mi_striker = 6; }},
        {"back in the pair", [](Match& match) { match.mi_striker = match.mi_batsman1; }},
        {"the player table moves",
         [](Match&) { g_world.mv_players.reserve(g_world.mv_players.capacity() * 2 + 1); }},
        {"the user sends in another man",
         [](Match& match) {
             match.mb_humanMatch = 1;
             match.CurrentInnings().SwapBatsmen(match.mi_striker, 8);
         }},
    };
    // Staged once before the changes, so every check below follows something kept from an earlier
    // staging.
    m->StageDelivery();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(*m);
        m->StageDelivery();
        const BallState& b = m->Ball();
        const Innings& in = m->CurrentInnings();
        const int striker = SquadSlot(m->mi_striker);
        // The non-striker is the other batsman of the pair. When the striker is outside it, as
        // with slot 6, the non-striker is batsman1.
        const int nonStriker = SquadSlot(m->mi_striker == m->mi_batsman1 ? m->mi_batsman2 : m->mi_batsman1);
        EXPECT_EQ(b.mi_strikerPos, striker);
        EXPECT_EQ(b.mi_nonStrikerPos, nonStriker);
        EXPECT_EQ(b.mi_strikerPlayer, in.m_batsmen[striker].mi_player);
        EXPECT_EQ(b.mi_nonStrikerPlayer, in.m_batsmen[nonStriker].mi_player);
        EXPECT_EQ(b.mp_striker, PlayerById(in.m_batsmen[striker].mi_player));
        EXPECT_EQ(b.mb_leftHander, b.mp_striker->m_batHand == 1);
        EXPECT_EQ(b.mp_strikerFigures, &in.m_batsmen[striker]);
        EXPECT_EQ(b.mp_strikerMp, &m->BattingSide().m_players[in.mi_battingOrder[striker]]);
        EXPECT_EQ(b.mi_bowlerSlot, m->mi_bowler);
        EXPECT_EQ(b.mp_bowlerMp, &m->FieldingSide().m_players[m->mi_bowler]);
        EXPECT_EQ(b.mp_bowler, PlayerById(m->FieldingSide().m_players[m->mi_bowler].mi_player));
    }
}

// A bowler's type, staged with him, reaches each of his deliveries and his
// odds of extras: after a change of bowler, after a change of type between
// balls of the user's match, and with odds worked out for another type
// between his balls.
TEST_F(BallTest, EachDeliveryIsOfItsBowlersType) {
    BowlPlan plan;
    plan.mv_balls.push_back({0, 0, LENGTH_GOOD, MOVE_STRAIGHT, 0, 5});
    // Six pace and six spin plans of one ball, so any plan index up to 5 finds a ball.
    g_world.mv_pacePlans.assign(6, plan);
    g_world.mv_spinPlans.assign(6, plan);
    struct Case {
        const char* what;
        void (*change)(Match&);
    };
    const Case cases[] = {
        {"a pacer", [](Match& match) { match.mi_bowler = 9; }},
        {"a spinner comes on", [](Match& match) { match.mi_bowler = 7; }},
        {"the user's bowler bowls another way",
         [](Match& match) {
             match.mb_humanMatch = 1;
             PlayerById(match.BowlerPlayer())->m_bowlType = BOWL_WRIST_SPIN;
         }},
        {"and back", [](Match& match) { PlayerById(match.BowlerPlayer())->m_bowlType = 2; }},
    };
    // Works out the odds for type 0 on the current ball. Run between his balls, it must not change
    // his own odds, nor he its odds.
    auto oddsOfAnotherType = [this] {
        m->Ball().mi_bowlType = 0;
        m->DecideExtras();
        return m->Ball().mf_noBallChance;
    };
    const float otherChance = oddsOfAnotherType();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*m);
        m->StageDelivery();
        m->CheckExtras();
        // The ball carries the type in the world's record, read at staging.
        EXPECT_EQ(m->Ball().mi_bowlType, Bowler().m_bowlType);
        const float chance = m->Ball().mf_noBallChance;
        EXPECT_EQ(oddsOfAnotherType(), otherChance);
        m->StageDelivery();
        m->CheckExtras();
        // His chance is the same on his next ball, after the odds for another type were worked out
        // in between.
        EXPECT_EQ(m->Ball().mf_noBallChance, chance);
        EXPECT_EQ(oddsOfAnotherType(), otherChance);
        m->StageDelivery();  // the next change comes after a ball of his
        m->CheckExtras();
    }
}

TEST_F(BallTest, FieldersStandWhereTheFieldEditorPutsThem) {
    // Places on the editor's large ground picture, made as the database
    // builder makes them: striker at (393, 304), 4.5 pixels a yard across
    // and 3.41 down, the bowler straight up the page.
    struct Place {
        int bearing, yards;
        float pixels;  // from the striker on the ground view, rope 250 out
    };
    const Place places[FIELDERS] = {{160, 17, 60.7f},  {125, 20, 71.4f},  {85, 5, 17.9f},
                                    {12, 28, 100.0f},  {348, 28, 100.0f}, {270, 26, 92.9f},
                                    {205, 62, 221.4f}, {300, 68, 242.0f}, {340, 75, 242.0f}};
    g_world.mv_fieldPositions.clear();
    FieldSetup setup;
    setup.m_id = 40;
    for (int i = 0; i < FIELDERS; ++i) {
        FieldPosition fp;
        fp.m_number = i + 1;
        // Bearings are turned to radians. The x grows with the sine, and the y shrinks with the
        // cosine, since the page runs downward. For example, bearing 12 at 28 yards gives x = 393
        // + 26.2 ≈ 419 and y = 304 - 93.4 ≈ 211.
        double angle = places[i].bearing * 3.14159265358979 / 180.0;
        fp.m_x = static_cast<int32_t>(std::lround(393 + std::sin(angle) * places[i].yards * 4.5));
        fp.m_y = static_cast<int32_t>(std::lround(304 - std::cos(angle) * places[i].yards * 3.41));
        g_world.mv_fieldPositions.push_back(fp);
        // Fielder i stands at field position i.
        setup.m_positions[i] = i;
    }
    g_world.mv_fieldSetups.assign(1, setup);
    BowlPlan plan;
    // The plan's ball names field 40, the one setup in the table.
    plan.mv_balls.push_back({40, 0, LENGTH_GOOD, MOVE_STRAIGHT, 0, 5});
    g_world.mv_pacePlans.assign(6, plan);
    g_world.mv_spinPlans.assign(6, plan);
    m->StageDelivery();
    for (int i = 0; i < FIELDERS; ++i) {
        SCOPED_TRACE(places[i].bearing);
        GroundPoint at = m->Ball().m_fielders[i];
        EXPECT_EQ(m->Ball().mi_fielderPosition[i], i);
        // Each fielder must be within 2 degrees and 2 pixels of the place set in the editor.
        EXPECT_NEAR(BearingTo(STRIKER_CREASE, at), places[i].bearing, 2);
        EXPECT_NEAR(GroundDistance(STRIKER_CREASE, at), places[i].pixels, 2.0f);
    }
}

TEST_F(BallTest, AfterFourExtrasEveryBallOfTheOverIsLegal) {
    // The worst bowler there is, straining every sinew: extras on most balls.
    Bowler().m_bowlType = 0;
    Bowler().m_bowlSkill[0] = 0;
    // Nine of each already bowled, and effort 10 on the next.
    m->CurrentInnings().m_bowlers[m->mi_bowler].mi_noBalls = 9;
    m->CurrentInnings().m_bowlers[m->mi_bowler].mi_wides = 9;
    m->Ball().mi_bowlType = 0;
    m->Ball().mf_skill = 0.0f;
    m->Ball().mi_effort = 10;
    int extras = 0;
    for (int i = 0; i < 2000; ++i) {
        // With no extras yet in the over, the bowler may bowl one, but never a no ball and a wide
        // together.
        m->mi_extrasThisOver = 0;
        m->DecideExtras();
        extras += m->mb_noBall || m->mb_wide;
        EXPECT_FALSE(m->mb_noBall && m->mb_wide);
        // With four extras already in the over, every decision is legal.
        m->mi_extrasThisOver = 4;
        m->DecideExtras();
        ASSERT_FALSE(m->mb_noBall || m->mb_wide);
    }
    // Over 100 extras in 2000 balls shows the first decision really allowed them, so the legal
    // ones at four are not just a bowler who never errs.
    EXPECT_GT(extras, 100);
}

TEST_F(BallTest, NoBallChanceFollowsTypeSkillAndEffort) {
    struct Case {
        int type;
        float skill;
        int effort;
        float chance;
    };
    // Effort scales the chance. For type 1 at skill 50, effort 5 gives 0.023 and effort 9 gives
    // 0.0322, 1.4 times as much.
    const Case cases[] = {
        {0, 50, 5, 0.03f},
        {1, 50, 5, 0.023f},
        {1, 95, 5, 0.012f},
        {1, 75, 5, 0.02f},
        {1, 50, 9, 0.0322f},
        {2, 85, 1, 0.0157f * 0.4f},
        {4, 50, 8, 0.02295f},
        {5, 40, 5, 0.018f},
        {6, 95, 2, 0.001f * 0.8f},
        {5, 70, 5, 0.003f},
        {9, 50, 9, 0.0106f},
        // An effort outside 0..10 counts as a plain one; a bowler met again keeps his odds.
        {1, 50, 12, 0.023f},
        {1, 50, 9, 0.0322f},
        {1, 50, 5, 0.023f},
    };
    for (const Case& c : cases) {
        m->Ball().mi_bowlType = c.type;
        m->Ball().mf_skill = c.skill;
        m->Ball().mi_effort = c.effort;
        m->DecideExtras();
        EXPECT_NEAR(m->Ball().mf_noBallChance, c.chance, 1e-5f)
            << c.type << " " << c.skill << " " << c.effort;
    }
}

TEST_F(BallTest, TravelTicksByBowlingTypeShortWithTheKeeperUp) {
    const int ticks[BOWL_TYPES] = {62, 48, 50, 52, 56, 71, 72};
    const int keeperUp[BOWL_TYPES] = {14, 15, 15, 16, 18, 19, 20};
    FieldSetup up;
    up.m_keeperUp = 1;
    // The new setup's id is its place in the table.
    up.m_id = static_cast<int32_t>(g_world.mv_fieldSetups.size());
    g_world.mv_fieldSetups.push_back(up);
    for (int type = 0; type < BOWL_TYPES; ++type) {
        m->Ball().mi_bowlType = type;
        // A field of -1 is a built-in one. With it, the keeper stands up only to spin.
        m->Ball().mi_fieldSetup = -1;  // a built-in field
        EXPECT_EQ(m->BallTravelTicks(), ticks[type]);
        EXPECT_EQ(m->KeeperStandsUp(), IsSpin(type));
        m->Ball().mi_fieldSetup = up.m_id;
        // With a keeper-up setup, every type has the shorter travel and the keeper stands up.
        EXPECT_EQ(m->BallTravelTicks(), keeperUp[type]);
        EXPECT_TRUE(m->KeeperStandsUp());
    }
}

// A bowler who has bowled two no balls or more is likelier to bowl another,
// most from his fourth on; his chance follows his figures up and down.
TEST_F(BallTest, NoBallChanceFollowsTheNoBallsHeHasBowled) {
    struct Case {
        int noBalls;
        float factor;
    };
    // The counts climb and fall again, so the factor must follow his figures both ways. Two no
    // balls give 0.023 × 1.27 = 0.02921.
    const Case cases[] = {{0, 1.0f},  {1, 1.0f},  {2, 1.27f}, {3, 1.45f},
                          {4, 1.65f}, {9, 1.65f}, {3, 1.45f}, {0, 1.0f}};
    BowlerFigures& figures = m->CurrentInnings().m_bowlers[m->mi_bowler];
    for (const Case& c : cases) {
        figures.mi_noBalls = c.noBalls;
        m->Ball().mi_bowlType = 1;
        m->Ball().mf_skill = 50.0f;
        m->Ball().mi_effort = 5;
        m->DecideExtras();
        EXPECT_NEAR(m->Ball().mf_noBallChance, 0.023f * c.factor, 1e-5f) << c.noBalls;
    }
}

TEST(ExtrasWarningTest, WarningsRunFromTheThirdToTheFourteenth) {
    // Nothing before the third extra or after the fourteenth. Wides are named as such, and the
    // wording changes from the fifth.
    EXPECT_EQ(ExtrasWarning(2, false), "");
    EXPECT_EQ(ExtrasWarning(3, false), "That's his 3rd of the innings, captain won't be happy");
    EXPECT_EQ(ExtrasWarning(4, true), "That's his 4th wide of the innings, he's got a problem there");
    EXPECT_EQ(ExtrasWarning(5, false), "That's his 5th so far this innings, not good at all");
    EXPECT_EQ(ExtrasWarning(14, true), "That's his 14th wide so far this innings, not good at all");
    EXPECT_EQ(ExtrasWarning(15, true), "");
}

}  // namespace
}  // namespace ravel

namespace ravel {
namespace {

class WatchedBallTest : public MatchWorldFixture {};

// A match with a human side records each ball: its record, its script with
// the figures' starting places, moves that stay on the ground, captions.
TEST_F(WatchedBallTest, EveryBallOfAWatchedMatchIsRecorded) {
    SeedRand(17);
    auto m = SetUpMatch(COMPETITION_ONE_DAY);
    // Only a match with a human side records its balls.
    m->mb_humanMatch = 1;
    PlayThrough(*m);
    size_t balls = 0;
    for (const Innings& in : m->m_innings) balls += in.mv_balls.size();
    ASSERT_GT(balls, 200u);
    // One script for each ball of every innings.
    ASSERT_EQ(m->mv_animScripts.size(), balls);
    int wickets = 0, boundaries = 0;
    for (size_t i = 0; i < m->mv_animScripts.size(); ++i) {
        const BallAnimScript& s = m->mv_animScripts[i];
        ASSERT_EQ(s.mi_kind, SCRIPT_KIND_COMPLETE);
        // Every script but the last has been played.
        ASSERT_EQ(s.mb_played, i + 1 < m->mv_animScripts.size() ? 1 : 0);
        ASSERT_EQ(s.mi_clock, -1);
        int last = 0;
        bool caption = false;
        for (const AnimEvent& e : s.mv_events) {
            // Each event moves a ground figure or names a sound, a caption, the score after the
            // ball, or the stumps at one end.
            ASSERT_TRUE((e.mi_target >= 0 && e.mi_target < GROUND_FIGURES) ||
                        (e.mi_target >= ANIM_SOUND_FIRST && e.mi_target <= ANIM_SOUND_LAST) ||
                        e.mi_target == ANIM_CAPTION || e.mi_target == ANIM_SCORE_AFTER ||
                        e.mi_target == ANIM_STUMPS_END1 || e.mi_target == ANIM_STUMPS_END2);
            ASSERT_GE(e.mi_end, e.mi_start);
            if (e.mi_target < GROUND_FIGURES) {
                ASSERT_GT(e.mi_end, e.mi_start);  // no move divides by zero
                // A target of -1 is allowed; otherwise the target stays between -300 and 1000.
                for (float v : {e.mf_toX, e.mf_toY}) ASSERT_TRUE(v == -1.0f || (v > -300.0f && v < 1000.0f));
            }
            if (e.mi_target == ANIM_CAPTION) caption = caption || e.Caption()[0] != '\0';
            last = std::max(last, e.mi_end);
        }
        ASSERT_TRUE(caption) << i;
        int extra = (s.mb_wicket || s.mb_celebration || s.mi_runs >= 4) ? 300 : 0;
        // The length is the last event's end plus a pause of 150, and 300 more for a wicket, a
        // celebration or four runs or more. A four whose last event ends at 220 gives 670.
        ASSERT_EQ(s.mi_length, last + 150 + extra);
        // Each figure's id is its place in the script.
        for (int f = 0; f < GROUND_FIGURES; ++f) ASSERT_EQ(s.m_figures[f].mi_id, f);
        ASSERT_EQ(s.m_figures[FIG_KEEPER].mi_kind, FIGKIND_KEEPER);
        wickets += s.mb_wicket;
        boundaries += s.mi_runs >= 4;
    }
    EXPECT_GT(wickets, 0);
    EXPECT_GT(boundaries, 0);
    // The per-ball records point at their scripts and agree with the books.
    const Innings& first = m->m_innings[0];
    int runs = 0;
    for (const BallRecord& r : first.mv_balls) {
        ASSERT_GE(r.mi_script, 0);
        ASSERT_LT(r.mi_script, static_cast<int>(m->mv_animScripts.size()));
        // Only runs and no balls add to the total, and a ball of 5 adds nothing. The sum must
        // equal the runs on the batsmen's figures.
        if (r.mi_outcome == OUTCOME_RUNS || r.mi_outcome == OUTCOME_NO_BALL)
            runs += r.mi_runs == 5 ? 0 : r.mi_runs;
    }
    int batsmen = 0;
    for (const BatsmanFigures& f : first.m_batsmen) batsmen += BatsmanRuns(f);
    EXPECT_EQ(runs, batsmen);
    // BallAt reads the list; outside it an empty record.
    ASSERT_FALSE(first.mv_balls.empty());
    const int last = static_cast<int>(first.mv_balls.size()) - 1;
    EXPECT_EQ(&first.BallAt(0), &first.mv_balls.front());
    EXPECT_EQ(&first.BallAt(last), &first.mv_balls.back());
    for (int outside : {-1, last + 1}) {
        // Both ends outside the list give a record whose batsman and script are -1.
        EXPECT_EQ(first.BallAt(outside).mi_batsman, -1);
        EXPECT_EQ(first.BallAt(outside).mi_script, -1);
    }
}

// A finished match handed to the completed list lets its balls go and keeps
// its scorecard; a match still being played keeps its balls.
TEST_F(WatchedBallTest, ARetiredMatchKeepsItsScorecardButNotItsBalls) {
    SeedRand(23);
    auto finished = SetUpMatch(COMPETITION_ONE_DAY);
    finished->mb_humanMatch = 1;
    PlayThrough(*finished);
    ASSERT_FALSE(finished->mv_animScripts.empty());
    auto playing = SetUpMatch(COMPETITION_ONE_DAY);
    playing->mb_humanMatch = 1;
    for (int i = 0; i < 200; ++i) playing->Step();
    const size_t playingScripts = playing->mv_animScripts.size();
    ASSERT_GT(playingScripts, 0u);

    const std::string card = ScorecardHtml(*finished);
    const std::string result = finished->ResultText();
    const size_t events = finished->mv_events.size();
    // A plain pointer is kept, since the finished match's owner moves into the list.
    Match* kept = finished.get();
    kept->mi_id = NextMatchId();
    playing->mi_id = NextMatchId();
    g_currentMatches.push_back(std::move(playing));
    // The finished match is second in the list, so RetireMatch(1) retires it and leaves the match
    // still being played.
    g_currentMatches.push_back(std::move(finished));
    RetireMatch(1);

    // It is still found by its id, as the same object.
    ASSERT_EQ(MatchById(kept->mi_id), kept);
    EXPECT_EQ(ScorecardHtml(*kept), card);
    EXPECT_EQ(kept->ResultText(), result);
    EXPECT_EQ(kept->mv_events.size(), events);
    // A capacity of 0 shows the balls' memory was given back, not just emptied.
    EXPECT_EQ(kept->mv_animScripts.capacity(), 0u);
    for (const Innings& in : kept->m_innings) EXPECT_EQ(in.mv_balls.capacity(), 0u);
    // The match at index 0 is the one still being played, and it keeps its scripts.
    EXPECT_EQ(g_currentMatches[0]->mv_animScripts.size(), playingScripts);
    // The lists are shared, so they are emptied for the tests that follow.
    ResetMatchLists();
}

}  // namespace
}  // namespace ravel

namespace ravel {
namespace {

TEST(GroundGeometryTest, TablesAreReadyBeforeAnyMatchAndBearingsPointTheRightWay) {
    // Nothing has called FillTrigTables: the tables were filled at load time.
    EXPECT_DOUBLE_EQ(g_sinDegrees[90], 1.0);
    EXPECT_DOUBLE_EQ(g_cosDegrees[0], 1.0);
    EXPECT_NEAR(g_cosDegrees[180], -1.0, 1e-12);
    EXPECT_NEAR(g_sinDegrees[270], -1.0, 1e-12);
    struct Case {
        double bearing;
        float dx, dy;  // from the striker, 100 pixels out
    };
    // Straight down the pitch, the off side of a right-hander, behind, the leg side.
    const Case cases[] = {{0, 0, 100},   {90, -100, 0}, {180, 0, -100},
                          {270, 100, 0}, {-90, 100, 0}, {450, -100, 0}};
    for (const Case& c : cases) {
        GroundPoint p = PointAtBearing(STRIKER_CREASE, c.bearing, 100.0f);
        EXPECT_NEAR(p.x - STRIKER_CREASE.x, c.dx, 1e-3f) << c.bearing;
        EXPECT_NEAR(p.y - STRIKER_CREASE.y, c.dy, 1e-3f) << c.bearing;
    }
    for (int bearing : {0, 37, 90, 181, 359}) {
        // A point put out at a whole bearing reads back at that same bearing.
        EXPECT_EQ(BearingTo(STRIKER_CREASE, PointAtBearing(STRIKER_CREASE, bearing, 150.0f)), bearing);
    }
}

TEST(BallAnimScriptTest, LengthCountsTheLastLiveEventAndThePause) {
    BallAnimScript s;
    s.AddMove(FIG_BALL, 10, 60, 0, 0, 5, 5);
    // The disabled caption ends at 120 but does not count, so the length runs from the move's end
    // at 60.
    s.AddCaption(40, 120, CAPTION_WHITE, "x").mb_disabled = 1;
    s.SetLength();
    EXPECT_EQ(s.mi_length, 60 + 150);
    EXPECT_EQ(s.mi_clock, -1);
    for (AnimEvent& e : s.mv_events) e.mb_disabled = 1;
    s.SetLength();
    // With every event disabled, only the pause of 150 is left.
    EXPECT_EQ(s.mi_length, 150);
    s.mb_wicket = 1;
    s.SetLength();
    // A wicket adds 300 to the pause, giving 450, and a four adds the same.
    EXPECT_EQ(s.mi_length, 450);
    s.mb_wicket = 0;
    s.mi_runs = 4;
    s.SetLength();
    EXPECT_EQ(s.mi_length, 450);
    // A move never ends on the tick it starts, and a long caption is cut.
    AnimEvent& flat = s.AddMove(FIG_STRIKER, 30, 30, -1, -1, 1, 1);
    // A move starting and ending at 30 is given an end of 31.
    EXPECT_EQ(flat.mi_end, 31);
    std::string longText(400, 'a');
    // A 400-letter caption is cut to ANIM_CAPTION_LENGTH.
    EXPECT_EQ(std::string(s.AddCaption(0, 1, CAPTION_WHITE, longText.c_str()).Caption()).size(),
              static_cast<size_t>(ANIM_CAPTION_LENGTH));
}

}  // namespace
}  // namespace ravel
