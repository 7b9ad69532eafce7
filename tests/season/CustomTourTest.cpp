// The custom tour: which plans can start, the coach and fixtures it makes in
// the built world, and a whole tour played through with each result kept in
// its series' score.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "SeasonWorld.h"
#include "match/Match.h"
#include "match/MatchDay.h"
#include "match/MatchLists.h"
#include "match/MatchServices.h"
#include "season/Career.h"
#include "season/Coaches.h"
#include "season/CustomLeague.h"
#include "season/CustomTour.h"
#include "season/Squads.h"
#include "world/Database.h"
#include "world/Services.h"

namespace ravel {
namespace {

// OrdinalSuffix is checked on both sides of its range: 1 to 10 get their English suffix, and 11
// and 0 both fall to "xth". Each failure names the number it was given.
TEST(OrdinalSuffix, FirstToTenthThenX) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"},   {5, "5th"},  {6, "6th"},
                 {7, "7th"}, {8, "8th"}, {9, "9th"}, {10, "10th"}, {11, "xth"}, {0, "xth"}};
    for (const auto& c : cases) EXPECT_STREQ(OrdinalSuffix(c.n), c.text) << c.n;
}

using CustomTourPlans = SeasonWorld;

// CustomTourFirstDay dates a tour three ways. A host with series in the world's programme gets a
// date from them: Eastland, 15 December 2006. A host without one is dated by its home ground's
// climate. Westland's ground, warmest in July, gives 1 June. Southland's, warmest in January,
// gives 26 December.
TEST_F(CustomTourPlans, ATourOpensInTheHostsSeason) {
    // Eastland hosts a series in the world's programme; Westland and Southland
    // none, one warmest in July, the other in January.
    AddCountry(1, "Eastland");
    AddCountry(2, "Westland").m_homeGround = 2;
    AddCountry(3, "Southland").m_homeGround = 3;
    Climate north, south;
    north.m_id = 1;
    south.m_id = 2;
    for (int m = 0; m < 12; ++m) {
        // The term m <= 6 ? m : 12 - m climbs 0, 1 … 6 from January to July, then falls back to 1
        // in December. North therefore runs 10 up to 16 and down to 11. South mirrors it from 30
        // down to 24 and back up.
        north.m_monthly[m][0] = 10 + (m <= 6 ? m : 12 - m);  // warmest in July
        south.m_monthly[m][0] = 30 - (m <= 6 ? m : 12 - m);  // warmest in January
    }
    g_world.mv_climates = {north, south};
    AddGround(2, 2).m_climate = 1;
    AddGround(3, 3).m_climate = 2;
    // All three series are Eastland at home to Westland, one in a season before FIRST_SEASON and
    // two after it. Westland and Southland therefore host nothing in the programme.
    for (const auto& [season, day] :
         {std::pair{FIRST_SEASON + 1, 75}, {FIRST_SEASON + 3, 10}, {FIRST_SEASON - 1, 5}}) {
        TourSeries s;
        // While the list grows from 0 to 2 entries, the ids come out as 601, 603 and 605.
        s.m_id = 601 + static_cast<int32_t>(g_world.mv_tourSeries.size()) * 2;
        s.m_home = 1;
        s.m_away = 2;
        s.m_season = season;
        s.m_startDayOfSeason = day;
        g_world.mv_tourSeries.push_back(s);
    }
    const struct {
        int32_t host;
        int day, month, year;
    } cases[] = {{1, 15, 12, 2006}, {2, 1, 6, 2006}, {3, 26, 12, 2006}};
    for (const auto& c : cases) {
        const GameDate d = CustomTourFirstDay(c.host);
        EXPECT_EQ(d.m_day, c.day) << c.host;
        EXPECT_EQ(d.m_month, c.month) << c.host;
        EXPECT_EQ(d.m_year, c.year) << c.host;
    }
}

