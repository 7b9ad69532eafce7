// The far ends of one-day cricket, where its records are set: the scores of
// 150 and more, the sides all out for under 40 or 50, the wins by 200 runs
// or more, the stands of 150 and more, and the highest and lowest marks seen;
// and the runs and wickets of the last fifth of the overs against the rest,
// where set batsmen go for their shots.
// The shares print with their counts, "(a of b)", so that
// bench/pool_seasons.sh can pool many runs; the marks print plain.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "PooledLine.h"
#include "match/Match.h"

namespace ravel {

struct OneDayTails {
    static constexpr int BIG_SCORE = 150;
    static constexpr int BIG_STAND = 150;
    static constexpr int BIG_WIN = 200;

    long long matches = 0;
    long long innings = 0;
    long long bigScores = 0;
    long long bigStands = 0;
    long long allOutUnder40 = 0;
    long long allOutUnder50 = 0;
    long long bigWins = 0;
    int highestScore = 0;
    int highestOpeningStand = 0;
    int highestStand = 0;
    int highestTotal = 0;
    int lowestAllOut = 0;  // 0: none yet
    int biggestWin = 0;
    // By the part of the innings: the overs before its last fifth, and that fifth.
    long long phaseRuns[2] = {}, phaseWickets[2] = {}, phaseOvers[2] = {};

    void Add(const Match& m) {
        ++matches;
        for (int i = 0; i < 2; ++i) {
            const Innings& in = m.m_innings[static_cast<size_t>(i)];
            if (!in.mb_started) continue;
            ++innings;
            const int total = InningsTotal(in);
            highestTotal = std::max(highestTotal, total);
            if (in.Wickets() >= 10) {
                allOutUnder40 += total < 40;
                allOutUnder50 += total < 50;
                lowestAllOut = lowestAllOut == 0 ? total : std::min(lowestAllOut, total);
            }
            const int lastFifth = m.mi_length - m.mi_length / 5;
            for (size_t over = 0; over < in.mv_overs.size(); ++over) {
                const int phase = static_cast<int>(over) >= lastFifth ? 1 : 0;
                phaseRuns[phase] += in.mv_overs[over].mi_runs;
                phaseWickets[phase] += in.mv_overs[over].mi_wickets;
                ++phaseOvers[phase];
            }
            for (const BatsmanFigures& b : in.m_batsmen) {
                if (b.mi_howOut == HOWOUT_DID_NOT_BAT) continue;
                const int runs = BatsmanRuns(b);
                bigScores += runs >= BIG_SCORE;
                highestScore = std::max(highestScore, runs);
            }
            for (size_t k = 0; k < in.m_partnerships.size(); ++k) {
                const int runs = in.m_partnerships[k].mi_state != 0 ? in.m_partnerships[k].Runs() : 0;
                bigStands += runs >= BIG_STAND;
                highestStand = std::max(highestStand, runs);
                if (k == 0) highestOpeningStand = std::max(highestOpeningStand, runs);
            }
        }
        if (m.mi_resultKind == RESULT_WON_BOWLING_LAST) {
            bigWins += m.mi_margin >= BIG_WIN;
            biggestWin = std::max(biggestWin, m.mi_margin);
        }
    }

    // name=value lines, each name after the prefix.
    void Print(const std::string& prefix) const {
        auto pct = [&](const char* name, long long a, long long b) { PrintShare(prefix, name, a, b); };
        // Per hundred matches, printed as a share so that the pool keeps the scale.
        pct("scores_150_per_100_matches_pct", bigScores, matches);
        pct("stands_150_per_100_matches_pct", bigStands, matches);
        pct("all_out_under_40_pct", allOutUnder40, innings);
        pct("all_out_under_50_pct", allOutUnder50, innings);
        pct("won_by_200_runs_pct", bigWins, matches);
        const char* const PHASES[2] = {"first_overs_", "last_fifth_overs_"};
        for (int k = 0; k < 2; ++k) {
            PrintRatio(prefix + PHASES[k], "runs_per_over", phaseRuns[k], phaseOvers[k]);
            PrintRatio(prefix + PHASES[k], "runs_per_wicket", phaseRuns[k], phaseWickets[k]);
        }
        const char* p = prefix.c_str();
        std::printf("%shighest_score=%d\n%shighest_opening_stand=%d\n%shighest_stand=%d\n", p, highestScore,
                    p, highestOpeningStand, p, highestStand);
        std::printf("%shighest_total=%d\n%slowest_all_out=%d\n%sbiggest_win_by_runs=%d\n", p, highestTotal, p,
                    lowestAllOut, p, biggestWin);
    }
};

}  // namespace ravel
