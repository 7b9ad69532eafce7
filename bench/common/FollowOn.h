// How the follow-on went in the matches over days the benchmarks play: how
// often it was there to enforce, how often the captain enforced it, and how
// the matches then ended.
#pragma once

#include <cstdio>

#include "match/Match.h"

namespace ravel {

struct FollowOnTally {
    int matches = 0;
    int open = 0;  // the side batting second finished its innings the margin or more behind
    int enforced = 0;
    int enforcedByInnings = 0;  // won by an innings after the follow-on was enforced
    int enforcedDrawn = 0;
    int declinedDrawn = 0;

    void Add(const Match& m) {
        if (!m.IsFirstClass()) return;
        ++matches;
        const int behind = InningsTotal(m.m_innings[0]) - InningsTotal(m.m_innings[1]);
        if (!m.m_innings[1].mb_closed || behind < m.mi_followOnMargin) return;
        ++open;
        const bool drawn = m.mi_resultKind == RESULT_DRAW;
        if (!m.mb_followOnEnforced) {
            declinedDrawn += drawn;
            return;
        }
        ++enforced;
        enforcedByInnings += m.mi_resultKind == RESULT_WON_BY_INNINGS;
        enforcedDrawn += drawn;
    }

    // name=value lines, each name after the prefix.
    void Print(const char* prefix) const {
        auto pct = [](int a, int b) { return b > 0 ? 100.0 * a / b : 0.0; };
        std::printf("%sfollow_on_open_pct=%.1f\n", prefix, pct(open, matches));
        std::printf("%sfollow_on_enforced_pct=%.1f\n", prefix, pct(enforced, open));
        std::printf("%sfollow_on_enforced_won_by_innings_pct=%.1f\n", prefix,
                    pct(enforcedByInnings, enforced));
        std::printf("%sfollow_on_enforced_drawn_pct=%.1f\n", prefix, pct(enforcedDrawn, enforced));
        std::printf("%sfollow_on_declined_drawn_pct=%.1f\n", prefix, pct(declinedDrawn, open - enforced));
    }
};

}  // namespace ravel
