// Who bowls and keeps in the Tests the benchmarks play, so that a drift of
// spin's share of the overs and of the stumpings over the seasons can be
// traced to its source: the spinners a side picks (all who bowl spin, and
// those picked to bowl, batting at 8 or below), the skill of the spinners and
// the seamers by the balls they bowled, the keepers' skill at the stumps, and
// the overs of spin a stumping takes. Each figure prints with the
// counts it is made of, "(a of b)", so that bench/pool_seasons.sh can pool
// many runs.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "PooledLine.h"
#include "match/Match.h"
#include "season/WorldStep.h"
#include "world/World.h"

namespace ravel {

struct TestAttack {
    static constexpr int BOWLER_FROM = 7;  // batting slot 8 and below: picked to bowl

    long long elevens = 0;
    long long spinners = 0;
    long long bowlingSpinners = 0;
    long long spinSkillBalls = 0;  // bowling skill x balls
    long long spinBalls = 0;
    long long seamSkillBalls = 0;
    long long seamBalls = 0;
    long long keeperSkill = 0;
    long long keptInnings = 0;
    long long stumped = 0;

    void Add(const Match& m) {
        for (const MatchTeam* side : {&m.SideOf(m.mi_team1), &m.SideOf(m.mi_team2)}) {
            ++elevens;
            for (int slot = 0; slot < SQUAD_SIZE; ++slot) {
                const Player* p = PlayerById(side->m_players[static_cast<size_t>(slot)].mi_player);
                if (!p || !IsSpin(p->m_bowlType)) continue;
                ++spinners;
                bowlingSpinners += slot >= BOWLER_FROM;
            }
        }
        for (int i = 0; i < 4; ++i) AddInnings(m, i);
    }

    void Print(const std::string& prefix) const {
        auto line = [&](const char* name, long long a, long long b) { PrintRatio(prefix, name, a, b); };
        line("spinners_per_eleven", spinners, elevens);
        line("bowling_spinners_per_eleven", bowlingSpinners, elevens);
        line("spin_bowling_skill", spinSkillBalls, spinBalls);
        line("seam_bowling_skill", seamSkillBalls, seamBalls);
        line("keeper_stumping_skill", keeperSkill, keptInnings);
        line("spin_overs_per_stumping", spinBalls / 6, stumped);
    }

private:
    void AddInnings(const Match& m, int i) {
        const Innings& in = m.m_innings[static_cast<size_t>(i)];
        if (!in.mb_started) return;
        const MatchTeam& fielding = m.SideOf(in.mi_bowlingTeam);
        const int keeperSlot = SquadSlot(fielding.KeeperSlot(i));
        if (const Player* keeper =
                PlayerById(fielding.m_players[static_cast<size_t>(keeperSlot)].mi_player)) {
            keeperSkill += keeper->m_keepSkill[0];
            ++keptInnings;
        }
        for (const BatsmanFigures& b : in.m_batsmen) stumped += b.mi_howOut == HOWOUT_STUMPED;
        for (const BowlerFigures& b : in.m_bowlers) {
            const Player* p = PlayerById(b.mi_player);
            if (!p || b.mi_balls == 0) continue;
            const bool spin = IsSpin(p->m_bowlType);
            (spin ? spinBalls : seamBalls) += b.mi_balls;
            (spin ? spinSkillBalls : seamSkillBalls) +=
                static_cast<long long>(p->m_bowlSkill[0]) * b.mi_balls;
        }
    }
};

// The world's players as its turnover leaves them: spinners among those who
// bowl for a living, and among the best 100 of them; the mean bowling skill
// of the best 50 spinners and of the best 50 seamers, and the mean skill at
// the stumps of the best 30 wicket keepers.
inline void PrintWorldAttack(const std::string& prefix) {
    constexpr size_t BEST_BOWLERS = 100;
    constexpr size_t BEST_OF_KIND = 50;
    constexpr size_t BEST_KEEPERS = 30;
    std::vector<std::pair<int, bool>> bowlers;  // skill, spin
    std::vector<int> spin, seam, keepers;
    for (const Player& p : g_world.mv_players) {
        if (p.m_id <= 0 || p.m_retired) continue;
        if (p.m_keeper == 1) keepers.push_back(p.m_keepSkill[0]);
        if (TradeOf(p) != TRADE_BOWLING || p.m_bowlType == BOWL_NONE) continue;
        const bool spinner = IsSpin(p.m_bowlType);
        bowlers.emplace_back(p.m_bowlSkill[0], spinner);
        (spinner ? spin : seam).push_back(p.m_bowlSkill[0]);
    }
    std::sort(bowlers.begin(), bowlers.end(), std::greater<>());
    long long spinners = 0, bestSpinners = 0;
    for (size_t i = 0; i < bowlers.size(); ++i) {
        spinners += bowlers[i].second;
        bestSpinners += i < BEST_BOWLERS && bowlers[i].second;
    }
    auto line = [&](const char* name, long long a, long long b) { PrintRatio(prefix, name, a, b); };
    line("world_spinners_of_bowlers", spinners, static_cast<long long>(bowlers.size()));
    line("world_spinners_of_best_bowlers", bestSpinners,
         static_cast<long long>(std::min(BEST_BOWLERS, bowlers.size())));
    for (const auto& [name, list, best] : {std::tuple{"world_best_spin_skill", &spin, BEST_OF_KIND},
                                           {"world_best_seam_skill", &seam, BEST_OF_KIND},
                                           {"world_best_keeper_stumping_skill", &keepers, BEST_KEEPERS}}) {
        std::sort(list->begin(), list->end(), std::greater<>());
        const size_t n = std::min(best, list->size());
        long long sum = 0;
        for (size_t i = 0; i < n; ++i) sum += (*list)[i];
        line(name, sum, static_cast<long long>(n));
    }
}

}  // namespace ravel