// A plan lists the touring country, then the host, then its events. Country 4 exists but has no
// national side, and country 9 does not exist at all.
TEST_F(CustomTourPlans, ATourNeedsTwoNationalSidesAndAMatchItCanPlay) {
    AddCountry(1, "Eastland").m_nationalSide = 1;
    AddCountry(2, "Westland").m_nationalSide = 1;
    AddCountry(3, "Southland").m_nationalSide = 1;
    AddCountry(4, "Nowhere");
    // Westland's one club, 1500, becomes its warm-up opponent. Southland, with no club, has none,
    // and WarmUpOpponent reports that as 0.
    AddTeam(1500).m_country = 2;  // Westland has a club, Southland none
    const TourEvent test{TOUR_EVENT_TEST}, warmUp{TOUR_EVENT_ONE_DAY_WARM_UP}, odd{801};
    const struct {
        CustomTourPlan plan;
        bool starts;
    } cases[] = {
        {{1, 2, {test}}, true},
        {{1, 1, {test}}, false},         // the same country twice
        {{1, 4, {test}}, false},         // no national side
        {{9, 2, {test}}, false},         // no such country
        {{1, 2, {}}, false},             // nothing to play
        {{1, 2, {warmUp}}, true},        // against the host's club
        {{1, 3, {warmUp}}, false},       // the host has no club
        {{1, 3, {warmUp, test}}, true},  // the Test is played
        {{1, 2, {odd}}, false},          // a kind nobody plays
    };
    // The rows have no names, so the message gives touring side, host and event count to identify
    // a failing case.
    for (const auto& c : cases)
        EXPECT_EQ(CanStartCustomTour(c.plan), c.starts)
            << c.plan.m_touring << " at " << c.plan.m_host << ", " << c.plan.mv_events.size() << " events";
    EXPECT_EQ(WarmUpOpponent(2), 1500);
    EXPECT_EQ(WarmUpOpponent(3), 0);
    // A refused plan leaves nothing behind: no tour state and no new coach profile.
    EXPECT_FALSE(StartCustomTour({1, 1, {test}}));
    EXPECT_EQ(CustomTour(), nullptr);
    EXPECT_TRUE(g_userCoaches.empty());
}

// The built world, with a career begun before the tour.
class CustomTourPlay : public ::testing::Test {
protected:
    // Each test loads the full built world and skips when the database file is missing. The fixed
    // seed makes the played-out results repeatable.
    void SetUp() override {
        SetDatabaseFolder("std");
        SetDatabaseRoot(RAVEL_RUNTIME_DIR);
        if (!std::filesystem::exists(DatabaseFilePath(DB_PLAYERS)))
            GTEST_SKIP() << "the world database is not built";
        SeedRand(7);
        InstallServices(nullptr);
        LoadWorld();
        // The loop keeps overwriting m_touring, so it ends as the last national side in the list
        // other than HOST. A test that finds none fails its first assertion.
        for (const Country& c : g_world.mv_countries)
            if (c.m_nationalSide == 1 && c.m_id != HOST) m_touring = c.m_id;
    }
    void TearDown() override {
        ResetGameState();
        InstallServices(nullptr);
    }

    // The tourists' match played out as Autoplay and Continue would.
    // Returns the mornings it went on after a close of play.
    static int PlayOut(Match& match) {
        // Each pass resumes the match after a close of play, counting one morning, and autoplays
        // it to its next stop. The cap of ten passes is above the five days of a Test. A match
        // that never ends therefore fails the caller's PLAY_MATCH_OVER assertion instead of
        // looping.
        int mornings = 0;
        for (int day = 0; day < 10 && match.mi_playState != PLAY_MATCH_OVER; ++day) {
            mornings += ResumeCustomGameMatch(match);
            AutoplayMatch(match);
        }
        return mornings;
    }

    static constexpr int32_t HOST = NORTHERN_COUNTRY;  // a country with clubs
    int32_t m_touring = 0;
};

