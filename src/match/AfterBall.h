// What the engine looks at after every ball: the bowling order, the end of
// the over and the end of the innings. Inline, so that the play loop
// (MatchStep.cpp) and the Match members of MatchInnings.cpp share one body.
#pragma once

#include "match/Match.h"

namespace ravel {

// A bowler's first ball puts him in the innings' bowling order; the ball
// that ends an over closes it. The innings is the match's current one.
// True if its legal balls make whole overs.
inline bool NoteBallBowled(Match& m, Innings& innings) {
    const int32_t bowler = m.mi_bowler;
    if (bowler != innings.mi_orderedBowler && innings.m_bowlers[SquadSlot(bowler)].mi_balls > 0)
        [[unlikely]] {
        for (int32_t& entry : innings.mi_bowlingOrder) {
            if (entry < 0) entry = bowler;
            if (entry == bowler) {
                innings.mi_orderedBowler = static_cast<int8_t>(bowler);
                break;
            }
        }
    }
    const int32_t legal = innings.mi_legalBalls;
    const bool overBoundary = legal % 6 == 0;
    if (overBoundary && legal != m.mi_overBalls && legal > 0) m.EndOfOver();
    return overBoundary;
}
inline void NoteBallBowled(Match& m) {
    NoteBallBowled(m, m.CurrentInnings());
}

// The target reached, the side all out, its overs used up or, at an over's
// start, a computer captain's declaration close the innings; firstClass is
// the match's IsFirstClass, which the play loop knows already, innings its
// current innings, which the play loop has at hand after a ball, and
// atOverStart its AtOverStart. True if the innings closed. What would close
// it is looked at before whether the match still plays it: most balls close
// nothing, and the looks change nothing (the kept lead is the innings' own).
inline bool CheckInningsEnd(Match& m, const Innings& innings, bool firstClass, bool atOverStart) {
    int32_t status = 0;
    const bool lastInnings = m.IsLastInningsOf(firstClass);
    if (lastInnings && m.KeptBattingLead() > 0) {
        status = 0;
    } else if (innings.Wickets() >= WICKETS_ALL_OUT) {
        status = INNINGS_ALL_OUT;
    } else if (!firstClass) {
        if (innings.mi_legalBalls < m.mi_length * 6) return false;
    } else if (!lastInnings && atOverStart && innings.mi_legalBalls > 0 &&
               !m.SideIsHuman(innings.mi_battingTeam) && m.ComputerShouldDeclare()) {
        status = INNINGS_DECLARED;
    } else {
        return false;
    }
    if (m.mi_playState == PLAY_MATCH_OVER || m.mi_resultKind != RESULT_NONE || m.mb_followOnOpen)
        return false;
    if (!innings.mb_started || innings.mb_closed) return false;
    if (status == INNINGS_DECLARED) m.mb_declared = 1;
    m.CloseInnings(status);
    return true;
}
inline void CheckInningsEnd(Match& m, bool firstClass) {
    CheckInningsEnd(m, m.CurrentInnings(), firstClass, m.AtOverStart());
}

}  // namespace ravel
