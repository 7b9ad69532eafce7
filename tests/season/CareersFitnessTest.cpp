// Injuries picked up and healed, and the day's condition and form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "CareersWorld.h"
#include "season/Fitness.h"
#include "world/Random.h"

namespace ravel {

namespace {

// The first-record test runs this many days and expects condition to gain 5 a day over them (50 +
// 5 × 7 = 85) and morale to rise by exactly one.
constexpr int SETTLE_WEEK = 7;  // each player's form and morale settle once in it

// Every test here starts with one injury type, one club that a human runs, and that club's coach
// as the first user coach, g_userCoaches[0], so club news has somewhere to go.
class FitnessTest : public CareersWorld {
protected:
    void SetUp() override {
        CareersWorld::SetUp();
        // This is the only injury type, so any injury the update hands out must be type 4 and last
        // about its 20 days.
        InjuryType t;
        t.m_id = 4;
        t.m_days = 20;
        std::snprintf(t.m_description, sizeof t.m_description, "Torn hamstring");
        g_world.mv_injuryTypes.push_back(t);
        // Club 1300 is flagged human and coach 50 is given the job there, which makes him the
        // coach who hears of its players.
        AddClub(1300, NORTH).m_human = 1;
        AddHumanCoach(50).m_staff.m_clubJob = 1300;
    }
};

}  // namespace

TEST_F(FitnessTest, InjuryRunsDownAndTheCoachHearsHeIsFit) {
    // The player is later read back through g_world.mv_players[id], so his id doubles as his index
    // there.
    Player& p = AddCricketer(NORTH, 1300, 2);
    p.m_injured = 1;
    p.m_daysOut = 2;
    p.m_condition = 50.0f;
    const int id = p.m_id;
    // A two-day injury counts down one day per update, so it is still running after the first call
    // and ends on the second.
    UpdatePlayerFitnessAndInjuries();
    EXPECT_EQ(g_world.mv_players[id].m_injured, 1);
    EXPECT_EQ(g_world.mv_players[id].m_daysOut, 1);
    EXPECT_FLOAT_EQ(g_world.mv_players[id].m_condition, 50.0f) << "no recovery while injured";
    UpdatePlayerFitnessAndInjuries();
    EXPECT_EQ(g_world.mv_players[id].m_injured, 0);
    // Condition was 50 while injured and is at least 80 on the day he is fit.
    EXPECT_GE(g_world.mv_players[id].m_condition, 80.0f);
    ASSERT_EQ(g_userCoaches[0].mv_pending.size(), 1u);
    EXPECT_EQ(g_userCoaches[0].mv_pending[0].m_code, NEWS_RECOVERED);
}

// A second human coach holds NORTH's national job. He hears of a recovery only when the player is
// in NORTH's Test squad, and his link points at the country rather than the club. The club's coach
// hears in both cases.
TEST_F(FitnessTest, ANationalCoachHearsOfHisSquadPlayersAwayWithTheirClubs) {
    UserCoach& national = AddHumanCoach(60);
    national.m_staff.m_nationalJob = NORTH;
    CountryById(NORTH)->m_coach = 60;
    struct Case {
        const char* name;
        bool listed;
        size_t nationalNews;
    };
    const Case cases[] = {{"not in a squad", false, 0}, {"in the Test squad", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the pending news, so the counts below come only from this case's single
        // update.
        for (UserCoach& coach : g_userCoaches) coach.mv_pending.clear();
        Player& p = AddCricketer(NORTH, 1300, 2);
        p.m_injured = 1;
        // One day out means this single update ends the injury.
        p.m_daysOut = 1;
        const int id = p.m_id;
        CountryById(NORTH)->mv_testSquad = c.listed ? std::vector<int32_t>{id} : std::vector<int32_t>{};
        UpdatePlayerFitnessAndInjuries();
        ASSERT_EQ(g_userCoaches[0].mv_pending.size(), 1u) << "his club's coach hears";
        ASSERT_EQ(g_userCoaches[1].mv_pending.size(), c.nationalNews);
        if (c.nationalNews > 0) {
            const PendingNewsItem& item = g_userCoaches[1].mv_pending[0];
            EXPECT_EQ(item.m_code, NEWS_RECOVERED);
            EXPECT_EQ(item.LinkValue(LINK_PLAYER), id);
            EXPECT_EQ(item.LinkValue(LINK_CLUB), NORTH) << "the link is to the country";
        }
    }
}

TEST_F(FitnessTest, PlayersOfSidesPlayingTodayGetInjuredFromTheTypes) {
    // Forty players of a side flagged as playing today make injuries likely within 30 updates, so
    // the test can insist on at least one.
    for (int i = 0; i < 40; ++i) AddCricketer(NORTH, 1300, 2);
    TeamById(1300)->m_playingToday = 1;
    int injured = 0;
    for (int day = 0; day < 30; ++day) UpdatePlayerFitnessAndInjuries();
    for (const Player& p : g_world.mv_players) {
        if (!p.m_injured) continue;
        ++injured;
        EXPECT_EQ(p.m_injuryType, 4);
        // The length may already have counted down since the injury began, so only 1..25 is
        // checked here, not the fresh 15..25.
        EXPECT_GE(p.m_daysOut, 1);
        EXPECT_LE(p.m_daysOut, 25);
    }
    EXPECT_GT(injured, 0);
    int news = 0;
    for (const PendingNewsItem& item : g_userCoaches[0].mv_pending)
        if (item.m_code == NEWS_INJURY) {
            ++news;
            EXPECT_GE(item.m_figure, 1);
        }
    // Injuries that began and healed within the 30 days also sent news but no longer count as
    // injured at the end, so there can be more news than injured players.
    EXPECT_GE(news, injured);
}

// Injuries over many players' days come at the odds of the day, each
// lasting the type's 20 days give or take a quarter. The bounds are four and
// a half standard deviations of the count about the odds' expectation.
TEST_F(FitnessTest, InjuriesComeAtTheOddsOfTheDay) {
    struct Case {
        const char* name;
        bool playing;
        int odds;
        int players;
        int days;
    };
    // Expected injuries are player-days at risk divided by the odds, e.g. about 1000 × 300 /
    // MATCH_INJURY_ODDS on playing days.
    const Case cases[] = {{"his side plays", true, MATCH_INJURY_ODDS, 1000, 300},
                          {"a rest day", false, REST_INJURY_ODDS, 10000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting the players back to the first record gives each case only its own squad.
        g_world.mv_players.resize(1);
        AddClub(1400, NORTH).m_playingToday = c.playing ? 1 : 0;
        for (int i = 0; i < c.players; ++i) AddCricketer(NORTH, 1400, 2);
        double atRisk = 0.0;
        int injuries = 0;
        double daysOut = 0.0;
        // Indexed by m_id, which relies on each player's id equalling his place in mv_players.
        std::vector<uint8_t> wasInjured(g_world.mv_players.size());
        for (int day = 0; day < c.days; ++day) {
            for (const Player& p : g_world.mv_players) {
                wasInjured[static_cast<size_t>(p.m_id)] = p.m_injured;
                // Only players fit at the start of the day can pick up a new injury, and the first
                // record is not counted.
                if (p.m_id > 0 && !p.m_injured) atRisk += 1.0;
            }
            UpdatePlayerFitnessAndInjuries();
            for (const Player& p : g_world.mv_players) {
                // A new injury is one present after the update but not before it, so no day of
                // countdown has passed and its length must be 15..25.
                if (!p.m_injured || wasInjured[static_cast<size_t>(p.m_id)]) continue;
                ++injuries;
                daysOut += p.m_daysOut;
                ASSERT_GE(p.m_daysOut, 15);
                ASSERT_LE(p.m_daysOut, 25);
            }
        }
        const double expected = atRisk / c.odds;
        // The count is close to Poisson, with a variance about equal to its expectation, hence 4.5
        // × sqrt(expected).
        EXPECT_NEAR(injuries, expected, 4.5 * std::sqrt(expected));
        ASSERT_GT(injuries, 0);
        // Lengths 15..25 evenly: a standard deviation of sqrt(10) days.
        EXPECT_NEAR(daysOut / injuries, 20.0, 4.5 * std::sqrt(10.0 / injuries));
        // Clearing the teams removes club 1400 before the next case adds it again.
        g_world.mv_teams.clear();
    }
}

// Form drifts towards 0 by 0.98 a day with noise of -0.5 to 0.5 in tenths
// (a variance of 0.1 a day), however often it is brought up to date: after
// ten weeks the players' mean and spread are those of seventy such days.
TEST_F(FitnessTest, FormDriftsAsSeventyDaysWouldMoveIt) {
    constexpr int PLAYERS = 700;
    constexpr int DAYS = 70;
    for (int i = 0; i < PLAYERS; ++i) {
        // Club 0 means no side is playing today for these players.
        Player& p = AddCricketer(NORTH, 0, 0);
        p.m_batForm = 10.0f;
        p.m_bowlForm = -10.0f;
    }
    for (int day = 0; day < DAYS; ++day) {
        // The day of the season is moved on each time, so the update sees one day pass per call.
        g_cricket.m_date.m_dayOfSeason = day;
        UpdatePlayerFitnessAndInjuries();
    }
    // 0.98^70 is about 0.243, so a bat form of 10 should average about 2.43.
    const double decay = std::pow(0.98, DAYS);
    // An AR(1) process started from a fixed value has variance 0.1 × (1 − d²) / (1 − 0.98²). Here
    // that is 0.1 × 0.941 / 0.0396, about 2.38.
    const double variance = 0.1 * (1.0 - decay * decay) / (1.0 - 0.98 * 0.98);
    struct Case {
        const char* name;
        float Player::*form;
        double start;
    };
    const Case cases[] = {{"bat", &Player::m_batForm, 10.0}, {"bowl", &Player::m_bowlForm, -10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double sum = 0.0;
        double squares = 0.0;
        for (const Player& p : g_world.mv_players) {
            // The first record is not one of the 700 players and is left out of the sums.
            if (p.m_id <= 0) continue;
            sum += p.*c.form;
            squares += static_cast<double>(p.*c.form) * (p.*c.form);
        }
        const double mean = sum / PLAYERS;
        // The unbiased sample variance: the sum of squares less n times the squared mean, over n −
        // 1.
        const double spread = (squares - PLAYERS * mean * mean) / (PLAYERS - 1);
        // The mean's standard error is sqrt(2.38 / 700), about 0.058, so the bound is about 0.26.
        EXPECT_NEAR(mean, c.start * decay, 4.5 * std::sqrt(variance / PLAYERS));
        // A normal sample's variance has a standard error of sqrt(2 / (n - 1)) of itself.
        EXPECT_NEAR(spread, variance, 4.5 * variance * std::sqrt(2.0 / (PLAYERS - 1)));
    }
}

// The day draws for each player in turn: one who recovers today takes the
// same draws as one still out, and the players after him draw alike.
TEST_F(FitnessTest, ARecoveryShiftsNoDrawOfThePlayersAfterHim) {
    AddClub(1400, NORTH);
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) ids.push_back(AddCricketer(NORTH, 1400, 2).m_id);
    // A snapshot of every player, restored before each run and again at the end, so both runs
    // start from the same world.
    const std::vector<Player> before = g_world.mv_players;
    auto formsAfterADay = [&](int daysOut) {
        g_world.mv_players = before;
        Player& p = g_world.mv_players[static_cast<size_t>(ids[5])];
        p.m_injured = 1;
        p.m_daysOut = daysOut;
        // Reseeding the same way makes the two runs differ only in whether player 5 recovers.
        SeedRand(7);
        UpdatePlayerFitnessAndInjuries();
        std::vector<std::pair<float, float>> forms;
        for (int id : ids)
            forms.emplace_back(g_world.mv_players[id].m_batForm, g_world.mv_players[id].m_bowlForm);
        return forms;
    };
    // Three days out leaves him injured after the day, while one day out makes him recover, so the
    // draws of the later players must match in both runs.
    const auto stillOut = formsAfterADay(3);
    const auto recovered = formsAfterADay(1);
    // This still holds the second run's world, in which he recovered.
    EXPECT_EQ(g_world.mv_players[static_cast<size_t>(ids[5])].m_injured, 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_FLOAT_EQ(recovered[i].first, stillOut[i].first) << "player " << i;
        EXPECT_FLOAT_EQ(recovered[i].second, stillOut[i].second) << "player " << i;
    }
    g_world.mv_players = before;
}

TEST_F(FitnessTest, ConditionRecoversAndFormStaysInItsRange) {
    // He belongs to club 0, so no side of his plays today.
    Player& p = AddCricketer(NORTH, 0, 0);
    p.m_condition = 70.0f;
    // Bat form starts at 15 and bowl form at −15, and each day's check holds them within those
    // values.
    p.m_batForm = 15.0f;
    p.m_bowlForm = -15.0f;
    p.m_morale = 40;
    const int id = p.m_id;
    for (int day = 0; day < 60; ++day) {
        g_cricket.m_date.m_dayOfSeason = day;
        UpdatePlayerFitnessAndInjuries();
        const Player& q = g_world.mv_players[id];
        EXPECT_LE(q.m_batForm, 15.0f);
        EXPECT_GE(q.m_bowlForm, -15.0f);
    }
    const Player& q = g_world.mv_players[id];
    // Condition doesn't recover while injured, so the full-condition check applies only if he ends
    // the 60 days fit.
    if (!q.m_injured) {
        EXPECT_FLOAT_EQ(q.m_condition, 100.0f);
    }
    EXPECT_LT(q.m_batForm, 10.0f) << "form settles";
    // Morale is expected to have risen from 40 over the 60 days.
    EXPECT_GT(q.m_morale, 40);
}

// The first record stands for nobody: his days are left alone, while the
// player after him recovers and settles.
TEST_F(FitnessTest, TheFirstRecordIsNobodyAndIsLeftAsHeIs) {
    // The exact condition and morale checks below rely on the player picking up no injury, so the
    // injury types are cleared.
    g_world.mv_injuryTypes.clear();
    Player& nobody = g_world.mv_players[0];
    nobody.m_condition = 50.0f;
    nobody.m_batForm = 3.0f;
    nobody.m_morale = 40;
    Player& p = AddCricketer(NORTH, 0, 0);
    p.m_condition = 50.0f;
    p.m_morale = 40;
    const int id = p.m_id;
    for (int day = 0; day < SETTLE_WEEK; ++day) {
        g_cricket.m_date.m_dayOfSeason = day;
        UpdatePlayerFitnessAndInjuries();
    }
    const Player& first = g_world.mv_players[0];
    EXPECT_FLOAT_EQ(first.m_condition, 50.0f);
    EXPECT_FLOAT_EQ(first.m_batForm, 3.0f);
    EXPECT_EQ(first.m_morale, 40);
    // 50 + 5 × 7 = 85 after the settle week.
    EXPECT_FLOAT_EQ(g_world.mv_players[id].m_condition, 50.0f + 5.0f * SETTLE_WEEK);
    EXPECT_EQ(g_world.mv_players[id].m_morale, 41);
}

}  // namespace ravel