// A human coach from an earlier game already runs the host's warm-up club. Starting the tour
// leaves a single profile for a fresh coach of the touring country. That earlier coach's club
// passes to the computer.
TEST_F(CustomTourPlay, TheTouristsCoachIsANewProfileAndEachEventAFixture) {
    ASSERT_NE(m_touring, 0);
    // An earlier game's coach of the host's club.
    const int32_t club = WarmUpOpponent(HOST);
    ASSERT_GT(club, 0);
    StaffMember earlier;
    earlier.m_id = NextStaffId();
    earlier.m_human = 1;
    g_world.mv_staff.push_back(earlier);
    g_userCoaches.emplace_back().m_staff = earlier;
    AppointCoach(*TeamById(club), earlier.m_id);
    ASSERT_TRUE(TeamById(club)->m_human);
    // The id is taken after the earlier coach is added but before the tour starts, so it is the id
    // the tour's new coach is expected to get.
    const int32_t freshId = NextStaffId();

    const CustomTourPlan plan{
        m_touring,
        HOST,
        {{TOUR_EVENT_FOUR_DAY_WARM_UP}, {TOUR_EVENT_TEST}, {TOUR_EVENT_ODI}, {TOUR_EVENT_ODI}}};
    ASSERT_TRUE(StartCustomTour(plan));
    EXPECT_EQ(g_cricket.m_gameMode, MODE_CUSTOM_LEAGUE);
    // There is one profile although the earlier one was pushed above, so the tour's start replaces
    // the list of user coaches rather than adding to it.
    ASSERT_EQ(g_userCoaches.size(), 1u);
    EXPECT_EQ(g_cricket.m_coachIndex, 0);
    const StaffMember& coach = g_userCoaches[0].m_staff;
    EXPECT_EQ(coach.m_id, freshId);
    EXPECT_EQ(coach.m_nationalJob, m_touring);
    ASSERT_NE(StaffMemberById(freshId), nullptr);
    EXPECT_EQ(StaffMemberById(freshId)->m_id, freshId);
    EXPECT_EQ(CountryById(m_touring)->m_coach, freshId);
    EXPECT_TRUE(CountryById(m_touring)->m_human);
    EXPECT_FALSE(TeamById(club)->m_human) << "the earlier coach is the computer's";
    EXPECT_EQ(g_cricket.m_team, m_touring);

    const CustomTourState& tour = *CustomTour();
    ASSERT_EQ(tour.mv_fixtures.size(), 4u);
    // The tour's competitions must sit above every series id in the world's programme, so they
    // cannot clash with one.
    int32_t worldSeries = 0;
    for (const TourSeries& s : g_world.mv_tourSeries) worldSeries = std::max(worldSeries, s.m_id);
    EXPECT_FALSE(IsOneDayById(tour.m_tests.m_competition));
    EXPECT_GT(tour.m_tests.m_competition, worldSeries);
    EXPECT_EQ(tour.m_odis.m_competition, tour.m_tests.m_competition + 1);
    // In plan order, the warm-up books into COMP_TOUR_FOUR_DAY, the Test into the tour's
    // first-class competition, and both ODIs into the one-day competition one id above it.
    const int32_t competitions[] = {COMP_TOUR_FOUR_DAY, tour.m_tests.m_competition, tour.m_odis.m_competition,
                                    tour.m_odis.m_competition};
    int previous = -1;
    for (size_t i = 0; i < 4; ++i) {
        const Fixture& f = *FixtureById(tour.mv_fixtures[i]);
        EXPECT_EQ(f.m_competition, competitions[i]) << i;
        EXPECT_EQ(f.m_away, m_touring) << i;
        // Only the warm-up is at the club's home, on the club's own ground. Every later event is
        // hosted by the national side at an international ground in the host country.
        EXPECT_EQ(f.m_home, i == 0 ? club : HOST) << i;
        EXPECT_EQ(GroundById(f.m_ground)->m_country, HOST) << i;
        if (i > 0) {
            EXPECT_EQ(GroundById(f.m_ground)->m_international, 1) << i;
        }
        // The day of the season must rise strictly, so the events are dated in plan order with no
        // two on the same day.
        EXPECT_GT(f.m_date.m_dayOfSeason, previous) << i;
        previous = f.m_date.m_dayOfSeason;
    }
    // England's tour is in the English summer.
    const Fixture& first = *FixtureById(tour.mv_fixtures[0]);
    EXPECT_EQ(first.m_date.m_year, 2006);
    EXPECT_GE(first.m_date.m_month, 4);
    EXPECT_LE(FixtureById(tour.mv_fixtures[3])->m_date.m_month, 9);
    EXPECT_EQ(first.m_date.m_dayOfSeason, CustomTourFirstDay(HOST).m_dayOfSeason);
    EXPECT_EQ(first.m_ground, TeamById(club)->m_ground);

    // The first match is the user's, the tourists human.
    const Match* match = UserMatch();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->mi_id, tour.m_matchId);
    EXPECT_EQ(match->mi_team1, club);
    EXPECT_EQ(match->mi_team2, m_touring);
    EXPECT_TRUE(match->mb_team2Human);
    EXPECT_FALSE(match->mb_team1Human);
    EXPECT_TRUE(match->IsFirstClass());
    EXPECT_EQ(match->mi_length, 4);
    // While the user's match is current, asking for the next one yields nothing.
    EXPECT_EQ(StartNextCustomTourMatch(), nullptr) << "one match at a time";
}

