// Seeded matches between the built world's national sides: every ball is
// bowled from a plan of the bowler's own kind, whether the plan is the one he
// starts with, one his captain gives him in a chase, or the assistant's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BuiltWorld.h"
#include "match/Match.h"
#include "match/MatchDay.h"
#include "match/Tactics.h"
#include "season/Career.h"
#include "season/GameState.h"
#include "world/Competitions.h"
#include "world/Random.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {
namespace {

struct PlanTally {
    int balls = 0;
    int leftArmSpin = 0;  // balls of left-arm spinners, whose stock ball turns the other way
    int attacking = 0;    // balls from a plan the captain gave for a chase
    std::string misfit;   // the first ball of a plan of the other kind
};

PlanTally g_tally;

// Plays the ball, then looks at the plan it was bowled from.
void PlayPlannedBall(Match& match) {
    match.PlayBall();
    const BallState& b = match.Ball();
    if (!b.mp_bowlerMp || !b.mp_bowler) return;
    const MatchPlayer& bowler = *b.mp_bowlerMp;
    const Player& player = *b.mp_bowler;
    ++g_tally.balls;
    g_tally.leftArmSpin += IsSpin(player.m_bowlType) && player.m_bowlArm == 1;
    g_tally.attacking += bowler.mb_attacking;
    const BowlPlan* plan = BowlPlanAt(bowler, bowler.BowlPlanFor(b.mi_strikerPos));
    if (g_tally.misfit.empty() && (!plan || !PlanFitsBowler(*plan, player))) {
        g_tally.misfit = std::string(player.m_surname) + " (" + player.BowlingTypeText() + ") bowled \"" +
                         (plan ? plan->m_name : "no plan") + "\" in match " + std::to_string(match.mi_id);
    }
}

class BowlPlansWorld : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UseBuiltWorld()) GTEST_SKIP() << "the world database is not built";
        SeedRand(17);
        InstallServices(nullptr);
        ASSERT_FALSE(LoadWorld().has_value());
        g_tally = PlanTally{};
    }
    void TearDown() override {
        ResetGameState();
        InstallServices(nullptr);
    }

    // The national sides with the most players: the Test nations.
    static std::vector<int32_t> Nations() {
        std::vector<std::pair<int, int32_t>> depth;
        for (const Country& c : g_world.mv_countries) {
            if (c.m_nationalSide != 1) continue;
            const auto players = std::count_if(g_world.mv_players.begin(), g_world.mv_players.end(),
                                               [&c](const Player& p) { return p.m_country == c.m_id; });
            depth.push_back({-static_cast<int>(players), c.m_id});
        }
        std::sort(depth.begin(), depth.end());
        std::vector<int32_t> ids;
        for (size_t i = 0; i < depth.size() && i < 8; ++i) ids.push_back(depth[i].second);
        return ids;
    }

    // A match between two nations; with a human side its captain is the
    // user's assistant, day after day.
    static void Play(int id, bool test, int32_t home, int32_t away, bool humanHome) {
        auto m = std::make_unique<Match>();
        const Country* country = CountryById(home);
        const int32_t series = FIRST_TOUR_SERIES_ID + (test ? 1 : 0);
        m->Setup(id, series, country->m_homeGround, home, away, g_cricket.m_date.m_day,
                 g_cricket.m_date.m_month, g_cricket.m_date.m_year, 0);
        m->mi_sideKind = SIDES_COUNTRIES;
        m->SelectComputerTeam(1, true, !test);
        m->SelectComputerTeam(2, true, !test);
        CountryById(home)->m_human = humanHome ? 1 : 0;
        m->ReadHumanSides();
        m->Start();
        m->m_ballHook = PlayPlannedBall;
        const GameDate start = g_cricket.m_date;
        for (int day = 0; day < 8 && m->mi_playState != PLAY_MATCH_OVER; ++day) {
            if (humanHome) {
                AutoplayMatch(*m);
            } else {
                m->mb_sliced = 0;
                PlayToCloseOfPlay(*m, -1);
            }
            g_cricket.m_date.NextDay();
            if (m->mi_playState == PLAY_CLOSE) m->mi_playState = PLAY_IN_PLAY;
        }
        g_cricket.m_date = start;
        CountryById(home)->m_human = 0;
        EXPECT_EQ(m->mi_playState, PLAY_MATCH_OVER) << "match " << id;
    }
};

TEST_F(BowlPlansWorld, EveryBallComesFromAPlanOfTheBowlersOwnKind) {
    const std::vector<int32_t> nations = Nations();
    ASSERT_GE(nations.size(), 4u);
    int id = 0;
    for (bool test : {true, false}) {
        for (size_t k = 0; k < nations.size(); ++k) {
            for (size_t away : {k + 1, k + 3}) {
                const bool assistant = (k + away) % 4 == 0;
                Play(++id, test, nations[k], nations[away % nations.size()], assistant);
                ASSERT_EQ(g_tally.misfit, "");
            }
        }
    }
    // The paths that choose plans were all taken.
    EXPECT_GT(g_tally.leftArmSpin, 0);
    EXPECT_GT(g_tally.attacking, 0);
    EXPECT_GT(g_tally.balls, 10000);
}

}  // namespace
}  // namespace ravel
