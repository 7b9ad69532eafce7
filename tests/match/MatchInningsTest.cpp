#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/StepTestWorld.h"

namespace ravel {
namespace {

using namespace test;

class MatchInnings : public ::testing::Test {
protected:
    void SetUp() override { BuildWorld(); }

    // Plays balls through the stand-in until the legal balls of the current
    // innings reach a count.
    static void PlayBalls(Match& match, int legalBalls) {
        while (match.CurrentInnings().mi_legalBalls < legalBalls && match.mi_playState == PLAY_IN_PLAY &&
               match.mi_decision == DECISION_NONE) {
            PlayStandInBall(match);
            match.UpdateSituation();
            match.EndOfInningsChecks();
        }
    }
};

TEST_F(MatchInnings, OversCloseWithMaidensEndsAndStrike) {
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    int32_t firstBowler = match.mi_bowler;
    PlayBalls(match, 6);
    const Innings& innings = match.CurrentInnings();
    ASSERT_EQ(innings.mv_overs.size(), 1u);
    EXPECT_EQ(innings.m_bowlers[firstBowler].mi_maidens, 1);
    EXPECT_EQ(match.mb_endOne, 0);
    EXPECT_EQ(match.mi_lastBowler, firstBowler);
    EXPECT_NE(match.mi_bowler, firstBowler);
    EXPECT_EQ(match.mi_striker, 1);  // the ends changed
    EXPECT_EQ(match.mi_ballCount, 1);
    EXPECT_EQ(match.mi_oversLeftToday, 95);

    int32_t secondBowler = match.mi_bowler;
    PlayBalls(match, 12);
    EXPECT_EQ(innings.m_bowlers[secondBowler].mi_maidens, 0);
    EXPECT_EQ(innings.mv_overs[1].mi_runs, 1);
    EXPECT_EQ(innings.mv_overs[1].mi_total, 1);
    // The order of bowling keeps both openers.
    EXPECT_EQ(innings.mi_bowlingOrder[0], firstBowler);
    EXPECT_EQ(innings.mi_bowlingOrder[1], secondBowler);
}

TEST_F(MatchInnings, ComputerCaptainRestsTiredAndExpensiveBowlers) {
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    PlayBalls(match, 6 * 60);
    const Innings& innings = match.CurrentInnings();
    int bowlers = 0;
    for (const BowlerFigures& bowler : innings.m_bowlers) bowlers += bowler.mi_balls > 0;
    EXPECT_GE(bowlers, 4);
    // Spells: an over from the same bowler as two overs before continues his spell.
    std::vector<int> spell(innings.mv_overs.size(), 1);
    const MatchTeam& side = match.SideOf(innings.mi_bowlingTeam);
    for (size_t i = 1; i < innings.mv_overs.size(); ++i) {
        int32_t slot = innings.mv_overs[i].mi_bowler;
        EXPECT_NE(slot, innings.mv_overs[i - 1].mi_bowler);
        EXPECT_NE(slot, 5);  // the keeper
        if (i >= 2 && innings.mv_overs[i - 2].mi_bowler == slot) spell[i] = spell[i - 2] + 1;
        bool spinner = IsSpin(PlayerById(side.m_players[slot].mi_player)->m_bowlType);
        EXPECT_LE(spell[i], spinner ? 15 : 7);
    }
    // The order of bowling holds every bowler once, in the order of his first over,
    // however often he came back.
    std::vector<int32_t> firstOvers;
    for (const OverRecord& over : innings.mv_overs) {
        if (std::find(firstOvers.begin(), firstOvers.end(), over.mi_bowler) == firstOvers.end())
            firstOvers.push_back(over.mi_bowler);
    }
    firstOvers.resize(SQUAD_SIZE, -1);
    EXPECT_TRUE(std::equal(firstOvers.begin(), firstOvers.end(), innings.mi_bowlingOrder.begin()));
    const MatchTeam& fielding = match.SideOf(innings.mi_bowlingTeam);
    for (const MatchPlayer& player : fielding.m_players) {
        EXPECT_GE(player.mf_energy, 0.0f);
        EXPECT_LE(player.mf_energy, 100.0f);
    }
}

// The fielding side's attack: five seamers, the opening pair and the third
// the best, the other two a little behind; the rest bowl only part-time.
// With the home side batting, the away side (players 16..26) fields.
void GiveAwaySideFiveSeamers() {
    const struct {
        int slot, type, skill;
    } attack[] = {{9, BOWL_FAST, 80},
                  {10, BOWL_FAST_MEDIUM, 78},
                  {8, BOWL_MEDIUM_FAST, 76},
                  {7, BOWL_MEDIUM, 66},
                  {6, BOWL_FAST_MEDIUM, 64}};
    for (const auto& a : attack) {
        Player& p = *PlayerById(16 + a.slot);
        p.m_bowlType = a.type;
        for (int& skill : p.m_bowlSkill) skill = a.skill;
    }
}

// A bowler's spells in an innings, as the overs of the innings (from 0) of
// the first and last over of each.
std::vector<std::pair<int, int>> SpellsOf(const Innings& innings, int32_t slot) {
    std::vector<std::pair<int, int>> spells;
    for (int over = 0; over < static_cast<int>(innings.mv_overs.size()); ++over) {
        if (innings.mv_overs[over].mi_bowler != slot) continue;
        if (!spells.empty() && spells.back().second == over - 2)
            spells.back().second = over;
        else
            spells.push_back({over, over});
    }
    return spells;
}

TEST_F(MatchInnings, ComputerCaptainSharesTheBowlingAmongHisFrontLineBowlers) {
    GiveAwaySideFiveSeamers();
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    PlayBalls(match, 6 * 84);
    const Innings& innings = match.CurrentInnings();
    ASSERT_EQ(innings.mi_bowlingTeam, AWAY);
    ASSERT_EQ(innings.Overs(), 84);
    std::vector<int> overs;
    int partTime = 0;
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        const int bowled = innings.m_bowlers[slot].Overs();
        if (slot >= 6) {
            EXPECT_GT(bowled, 0) << "front-line seamer in slot " << slot << " never bowled";
        } else {
            partTime += bowled;
        }
        overs.push_back(bowled);
    }
    std::sort(overs.rbegin(), overs.rend());
    // In real cricket the main three bowl some three overs in four, a
    // part-timer a few.
    EXPECT_LE((overs[0] + overs[1] + overs[2]) * 5, 84 * 4);
    EXPECT_LE(partTime * 10, 84);
    // A seamer taken off rests at least as long as he bowled before he comes
    // back: his spell of n overs lasted 2n - 1 overs of the innings.
    for (int slot = 6; slot < SQUAD_SIZE; ++slot) {
        const auto spells = SpellsOf(innings, slot);
        for (size_t k = 1; k < spells.size(); ++k) {
            const int lasted = spells[k - 1].second - spells[k - 1].first + 1;
            EXPECT_GE(spells[k].first - spells[k - 1].second - 1, lasted)
                << "slot " << slot << " back at over " << spells[k].first + 1;
        }
    }
}

// A fast bowler's readiness, 0.25 just taken off and rising over a rest of
// one and a half overs of the innings for each over of his last spell,
// follows the overs as they are added, a list bowled anew and the next innings.
TEST_F(MatchInnings, BowlerReadinessFollowsTheOversBowled) {
    Match& match = StartComputerMatch(COMP_FC);
    for (MatchTeam* side : {&match.m_team1, &match.m_team2}) {
        for (MatchPlayer& player : side->m_players) {
            player.mf_energy = 90.0f;
            PlayerById(player.mi_player)->m_bowlType = BOWL_FAST;
        }
    }
    auto overs = [](std::initializer_list<int32_t> bowlers) {
        std::vector<OverRecord> list;
        for (int32_t bowler : bowlers) list.push_back(OverRecord{0, 0, bowler, 0});
        return list;
    };
    Innings& first = match.m_innings[0];
    ASSERT_EQ(match.mi_currentInnings, 0);
    const struct {
        const char* step;
        std::vector<OverRecord> list;
        float slot9, slot10;
    } cases[] = {
        {"two spells of two", overs({9, 10, 9, 10}), 0.5f, 0.25f},
        {"an over added", overs({9, 10, 9, 10, 9}), 0.25f, 0.5f},
        {"another over added", overs({9, 10, 9, 10, 9, 8}), 0.25f + 0.75f / 4.5f, 0.75f},
        {"bowled anew", overs({8, 10, 7, 10, 7, 9}), 0.25f, 0.75f},
        {"no over", overs({}), 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        first.mv_overs = c.list;
        EXPECT_FLOAT_EQ(match.BowlerReadiness(9), c.slot9) << c.step;
        EXPECT_FLOAT_EQ(match.BowlerReadiness(10), c.slot10) << c.step;
        EXPECT_FLOAT_EQ(match.BowlerReadiness(3), 1.0f) << c.step << ": slot 3 never bowled";
    }
    first.mv_overs = overs({9, 10, 9, 10, 9, 8});
    EXPECT_FLOAT_EQ(match.BowlerReadiness(9), 0.25f + 0.75f / 4.5f);
    // The next innings' list ends as the first's did.
    match.m_innings[1].mv_overs = overs({7, 10, 7, 10, 9, 8});
    match.mi_currentInnings = 1;
    EXPECT_FLOAT_EQ(match.BowlerReadiness(9), 0.75f);
    EXPECT_FLOAT_EQ(match.BowlerReadiness(10), 0.75f);
    match.mi_currentInnings = 0;
}

TEST_F(MatchInnings, ANewBallTakenGoesToTheSeamers) {
    // The side's own attack: two spinners who open, two seamers.
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    PlayBalls(match, 6 * 82);
    const Innings& innings = match.CurrentInnings();
    ASSERT_EQ(match.mi_ballCount, 2) << "the new ball was taken after 80 overs";
    const MatchTeam& fielding = match.SideOf(innings.mi_bowlingTeam);
    for (int over : {80, 81}) {
        const Player& bowler = *PlayerById(fielding.m_players[innings.mv_overs[over].mi_bowler].mi_player);
        EXPECT_FALSE(IsSpin(bowler.m_bowlType)) << "over " << over + 1;
    }
}

TEST_F(MatchInnings, HumanBowlerWhoIsWornOutMustBeReplaced) {
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    match.mb_dayStarted = 1;
    Innings& innings = match.CurrentInnings();
    MakeFieldingSideHuman(match);
    match.FieldingSide().m_players[match.mi_bowler2].mf_energy = 20.0f;
    match.mb_completeOver = 1;  // an Over press
    match.Step();
    // The first over is bowled, then the worn-out bowler at end 2 is due.
    EXPECT_EQ(innings.mi_legalBalls, 6);
    EXPECT_EQ(match.mi_decision, DECISION_BOWLER2_TIRED);
    EXPECT_TRUE(match.SetBowler(8));
    match.Step();
    EXPECT_GT(innings.m_bowlers[8].mi_balls, 0);
}

// A bowler set up at the end of the match's first ten overs with his spell
// and fitness so far.
BowlerFigures& SetUpSpell(Match& match, int bowlType, int spellOvers, int spellRuns, float energy) {
    Innings& innings = match.CurrentInnings();
    innings.mi_legalBalls = 60;
    match.mi_extrasThisOver = 0;
    const int32_t slot = match.mi_bowler;
    MatchPlayer& bowler = match.FieldingSide().m_players[slot];
    PlayerById(bowler.mi_player)->m_bowlType = bowlType;
    bowler.mf_energy = energy;
    BowlerFigures& figures = innings.m_bowlers[slot];
    figures.mi_balls = figures.mi_spellBalls = spellOvers * 6;
    figures.mi_spellRuns = spellRuns;
    return figures;
}

// When a spell is over or the bowler worn out, he is not offered again at
// his end: the user must pick another.
TEST_F(MatchInnings, HumanSideIsAskedWhenASpellIsOverAndMustRestHim) {
    struct Case {
        const char* name;
        int competition;
        int bowlType;  // 5 and above spin
        int spellOvers, spellRuns;
        float energy;
        int asked;  // BowlerMustChange: 0 bowls on, 2 rest him
    };
    const Case cases[] = {
        {"a seamer after six overs bowls on", COMP_FC, 1, 6, 12, 90.0f, 0},
        {"a seamer after seven overs is rested", COMP_FC, 1, 7, 14, 90.0f, 2},
        {"a spinner after seven overs bowls on", COMP_FC, 5, 7, 14, 90.0f, 0},
        {"a spinner after fifteen overs is rested", COMP_FC, 5, 15, 30, 90.0f, 2},
        {"three overs at seven an over bowl on", COMP_FC, 1, 3, 21, 90.0f, 0},
        {"three overs at more than seven are cut short", COMP_FC, 1, 3, 22, 90.0f, 2},
        {"a one-day seamer after four overs bowls on", COMP_ONE_DAY, 1, 4, 16, 90.0f, 0},
        {"a one-day seamer after five overs is rested", COMP_ONE_DAY, 1, 5, 16, 90.0f, 2},
        {"a worn-out bowler is rested", COMP_FC, 1, 1, 2, 30.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(c.competition);
        const int32_t slot = match.mi_bowler;
        SetUpSpell(match, c.bowlType, c.spellOvers, c.spellRuns, c.energy);
        EXPECT_EQ(match.BowlerMustChange(), c.asked);
        EXPECT_EQ(match.SetBowler(slot), c.asked == 0);
        EXPECT_EQ(match.BowlerMustChange(), c.asked);
    }
}

// A spell starts again after the night, and after lunch or tea for a bowler
// the interval leaves fresh: he may bowl on at his end.
TEST_F(MatchInnings, ASpellStartsAgainAfterARest) {
    struct Case {
        const char* name;
        float energy;  // before the rest
        bool night;
        bool bowlsOn;  // may bowl at his end after it
    };
    const Case cases[] = {
        {"a night's rest", 40.0f, true, true},
        {"lunch for a fresh bowler", 80.0f, false, true},
        {"lunch for a tired bowler", 60.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        const int32_t slot = match.mi_bowler;
        const BowlerFigures& figures = SetUpSpell(match, BOWL_FAST_MEDIUM, 7, 20, c.energy);
        ASSERT_EQ(match.BowlerMustChange(), 2);
        c.night ? match.RestOvernight() : match.RestDuringBreak();
        EXPECT_EQ(match.BowlerMustChange(), c.bowlsOn ? 0 : 2);
        EXPECT_EQ(figures.mi_spellBalls, c.bowlsOn ? 0 : 7 * 6);
        EXPECT_EQ(match.SetBowler(slot), c.bowlsOn);
        EXPECT_EQ(figures.mi_balls, 7 * 6);
    }
}

TEST_F(MatchInnings, HumanSideThatNeverChangesItsBowlerIsAskedToRestHim) {
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    match.mb_dayStarted = 1;
    Innings& innings = match.CurrentInnings();
    MakeFieldingSideHuman(match);
    // Over presses, each question answered by trying to keep the bowler on,
    // which is refused, and then the captain's choice: no spell runs past its
    // length without the question.
    int questions = 0;
    for (int step = 0; step < 400 && innings.mi_legalBalls < 40 * 6; ++step) {
        match.mb_completeOver = 1;
        match.Step();
        if (match.mi_playState == PLAY_CLOSE) break;
        if (match.mi_decision == DECISION_INFOBOX) match.mi_decision = DECISION_NONE;
        const bool asked =
            match.mi_decision == DECISION_BOWLER1_TIRED || match.mi_decision == DECISION_BOWLER2_TIRED;
        if (!asked) continue;
        ++questions;
        EXPECT_FALSE(match.SetBowler(match.mi_bowler));
        match.ChooseNextBowler();
    }
    EXPECT_GE(innings.mi_legalBalls, 40 * 6);
    EXPECT_GT(questions, 0);
    const MatchTeam& side = match.SideOf(innings.mi_bowlingTeam);
    for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
        const bool spinner = IsSpin(PlayerById(side.m_players[slot].mi_player)->m_bowlType);
        EXPECT_LE(innings.m_bowlers[slot].mi_spellBalls, (spinner ? 15 : 7) * 6) << slot;
    }
}

TEST_F(MatchInnings, NewBallAfterItsOversTakenByTheComputerOfferedToTheHuman) {
    Match& match = StartComputerMatch(COMP_FC);
    UseStandIn(match, {0});
    PlayBalls(match, 80 * 6);
    EXPECT_EQ(match.mb_newBallTaken, 1);
    EXPECT_EQ(match.mi_ballCount, 0);
    EXPECT_EQ(match.mf_ballValue, 100.0f);
    // And again each time the ball it took is as old: no innings is bowled out with one ball.
    match.mb_newBallTaken = 0;
    PlayBalls(match, 80 * 6 + 40 * 6);
    EXPECT_EQ(match.mb_newBallTaken, 0);
    EXPECT_EQ(match.mi_ballCount, 40);
    PlayBalls(match, 160 * 6);
    EXPECT_EQ(match.mb_newBallTaken, 1);
    EXPECT_EQ(match.mi_ballCount, 0);
    EXPECT_EQ(match.mb_newBallOffered, 0);

    BuildWorld();
    Match& human = StartComputerMatch(COMP_FC);
    UseStandIn(human, {0});
    (human.CurrentInnings().mi_bowlingTeam == HOME ? human.mb_team1Human : human.mb_team2Human) = 1;
    human.mi_ballCount = 79;
    human.CurrentInnings().mi_legalBalls = 0;
    PlayBalls(human, 6);
    EXPECT_EQ(human.mb_newBallAvailable, 1);
    EXPECT_EQ(human.mb_newBallTaken, 0);
    human.AnswerNewBall(false);
    EXPECT_EQ(human.mb_newBallAvailable, 0);
    EXPECT_EQ(human.mi_ballCount, 80);
    // The offer stands; when the computer takes the side over it takes the ball.
    EXPECT_EQ(human.mb_newBallOffered, 1);
    (human.CurrentInnings().mi_bowlingTeam == HOME ? human.mb_team1Human : human.mb_team2Human) = 0;
    human.AnswerForComputer();
    EXPECT_EQ(human.mb_newBallTaken, 1);
    EXPECT_EQ(human.mi_ballCount, 0);
    EXPECT_EQ(human.mb_newBallOffered, 0);
}

TEST_F(MatchInnings, ComputerDeclaresWithABigTotalOrAWinningLead) {
    struct Case {
        const char* name;
        int innings;
        int ownRuns, otherRuns;  // before this innings
        int total;
        int dayIndex, oversLeft;
        bool testMatch;
        bool declares;
    };
    const Case cases[] = {
        {"600 on the first day", 0, 0, 0, 600, 0, 40, false, true},
        {"350 on the first day", 0, 0, 0, 350, 0, 10, false, false},
        {"lead of 300 with 70 overs left", 2, 300, 300, 300, 3, 70, false, true},
        {"lead of 200 with 70 overs left", 2, 300, 300, 200, 3, 70, false, false},
        {"lead of 500 with a day and more left", 2, 400, 300, 400, 2, 30, false, true},
        {"no time to bowl them out", 2, 300, 300, 300, 3, 30, false, false},
        {"Test: lead of 300 with 70 overs left", 2, 300, 300, 300, 3, 70, true, false},
        {"Test: lead of 360 with 70 overs left", 2, 300, 300, 360, 3, 70, true, true},
        {"Test: lead of 400 with a day and more left", 2, 400, 300, 300, 2, 30, true, false},
        {"Test: lead of 500 with a day and more left", 2, 400, 300, 400, 2, 30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        if (c.testMatch) match.mi_matchType = FORMAT_TEST;
        if (c.innings == 2) {
            match.m_innings[0].m_batsmen[0].mi_scored[1] = c.ownRuns;
            match.m_innings[0].Recount();
            match.StartInnings(1, false);
            match.m_innings[1].m_batsmen[0].mi_scored[1] = c.otherRuns;
            match.m_innings[1].Recount();
            match.StartInnings(2, false);
        }
        match.CurrentInnings().m_batsmen[0].mi_scored[1] = c.total;
        match.CurrentInnings().Recount();
        match.CurrentInnings().mi_legalBalls = 600;
        match.mi_dayIndex = c.dayIndex;
        match.mi_oversLeftToday = c.oversLeft;
        match.EndOfInningsChecks();
        EXPECT_EQ(match.m_innings[c.innings].mi_status == INNINGS_DECLARED, c.declares);
        EXPECT_EQ(match.mb_declared == 1, c.declares);
    }
}

TEST_F(MatchInnings, ComputerBattingChasesOrBatsOutTimeLateInTheMatch) {
    // Four days of 96 overs. Totals of the innings in playing order; the
    // current innings is the last one given.
    struct Case {
        const char* name;
        bool followOn;
        std::vector<int> totals;
        int wickets;
        int dayIndex, oversLeft;
        float aggression;
        bool test = false;  // a Test rather than a county match
        float wear = 0.0f;  // the pitch's
    };
    const std::vector<Case> cases = {
        {"201 to win in 90 overs: play to win", false, {300, 300, 200, 0}, 0, 3, 90, 48.0f},
        {"the same on a pitch a day worn: a Test side plays to win",
         false,
         {300, 300, 200, 0},
         0,
         3,
         90,
         48.0f,
         true,
         1.0f},
        {"the same on a broken pitch: a Test side bats it out",
         false,
         {300, 300, 200, 0},
         0,
         3,
         90,
         5.0f,
         true,
         4.5f},
        {"the same on a broken pitch: a county side plays to win",
         false,
         {300, 300, 200, 0},
         0,
         3,
         90,
         48.0f,
         false,
         4.5f},
        {"331 to win in 90 overs: a county side goes for it", false, {300, 300, 330, 0}, 0, 3, 90, 54.0f},
        {"331 to win in 90 overs: a Test side bats it out", false, {300, 300, 330, 0}, 0, 3, 90, 5.0f, true},
        {"271 to win in 90 overs: go for it", false, {300, 300, 270, 0}, 0, 3, 90, 54.0f},
        {"351 to win in 90 overs: a county side chases on", false, {300, 300, 350, 0}, 0, 3, 90, 54.0f},
        {"391 to win in 90 overs: out of reach", false, {300, 300, 390, 0}, 0, 3, 90, 5.0f},
        {"200 more with five down", false, {300, 300, 250, 51}, 5, 3, 90, 5.0f},
        {"200 more with two down", false, {300, 300, 250, 51}, 2, 3, 90, 48.0f},
        {"451 to win in a day and a half and more", false, {300, 300, 450, 0}, 0, 2, 90, 34.0f},
        {"101 to win in the last 20 overs after enforcing the follow-on",
         true,
         {400, 150, 350, 0},
         0,
         3,
         20,
         60.3f},
        {"following on in the last hour", true, {400, 150, 200}, 3, 3, 40, 5.0f},
        {"following on with two days left", true, {400, 150, 200}, 3, 2, 40, 34.0f},
        {"a Test follow-on, a day and a half left, behind", true, {400, 150, 200}, 3, 2, 40, 15.0f, true},
        {"a Test follow-on, a day and a half left, ahead", true, {400, 150, 260}, 3, 2, 40, 5.0f, true},
        {"a Test follow-on, the last 60 overs, behind", true, {400, 150, 200}, 3, 3, 40, 5.0f, true},
        {"following on in a Test with more than that left", true, {400, 150, 200}, 3, 2, 60, 34.0f, true},
        {"level in a Test with a day and a half left", false, {300, 300, 0}, 2, 2, 40, 5.0f, true},
        {"100 ahead in a Test with a day and a half left", false, {300, 300, 100}, 2, 2, 40, 34.0f, true},
        {"level in a county match with a day and a half left", false, {300, 300, 0}, 2, 2, 40, 34.0f},
        {"lead of 200 on the third day", false, {300, 300, 200}, 2, 2, 90, 60.0f},
        {"lead of 250 on the second day", false, {300, 300, 250}, 2, 1, 40, 60.0f},
        {"lead of 200 on the second day", false, {300, 300, 200}, 2, 1, 40, 34.0f},
        {"lead of 100 in the last 50 overs", false, {300, 300, 100}, 4, 3, 50, 5.0f},
        {"lead of 250 in the last 50 overs", false, {300, 300, 250}, 4, 3, 50, 60.0f},
        {"lead of 50 on the second day", false, {300, 300, 50}, 1, 1, 40, 34.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        if (c.followOn) match.mi_followOnState = INNINGS_FOLLOW_ON;
        if (c.test) match.mi_matchType = FORMAT_TEST;
        const int order[2][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}};
        for (size_t i = 0; i < c.totals.size(); ++i) {
            const int slot = order[c.followOn][i];
            if (i > 0) match.StartInnings(slot, false);
            match.m_innings[slot].m_batsmen[0].mi_scored[1] = c.totals[i];
            match.m_innings[slot].Recount();
        }
        Innings& in = match.CurrentInnings();
        for (int w = 0; w < c.wickets; ++w) in.m_batsmen[w].mi_howOut = HOWOUT_BOWLED;
        in.Recount();
        match.mi_batsman1 = c.wickets;
        match.mi_batsman2 = c.wickets + 1;
        match.mi_dayIndex = c.dayIndex;
        match.mi_oversLeftToday = c.oversLeft;
        match.mf_pitchWear = c.wear;
        match.ChooseTactics();
        const MatchTeam& batting = match.BattingSide();
        EXPECT_FLOAT_EQ(batting.m_players[c.wickets].mf_aggression[match.mi_bowler], c.aggression);
    }
}

// In the last two innings the batting side's tactics stand while its lead
// grows short of the next line the choice is drawn by: at every total, in a
// Test and a county match, on each day (the pitch worn a day's worth more)
// and with more or less of it left,
// with wickets in hand or not, the standing choice (and whether the side
// bats out time) is the one the captain would make afresh.
TEST_F(MatchInnings, LateTacticsStandOnlyWhileAFreshChoiceAgrees) {
    struct Case {
        const char* name;
        std::vector<int> totals;  // of the innings before
        int leadBefore;           // the batting side's lead as its innings starts
    };
    const Case cases[] = {
        {"the third innings", {200, 300}, -100},
        {"the chase", {300, 200, 250}, -350},
        {"a chase of more than a day and a half", {500, 100, 500}, -900},
    };
    for (const Case& c : cases) {
        for (const bool test : {false, true}) {
            for (const int wickets : {0, 6, 8}) {
                BuildWorld();
                Match& match = StartComputerMatch(COMP_FC);
                if (test) match.mi_matchType = FORMAT_TEST;
                for (size_t i = 0; i < c.totals.size(); ++i) {
                    if (i > 0) match.StartInnings(static_cast<int>(i), false);
                    match.m_innings[i].m_batsmen[0].mi_scored[1] = c.totals[i];
                    match.m_innings[i].Recount();
                }
                match.StartInnings(static_cast<int>(c.totals.size()), false);
                Innings& in = match.CurrentInnings();
                for (int w = 0; w < wickets; ++w) in.m_batsmen[w + 1].mi_howOut = HOWOUT_BOWLED;
                match.mi_batsman1 = 0;
                match.mi_batsman2 = wickets + 1;
                const MatchTeam& batting = match.BattingSide();
                const float& aggression =
                    batting.m_players[in.mi_battingOrder[0]].mf_aggression[match.mi_bowler];
                for (int day = 0; day < match.mi_length; ++day) {
                    for (const int oversLeft : {5, 15, 20, 30, 60, 90}) {
                        match.mi_dayIndex = day;
                        match.mf_pitchWear = static_cast<float>(day);
                        match.mi_oversLeftToday = oversLeft;
                        for (int runs = 0; runs <= 500; ++runs) {
                            in.m_batsmen[0].mi_scored[1] = runs;
                            in.Recount();
                            if (!match.TacticsStand()) {
                                match.ChooseTactics();
                                continue;
                            }
                            const float standing = aggression;
                            const uint8_t saving = match.mb_savingMatch;
                            match.ChooseTactics();
                            ASSERT_EQ(aggression, standing)
                                << c.name << (test ? ", a Test" : ", a county match") << ", " << wickets
                                << " down, day " << day << ", " << oversLeft << " overs left, lead "
                                << runs + c.leadBefore;
                            ASSERT_EQ(match.mb_savingMatch, saving)
                                << c.name << ", lead " << runs + c.leadBefore;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(MatchInnings, ComputerOneDayBattingAggressionFollowsOversWicketsAndChase) {
    // Fifty overs a side. A one-day side bats at 52, rising by 12 over the
    // innings; over its last fifth it hits out, by up to 15 and 4 a wicket in
    // hand at the end; before that, with wickets lost beyond one ahead of a
    // wicket every five overs it rebuilds, 6 a wicket; a chase adds 35 for
    // each run a ball it needs above 0.8, within 15 either way (30 at the
    // end), but adds nothing three down before the last fifth, and one
    // wanting more than 1.15 a ball with more than ten overs left bats at 35. Tail-enders (batting position 9
    // on) stay in at 25 below the base until the last fifth, then add 8; the result stays within 0..100. The
    // captain choosing and the ball about to be bowled set the same, whoever is on strike.
    struct Case {
        const char* name;
        int firstInnings;  // the total to chase; -1 batting first
        int legalBalls, runs, wickets;
        float atFirst, atSecond;  // for batsmen at positions wickets and wickets + 1
        int striker = 0;          // batting position on strike, less wickets
    };
    const std::vector<Case> cases = {
        {"first ball of the match", -1, 0, 0, 0, 52.0f, 52.0f},
        {"the second of the pair on strike", -1, 0, 0, 0, 52.0f, 52.0f, 1},
        {"half way, two down", -1, 150, 140, 2, 58.0f, 58.0f},
        {"twenty overs, six down: rebuilding", -1, 120, 80, 6, 50.8f, 50.8f},
        {"half way, seven down: rebuilding, the tail-ender stays in", -1, 150, 140, 7, 52.0f, 27.0f},
        {"the tail-ender on strike", -1, 150, 140, 7, 52.0f, 27.0f, 1},
        {"the last five overs, two down: hitting out", -1, 270, 250, 2, 86.3f, 86.3f},
        {"the last over, two down", -1, 294, 260, 2, 100.0f, 100.0f},
        {"the last over, seven down: the tail-ender swings", -1, 294, 200, 7, 88.06f, 96.06f},
        {"two a ball wanted from ten overs", 239, 240, 120, 2, 76.6f, 76.6f},
        {"two a ball wanted from ten overs, three down: no push yet", 239, 240, 120, 3, 61.6f, 61.6f},
        {"two and a half a ball wanted from five overs", 299, 270, 225, 3, 100.0f, 100.0f},
        {"a chase within reach", 250, 150, 120, 2, 60.5667f, 60.5667f},
        {"a chase within reach, three down: consolidating", 250, 150, 120, 3, 58.0f, 58.0f},
        {"a chase out of reach with overs left: batted out", 350, 120, 60, 2, 35.0f, 35.0f},
        {"seven and a half an over wanted from twenty overs: batted out", 299, 180, 150, 2, 35.0f, 35.0f},
        {"one wanted from twenty overs", 200, 180, 200, 4, 44.2f, 44.2f},
        {"a striker from outside the pair", 200, 180, 200, 4, 44.2f, 44.2f, 3},
    };
    for (const Case& c : cases) {
        for (const bool byBall : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byBall ? ", by the ball" : ", by the captain"));
            BuildWorld();
            Match& match = StartComputerMatch(COMP_ONE_DAY);
            if (c.firstInnings >= 0) {
                match.m_innings[0].m_batsmen[0].mi_scored[1] = c.firstInnings;
                match.m_innings[0].Recount();
                match.m_innings[0].mi_legalBalls = 300;
                match.StartInnings(1, false);
            }
            Innings& in = match.CurrentInnings();
            in.m_batsmen[0].mi_scored[1] = c.runs;
            for (int w = 0; w < c.wickets; ++w) in.m_batsmen[w].mi_howOut = HOWOUT_BOWLED;
            in.Recount();
            in.mi_legalBalls = c.legalBalls;
            match.mi_batsman1 = c.wickets;
            match.mi_batsman2 = c.wickets + 1;
            match.mi_striker = c.wickets + c.striker;
            const int bowler = match.mi_bowler;
            if (byBall) {
                match.mi_playState = PLAY_IN_PLAY;
                match.PlayBall();
            } else {
                match.ChooseTactics();
            }
            const MatchTeam& batting = match.SideOf(in.mi_battingTeam);
            auto aggression = [&](int position) {
                return batting.m_players[in.mi_battingOrder[position]].mf_aggression[bowler];
            };
            EXPECT_NEAR(aggression(c.wickets), c.atFirst, 0.001f);
            EXPECT_NEAR(aggression(c.wickets + 1), c.atSecond, 0.001f);
        }
    }
}

// The user's batsmen keep the aggression he gave them in a one-day match,
// from the captain and from the ball.
TEST_F(MatchInnings, OneDayCaptainLeavesTheUsersBatsmenAlone) {
    for (const bool byBall : {false, true}) {
        SCOPED_TRACE(byBall ? "by the ball" : "by the captain");
        Match& match = StartComputerMatch(COMP_ONE_DAY);
        (match.CurrentInnings().mi_battingTeam == HOME ? match.mb_team1Human : match.mb_team2Human) = 1;
        MatchTeam& batting = match.BattingSide();
        for (MatchPlayer& player : batting.m_players) player.mf_aggression.fill(77.0f);
        match.CurrentInnings().mi_legalBalls = 150;
        if (byBall) {
            match.mi_playState = PLAY_IN_PLAY;
            match.PlayBall();
        } else {
            match.ChooseTactics();
        }
        for (const MatchPlayer& player : batting.m_players)
            for (float a : player.mf_aggression) EXPECT_EQ(a, 77.0f);
    }
}

TEST_F(MatchInnings, RequiredRateAndTopPerformers) {
    Match& match = StartComputerMatch(COMP_ONE_DAY);
    match.m_innings[0].m_batsmen[0].mi_scored[1] = 200;
    match.m_innings[0].m_batsmen[3].mi_scored[4] = 10;
    match.m_innings[0].m_batsmen[3].mi_howOut = 2;
    match.m_innings[0].Recount();
    match.m_innings[0].mi_legalBalls = 300;
    match.StartInnings(1, false);
    match.m_innings[1].m_batsmen[0].mi_scored[1] = 120;
    match.m_innings[1].Recount();
    match.m_innings[1].mi_legalBalls = 180;
    EXPECT_DOUBLE_EQ(match.RequiredRunRate(), (240.0 + 1 - 120) / 120 * 6);
    // Middle of the chase, a little over six an over needed, none out.
    EXPECT_EQ(match.Situation(), (std::array<int32_t, 3>{1, 2, 0}));
    match.m_innings[1].mi_legalBalls = 270;
    EXPECT_EQ(match.Situation(), (std::array<int32_t, 3>{2, 3, 0}));
    match.m_innings[1].mi_legalBalls = 300;
    EXPECT_EQ(match.RequiredRunRate(), 0.0);
    EXPECT_EQ(match.Situation(), (std::array<int32_t, 3>{2, 0, 0}));
    Match& fc = StartComputerMatch(COMP_FC);
    EXPECT_EQ(fc.RequiredRunRate(), 0.0);

    Innings& first = match.m_innings[0];
    first.m_bowlers[9].mi_balls = 60;
    first.m_bowlers[9].mi_wickets = 2;
    first.m_bowlers[9].mi_runs = 40;
    first.m_bowlers[10].mi_balls = 60;
    first.m_bowlers[10].mi_wickets = 2;
    first.m_bowlers[10].mi_runs = 30;
    first.FindTopPerformers();
    EXPECT_EQ(first.mi_topBatsmen[0], 0);
    EXPECT_EQ(first.mi_topBatsmen[1], 3);
    EXPECT_EQ(first.mi_topBatsmen[2], 1);
    EXPECT_EQ(first.mi_topBowlers[0], 10);
    EXPECT_EQ(first.mi_topBowlers[1], 9);
    EXPECT_EQ(first.mi_topBowlers[2], -1);
}

TEST(BatsmanFigures, StrikeRateIsRunsPerHundredBalls) {
    struct Case {
        std::array<int32_t, 7> scored;  // balls that scored 0 .. 6
        double rate;
    };
    const Case cases[] = {
        {{}, 0.0},                       // no balls
        {{10, 0, 0, 0, 0, 0, 0}, 0.0},   // balls, no runs
        {{6, 4, 0, 0, 0, 0, 0}, 40.0},   // 4 runs from 10 balls
        {{3, 2, 1, 0, 2, 0, 2}, 240.0},  // 24 runs from 10 balls
    };
    for (const Case& c : cases) {
        BatsmanFigures b;
        b.mi_scored = c.scored;
        EXPECT_DOUBLE_EQ(b.StrikeRate(), c.rate);
    }
}

TEST_F(MatchInnings, TitleAndNames) {
    Match& match = StartComputerMatch(COMP_ONE_DAY);
    EXPECT_EQ(MatchTitle(match), "Northfield vs Southdown");
    EXPECT_STREQ(match.TeamShortName(AWAY), "SOU");
    EXPECT_EQ(match.ResultText(), "Match not started");
}

}  // namespace
}  // namespace ravel