// The ODI, Test, ODI plan is played one match at a time. Finishing a match is refused until it is
// over; once it succeeds, the current list is empty and that match is the last completed. The next
// match starts only after that.
TEST_F(CustomTourPlay, EveryMatchIsPlayedInTurnAndScoredInItsSeries) {
    ASSERT_NE(m_touring, 0);
    const CustomTourPlan plan{m_touring, HOST, {{TOUR_EVENT_ODI}, {TOUR_EVENT_TEST}, {TOUR_EVENT_ODI}}};
    ASSERT_TRUE(StartCustomTour(plan));
    const CustomTourState& tour = *CustomTour();
    std::set<int32_t> matches;
    for (int n = 0; n < 3; ++n) {
        Match* match = UserMatch();
        ASSERT_NE(match, nullptr) << n;
        EXPECT_EQ(match->mi_matchType, n == 1 ? FORMAT_TEST : FORMAT_ODI) << n;
        EXPECT_FALSE(FinishCustomTourMatch()) << "not over yet";
        PlayOut(*match);
        ASSERT_EQ(match->mi_playState, PLAY_MATCH_OVER) << n;
        matches.insert(match->mi_id);
        ASSERT_TRUE(FinishCustomTourMatch()) << n;
        EXPECT_TRUE(g_currentMatches.empty());
        // Comparing against the set's largest id assumes each new match gets a larger id than the
        // ones before it.
        EXPECT_EQ(g_completedMatches.back()->mi_id, *matches.rbegin());
        if (n < 2) {
            ASSERT_NE(StartNextCustomTourMatch(), nullptr) << n;
        }
    }
    EXPECT_EQ(matches.size(), 3u);
    EXPECT_EQ(StartNextCustomTourMatch(), nullptr) << "the tour is over";
    // The scores as the completed matches give them.
    SeriesScore expected[2];
    for (const auto& m : g_completedMatches) {
        SeriesScore& s = expected[m->mi_competition == tour.m_odis.m_competition];
        if (m->mi_winner == HOST)
            ++s.m_hostWins;
        else if (m->mi_winner == m_touring)
            ++s.m_touringWins;
        else if (m->mi_resultKind == RESULT_DRAW)
            ++s.m_draws;
        else
            ++s.m_ties;
    }
    for (const auto& [score, want] :
         {std::pair(tour.m_tests, expected[0]), std::pair(tour.m_odis, expected[1])}) {
        EXPECT_EQ(score.m_hostWins, want.m_hostWins);
        EXPECT_EQ(score.m_touringWins, want.m_touringWins);
        EXPECT_EQ(score.m_draws, want.m_draws);
        EXPECT_EQ(score.m_ties, want.m_ties);
    }
    // With one Test and two ODIs, the totals of 1 and 2 show each match scored once, in its own
    // series.
    EXPECT_EQ(
        tour.m_tests.m_hostWins + tour.m_tests.m_touringWins + tour.m_tests.m_draws + tour.m_tests.m_ties, 1);
    EXPECT_EQ(tour.m_odis.m_hostWins + tour.m_odis.m_touringWins + tour.m_odis.m_draws + tour.m_odis.m_ties,
              2);
}

// A four-day warm-up and a Test are each played alone. Every morning after a close of play moves
// both the match's day index and the game date by one day. The match must end before its index
// reaches its length, 4 or 5.
TEST_F(CustomTourPlay, AMatchOfSeveralDaysCountsItsDaysAndEndsWithinThem) {
    ASSERT_NE(m_touring, 0);
    const struct {
        int32_t m_event;
        int m_days;
    } cases[] = {{TOUR_EVENT_FOUR_DAY_WARM_UP, 4}, {TOUR_EVENT_TEST, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_event);
        ASSERT_TRUE(StartCustomTour({m_touring, HOST, {{c.m_event}}}));
        Match* match = UserMatch();
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->mi_length, c.m_days);
        GameDate day = g_cricket.m_date;
        const int mornings = PlayOut(*match);
        ASSERT_EQ(match->mi_playState, PLAY_MATCH_OVER);
        EXPECT_EQ(match->mi_dayIndex, mornings) << "each morning is the match's next day";
        EXPECT_LT(match->mi_dayIndex, c.m_days);
        // Stepping a copy of the start date once per morning gives the calendar day the game
        // should have reached.
        for (int d = 0; d < mornings; ++d) day.NextDay();
        EXPECT_EQ(g_cricket.m_date.m_day, day.m_day);
        EXPECT_EQ(g_cricket.m_date.m_month, day.m_month);
        // ResumeCustomGameMatch counts no morning for a finished match, so it returns zero here.
        EXPECT_FALSE(ResumeCustomGameMatch(*match)) << "a match that is over stays over";
        // The match is retired before the next case starts a fresh tour in the same fixture.
        ASSERT_TRUE(FinishCustomTourMatch());
    }
}

}  // namespace
}  // namespace ravel
