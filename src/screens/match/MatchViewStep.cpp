// A step of the day from the live match view: the user's match, its flags
// raised as pop-ups, then every other match as far in match time.
#include <algorithm>

#include "match/Match.h"
#include "match/MatchDay.h"
#include "match/MatchServices.h"
#include "screens/match/Infobox.h"
#include "screens/match/MatchViewControls.h"
#include "screens/match/MatchViewPlay.h"
#include "screens/match/MatchViewScreen.h"
#include "season/DayMachine.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"

namespace ravel {

using MV = CMatchViewScreen;

namespace {

MatchViewUi& Ui() {
    return MatchView().m_ui;
}

// Milestones come every 50 runs: partnership step k stands for 50 × k, and a batsman's marks go
// 50, 100 and so on.
constexpr int MILESTONE_STEP = 50;
// A batsman's mark of 500 can still be raised; after it his next mark is 550, which is past this
// limit, so no more batting milestones are raised for him.
constexpr int LAST_BATTING_MILESTONE = 500;

// The breaks and the decisions of the innings, in the order they are raised.
struct EventBox {
    uint8_t Match::*flag;
    int32_t id;
};
// The pop-ups are launched in this order, and each flag is cleared once its pop-up is raised.
constexpr EventBox EVENT_BOXES[] = {
    {&Match::mb_lunchMessage, INFOBOX_LUNCH},         {&Match::mb_teaMessage, INFOBOX_TEA},
    {&Match::mb_closeMessage, INFOBOX_CLOSE_OF_PLAY}, {&Match::mb_followOnEnforced, INFOBOX_FOLLOW_ON},
    {&Match::mb_declared, INFOBOX_DECLARED},
};

// The interruption words and their pop-ups: rain, then bad light, each off,
// inspection, back on.
constexpr int32_t FIRST_INTERRUPTION = INFO_RAIN_STOPS_PLAY;
// Interruption words FIRST_INTERRUPTION to FIRST_INTERRUPTION + 5 map in the same order onto the
// pop-ups from INFOBOX_RAIN_OFF; for example, FIRST_INTERRUPTION + 2 gives INFOBOX_RAIN_OFF + 2.
constexpr int INTERRUPTIONS = 6;

struct BowlerChange {
    int32_t decision;
    bool endOne;
    int32_t kind;
};
constexpr BowlerChange BOWLER_CHANGES[] = {
    {DECISION_BOWLER1_TIRED, true, BOWLER_CHANGE_WORN_OUT},
    {DECISION_BOWLER2_TIRED, false, BOWLER_CHANGE_WORN_OUT},
    {DECISION_BOWLER1_LIMIT, true, BOWLER_CHANGE_OVER_LIMIT},
    {DECISION_BOWLER2_LIMIT, false, BOWLER_CHANGE_OVER_LIMIT},
};

void Disable(CControl* control) {
    control->Disable();
}

// A matching decision names the bowler at end one or end two and sets the pending flag, so the
// bowler selection follows once the pop-ups are closed.
void RaiseBowlerChange(const Match& match, int32_t decision) {
    for (const BowlerChange& c : BOWLER_CHANGES) {
        if (c.decision != decision) continue;
        LaunchInfobox(INFOBOX_CHANGE_BOWLER, c.endOne ? match.mi_bowler1 : match.mi_bowler2, c.kind);
        MatchView().mv_bowlerSelectPending = 1;
    }
}

void RaisePartnershipMilestones(Match& match) {
    Innings& innings = match.CurrentInnings();
    // The current partnership is the one after Wickets() wickets; the clamp holds the index at
    // SQUAD_SIZE - 1 at most.
    const int index = std::min(innings.Wickets(), SQUAD_SIZE - 1);
    Partnership& p = innings.m_partnerships[index];
    for (int k = 1; k <= PARTNERSHIP_STEPS; ++k) {
        // mi_viewMilestone is the last step reported, and step k is raised only right after step k
        // - 1. Because k ascends, several steps reached together are all raised in one call: from
        // 0 with the first two reached, k = 1 raises 50 and then k = 2 raises 100.
        if (!p.mb_reached[k - 1] || p.mi_viewMilestone != MILESTONE_STEP * (k - 1)) continue;
        p.mi_viewMilestone = MILESTONE_STEP * k;
        LaunchInfobox(INFOBOX_PARTNERSHIP, match.mi_currentInnings, index, p.mi_viewMilestone);
    }
}

// The striker first, then his partner; each milestone of 50 to 500 once.
void RaiseBattingMilestones(Match& match) {
    Innings& innings = match.CurrentInnings();
    const int partner = match.mi_striker == match.mi_batsman1 ? match.mi_batsman2 : match.mi_batsman1;
    for (int position : {match.mi_striker, partner}) {
        if (position < 0 || position >= SQUAD_SIZE) continue;
        BatsmanFigures& b = innings.m_batsmen[position];
        // mi_viewMilestone is the next mark to reach, and each call raises at most one mark per
        // batsman. A batsman on 104 with mark 50 gets the 50 now, and the 100 on a later step.
        if (b.mi_viewMilestone > LAST_BATTING_MILESTONE || BatsmanRuns(b) < b.mi_viewMilestone) continue;
        b.mi_viewMilestone += MILESTONE_STEP;
        LaunchInfobox(INFOBOX_BATTING_MILESTONE, match.mi_currentInnings, position);
    }
}

void RaiseNewBall(Match& match) {
    if (match.mb_newBallTaken) {
        match.mb_newBallTaken = 0;
        LaunchInfobox(INFOBOX_NEW_BALL_TAKEN);
    }
    // The button's visibility also records that the offer was announced, so the pop-up is not
    // raised again while the button is shown.
    if (match.mb_newBallAvailable && !Ui().newBall->mb_visible) {
        LaunchInfobox(INFOBOX_NEW_BALL_AVAILABLE);
        Ui().newBall->mb_visible = 1;
    }
}

void RaiseInterruption(Match& match) {
    const int32_t word = match.mi_infoBox;
    if (word >= FIRST_INTERRUPTION && word < FIRST_INTERRUPTION + INTERRUPTIONS)
        LaunchInfobox(INFOBOX_RAIN_OFF + (word - FIRST_INTERRUPTION));
    // Cleared whatever the word was, so any word outside the interruption range is dropped.
    match.mi_infoBox = 0;
}

// Reported against the innings it fell in, which a wicket that ended an
// innings has left; his side's next batsman is the user's to choose.
void RaiseFallOfWicket(Match& match) {
    if (!match.mb_fallOfWicket) return;
    match.mb_fallOfWicket = 0;
    LaunchInfobox(INFOBOX_FALL_OF_WICKET, match.mi_lastOutInnings, match.mi_lastOut);
    const bool batsHuman = match.SideIsHuman(match.CurrentInnings().mi_battingTeam);
    // The next batsman is the user's to pick only while the match goes on and his side is batting.
    if (match.mi_playState != PLAY_MATCH_OVER && batsHuman && match.NextBatsmanToChoose())
        MatchView().mv_batsmanSelectPending = 1;
}

}  // namespace

// Disables the play and aggression controls and leaves Continue as the way on; the Declare button
// is disabled too, whether or not it is listed.
void OfferContinue(const Match& match) {
    for (int r = 0; r < PANEL_ROWS; ++r) {
        Disable(Ui().aggressionDown[r]);
        Disable(Ui().aggressionUp[r]);
    }
    // Between innings the side panel shows the next one, whose locks and
    // plans its Continue lays out.
    if (match.mi_playState == PLAY_INNINGS_BREAK) {
        for (CTickBox* t : Ui().sameForAllBowlers) t->mb_visible = 0;
        for (CHotSpot* h : Ui().planNames) h->mb_visible = 0;
    }
    for (CButton* b : {Ui().ball, Ui().over, Ui().mainScreen, Ui().bowler, Ui().declare}) Disable(b);
    Ui().mainScreen->mb_visible = 0;
    Ui().continueButton->mb_visible = 1;
    Ui().continueButton->mb_disabled = 0;
}

bool MatchStopped(const Match& match) {
    const int32_t state = match.mi_playState;
    return state == PLAY_INNINGS_BREAK || state == PLAY_MATCH_OVER || state == PLAY_CLOSE;
}

void SettleStoppedControls(const Match& match) {
    if (MatchStopped(match)) OfferContinue(match);
}

// In a session with no balls bowled yet, the first call only shows the starting bowlers and
// returns; the match steps on the next call.
void StepUserMatch() {
    Match* user = UserMatch();
    if (!user || !Ui().ball) return;
    Match& match = *user;
    if (match.CurrentSession().mi_balls == 0 && !MatchView().m_kept.mv_startingBowlersShown) {
        LaunchInfobox(INFOBOX_STARTING_BOWLERS);
        MatchView().m_kept.mv_startingBowlersShown = 1;
        return;
    }
    // A match held on DECISION_INFOBOX is not stepped; AdvanceMatches puts it back to
    // DECISION_NONE after this call, so the next call steps.
    if (match.mi_playState != PLAY_MATCH_OVER && match.mi_decision != DECISION_INFOBOX) {
        if (!match.mb_dayStarted) match.Step();
        match.Step();
    }
    // Read before the pop-ups below pause the match.
    const int32_t decision = match.mi_decision;

    if (match.mi_playState != PLAY_MATCH_OVER) {
        // Reset while the match is live, so a later finish raises "Match Completed" again.
        MatchView().m_kept.mv_matchCompletedShown = 0;
    } else if (!MatchView().m_kept.mv_matchCompletedShown) {
        MatchView().m_kept.mv_matchCompletedShown = 1;
        LaunchInfobox(INFOBOX_MATCH_COMPLETED);
    }
    for (const EventBox& e : EVENT_BOXES) {
        if (!(match.*e.flag)) continue;
        match.*e.flag = 0;
        LaunchInfobox(e.id);
    }
    RaiseBowlerChange(match, decision);
    if (match.mb_fieldRestrictions) {
        match.mb_fieldRestrictions = 0;
        LaunchInfobox(INFOBOX_FIELD_RESTRICTIONS);
    }
    RaisePartnershipMilestones(match);
    RaiseBattingMilestones(match);
    RaiseNewBall(match);
    RaiseInterruption(match);
    RaiseFallOfWicket(match);
    if (match.mb_followOnQuestion) {
        match.mb_followOnQuestion = 0;
        Ui().followOn.window->mb_visible = 1;
    }
    UpdateMatchControls(false);
    // Runs after UpdateMatchControls so that a stopped match keeps only Continue, even where the
    // update enabled other controls.
    SettleStoppedControls(match);
}

// Called from each Update: while an Over press is under way it plays one more ball, and it ends
// the run when play is held or a new over has begun.
void ContinueOver() {
    CMatchViewScreen& view = MatchView();
    Match* match = UserMatch();
    if (!view.mv_overUnderWay || !match || !Ui().ball) return;
    const bool held =
        MatchStopped(*match) || match->mi_decision != DECISION_NONE || !view.mv_infoboxes.empty();
    if (held || match->AtOverStart()) {
        view.mv_overUnderWay = 0;
        return;
    }
    AdvanceMatches();
}

void AdvanceMatches() {
    Match* match = UserMatch();
    if (!match || !Ui().ball) return;
    Ui().ball->m_state = STATE_NORMAL;
    MatchView().mv_viewInnings = Match::InningsIndex(match->mi_currentInnings);
    g_sliceBudget = 0;
    StepUserMatch();
    FollowMatchClock(match->m_clock);
    // The computer matches are stepped with the flag set only while the Other Scores page is
    // shown.
    StepComputerMatches(MatchView().m_kept.mv_infoTab == TAB_OTHER_SCORES);
    if (match->mi_decision == DECISION_INFOBOX) match->mi_decision = DECISION_NONE;

    const bool stopped = MatchStopped(*match);
    if (stopped) {
        for (CButton* b : {Ui().ball, Ui().declare, Ui().bowler}) Disable(b);
        if (match->mi_playState == PLAY_INNINGS_BREAK) Ui().newBall->mb_visible = 0;
        auto& w = Ui().playerWindow;
        for (int k = 0; k < 2; ++k) {
            for (CButton* b : {w.planDown[k], w.planUp[k], w.edit[k]}) Disable(b);
        }
    }
    // The bowler can be changed only between overs: 12 legal balls enables the button, while 13
    // disables it.
    if (match->CurrentInnings().mi_legalBalls % 6 == 0 && !stopped)
        Ui().bowler->mb_disabled = 0;
    else
        Disable(Ui().bowler);
}

}  // namespace ravel
