// How the matches over days the benchmarks play were settled, innings by
// innings in the order played: the runs a wicket of each, the third
// innings' declarations, and the side batting last by the target it was set.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "match/Match.h"

namespace ravel {

struct LastInningsTally {
    static constexpr int BANDS = 5;
    static constexpr int BAND_TOP[BANDS - 1] = {150, 250, 350, 450};  // targets below each
    static constexpr const char* BAND_NAME[BANDS] = {"0-149", "150-249", "250-349", "350-449", "450+"};

    std::array<int, 4> runs{}, wickets{};
    int thirdInnings = 0;
    std::vector<int> declaredLeads;
    int declaredDays = 0;  // the days of the declarations, from the first as 1
    // By target band: the side batting last won, drew, lost.
    std::array<std::array<int, 3>, BANDS> targets{};
    int drawnLast = 0, drawnLastWickets = 0, drawnLastThreeDown = 0;

    void Add(const Match& m) {
        if (!m.IsFirstClass()) return;
        // The runs of the side batting first and of the other so far.
        std::array<int, 2> sideRuns{};
        for (int n = 0; n < 4; ++n) {
            const Innings& in = m.m_innings[m.PlayedSlot(n)];
            if (!in.mb_started) return;
            const int side = in.mi_battingTeam == m.m_innings[0].mi_battingTeam ? 0 : 1;
            const int behind = sideRuns[1 - side] - sideRuns[side];
            sideRuns[side] += InningsTotal(in);
            runs[n] += InningsTotal(in);
            wickets[n] += in.Wickets();
            if (n == 2) AddThird(m, in, InningsTotal(in) - behind);
            if (n == 3) AddLast(m, in, behind + 1);
        }
    }

    // name=value lines, each name after the prefix.
    void Print(const char* prefix) const {
        auto pct = [](int a, int b) { return b > 0 ? 100.0 * a / b : 0.0; };
        for (int n = 0; n < 4; ++n)
            std::printf("%sinnings_played%d_runs_per_wicket=%.2f\n", prefix, n + 1,
                        wickets[n] > 0 ? static_cast<double>(runs[n]) / wickets[n] : 0.0);
        std::vector<int> leads = declaredLeads;
        std::sort(leads.begin(), leads.end());
        const int declared = static_cast<int>(leads.size());
        std::printf("%sthird_innings_declared_pct=%.1f\n", prefix, pct(declared, thirdInnings));
        std::printf("%sthird_innings_declared_lead=%d\n", prefix, declared > 0 ? leads[declared / 2] : 0);
        std::printf("%sthird_innings_declared_day=%.2f\n", prefix,
                    declared > 0 ? static_cast<double>(declaredDays) / declared : 0.0);
        for (int b = 0; b < BANDS; ++b) {
            const std::array<int, 3>& t = targets[b];
            const int set = t[0] + t[1] + t[2];
            std::printf("%starget[%s]=%d won %.1f drawn %.1f lost %.1f\n", prefix, BAND_NAME[b], set,
                        pct(t[0], set), pct(t[1], set), pct(t[2], set));
        }
        std::printf("%slast_innings_drawn_wickets=%.2f\n", prefix,
                    drawnLast > 0 ? static_cast<double>(drawnLastWickets) / drawnLast : 0.0);
        std::printf("%slast_innings_drawn_three_down_pct=%.1f\n", prefix, pct(drawnLastThreeDown, drawnLast));
    }

private:
    void AddThird(const Match& m, const Innings& in, int lead) {
        ++thirdInnings;
        if (in.mi_status != INNINGS_DECLARED) return;
        declaredLeads.push_back(lead);
        const int slot = m.PlayedSlot(2);
        for (const BallEvent& e : m.mv_events) {
            if (e.mi_kind == MATCH_EVENT_INNINGS_CLOSED && e.mi_innings == slot) declaredDays += e.mi_day + 1;
        }
    }

    void AddLast(const Match& m, const Innings& in, int target) {
        const int band = static_cast<int>(std::upper_bound(std::begin(BAND_TOP), std::end(BAND_TOP), target) -
                                          std::begin(BAND_TOP));
        const bool drawn = m.mi_resultKind == RESULT_DRAW;
        if (m.mi_winner == in.mi_battingTeam) ++targets[band][0];
        if (drawn) ++targets[band][1];
        if (m.mi_winner == in.mi_bowlingTeam) ++targets[band][2];
        if (!drawn) return;
        ++drawnLast;
        drawnLastWickets += in.Wickets();
        drawnLastThreeDown += in.Wickets() <= 3;
    }
};

}  // namespace ravel
