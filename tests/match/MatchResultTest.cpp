/*
 * Tests the match's result rules by building the shared step-test world, starting a computer match
 * and writing innings totals, wickets and balls straight into its innings. Each test then calls
 * one deciding step and reads back the result kind, margin, winner and text, the player records or
 * the fixture's result. Most tests are tables of cases, and each case calls BuildWorld again so
 * that no figures carry over from the case before. In every case the home side bats first, so
 * slots 0 and 2 are its innings. After a follow-on, the away side bats again in slot 3 before slot
 * 2 is played.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "match/Results.h"
#include "match/StepTestWorld.h"

namespace ravel {
namespace {

using namespace test;

// Gives an innings a total (all in ones to its opener) and a number of wickets.
void SetInnings(Match& match, int index, int runs, int wickets, int balls = 300) {
    // StartInnings is called only for a slot not yet started, so a slot the match already opened,
    // as after Declare or CloseInnings, is refilled rather than restarted.
    Innings& innings = match.m_innings[index];
    if (!innings.mb_started) match.StartInnings(index, false);
    // Clears every scoring count before putting the whole total into singles: runs 250 means 250
    // ones to the opener.
    innings.m_batsmen[0].mi_scored = {};
    innings.m_batsmen[0].mi_scored[1] = runs;
    // The first `wickets` slots are marked out with mi_howOut 1 and all the others 0. Recount is
    // called afterwards so the innings' figures follow these entries.
    for (int i = 0; i < SQUAD_SIZE; ++i) innings.m_batsmen[i].mi_howOut = i < wickets ? 1 : 0;
    innings.Recount();
    // The default of 300 balls is fifty overs of six.
    innings.mi_legalBalls = balls;
}

// Gives the bowler in a slot his figures for an innings.
void SetBowling(Innings& innings, int slot, int balls, int runs, int wickets, int maidens = 0) {
    // Slot indexes the bowling side's eleven; the bowler's other figures are left as they were.
    BowlerFigures& bowler = innings.m_bowlers[slot];
    bowler.mi_balls = balls;
    bowler.mi_runs = runs;
    bowler.mi_wickets = wickets;
    bowler.mi_maidens = maidens;
}

class MatchResult : public ::testing::Test {
protected:
    void SetUp() override { BuildWorld(); }
};

TEST_F(MatchResult, LimitedOversKindsAndMargins) {
    struct Case {
        const char* name;
        bool noDraw;
        int runs0, wickets0, balls0, runs1, wickets1, balls1;
        int32_t kind, margin;
        bool homeWins;  // the home side bats first
        const char* text;
    };
    // Worked cases: 251 for 4 passing 250 wins by 10 - 4 = 6 wickets, and 201 all out against 250
    // loses by 49 runs. With mb_noDraw, a level 250 goes to the side that lost 6 wickets against
    // 10. With wickets also level at 8, it goes to the side that used 288 balls against 300.
    const Case cases[] = {
        {"chased", false, 250, 10, 290, 251, 4, 280, RESULT_WON_BATTING_LAST, 6, false,
         "Southdown won by 6 wickets"},
        {"chased last man", false, 250, 10, 290, 251, 9, 280, RESULT_WON_BATTING_LAST, 1, false,
         "Southdown won by 1 wicket"},
        {"defended", false, 250, 6, 300, 201, 10, 250, RESULT_WON_BOWLING_LAST, 49, true,
         "Northfield won by 49 runs"},
        {"tie", false, 250, 6, 300, 250, 10, 250, RESULT_TIE, 0, false, "Match tied"},
        {"tie, fewer wickets", true, 250, 6, 300, 250, 10, 250, RESULT_WON_BOWLING_LAST, MARGIN_FEWER_WICKETS,
         true, "Northfield won, having lost fewer wickets"},
        {"tie, quicker", true, 250, 8, 300, 250, 8, 288, RESULT_WON_BATTING_LAST, MARGIN_RUN_RATE, false,
         "Southdown won on run rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for every case, so each match starts clean and no figures carry from one
        // case to the next.
        BuildWorld();
        Match& match = StartComputerMatch(COMP_ONE_DAY);
        match.mb_noDraw = c.noDraw;
        SetInnings(match, 0, c.runs0, c.wickets0, c.balls0);
        SetInnings(match, 1, c.runs1, c.wickets1, c.balls1);
        // The second innings is made current, as it would be when the chase ends, before the
        // decision is taken.
        match.mi_currentInnings = 1;
        match.DecideLimitedOvers();
        EXPECT_EQ(match.mi_playState, PLAY_MATCH_OVER);
        EXPECT_EQ(match.mi_resultKind, c.kind);
        EXPECT_EQ(match.mi_margin, c.margin);
        if (c.kind != RESULT_TIE) {
            EXPECT_EQ(match.mi_winner, c.homeWins ? HOME : AWAY);
            EXPECT_EQ(match.mi_loser, c.homeWins ? AWAY : HOME);
        } else {
            // A tie names no winner, so mi_winner stays -1.
            EXPECT_EQ(match.mi_winner, -1);
        }
        EXPECT_EQ(match.ResultText(), c.text);
    }
}

// Innings totals of a match over days, in the order they are played.
struct FirstClassCase {
    const char* name;
    bool followOn;
    // Totals are indexed by slot, not by order of play; after a follow-on, slot 3 is played before
    // slot 2.
    int t0, t1, t2, t3;  // by innings slot; -1 not played
    int lastWickets;     // wickets of the innings that ends the match
    int32_t kind, margin;
    bool homeWins;  // home bats first
    const char* text;
};

TEST_F(MatchResult, FirstClassKindsAndMargins) {
    // Innings win after the follow-on: 500 against 150 + 200 is 150 runs. By the side batting
    // second: 400 against 100 + 150. The chase: the target is 300 + 200 - 250 = 250, reached at
    // 251 for 3 with 7 wickets in hand. The follow-on side: home 400 + 150 = 550 against away 200
    // + 400 = 600, so away wins by 50.
    const FirstClassCase cases[] = {
        {"innings win after follow-on", true, 500, 150, -1, 200, 10, RESULT_WON_BY_INNINGS, 150, true,
         "Northfield won by an innings and 150 runs"},
        {"innings win by the side batting second", false, 100, 400, 150, -1, 10, RESULT_WON_BY_INNINGS, 150,
         false, "Southdown won by an innings and 150 runs"},
        {"fourth innings chased", false, 300, 250, 200, 251, 3, RESULT_WON_BATTING_LAST, 7, false,
         "Southdown won by 7 wickets"},
        {"fourth innings defended", false, 300, 250, 200, 150, 10, RESULT_WON_BOWLING_LAST, 100, true,
         "Northfield won by 100 runs"},
        {"tie", false, 300, 250, 200, 250, 10, RESULT_TIE, 0, true, "Match tied"},
        {"follow-on side sets a target and wins", true, 400, 200, 150, 400, 10, RESULT_WON_BOWLING_LAST, 50,
         false, "Southdown won by 50 runs"},
    };
    for (const FirstClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        match.mb_dayStarted = 1;
        match.mi_followOnState = c.followOn ? INNINGS_FOLLOW_ON : 0;
        // Row 0 is the usual order of play and row 1 the follow-on order, in which the away side
        // bats again in slot 3 before the home side's slot 2.
        const int order[2][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}};
        const int totals[4] = {c.t0, c.t1, c.t2, c.t3};
        int last = -1;
        // After this loop, last is the final slot played in that order, whose close decides the
        // match.
        for (int k = 0; k < 4; ++k) {
            int slot = order[c.followOn][k];
            if (totals[slot] >= 0) last = slot;
        }
        for (int k = 0; k < 4; ++k) {
            int slot = order[c.followOn][k];
            if (totals[slot] < 0) continue;
            // Every earlier innings is all out and only the deciding one takes lastWickets; 600
            // balls is a hundred overs each.
            SetInnings(match, slot, totals[slot], slot == last ? c.lastWickets : 10, 600);
        }
        match.mi_currentInnings = last;
        // The close counts as all out only when ten wickets fell, so a chase won at 251 for 3
        // closes with reason 0.
        match.CloseInnings(c.lastWickets == 10 ? INNINGS_ALL_OUT : 0);
        EXPECT_EQ(match.mi_playState, PLAY_MATCH_OVER);
        EXPECT_EQ(match.mi_resultKind, c.kind);
        EXPECT_EQ(match.mi_margin, c.margin);
        if (c.kind != RESULT_TIE) {
            EXPECT_EQ(match.mi_winner, c.homeWins ? HOME : AWAY);
        }
        EXPECT_EQ(match.ResultText(), c.text);
    }
}

TEST_F(MatchResult, LastDayEndsInADrawOrOnFirstInnings) {
    struct Case {
        const char* name;
        bool noDraw;
        // Overwrites the match's format, so a Test can be tried on the first-class competition.
        int32_t type;
        int t0, b0, t1, b1;
        int32_t kind, margin;
        bool homeWins;
    };
    // 400 passing 300 gives the first-innings win to the side batting second, and 401 passing 400
    // gives it to the side batting first. At 300 each, 500 balls beats 600, and with balls level
    // too the side batting second wins. Without mb_noDraw, or in a Test, the match is a draw.
    const Case cases[] = {
        {"draw", false, FORMAT_FIRST_CLASS, 300, 600, 400, 600, RESULT_DRAW, 0, false},
        {"a Test is always drawn", true, FORMAT_TEST, 300, 600, 400, 600, RESULT_DRAW, 0, false},
        {"first innings lead", true, FORMAT_FIRST_CLASS, 300, 600, 400, 600, RESULT_WON_BATTING_LAST,
         MARGIN_FIRST_INNINGS_TOTAL, false},
        {"first innings lead, batting first", true, FORMAT_FIRST_CLASS, 401, 600, 400, 600,
         RESULT_WON_BOWLING_LAST, MARGIN_FIRST_INNINGS_TOTAL, true},
        {"level, quicker first innings", true, FORMAT_FIRST_CLASS, 300, 500, 300, 600,
         RESULT_WON_BOWLING_LAST, MARGIN_FIRST_INNINGS_RATE, true},
        {"level and as quick: the side batting second", true, FORMAT_FIRST_CLASS, 300, 600, 300, 600,
         RESULT_WON_BATTING_LAST, MARGIN_FIRST_INNINGS_RATE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        match.mi_matchType = c.type;
        match.mb_noDraw = c.noDraw;
        SetInnings(match, 0, c.t0, 10, c.b0);
        SetInnings(match, 1, c.t1, 5, c.b1);
        // The first innings is closed and the second is current with five down, so the match
        // stands partway through the second innings when play stops.
        match.m_innings[0].mb_closed = 1;
        match.mi_currentInnings = 1;
        match.mi_dayIndex = 3;
        match.mb_dayStarted = 1;
        match.mi_session = 2;
        // No overs left today, the clock at half past six and full rain leave no play to come, so
        // the one pass must settle the match on the first innings.
        match.mi_oversLeftToday = 0;
        // Rain at the close: the last look of the day ends the match.
        match.m_clock = ClockAt(18, 30);
        match.mi_condition = CONDITION_RAIN;
        match.mf_rainLevel = 100.0f;
        match.SetCheckTime();
        match.PlayPass();
        EXPECT_EQ(match.mi_playState, PLAY_MATCH_OVER);
        EXPECT_EQ(match.mi_resultKind, c.kind);
        EXPECT_EQ(match.mi_margin, c.margin);
        if (c.kind != RESULT_DRAW) {
            EXPECT_EQ(match.mi_winner, c.homeWins ? HOME : AWAY);
        }
    }
}

TEST_F(MatchResult, FollowOnIsEnforcedByTheComputerOrAskedOfTheHuman) {
    Match& match = StartComputerMatch(COMP_FC);
    SetInnings(match, 0, 450, 10, 600);
    SetInnings(match, 1, 300, 10, 500);  // 150 behind: the follow-on is on
    match.mi_currentInnings = 1;
    match.mb_team1Human = 1;  // the home side batted first and decides
    match.CloseInnings(INNINGS_ALL_OUT);
    // The human's answer is awaited: the decision and the question are raised, and the second
    // innings stays current until AnswerFollowOn.
    EXPECT_EQ(match.mi_decision, DECISION_FOLLOW_ON);
    EXPECT_EQ(match.mb_followOnQuestion, 1);
    EXPECT_EQ(match.mi_currentInnings, 1);
    // Accepting sends the away side in again in slot 3, which becomes current, while slot 2 waits
    // for the home side; play pauses at an innings break.
    match.AnswerFollowOn(true);
    EXPECT_EQ(match.mi_decision, DECISION_NONE);
    EXPECT_EQ(match.mi_currentInnings, 3);
    EXPECT_EQ(match.m_innings[3].mi_status, INNINGS_FOLLOW_ON);
    EXPECT_EQ(match.m_innings[3].mi_battingTeam, AWAY);
    EXPECT_EQ(match.mi_followOnState, INNINGS_FOLLOW_ON);
    EXPECT_EQ(match.mi_playState, PLAY_INNINGS_BREAK);

    BuildWorld();
    Match& declined = StartComputerMatch(COMP_FC);
    SetInnings(declined, 0, 450, 10, 600);
    SetInnings(declined, 1, 301, 10, 500);  // 149 behind: no follow-on
    declined.mi_currentInnings = 1;
    declined.CloseInnings(INNINGS_ALL_OUT);
    // At 149 behind there is no follow-on to choose, so the home side bats next in slot 2.
    EXPECT_EQ(declined.mi_currentInnings, 2);
    EXPECT_EQ(declined.m_innings[2].mi_battingTeam, HOME);
}

// A computer captain enforces the follow-on unless his bowlers are weary
// from a long innings in the field and there is time to bat again; short of
// time he must enforce it whatever their state.
TEST_F(MatchResult, TheComputerEnforcesTheFollowOnUnlessItsBowlersAreWeary) {
    struct Case {
        const char* name;
        int behind, overs, oversLeft;  // the second innings' deficit and overs, the match's overs left
        bool enforced;
    };
    // With days to spare, tiring bowlers after 85 overs enforce at a 260 lead but not at 170; with
    // 180 overs left, 170 is enough. Weary bowlers after 110 overs waive a 300 lead with 250 overs
    // left, yet after 130 overs with only 120 left they enforce.
    const Case cases[] = {
        {"fresh bowlers, days to spare", 160, 50, 300, true},
        {"fresh bowlers, a big lead", 400, 60, 250, true},
        {"tiring bowlers, a big lead", 260, 85, 250, true},
        {"tiring bowlers, a narrow lead, days to spare", 170, 85, 250, false},
        {"tiring bowlers, a narrow lead, under two days", 170, 85, 180, true},
        {"weary bowlers, a big lead, days to spare", 300, 110, 250, false},
        {"weary bowlers, short of time", 300, 130, 120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        SetInnings(match, 0, 450, 10, 600);
        // The second innings' overs become its balls: 85 overs is 510 balls, and a deficit of 170
        // makes it 280 all out.
        SetInnings(match, 1, 450 - c.behind, 10, c.overs * 6);
        match.mi_currentInnings = 1;
        // On the last day the match's remaining overs are today's alone, which the assertion
        // confirms before the case goes on.
        match.mi_dayIndex = match.mi_length - 1;
        match.mi_oversLeftToday = c.oversLeft;
        ASSERT_EQ(match.RemainingOvers(), c.oversLeft);
        match.CloseInnings(INNINGS_ALL_OUT);
        EXPECT_EQ(match.mb_followOnEnforced, c.enforced ? 1 : 0);
        // Enforced, the away side bats again in slot 3; waived, the home side takes slot 2.
        EXPECT_EQ(match.mi_currentInnings, c.enforced ? 3 : 2);
        EXPECT_EQ(match.CurrentInnings().mi_battingTeam, c.enforced ? AWAY : HOME);
    }
}

TEST_F(MatchResult, DeclarationsOnlyInMatchesOverDaysAndNotInTheLastInnings) {
    Match& oneDay = StartComputerMatch(COMP_ONE_DAY);
    EXPECT_FALSE(oneDay.Declare());

    BuildWorld();
    Match& match = StartComputerMatch(COMP_FC);
    SetInnings(match, 0, 320, 4, 400);
    // Declaring at 320 for 4 marks slot 0 as declared and moves play to slot 1.
    EXPECT_TRUE(match.Declare());
    EXPECT_EQ(match.m_innings[0].mi_status, INNINGS_DECLARED);
    EXPECT_EQ(match.mi_currentInnings, 1);
    SetInnings(match, 1, 200, 10, 400);
    match.CloseInnings(INNINGS_ALL_OUT);
    SetInnings(match, 2, 100, 2, 100);
    // Home's 100 for 2 in slot 2 is declared, which starts the last innings.
    EXPECT_TRUE(match.Declare());
    EXPECT_EQ(match.mi_currentInnings, 3);
    EXPECT_FALSE(match.Declare());
    // The target is home's 320 + 100 = 420 against away's 200, so the side batting last needs 420
    // - 200 + 1 = 221.
    EXPECT_EQ(match.ResultText(), "Southdown need 221 more runs to win");
}

// The match view offers a declaration only where it cannot hand the other
// side the match: in the third innings played the batting side needs a lead.
TEST_F(MatchResult, MayDeclareOnlyWithALeadInTheThirdInningsPlayed) {
    struct Case {
        const char* name;
        int innings;
        bool followOn;
        int totals[4];
        bool may;
    };
    // Third innings: 300 + 1 = 301 against 250 is a lead, but 300 + 50 = 350 against 350 is not.
    // After the follow-on, slot 3 is the third innings played, where 200 + 201 = 401 passes 400,
    // and slot 2 is the last.
    const Case cases[] = {
        {"first innings", 0, false, {10, 0, 0, 0}, true},
        {"second innings, far behind", 1, false, {500, 20, 0, 0}, true},
        {"third, ahead", 2, false, {300, 250, 1, 0}, true},
        {"third, level", 2, false, {300, 350, 50, 0}, false},
        {"third, behind", 2, false, {300, 350, 40, 0}, false},
        {"last innings", 3, false, {300, 250, 200, 10}, false},
        {"follow-on innings, ahead", 3, true, {400, 200, 0, 201}, true},
        {"follow-on innings, level", 3, true, {400, 200, 0, 200}, false},
        {"last innings after the follow-on", 2, true, {400, 200, 50, 300}, false},
    };
    for (const Case& c : cases) {
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        for (int i = 0; i < 4; ++i) {
            // Totals are written straight into each slot and recounted, without starting any
            // innings.
            match.m_innings[i].m_batsmen[0].mi_scored = {};
            match.m_innings[i].m_batsmen[0].mi_scored[1] = c.totals[i];
            match.m_innings[i].Recount();
        }
        match.mi_currentInnings = c.innings;
        match.mi_followOnState = c.followOn ? INNINGS_FOLLOW_ON : 0;
        EXPECT_EQ(match.MayDeclare(), c.may) << c.name;
    }
    BuildWorld();
    EXPECT_FALSE(StartComputerMatch(COMP_ONE_DAY).MayDeclare()) << "limited overs";
}

TEST_F(MatchResult, RunRateFiguresCountFullOversForASideBowledOut) {
    Match& match = StartComputerMatch(COMP_ONE_DAY);
    // 180 all out in 200 balls is counted over the full 300 balls of fifty overs, while 181 for 3
    // keeps its own 150 balls.
    SetInnings(match, 0, 180, 10, 200);
    SetInnings(match, 1, 181, 3, 150);
    match.StoreRunRateFigures();
    EXPECT_EQ(match.mi_runRateFigures[0], 180);
    EXPECT_EQ(match.mi_runRateFigures[1], 300);
    EXPECT_EQ(match.mi_runRateFigures[2], 181);
    EXPECT_EQ(match.mi_runRateFigures[3], 150);
}

TEST_F(MatchResult, PlayerRecordsGoIntoTheBlocksOfTheMatchTypeOnce) {
    Match& match = StartComputerMatch(COMP_FC);
    SetInnings(match, 0, 0, 10, 600);
    Innings& first = match.m_innings[0];
    first.m_batsmen[0].mi_scored[4] = 30;  // 120
    first.m_batsmen[1].mi_scored[1] = 55;
    first.m_batsmen[1].mi_howOut = -1;  // 55 not out
    // Innings 0 is the home side batting, so slot 9 names an away bowler: 6 for 61 off 120 balls
    // with 4 maidens.
    SetBowling(first, 9, 120, 61, 6, 4);
    // A dismissal of kind 2 credits the catch to the fielder with id 20.
    first.m_batsmen[3].mi_howOut = 2;
    first.m_batsmen[3].mi_fielder = 20;
    first.Recount();
    SetInnings(match, 1, 100, 10, 300);
    // The home side's second innings is all out for nothing, so the opener and the second batsman
    // each have a second innings, out for 0.
    SetInnings(match, 2, 0, 10, 300);
    SetBowling(match.m_innings[2], 9, 60, 20, 5, 3);
    match.SetResult(HOME, AWAY, RESULT_WON_BOWLING_LAST, 20);
    // Called twice, yet the figures below are those of one match, so the second call adds nothing.
    match.UpdatePlayerRecords();
    match.UpdatePlayerRecords();

    const PlayerStats& opener = g_world.mv_players[1].m_stats[STATS_CAREER_FC];
    EXPECT_EQ(opener.m_matches, 1);
    EXPECT_EQ(opener.m_innings, 2);
    // Opener: 120 and 0 in two completed innings, an average of 120 / 2 = 60.
    EXPECT_EQ(opener.m_runs, 120);
    EXPECT_EQ(opener.m_hundreds, 1);
    EXPECT_EQ(opener.m_highest, 120);
    EXPECT_DOUBLE_EQ(opener.m_battingAverage, 60.0);
    EXPECT_EQ(g_world.mv_players[1].m_stats[STATS_SEASON_FC].m_runs, 120);
    EXPECT_EQ(g_world.mv_players[1].m_stats[STATS_CAREER_LA].m_matches, 0);

    const PlayerStats& second = g_world.mv_players[2].m_stats[STATS_CAREER_FC];
    EXPECT_EQ(second.m_innings, 2);
    // Second batsman: 55 not out and 0 out, so the average is 55 / 1 and the highest score carries
    // the not-out flag.
    EXPECT_EQ(second.m_notOuts, 1);
    EXPECT_EQ(second.m_highestNotOut, 1);
    EXPECT_EQ(second.m_fifties, 1);
    EXPECT_DOUBLE_EQ(second.m_battingAverage, 55.0);
    // The eleventh man never batted.
    EXPECT_EQ(g_world.mv_players[11].m_stats[STATS_CAREER_FC].m_innings, 0);
    // Slot 10 keeps mi_howOut 0 in both innings, which the record does not count as an innings, so
    // no average is shown.
    EXPECT_EQ(g_world.mv_players[11].m_stats[STATS_CAREER_FC].m_battingAverage, NO_BATTING_AVERAGE);

    // The away side's bowler in slot 9 (player 25): 6 for 61 and 5 for 20.
    const PlayerStats& bowler = g_world.mv_players[25].m_stats[STATS_CAREER_FC];
    // 6 + 5 = 11 wickets for 61 + 20 = 81 runs off 120 + 60 = 180 balls: economy is 81 / 180 * 6 =
    // 2.7, and maidens are 4 + 3 = 7.
    EXPECT_EQ(bowler.m_wickets, 11);
    EXPECT_EQ(bowler.m_balls, 180);
    EXPECT_EQ(bowler.m_bestInnsWickets, 6);
    EXPECT_EQ(bowler.m_bestInnsRuns, 61);
    EXPECT_EQ(bowler.m_bestMatchWickets, 11);
    EXPECT_EQ(bowler.m_bestMatchRuns, 81);
    EXPECT_EQ(bowler.m_haulsA, 2);  // five-wicket innings
    EXPECT_EQ(bowler.m_haulsB, 1);  // ten-wicket match
    EXPECT_DOUBLE_EQ(bowler.m_bowlingAverage, 81.0 / 11);
    EXPECT_DOUBLE_EQ(bowler.m_strikeRate, 180.0 / 11);
    EXPECT_DOUBLE_EQ(bowler.m_economy, 81.0 / 180 * 6);
    EXPECT_EQ(bowler.m_maidens, 7);
    EXPECT_EQ(g_world.mv_players[25].m_stats[STATS_SEASON_FC].m_maidens, 7);
    // A batsman who never bowled has no bowling figures to show.
    EXPECT_EQ(opener.m_bowlingAverage, NO_BOWLING_AVERAGE);
    EXPECT_EQ(opener.m_strikeRate, NO_BOWLING_AVERAGE);
    EXPECT_EQ(opener.m_economy, NO_BOWLING_AVERAGE);
    EXPECT_EQ(g_world.mv_players[20].m_stats[STATS_CAREER_FC].m_catches, 1);
}

// A player's figures are his entries' however the innings list him: in his
// slot, moved to another by a swap in the order, or in two slots at once.
TEST_F(MatchResult, PlayerFiguresFollowHisIdWhereverTheInningsListHim) {
    struct Case {
        const char* m_name;
        void (*m_layout)(Match&);
        int m_runs4, m_runs5;  // career runs of players 4 and 5 (home slots 3 and 4)
        float m_slot10Points;  // the away slot 10's points
    };
    // The expected points give 20 a wicket, less a tenth of the runs conceded, plus 10 a catch:
    // slot 10's 1 for 30 with one catch makes 20 - 3 + 10 = 27.
    const Case cases[] = {
        {"in slot order", [](Match&) {}, 40, 0, 20.0f * 1 - 3.0f + 10.0f},
        // Player 5 went in at four and made the 40: the slots keep their players.
        {"swapped in the order", [](Match& m) { m.m_innings[0].SwapBatsmen(3, 4); }, 0, 40,
         20.0f * 1 - 3.0f + 10.0f},
        // Player 25 fills slot 10 too: both slots have his first entries.
        {"one player in two slots",
         [](Match& m) {
             // Player 25 now also fills away slot 10 and bowler slot 10 of every innings, so his
             // slot 9 figures show in both slots, and no catch goes to player 26.
             m.m_team2.m_players[10].mi_player = 25;
             for (Innings& in : m.m_innings) in.m_bowlers[10].mi_player = 25;
         },
         40, 0, 20.0f * 6 - 6.1f + 20.0f * 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_name);
        BuildWorld();
        Match& match = StartComputerMatch(COMP_FC);
        // The layout is applied before SetInnings starts any innings.
        c.m_layout(match);
        SetInnings(match, 0, 0, 10, 600);
        Innings& first = match.m_innings[0];
        first.m_batsmen[3].mi_scored[4] = 10;  // 40, caught by player 26 (away slot 10)
        first.m_batsmen[3].mi_howOut = 2;
        first.m_batsmen[3].mi_fielder = 26;
        SetBowling(first, 9, 120, 61, 6);
        // Slot 10's 1 for 30 counts only where that slot holds its own player; with player 25
        // there, his career record still shows 6 wickets and 120 balls from one match.
        SetBowling(first, 10, 30, 30, 1);
        first.Recount();
        SetInnings(match, 1, 100, 10, 300);
        match.SetResult(HOME, AWAY, RESULT_WON_BOWLING_LAST, 20);
        match.UpdatePlayerRecords();

        EXPECT_EQ(g_world.mv_players[4].m_stats[STATS_CAREER_FC].m_runs, c.m_runs4);
        EXPECT_EQ(g_world.mv_players[5].m_stats[STATS_CAREER_FC].m_runs, c.m_runs5);
        const PlayerStats& bowler = g_world.mv_players[25].m_stats[STATS_CAREER_FC];
        EXPECT_EQ(bowler.m_wickets, 6);
        EXPECT_EQ(bowler.m_balls, 120);
        EXPECT_EQ(bowler.m_matches, 1);
        EXPECT_FLOAT_EQ(match.m_team2.m_players[9].mf_points, 20.0f * 6 - 6.1f);
        EXPECT_FLOAT_EQ(match.m_team2.m_players[10].mf_points, c.m_slot10Points);
        // Slot 10 has the catch only while player 26, the named fielder, is listed there.
        EXPECT_EQ(match.m_team2.m_players[10].mi_catches,
                  match.m_team2.m_players[10].mi_player == 26 ? 1 : 0);
    }
}

// A player's innings is the first record under his id that holds one, a
// later one when he is listed again; each slot under a fielder's id has his
// catches and stumpings, which his record counts once.
TEST_F(MatchResult, FiguresOfAPlayerListedTwiceComeFromHisFirstRecordThatHoldsAny) {
    Match& match = StartComputerMatch(COMP_FC);
    match.m_team2.m_players[8].mi_player = 26;  // the away slot 10's player in slot 8 too
    SetInnings(match, 0, 0, 10, 600);
    Innings& first = match.m_innings[0];
    first.m_batsmen[6].mi_howOut = HOWOUT_DID_NOT_BAT;  // player 7's own record
    first.m_batsmen[9].mi_player = 7;                   // 30 under his id at ten
    first.m_batsmen[9].mi_scored[2] = 15;
    first.m_batsmen[2].mi_howOut = HOWOUT_STUMPED;
    first.m_batsmen[2].mi_fielder = 26;
    first.m_batsmen[5].mi_howOut = HOWOUT_CAUGHT;
    first.m_batsmen[5].mi_fielder = 26;
    first.Recount();
    SetInnings(match, 1, 100, 10, 300);
    match.SetResult(HOME, AWAY, RESULT_WON_BOWLING_LAST, 20);
    match.UpdatePlayerRecords();

    // Player 7's record at slot 6 holds no innings, so his innings comes from slot 9: 15 twos for
    // 30. Player 10, whose slot that was, has none.
    const PlayerStats& seventh = g_world.mv_players[7].m_stats[STATS_CAREER_FC];
    EXPECT_EQ(seventh.m_innings, 1);
    EXPECT_EQ(seventh.m_runs, 30);
    EXPECT_EQ(g_world.mv_players[10].m_stats[STATS_CAREER_FC].m_innings, 0);
    // Away slots 8 and 10 both list player 26, and each shows the stumping and the catch at 10
    // points apiece. His career record counts each of them, and the match, once.
    for (int slot : {8, 10}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(match.m_team2.m_players[slot].mi_catches, 1);
        EXPECT_EQ(match.m_team2.m_players[slot].mi_stumpings, 1);
        EXPECT_FLOAT_EQ(match.m_team2.m_players[slot].mf_points, 20.0f);
    }
    const PlayerStats& keeper = g_world.mv_players[26].m_stats[STATS_CAREER_FC];
    EXPECT_EQ(keeper.m_matches, 1);
    EXPECT_EQ(keeper.m_catches, 1);
    EXPECT_EQ(keeper.m_stumpings, 1);
    // Player 24, displaced from away slot 8, played no match.
    EXPECT_EQ(g_world.mv_players[24].m_stats[STATS_CAREER_FC].m_matches, 0);
}

TEST_F(MatchResult, FinishedMatchWritesItsResultIntoItsFixture) {
    Fixture fixture;
    fixture.m_home = HOME;
    fixture.m_away = AWAY;
    fixture.m_competition = COMP_ONE_DAY;
    fixture.m_id = 1;
    fixture.m_ground = GROUND;
    fixture.m_date = g_cricket.m_date;
    fixture.m_match = 0;
    // Two fixtures with the same sides and date; only the one with id 1 gets the match and its
    // result.
    g_world.mv_fixtures.push_back(fixture);
    Fixture other = fixture;
    other.m_id = 2;
    g_world.mv_fixtures.push_back(other);
    CreateMatchForFixture(1);
    Match& match = *g_currentMatches[0];
    FinishMatch(0);
    EXPECT_EQ(g_world.mv_fixtures[0].m_state, FIXTURE_SCHEDULED);  // not over yet
    match.SetResult(AWAY, HOME, RESULT_WON_BATTING_LAST, 3);
    FinishMatch(0);
    EXPECT_EQ(g_world.mv_fixtures[0].m_state, FIXTURE_PLAYED);
    // m_result holds the kind, the margin and the winner, in that order.
    EXPECT_EQ(g_world.mv_fixtures[0].m_result[0], RESULT_WON_BATTING_LAST);
    EXPECT_EQ(g_world.mv_fixtures[0].m_result[1], 3);
    EXPECT_EQ(g_world.mv_fixtures[0].m_result[2], AWAY);
    EXPECT_EQ(g_world.mv_fixtures[1].m_state, FIXTURE_SCHEDULED);
}

TEST_F(MatchResult, FirstClassBonusPointsFromTheFirstInnings) {
    g_world.mv_competitions[0].m_bonusRule = BONUS_FIRST_CLASS;
    Match& match = StartComputerMatch(COMP_FC);
    SetInnings(match, 0, 330, 7, 600);  // 3 batting points; 2 bowling points to the away side
    SetInnings(match, 1, 199, 10, 500);
    match.SetResult(-1, -1, RESULT_DRAW, 0);
    match.ComputeBonusPoints();
    // Index 0 is the home side's batting points and index 1 the away side's; 2 and 3 are their
    // bowling points. Away's 199 all out earns no batting points.
    EXPECT_EQ(match.mi_bonus[0], 3);
    EXPECT_EQ(match.mi_bonus[1], 0);
    EXPECT_EQ(match.mi_bonus[2], 3);  // home bowled the away side out
    EXPECT_EQ(match.mi_bonus[3], 2);
}

}  // namespace
}  // namespace ravel
