// What a fan reads on the scorecards of the matches the benchmarks play: how
// the batsmen were out (the keeper's catches, caught and bowled, stumped, run
// out), hundreds and ducks, the batting average of the first seven in the
// order and of numbers 8 to 11 together, and spin's share of the overs. Each
// figure prints with the counts it is made of, "(a of b)", so that
// bench/pool_seasons.sh can pool many runs.
#pragma once

#include <cstdio>
#include <string>

#include "PooledLine.h"
#include "match/Match.h"
#include "world/World.h"

namespace ravel {

struct ScorecardTally {
    static constexpr int TOP_ORDER = 7;  // batting positions 1 to 7
    static constexpr int HUNDRED = 100;

    long long matches = 0;
    long long dismissals = 0;
    long long stumped = 0;
    long long keeperCaught = 0;
    long long caughtAndBowled = 0;
    long long runOuts = 0;
    long long centuries = 0;
    long long ducks = 0;
    long long topOrderRuns = 0;
    long long topOrderOuts = 0;
    long long tailRuns = 0;
    long long tailOuts = 0;
    long long spinBalls = 0;
    long long balls = 0;

    void Add(const Match& m) {
        ++matches;
        for (int i = 0; i < 4; ++i) {
            const Innings& in = m.m_innings[static_cast<size_t>(i)];
            if (!in.mb_started) continue;
            const MatchTeam& fielding = m.SideOf(in.mi_bowlingTeam);
            const int keeper =
                fielding.m_players[static_cast<size_t>(SquadSlot(fielding.KeeperSlot(i)))].mi_player;
            for (int pos = 0; pos < SQUAD_SIZE; ++pos)
                AddBatsman(in, in.m_batsmen[static_cast<size_t>(pos)], pos, keeper);
            for (const BowlerFigures& b : in.m_bowlers) {
                const Player* p = PlayerById(b.mi_player);
                if (!p || b.mi_balls == 0) continue;
                balls += b.mi_balls;
                if (IsSpin(p->m_bowlType)) spinBalls += b.mi_balls;
            }
        }
    }

    // name=value (a of b) lines, each name after the prefix.
    void Print(const std::string& prefix) const {
        auto pct = [&](const char* name, long long a, long long b) { PrintShare(prefix, name, a, b); };
        auto per = [&](const char* name, long long a, long long b) { PrintRatio(prefix, name, a, b); };
        pct("stumped_pct", stumped, dismissals);
        pct("keeper_caught_pct", keeperCaught, dismissals);
        pct("caught_and_bowled_pct", caughtAndBowled, dismissals);
        pct("run_out_pct", runOuts, dismissals);
        per("centuries_per_match", centuries, matches);
        per("ducks_per_match", ducks, matches);
        per("top_seven_avg", topOrderRuns, topOrderOuts);
        per("eight_to_eleven_avg", tailRuns, tailOuts);
        PrintSpinShare(prefix);
    }

    void PrintSpinShare(const std::string& prefix) const {
        PrintShare(prefix, "spin_overs_pct", spinBalls, balls);
    }

private:
    void AddBatsman(const Innings& in, const BatsmanFigures& b, int pos, int keeper) {
        if (b.mi_howOut == HOWOUT_DID_NOT_BAT) return;
        const int runs = BatsmanRuns(b);
        const bool out = b.mi_howOut > 0;
        centuries += runs >= HUNDRED;
        ducks += out && runs == 0;
        if (pos < TOP_ORDER) {
            topOrderRuns += runs;
            topOrderOuts += out;
        } else {
            tailRuns += runs;
            tailOuts += out;
        }
        if (!out) return;
        ++dismissals;
        stumped += b.mi_howOut == HOWOUT_STUMPED;
        runOuts += b.mi_howOut == HOWOUT_RUN_OUT;
        keeperCaught += b.mi_howOut == HOWOUT_CAUGHT && b.mi_fielder == keeper;
        caughtAndBowled += CaughtAndBowled(in, b);
    }
};

}  // namespace ravel
