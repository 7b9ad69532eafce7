// The captains before each ball: the batting side's aggression for the
// situation, the bowlers' plans, and the nightwatchman late in a day.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "match/Match.h"
#include "match/Shot.h"
#include "match/Tactics.h"
#include "world/World.h"

namespace ravel {

namespace {

// What a side's batting to come usually adds, by the wickets already down:
// the average first-class partnership for each wicket from there on.
constexpr int PARTNERSHIP_RUNS[WICKETS_ALL_OUT] = {36, 38, 40, 38, 34, 30, 24, 19, 14, 11};
// And so what the batting to come makes, by the wickets in hand.
constexpr auto BATTING_TO_COME = [] {
    std::array<int, WICKETS_ALL_OUT + 1> runs{};
    for (int inHand = 1; inHand <= WICKETS_ALL_OUT; ++inHand)
        runs[inHand] = runs[inHand - 1] + PARTNERSHIP_RUNS[WICKETS_ALL_OUT - inHand];
    return runs;
}();
// A chase is given up once it needs more than the batting to come makes on
// a good day.
constexpr float GOOD_DAY = 1.5f;
// The rate a chase is given up above: a domestic side, playing for a win
// worth three draws and more in its table, chases on past the 3.8 an over it
// is set; a Test side, with a series at stake, goes no further than three.
constexpr float TEST_REACH_RATE = 3.0f;
constexpr float DOMESTIC_REACH_RATE = 4.2f;
constexpr float FIRST_CLASS_AGGRESSION = 34.0f;
constexpr float BAT_OUT_TIME = 5.0f;
constexpr float STILL_BEHIND = 15.0f;
constexpr float GO_FOR_IT = 48.0f;
constexpr float QUICK_RUNS = 60.0f;
constexpr int32_t COMMANDING_LEAD = 250;
// Fewer overs than it takes to bowl a side out, and a lead the other side
// could chase at four an over.
constexpr int32_t SAVING_OVERS = 60;
constexpr int32_t CHASE_RATE = 4;
// A side's runs before it sets a target come at three an over.
constexpr int32_t USUAL_RATE = 3;

// The chase of a side batting last, by the rate it needs (up to 2 an over,
// up to 3, up to its reach, beyond) and its wickets in hand (7 or more, 5
// or 6, 3 or 4, 1 or 2): it plays to win while the runs are there for the
// batting it has left, and bats out time when they are not.
constexpr int CHASE_RATE_BANDS = 4;
constexpr int CHASE_WICKET_BANDS = 4;
constexpr float CHASE[CHASE_RATE_BANDS][CHASE_WICKET_BANDS] = {
    {44.0f, 42.0f, 36.0f, FIRST_CLASS_AGGRESSION},
    {48.0f, 44.0f, BAT_OUT_TIME, BAT_OUT_TIME},
    {54.0f, 46.0f, BAT_OUT_TIME, BAT_OUT_TIME},
    {BAT_OUT_TIME, BAT_OUT_TIME, BAT_OUT_TIME, BAT_OUT_TIME},
};
// A Test side chasing on a broken pitch reckons the runs it needs as more, by
// a share of how far the pitch has broken up: in whole thousandths of the
// runs, so that the lines its plans are drawn by stay at whole runs.
constexpr float BROKEN_PITCH_RUNS = 0.5f;
int32_t BrokenPitchPermille(const Match& m) {
    if (m.mi_matchType != FORMAT_TEST) return 0;
    return static_cast<int32_t>(
        std::lround(BROKEN_PITCH_RUNS * shot::PitchBrokenUp(m.mf_pitchWear) * 1000.0f));
}
int32_t ReckonedRuns(int32_t runsNeeded, int32_t permille) {
    return runsNeeded + std::max(runsNeeded, 0) * permille / 1000;
}
constexpr float STROLL_RATE = 2.0f;
constexpr float WINNING_RATE = 3.0f;
// A lead past which a side hurries towards a declaration in the last two days.
constexpr int32_t DECLARATION_LEAD = 150;
// More than a day and a half left is too long to bat out: play on.
constexpr int32_t LONGEST_BAT_OUT = 150;
// In the last hour a side with the wickets goes for a target within a
// one-day rate.
constexpr int32_t LAST_HOUR_OVERS = 20;
constexpr float LAST_HOUR_REACH = 6.0f;
// A side batting again with a lead sets a target, in tenths of a run an
// over: a county captain playing for points one of nearly four an over, a
// Test captain with a series at stake one of five. Either closes sooner,
// with the time to bowl the other side out, once the lead is beyond reach:
// for a Test captain 350 that needs more than 3.6 an over.
constexpr int32_t TARGET_LEAST_OVERS = 40;
constexpr int32_t DOMESTIC_TARGET_RATE = 38;
constexpr int32_t TEST_TARGET_RATE = 50;
constexpr int32_t DOMESTIC_BEYOND_REACH = 450;
constexpr int32_t TEST_BEYOND_REACH = 350;
constexpr int32_t TEST_BEYOND_REACH_RATE = 36;
constexpr int32_t BOWL_OUT_OVERS = 60;

float ChaseRate(int32_t runsNeeded, int32_t oversLeft) {
    return static_cast<float>(runsNeeded) / static_cast<float>(std::max(oversLeft, 1));
}

// The most runs needed, below runsNeeded, that make a rate of at most the
// given one, runsNeeded making more.
int32_t RunsAtRate(int32_t runsNeeded, int32_t oversLeft, float rate) {
    auto runs = static_cast<int32_t>(std::floor(static_cast<double>(rate) * std::max(oversLeft, 1)));
    runs = std::min(runs, runsNeeded - 1);
    while (runs + 1 < runsNeeded && ChaseRate(runs + 1, oversLeft) <= rate) ++runs;
    while (ChaseRate(runs, oversLeft) > rate) --runs;
    return runs;
}

int ChaseRateBand(float rate, float reachRate) {
    return rate <= STROLL_RATE ? 0 : rate <= WINNING_RATE ? 1 : rate <= reachRate ? 2 : 3;
}

int ChaseWicketBand(int32_t wicketsInHand) {
    return wicketsInHand >= 7 ? 0 : wicketsInHand >= 5 ? 1 : wicketsInHand >= 3 ? 2 : 3;
}

// A side in its second innings with the other side still to bat: it bats out
// time when the match can no longer be won, and hurries towards a declaration
// with a lead late in the match.
float SecondInningsAggression(int32_t lead, int32_t oversLeft, bool lastTwoDays, bool testMatch) {
    // Too little time left to bowl the other side out: only a defeat is to be had.
    if (oversLeft <= SAVING_OVERS && lead < oversLeft * CHASE_RATE) return BAT_OUT_TIME;
    // So too, within a day and a half, a Test side whose usual runs until
    // the last 60 overs would still leave it short of that lead. Till then
    // it shuts up shop only once ahead: still behind, it must also make the
    // runs that put the other side in again and use up the time.
    if (testMatch && oversLeft > SAVING_OVERS && oversLeft <= LONGEST_BAT_OUT &&
        lead + (oversLeft - SAVING_OVERS) * USUAL_RATE < SAVING_OVERS * CHASE_RATE)
        return lead < 0 ? STILL_BEHIND : BAT_OUT_TIME;
    // Quick runs before a declaration: late in the match with a lead, or at
    // any time once well ahead, to leave the time to bowl the other side out.
    if ((lastTwoDays && lead > DECLARATION_LEAD) || lead >= COMMANDING_LEAD) return QUICK_RUNS;
    return FIRST_CLASS_AGGRESSION;
}

// The lead at which SecondInningsAggression may next choose otherwise as the
// lead grows, the time left standing: the lowest of its lines above the
// lead, INT32_MAX for none.
int32_t NextSecondInningsLine(int32_t lead, int32_t oversLeft, bool lastTwoDays, bool testMatch) {
    int32_t next = INT32_MAX;
    auto line = [&](bool drawn, int32_t at) {
        if (drawn && at > lead) next = std::min(next, at);
    };
    line(oversLeft <= SAVING_OVERS, oversLeft * CHASE_RATE);
    const bool savingTest = testMatch && oversLeft > SAVING_OVERS && oversLeft <= LONGEST_BAT_OUT;
    line(savingTest, SAVING_OVERS * CHASE_RATE - (oversLeft - SAVING_OVERS) * USUAL_RATE);
    line(savingTest, 0);  // no longer behind
    line(lastTwoDays, DECLARATION_LEAD + 1);
    line(true, COMMANDING_LEAD);
    return next;
}

}  // namespace

bool SetsTarget(int32_t lead, int32_t oversLeft, bool testMatch) {
    if (lead <= 0 || oversLeft < TARGET_LEAST_OVERS) return false;
    const int32_t beyondReach = testMatch ? TEST_BEYOND_REACH : DOMESTIC_BEYOND_REACH;
    const int32_t rateTimesTen = testMatch ? TEST_TARGET_RATE : DOMESTIC_TARGET_RATE;
    if (lead * 10 >= oversLeft * rateTimesTen) return true;
    return lead >= beyondReach && oversLeft >= BOWL_OUT_OVERS &&
           (!testMatch || lead * 10 >= oversLeft * TEST_BEYOND_REACH_RATE);
}

LastInningsPlan PlanLastInnings(int32_t runsNeeded, int32_t oversLeft, int32_t wicketsInHand, bool testMatch,
                                bool saving) {
    const int32_t inHand = std::clamp(wicketsInHand, 0, WICKETS_ALL_OUT);
    const int batting = BATTING_TO_COME[inHand];
    const float rate = ChaseRate(runsNeeded, oversLeft);
    const float reachRate = testMatch ? TEST_REACH_RATE : DOMESTIC_REACH_RATE;
    const bool batsOut = static_cast<float>(runsNeeded) > batting * GOOD_DAY;
    int band = batsOut ? CHASE_RATE_BANDS - 1 : ChaseRateBand(rate, reachRate);
    // A side that has shut up shop opens up again only for a stroll.
    if (saving && band > 0) band = CHASE_RATE_BANDS - 1;
    LastInningsPlan plan;
    plan.mf_aggression = CHASE[band][ChaseWicketBand(inHand)];
    if (oversLeft <= LAST_HOUR_OVERS && inHand >= 3 && rate > WINNING_RATE && rate <= LAST_HOUR_REACH)
        plan.mf_aggression = GO_FOR_IT + (rate - WINNING_RATE) * 6.0f;
    else if (plan.mf_aggression == BAT_OUT_TIME && oversLeft > LONGEST_BAT_OUT)
        plan.mf_aggression = FIRST_CLASS_AGGRESSION;
    // A side batting out time: its wickets are all that count.
    plan.mb_fieldersAttack = plan.mf_aggression == BAT_OUT_TIME;
    return plan;
}

namespace {

// The lead at which PlanLastInnings may next plan otherwise as the lead
// grows, the time, the wickets and the pitch standing: where the runs needed,
// as reckoned, cross the next of its lines of rate or of the batting to come,
// INT32_MAX for none; within the last hour's range of rates, the next run.
int32_t NextLastInningsLine(int32_t lead, int32_t oversLeft, int32_t wicketsInHand, bool testMatch,
                            int32_t permille) {
    const int32_t runsNeeded = ReckonedRuns(1 - lead, permille);
    const int32_t inHand = std::clamp(wicketsInHand, 0, WICKETS_ALL_OUT);
    const float rate = ChaseRate(runsNeeded, oversLeft);
    const bool lastHour = oversLeft <= LAST_HOUR_OVERS && inHand >= 3;
    if (lastHour && rate > WINNING_RATE && rate <= LAST_HOUR_REACH) return lead + 1;
    int32_t below = INT32_MIN;  // the most runs needed, below, across a line
    auto line = [&](float at) {
        if (rate > at) below = std::max(below, RunsAtRate(runsNeeded, oversLeft, at));
    };
    line(STROLL_RATE);
    line(WINNING_RATE);
    line(testMatch ? TEST_REACH_RATE : DOMESTIC_REACH_RATE);
    if (lastHour) line(LAST_HOUR_REACH);
    const float goodDay = BATTING_TO_COME[inHand] * GOOD_DAY;
    if (static_cast<float>(runsNeeded) > goodDay)
        below = std::max(below, static_cast<int32_t>(std::floor(goodDay)));
    if (below == INT32_MIN) return INT32_MAX;
    // The most runs needed that are reckoned at most below.
    int32_t runs =
        below > 0 ? static_cast<int32_t>(static_cast<int64_t>(below) * 1000 / (1000 + permille)) : below;
    while (ReckonedRuns(runs + 1, permille) <= below) ++runs;
    while (ReckonedRuns(runs, permille) > below) --runs;
    return 1 - runs;
}

// A computer captain choosing for the situation TacticsStand keeps lets his
// choice stand, the rest of the situation standing, while the lead stays
// short of the next line the choice is drawn by.
bool ChoosingForKeptSituation(const Match& m, const Innings& in) {
    const TacticsSituation& situation = m.Ball().m_tactics;
    return situation.mi_total == InningsTotal(in) && situation.mi_innings == m.mi_currentInnings &&
           situation.mi_humanSides == 0;
}
void StandUntil(Match& m, int32_t lead, int32_t nextLine) {
    TacticsSituation& situation = m.Ball().m_tactics;
    situation.mi_totalUpTo = nextLine == INT32_MAX ? INT32_MAX : situation.mi_total + (nextLine - lead) - 1;
}

}  // namespace

namespace {

// The batting side's aggression in the third or fourth innings of a match
// over days; in the last innings the fielding side's plans follow the chase.
float LateInningsAggression(Match& m, const Innings& in, bool team1Bats) {
    const int32_t lead = m.KeptBattingLead();
    const int32_t oversLeft = m.RemainingOvers();
    const bool testMatch = m.mi_matchType == FORMAT_TEST;
    if (!m.IsLastInnings()) {
        const bool lastTwoDays = m.mi_dayIndex >= m.mi_length - 2;
        if (ChoosingForKeptSituation(m, in))
            StandUntil(m, lead, NextSecondInningsLine(lead, oversLeft, lastTwoDays, testMatch));
        return SecondInningsAggression(lead, oversLeft, lastTwoDays, testMatch);
    }
    const int32_t wicketsInHand = WICKETS_ALL_OUT - in.Wickets();
    const int32_t permille = BrokenPitchPermille(m);
    if (ChoosingForKeptSituation(m, in))
        StandUntil(m, lead, NextLastInningsLine(lead, oversLeft, wicketsInHand, testMatch, permille));
    const LastInningsPlan plan = PlanLastInnings(ReckonedRuns(1 - lead, permille), oversLeft, wicketsInHand,
                                                 testMatch, m.mb_savingMatch);
    m.mb_savingMatch = plan.mf_aggression == BAT_OUT_TIME;
    // The user's fielding side keeps its own plans.
    if (!(team1Bats ? m.mb_team2Human : m.mb_team1Human)) m.GiveBowlerPlans(plan.mb_fieldersAttack);
    return plan.mf_aggression;
}

}  // namespace

namespace {

// ChooseTactics past the first innings of each side, and in one-day matches.
[[gnu::noinline]] void ChooseLaterTactics(Match& m) {
    Innings& in = m.CurrentInnings();
    const bool team1Bats = in.mi_battingTeam == m.mi_team1;
    const bool humanBats = team1Bats ? m.mb_team1Human : m.mb_team2Human;
    MatchTeam& side = team1Bats ? m.m_team1 : m.m_team2;
    const int bowlerSlot = SquadSlot(m.mi_bowler);
    auto player = [&](int pos) -> MatchPlayer& { return side.m_players[SquadSlot(in.mi_battingOrder[pos])]; };
    auto aggression = [&](int pos) -> float& { return player(pos).mf_aggression[bowlerSlot]; };
    const int one = SquadSlot(m.mi_batsman1);
    const int two = SquadSlot(m.mi_batsman2);
    if (!m.IsFirstClass()) {
        if (humanBats) return;
        m.SetOneDayAggression(in, bowlerSlot, player(one), one, player(two), two);
        return;
    }
    const float base = LateInningsAggression(m, in, team1Bats);
    if (humanBats) return;
    const float a = std::clamp(base, 0.0f, 100.0f);
    aggression(one) = a;
    aggression(two) = a;
}

}  // namespace

void Match::ChooseTactics() {
    // The first innings of each side are played at one aggression; the
    // innings played n-th is never the last before the third.
    if (!IsFirstClass() || mi_currentInnings >= 2) {
        ChooseLaterTactics(*this);
        return;
    }
    const Innings& in = CurrentInnings();
    const bool team1Bats = in.mi_battingTeam == mi_team1;
    if (team1Bats ? mb_team1Human : mb_team2Human) return;
    MatchTeam& side = team1Bats ? m_team1 : m_team2;
    const int bowlerSlot = SquadSlot(mi_bowler);
    constexpr float a = std::clamp(FIRST_CLASS_AGGRESSION, 0.0f, 100.0f);
    for (const int32_t position : {mi_batsman1, mi_batsman2})
        side.m_players[SquadSlot(in.mi_battingOrder[SquadSlot(position)])].mf_aggression[bowlerSlot] = a;
}

int32_t OpeningPlanFor(int32_t bowlType) {
    if (!IsSpin(bowlType)) return 2;
    return bowlType == BOWL_FINGER_SPIN ? 5 : 4;
}

namespace {

// A spin plan's turning balls that turn the bowler's way less those that
// turn the other; nullopt when it holds a wrong'un he cannot bowl.
std::optional<int> OwnTurn(const BowlPlan& plan, const Player& bowler) {
    // A right-arm finger spinner's and a left-arm wrist spinner's stock ball
    // turns in to the right-hander like an off break; the others' leaves
    // him like a leg break. Only a wrist spinner bowls the wrong'un.
    const bool wrist = bowler.m_bowlType == BOWL_WRIST_SPIN;
    const bool turnsIn = wrist == (bowler.m_bowlArm == 1);
    int own = 0;
    for (const PlanBall& ball : plan.mv_balls) {
        if (ball.m_movement == MOVE_WRONGUN && !wrist) return std::nullopt;
        if (ball.m_movement == MOVE_OFF_BREAK) own += turnsIn ? 1 : -1;
        if (ball.m_movement == MOVE_LEG_BREAK) own += turnsIn ? -1 : 1;
    }
    return own;
}

}  // namespace

bool PlanFitsBowler(const BowlPlan& plan, const Player& bowler) {
    if (!IsSpin(bowler.m_bowlType)) return plan.m_pace != 0;
    if (!plan.m_spin) return false;
    const std::optional<int> own = OwnTurn(plan, bowler);
    return own && *own >= 0;
}

int32_t OpeningPlanFor(const Player& bowler) {
    const int32_t byType = OpeningPlanFor(bowler.m_bowlType);
    const std::vector<BowlPlan>& plans = BowlPlanTable(IsSpin(bowler.m_bowlType));
    const auto count = static_cast<int32_t>(plans.size());
    if (byType >= count || PlanFitsBowler(plans[byType], bowler)) return byType;
    int32_t best = byType;
    int bestTurn = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (plans[i].mv_balls.empty() || !PlanFitsBowler(plans[i], bowler)) continue;
        const int turn = OwnTurn(plans[i], bowler).value_or(-1);
        if (turn > bestTurn) {
            best = i;
            bestTurn = turn;
        }
    }
    return best;
}

