/*
 * Exercises the season's fixture functions on the shared SeasonWorld state: adding numbered
 * fixtures, finding a side's next unplayed fixture by calendar date, building a side's next match
 * from tours and tournaments before their fixtures exist, choosing grounds, and titling and
 * summarising series. Each test fills g_world's fixtures, tours, tournaments, grounds and
 * countries, sets g_cricket's current date, and then compares each function's result with a table
 * of cases. FindNextFixture reports an index into mv_fixtures rather than a fixture id, and the
 * expected values follow that.
 */
#include <memory>
#include <string>

#include "SeasonWorld.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "season/Fixtures.h"

namespace ravel {
namespace {

using FixtureTable = SeasonWorld;

// Only the two sides and competition 7 are set; every other field keeps Fixture's default. Later
// tests rely on a default fixture still counting as unplayed, and they expect 7 back as the
// competition of a dated fixture.
Fixture Between(int home, int away) {
    Fixture f;
    f.m_home = home;
    f.m_away = away;
    f.m_competition = 7;
    return f;
}

// AddFixture refuses a fixture when either side is zero, when the home side is negative or when
// both sides are the same, returning 0 and adding nothing. An accepted fixture gets the table's
// new size as its id, so 5 v 6 gets 1 and 1001 v 7 gets 2.
TEST_F(FixtureTable, AddFixtureRejectsBadSidesAndNumbersTheRest) {
    struct Case {
        int home, away;
        bool added;
    } cases[] = {{0, 0, false},  {5, 5, false}, {0, 5, false},  {5, 0, false},
                 {-3, 5, false}, {5, 6, true},  {1001, 7, true}};
    size_t expected = 0;
    for (const Case& c : cases) {
        const int id = AddFixture(Between(c.home, c.away));
        if (c.added) ++expected;
        // ASSERT stops the loop at the first wrong count, because every later expected id is
        // derived from that count.
        ASSERT_EQ(g_world.mv_fixtures.size(), expected) << c.home << " v " << c.away;
        EXPECT_EQ(id, c.added ? static_cast<int>(expected) : 0);
        if (c.added) {
            EXPECT_EQ(g_world.mv_fixtures.back().m_id, id);
        }
    }
}

// Only fixtures dated today or later that are not yet played count, and dates are compared as
// calendar days rather than as season-day numbers.
TEST_F(FixtureTable, NextFixtureIsTheEarliestUnplayedByCalendarDate) {
    g_cricket.m_date = GameDate::FromSeasonDay(170, 363);  // 20 March 2007
    const auto at = [](int home, int away, int dayOfSeason, int season, int state = FIXTURE_SCHEDULED) {
        Fixture f = Between(home, away);
        f.m_date = GameDate::FromSeasonDay(dayOfSeason, season);
        f.m_state = state;
        g_world.mv_fixtures.push_back(f);
        return static_cast<int>(g_world.mv_fixtures.size()) - 1;
    };
    EXPECT_EQ(FindNextFixture(1001), -1) << "no fixtures";
    at(1001, 1002, 150, 363);                  // past
    at(1003, 1001, 170, 363, FIXTURE_PLAYED);  // played today
    // The northern season opening on 1 April has small days of season, but
    // its first days come after the end of March.
    const int northern = at(1001, 1004, 5, 364);
    // Comparing days of season alone would pick the northern fixture's day 5 over this fixture's
    // day 180.
    const int march = at(1005, 1001, 180, 363);
    EXPECT_EQ(FindNextFixture(1001), march);
    const int today = at(1001, 1006, 170, 363, FIXTURE_IN_PROGRESS);
    // This fixture has the same date as the one in progress, and the tie goes to the fixture
    // earlier in the table.
    at(1007, 1001, 170, 363);
    EXPECT_EQ(FindNextFixture(1001), today) << "the first of two on the same day";
    EXPECT_EQ(FindNextFixture(1004), northern);
    // Either of two sides: a coach's club and country.
    const int national = at(3, 4, 175, 363);
    // The second argument is another side: side 3's fixture in season 363 comes before side 1004's
    // fixture in season 364.
    EXPECT_EQ(FindNextFixture(1004, 3), national);
    EXPECT_EQ(FindNextFixture(0, 0), -1);
}

// The fixture is tied to match 42 through m_match. The case's Match with that id, found in either
// list, decides whether the fixture still counts as next.
TEST_F(FixtureTable, AMatchFinishedTodayIsNotTheNextFixture) {
    // At the close of play a finished match's fixture still reads in
    // progress: the day's end marks it played. A match in its third day is
    // still the next, on today's date.
    struct Case {
        const char* name;
        bool completedList;
        int playState;
        int dayOfMatch;
        int next;
    };
    // The expected next is an index: 0 for today's fixture and 1 for the fixture on day 44.
    const Case cases[] = {{"still being played", false, PLAY_CLOSE, 1, 0},
                          {"on its third day", false, PLAY_CLOSE, 3, 0},
                          {"over, not yet retired", false, PLAY_MATCH_OVER, 1, 1},
                          {"over on its third day", false, PLAY_MATCH_OVER, 3, 1},
                          {"over and retired", true, PLAY_MATCH_OVER, 1, 1}};
    Fixture today = Between(1001, 1002);
    today.m_date = GameDate::FromSeasonDay(40, 364);
    today.m_state = FIXTURE_IN_PROGRESS;
    today.m_match = 42;
    g_world.mv_fixtures.push_back(today);
    Fixture later = Between(1003, 1001);
    later.m_date = GameDate::FromSeasonDay(44, 364);
    g_world.mv_fixtures.push_back(later);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves today through the match's days; a third day makes today day 42, which is still
        // before day 44.
        g_cricket.m_date = GameDate::FromSeasonDay(40 + c.dayOfMatch - 1, 364);
        auto m = std::make_unique<Match>();
        m->mi_id = 42;
        m->mi_playState = c.playState;
        // A finished match ends the fixture's turn whether it is still in the current list or
        // already in the completed one.
        auto& list = c.completedList ? g_completedMatches : g_currentMatches;
        list.push_back(std::move(m));
        EXPECT_EQ(FindNextFixture(1001), c.next);
        const NextMatch next = FindNextMatch(1001, 0);
        EXPECT_EQ(next.m_fixture, c.next);
        // The match under way is played next today, not on the day it began.
        const GameDate& played = c.next == 0 ? g_cricket.m_date : later.m_date;
        EXPECT_TRUE(next.m_date.SameDay(played)) << next.m_date.DateText();
        list.clear();
    }
}

// The setup holds a three-match series 601 with hosts 1 and visitors 2, starting on day 130 with
// matches 8 days apart. Ground 31 is country 1's only ground. A tournament hosted by country 3
// starts on day 120 with country 1 in its one group, and a dated 1 v 4 fixture falls on day 140.
TEST_F(FixtureTable, ANationalSidesNextMatchComesFromItsItineraryUntilItsFixturesAreMade) {
    constexpr int SEASON = 363;
    g_cricket.m_date = GameDate::FromSeasonDay(100, SEASON);
    TourSeries tests;
    tests.m_id = 601;
    tests.m_season = SEASON;
    tests.m_home = 1;
    tests.m_away = 2;
    tests.m_startDayOfSeason = 130;
    tests.m_matches = 3;
    tests.m_dayStep = 8;
    g_world.mv_tourSeries.push_back(tests);
    AddGround(31, 1);
    Tour& tour = g_world.mv_tours.emplace_back();
    tour.m_host = 1;
    tour.m_visitor = 2;
    tour.m_season = SEASON;
    tour.m_series = 601;
    InternationalTournament& cup = g_world.mv_tournaments.emplace_back();
    cup.m_competition = 510;
    cup.m_season = SEASON;
    cup.m_host = 3;
    cup.m_startDay = 120;
    cup.mv_groups.resize(1);
    cup.mv_groups[0].resize(1);
    cup.mv_groups[0][0].m_team = 1;
    Fixture f = Between(1, 4);
    f.m_date = GameDate::FromSeasonDay(140, SEASON);
    g_world.mv_fixtures.push_back(f);

    struct Case {
        const char* what;
        int club, country;
        int competition, away, host, fixture;
    };
    const auto check = [](const Case& c) {
        const NextMatch next = FindNextMatch(c.club, c.country);
        ASSERT_TRUE(next.m_known) << c.what;
        EXPECT_EQ(next.m_competition, c.competition) << c.what;
        EXPECT_EQ(next.m_away, c.away) << c.what;
        EXPECT_EQ(next.m_host, c.host) << c.what;
        EXPECT_EQ(next.m_fixture, c.fixture) << c.what;
    };
    check({"the tournament first, its opponents to be drawn", 0, 1, 510, 0, 3, -1});
    // With a club given, the tournament is passed over and the dated 1 v 4 fixture is found
    // through the country, even though the tournament starts earlier.
    check({"a club coach's fixtures only", 1001, 1, 7, 4, 0, 0});
    // A running tournament no longer supplies the next match, so the tour's first Test on day 130
    // does, with no fixture index yet.
    cup.m_running = 1;
    check({"the first Test before its fixture is made", 0, 1, 601, 2, 1, -1});
    EXPECT_EQ(FindNextMatch(0, 1).m_ground, 31) << "where the first Test is to be played";
    EXPECT_TRUE(FindNextMatch(0, 1).m_date.SameDay(GameDate::FromSeasonDay(130, SEASON)));
    tour.m_state = TOUR_RUNNING;
    check({"the dated fixture once the tour has begun", 0, 1, 7, 4, 0, 0});
    g_world.mv_fixtures[0].m_state = FIXTURE_PLAYED;
    EXPECT_FALSE(FindNextMatch(0, 1).m_known) << "nothing left";
    // Country 2 is the visitor on the running tour and has no fixtures of its own.
    EXPECT_FALSE(FindNextMatch(0, 2).m_known) << "the tour of another country has begun";
}

// Grounds come in ascending id order with excluded ones skipped, repeated in turn to fill the
// wanted length. For example, country 2 without ground 25 gives 12, 30, 12, 30, 12. A country with
// no usable ground gets the single entry 0, whatever length is wanted.
TEST_F(FixtureTable, GroundsForCountryFitsTheWantedLength) {
    AddGround(30, 2);
    AddGround(12, 2);
    AddGround(40, 3);
    AddGround(25, 2);
    struct Case {
        int country;
        std::vector<int32_t> exclude;
        int wanted;
        std::vector<int32_t> grounds;
    } cases[] = {
        {2, {25}, 5, {12, 30, 12, 30, 12}},
        {2, {}, 2, {12, 25}},
        {2, {}, 3, {12, 25, 30}},
        {3, {}, 1, {40}},
        {4, {}, 3, {0}},
        {3, {40}, 2, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroundsForCountry(c.country, c.exclude, c.wanted), c.grounds);
}

// The result starts at position first, taken modulo the count, in the id-ordered international
// grounds and then cycles. Over 12, 25, 30, first 2 gives 30, 12, 25, 30, 12 and first 4 gives 25.
// Country 3 has no ground marked international and falls back to its grounds 40 and 41. Country 4
// has no grounds and gets a 0 for each wanted match.
TEST_F(FixtureTable, InternationalsArePlayedAtTheInternationalGrounds) {
    // Country 2 has three international grounds among five; country 3 none.
    for (int id : {30, 12, 40, 25, 18})
        AddGround(id, id == 40 ? 3 : 2).m_international = id == 12 || id == 25 || id == 30;
    AddGround(41, 3);
    struct Case {
        int country, wanted, first;
        std::vector<int32_t> grounds;
    } cases[] = {
        {2, 3, 0, {12, 25, 30}}, {2, 2, 1, {25, 30}},     {2, 5, 2, {30, 12, 25, 30, 12}},
        {2, 1, 4, {25}},         {3, 3, 0, {40, 41, 40}}, {4, 2, 0, {0, 0}},
        {2, 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InternationalGrounds(c.country, c.wanted, c.first), c.grounds)
            << c.country << " " << c.wanted;
}

// The number is zero-based, so 0 gives the 1st match. The two series differ only in id, yet one is
// titled with Tests and the other with one-day internationals.
TEST_F(FixtureTable, SeriesMatchTitles) {
    TourSeries tests;
    tests.m_id = 601;
    TourSeries odis;
    odis.m_id = 602;
    struct Case {
        const TourSeries* series;
        int number;
        const char* title;
    } cases[] = {
        {&tests, 0, "1st Test Match"},           {&tests, 2, "3rd Test Match"},
        {&tests, 5, "6th Test Match"},           {&odis, 1, "2nd One Day International"},
        {&odis, 7, "8th One Day International"},
    };
    for (const Case& c : cases) EXPECT_EQ(FixtureTitle(*c.series, c.number), c.title);

    // Past the last title the last title stays, whatever was asked before.
    EXPECT_EQ(FixtureTitle(tests, 4), "5th Test Match");
    // Test titles go no higher than the 6th and one-day titles no higher than the 8th; a negative
    // number gives an empty title.
    EXPECT_EQ(FixtureTitle(tests, 6), "6th Test Match");
    EXPECT_EQ(FixtureTitle(odis, 8), "8th One Day International");
    EXPECT_EQ(FixtureTitle(odis, -1), "");

    // Without a number, the next match after those already decided.
    tests.m_homeWins = 1;
    tests.m_draws = 1;
    EXPECT_EQ(FixtureTitle(tests), "3rd Test Match");
}

// A series that points through m_series at a Series lists that Series' countries in mv_countries
// order, not by id.
TEST_F(FixtureTable, TriangularTitleNamesTheThreeCountries) {
    AddCountry(3, "Norland");
    AddCountry(4, "Sudmark");
    AddCountry(5, "Westerby");
    Series tri;
    tri.m_id = 9;
    tri.mv_countries = {5, 3, 4};
    g_world.mv_series.push_back(tri);
    TourSeries odis;
    odis.m_id = 604;
    odis.m_series = 9;
    EXPECT_EQ(FixtureTitle(odis, 0), "Triangular Tournament (Westerby, Norland, Sudmark)");
}

// Level standings read as level; otherwise the side with more wins leads, with its wins given
// first. Finishing turns the one-day texts into won or drawn, while the finished Test case still
// reads as a lead.
TEST_F(FixtureTable, SeriesStatus) {
    AddCountry(3, "Norland");
    AddCountry(4, "Sudmark");
    struct Case {
        int competition;
        bool finished;
        int homeWins, awayWins;
        const char* text;
    } cases[] = {
        {COMP_TEST_CHAMPIONSHIP, false, 1, 1, "Series is level at 1-1"},
        {COMP_TEST_CHAMPIONSHIP, true, 2, 1, "Norland lead the series 2-1"},
        {COMP_ODI_CHAMPIONSHIP, false, 0, 3, "Sudmark lead the series 3-0"},
        {COMP_ODI_CHAMPIONSHIP, false, 0, 0, "Series is level at 0-0"},
        {COMP_ODI_CHAMPIONSHIP, true, 0, 2, "Sudmark won the series 2-0"},
        {COMP_ODI_CHAMPIONSHIP, true, 2, 2, "Series drawn 2-2"},
    };
    for (const Case& c : cases) {
        TourSeries s;
        s.m_competition = c.competition;
        s.m_finished = c.finished;
        s.m_home = 3;
        s.m_away = 4;
        s.m_homeWins = c.homeWins;
        s.m_awayWins = c.awayWins;
        EXPECT_EQ(SeriesStatusText(s), c.text);
    }
}

}  // namespace
}  // namespace ravel