int32_t AttackingPlanFor(const Player& bowler) {
    const std::vector<BowlPlan>& plans = BowlPlanTable(IsSpin(bowler.m_bowlType));
    int32_t best = -1;
    float bestValue = 0.0f;
    for (size_t i = 0; i < plans.size(); ++i) {
        const BowlPlan& plan = plans[i];
        if (plan.mv_balls.empty() || !PlanFitsBowler(plan, bowler)) continue;
        // How attacking its fields are, ball by ball.
        float value = 0.0f;
        for (const PlanBall& ball : plan.mv_balls) {
            const FieldSetup* field = FieldSetupById(ball.m_field);
            value += field ? static_cast<float>(field->m_total) : 0.0f;
        }
        value /= static_cast<float>(plan.mv_balls.size());
        if (best < 0 || value > bestValue) {
            best = static_cast<int32_t>(i);
            bestValue = value;
        }
    }
    return best >= 0 ? best : OpeningPlanFor(bowler);
}

void Match::GiveBowlerPlans(bool attack) {
    MatchPlayer& bowler = FieldingSide().m_players[SquadSlot(mi_bowler)];
    if (bowler.mb_attacking == (attack ? 1 : 0)) return;
    bowler.mb_attacking = attack ? 1 : 0;
    const Player* player = PlayerById(bowler.mi_player);
    const int32_t type = player ? player->m_bowlType : BOWL_NONE;
    bowler.mb_spinner = IsSpin(type) ? 1 : 0;  // the plans are read from his type's table
    if (!player) {
        bowler.mi_bowlPlan.fill(OpeningPlanFor(type));
        return;
    }
    bowler.mi_bowlPlan.fill(attack ? AttackingPlanFor(*player) : OpeningPlanFor(*player));
}

void Match::ReorderLateInDay() {
    // A nightwatchman: with little of the day left and the top order still
    // to come, a lower-order batsman goes in ahead of the next specialist.
    Innings& in = CurrentInnings();
    int wickets = in.Wickets();
    if (mb_reordered || !IsFirstClass() || mi_oversLeftToday >= 5 || wickets >= 5) return;
    if (SideIsHuman(in.mi_battingTeam)) return;
    int next = wickets + 1;
    int watchman = 8;
    if (next >= watchman || next >= SQUAD_SIZE) return;
    BatsmanFigures& a = in.m_batsmen[next];
    BatsmanFigures& w = in.m_batsmen[watchman];
    if (a.mi_howOut != HOWOUT_DID_NOT_BAT || w.mi_howOut != HOWOUT_DID_NOT_BAT) return;
    in.SwapBatsmen(next, watchman);
    mb_reordered = 1;
}

}  // namespace ravel
