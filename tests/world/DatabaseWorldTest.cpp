// The world the builder wrote: loaded as the game loads it, then checked for
// the shape the rules and screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "DbTestSupport.h"
#include "season/GameState.h"
#include "season/RecordsUpdate.h"
#include "world/GameDate.h"
#include "world/PlayerHistory.h"
#include "world/SaveGame.h"

namespace ravel {
namespace {

// Fixture that loads the built world once for the whole suite into the shared g_world; every test
// below then reads from that one loaded world.
class BuiltWorld : public ::testing::Test {
protected:
    // Runs once before the suite's first test: state is reset, the database folder is set, the
    // world is loaded from it, and only then are team budgets set up, so that step sees the teams
    // the load filled in.
    static void SetUpTestSuite() {
        ResetGameState();
        SetDatabaseDirectory(BuiltDatabaseDir());
        LoadDatabase();
        InitTeamBudgets();
    }
    // Clears the database folder and resets the state, so suites that run later do not start on
    // this world.
    static void TearDownTestSuite() {
        SetDatabaseDirectory("");
        ResetGameState();
    }
    // Looks a country up by its id field rather than by position, scanning the whole table; an
    // empty table gives false.
    static bool IsCountry(int id) {
        for (const Country& c : g_world.mv_countries)
            if (c.m_id == id) return true;
        return false;
    }
    // Same linear search by id, over the clubs.
    static bool IsTeam(int id) {
        for (const Team& t : g_world.mv_teams)
            if (t.m_id == id) return true;
        return false;
    }
    // Same linear search by id, over the grounds.
    static bool IsGround(int id) {
        for (const Ground& g : g_world.mv_grounds)
            if (g.m_id == id) return true;
        return false;
    }
    // The accessor lets one helper serve tables whose key field differs, as the season table's
    // m_season does. std::set::insert reports false for a repeated id, so an id stored three times
    // gives two failures.
    template <class T, class F>
    static void ExpectUniqueIds(const std::vector<T>& table, F id, const char* what) {
        std::set<int> seen;
        for (const T& r : table)
            EXPECT_TRUE(seen.insert(id(r)).second) << what << " id " << id(r) << " twice";
    }
};

TEST_F(BuiltWorld, TestNationsHoldTheIdsAndPlacesTheScreensUse) {
    // The first ten countries must sit in this order with ids 1 to 10.
    const char* names[10] = {"Australia",    "England",   "India",       "New Zealand", "Pakistan",
                             "South Africa", "Sri Lanka", "West Indies", "Zimbabwe",    "Bangladesh"};
    // Stopping here when the table is short keeps the indexing below inside the table.
    ASSERT_GE(g_world.mv_countries.size(), 16u);  // room for a 16-side world cup
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g_world.mv_countries[i].m_id, i + 1);
        EXPECT_STREQ(g_world.mv_countries[i].m_name, names[i]);
    }
    // The countries after the first ten keep the same numbering, so every country's id is its
    // position plus one.
    for (size_t i = 10; i < g_world.mv_countries.size(); ++i)
        EXPECT_EQ(g_world.mv_countries[i].m_id, static_cast<int>(i) + 1);
    for (const Country& c : g_world.mv_countries) {
        // Every country must be flagged as a national side, with a home ground and a coach id
        // above zero.
        EXPECT_EQ(c.m_nationalSide, 1);
        EXPECT_TRUE(IsGround(c.m_homeGround)) << c.m_name;
        EXPECT_GT(c.m_coach, 0) << c.m_name;
    }
}

TEST_F(BuiltWorld, ClubsHaveGroundsCoachesAndFullSquads) {
    // The clubs' own ids may not repeat; ids from other tables are not compared with them.
    ExpectUniqueIds(
        g_world.mv_teams, [](const Team& t) { return t.m_id; }, "team");
    std::set<int> countriesWithClubs;
    for (const Team& t : g_world.mv_teams) {
        // Club ids lie in 1001 to 2999.
        EXPECT_GE(t.m_id, 1001);
        EXPECT_LE(t.m_id, 2999);
        // Holds both ways: an id in 1300–1399 must belong to country 2, and a country-2 club must
        // have such an id. Team 1350 of country 3 fails, and so does team 1200 of country 2.
        EXPECT_EQ(t.m_id >= 1300 && t.m_id <= 1399, t.m_country == 2) << t.m_name;
        EXPECT_TRUE(IsCountry(t.m_country)) << t.m_name;
        EXPECT_TRUE(IsGround(t.m_ground)) << t.m_name;
        // A coach id must resolve to a staff index of zero or more.
        EXPECT_GE(FindStaffMemberIndex(t.m_coach), 0) << t.m_name;
        EXPECT_GT(t.m_money, 0.0f);
        // The salary budget is half the money, truncated by the int cast: money 12345.0 gives
        // 6172.
        EXPECT_EQ(t.m_salaryBudget, static_cast<int>(t.m_money / 2));
        int squad = 0, keepers = 0, spinners = 0, pace = 0;
        // Squad slots holding zero or less are empty and are not counted.
        for (int32_t id : t.m_squad) {
            if (id <= 0) continue;
            ++squad;
            // The player id is used directly as the index, which holds because the next test
            // checks that each player's id equals its position.
            const Player& p = g_world.mv_players[id];
            // Each bool adds 0 or 1 to its count.
            keepers += p.m_keeper == 1;
            spinners += IsSpin(p.m_bowlType);
            pace += IsPace(p.m_bowlType);
        }
        EXPECT_GE(squad, 16) << t.m_name;
        EXPECT_LE(squad, 25) << t.m_name;
        EXPECT_GE(keepers, 1) << t.m_name;
        EXPECT_GE(spinners, 2) << t.m_name;
        EXPECT_GE(pace, 5) << t.m_name;
        countriesWithClubs.insert(t.m_country);
    }
    // Exactly countries 1 to 10 have clubs; a club in country 11 or above, or a country from 1 to
    // 10 without one, fails.
    EXPECT_EQ(countriesWithClubs, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(BuiltWorld, PlayersAreWhereTheirIdsSayAndEveryNationCanPickTwoSquads) {
    std::map<int, int> perCountry;
    for (size_t i = 0; i < g_world.mv_players.size(); ++i) {
        const Player& p = g_world.mv_players[i];
        // Stops at the first player whose id is not his position, since later lookups by id would
        // then read the wrong player. Slot 0 is checked for this and then skipped.
        ASSERT_EQ(p.m_id, static_cast<int>(i));
        if (i == 0) continue;
        EXPECT_TRUE(IsCountry(p.m_country));
        // A club of 0 means none.
        EXPECT_TRUE(p.m_northClub == 0 || IsTeam(p.m_northClub));
        EXPECT_TRUE(p.m_southClub == 0 || IsTeam(p.m_southClub));
        EXPECT_GE(p.m_batPosition, 1);
        EXPECT_LE(p.m_batPosition, 11);
        // Every batting skill must lie in 1 to 99.
        for (int s : p.m_batSkill) EXPECT_TRUE(s >= 1 && s <= 99);
        // Age is taken on day 0 of the first season.
        int age = p.AgeOn(GameDate::FromSeasonDay(0, FIRST_SEASON));
        EXPECT_GE(age, 17);
        EXPECT_LE(age, 40);
        ++perCountry[p.m_country];
    }
    // operator[] yields 0 for a country with no players, so such a country fails rather than being
    // skipped. 22 players are two sides of eleven.
    for (const Country& c : g_world.mv_countries) EXPECT_GE(perCountry[c.m_id], 22) << c.m_name;
}

TEST_F(BuiltWorld, CareerFiftiesAndHundredsAgreeWithTheHighestScoreAndTheInnings) {
    int blocks = 0;
    for (const Player& p : g_world.mv_players) {
        // Walks each career block from STATS_CAREER_FC to STATS_CAREER_ODI, inclusive.
        for (int b = STATS_CAREER_FC; b <= STATS_CAREER_ODI; ++b) {
            const PlayerStats& s = p.m_stats[b];
            // A block with no innings says nothing about fifties or hundreds, and is not counted.
            if (s.m_innings <= 0) continue;
            ++blocks;
            // Completed innings are innings less not-outs, floored at 1. With 30 innings and 4
            // not-outs there are 26, so at most 13 scores of fifty or more are allowed. With 3
            // innings all not out, the limit becomes 1.
            const int completed = std::max(1, s.m_innings - s.m_notOuts);
            SCOPED_TRACE(std::string(p.m_surname) + " block " + std::to_string(b));
            // Hundreds exist exactly when the highest score is 100 or more.
            EXPECT_EQ(s.m_hundreds > 0, s.m_highest >= 100) << "highest " << s.m_highest;
            // Any fifty or hundred exists exactly when the highest score is 50 or more.
            EXPECT_EQ(s.m_hundreds + s.m_fifties > 0, s.m_highest >= 50) << "highest " << s.m_highest;
            // Even the best batsmen pass fifty in well under half their innings.
            EXPECT_LE(s.m_hundreds + s.m_fifties, std::max(1, completed / 2))
                << s.m_hundreds << " hundreds, " << s.m_fifties << " fifties, average " << s.m_battingAverage;
        }
    }
    // Guards against the test passing because almost no blocks were present.
    EXPECT_GT(blocks, 1000);
}

// A new game copies the world's histories of the seasons before 2006: each
// player's seasons of a kind add up to his career line, hold its best, and
// every one is a season he could have played.
TEST_F(BuiltWorld, PastSeasonsAddUpToTheCareerLines) {
    // The current saves folder is kept so it can be put back.
    const std::string saves = SavesFolder();
    // The process id in the folder name keeps runs in parallel processes apart.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("ravel_histories_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    SetSavesFolder(dir);
    // History files are written into the scratch folder and read straight back as one flat list of
    // season records.
    CreatePlayerHistoryFiles();
    const std::vector<PlayerStats> records = ReadAllPlayerHistories();
    // The saves folder is restored, and the scratch folder removed, before any assertion below can
    // end the test.
    SetSavesFolder(saves);
    std::filesystem::remove_all(dir);

    // Groups the season records by (player id, kind).
    std::map<std::pair<int, int>, std::vector<PlayerStats>> seasons;  // (player, kind)
    for (const PlayerStats& s : records) seasons[{s.m_player, s.m_kind}].push_back(s);
    // KINDS is indexed by the block number b, so its order must follow the blocks starting at
    // STATS_CAREER_FC.
    static const int32_t KINDS[] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};
    int careers = 0;
    for (const Player& p : g_world.mv_players) {
        if (p.m_id <= 0) continue;
        for (int b = STATS_CAREER_FC; b <= STATS_CAREER_ODI; ++b) {
            const PlayerStats& career = p.m_stats[b];
            const auto found = seasons.find({p.m_id, KINDS[b]});
            // A player with no matches of a kind must have no seasons of it.
            if (career.m_matches <= 0) {
                EXPECT_TRUE(found == seasons.end()) << p.m_id << " has seasons of a kind he never played";
                continue;
            }
            // Ends the test, since summing would mean nothing without the seasons.
            ASSERT_TRUE(found != seasons.end()) << p.m_id << " kind " << KINDS[b];
            ++careers;
            SCOPED_TRACE(std::string(p.m_surname) + " kind " + std::to_string(KINDS[b]));
            // Collects the season totals field by field, for comparison with the career line.
            PlayerStats sum;
            int highest = 0, bestWickets = 0;
            std::set<int> played;
            for (const PlayerStats& s : found->second) {
                EXPECT_GE(s.m_matches, 1);
                EXPECT_LT(s.m_season, FIRST_SEASON);
                // With two season numbers a year, the bound keeps seasons after the player turned
                // 15. At age 30 the bound is FIRST_SEASON − 30, which is fifteen years of seasons.
                EXPECT_GT(s.m_season,
                          FIRST_SEASON - 2 * (p.AgeOn(GameDate::FromSeasonDay(0, FIRST_SEASON)) - 15));
                // No season may appear twice for one player and kind.
                EXPECT_TRUE(played.insert(s.m_season).second) << "season " << s.m_season << " twice";
                // Each season must carry the career line's team.
                EXPECT_EQ(s.m_team, career.m_team);
                // A season's highest score cannot exceed its runs, nor its wickets its balls.
                EXPECT_LE(s.m_highest, s.m_runs);
                EXPECT_LE(s.m_wickets, s.m_balls);
                // A season's hundreds exist exactly when its highest score is 100 or more.
                EXPECT_EQ(s.m_hundreds > 0, s.m_highest >= 100) << "season " << s.m_season;
                // Each pair holds a pointer into sum and the season's value. Spelling out
                // std::pair on the first pair lets the rest of the braced list deduce the same
                // type.
                for (auto [total, part] : {std::pair{&sum.m_matches, s.m_matches},
                                           {&sum.m_innings, s.m_innings},
                                           {&sum.m_notOuts, s.m_notOuts},
                                           {&sum.m_runs, s.m_runs},
                                           {&sum.m_hundreds, s.m_hundreds},
                                           {&sum.m_fifties, s.m_fifties},
                                           {&sum.m_catches, s.m_catches},
                                           {&sum.m_stumpings, s.m_stumpings},
                                           {&sum.m_balls, s.m_balls},
                                           {&sum.m_runsConceded, s.m_runsConceded},
                                           {&sum.m_wickets, s.m_wickets},
                                           {&sum.m_haulsA, s.m_haulsA},
                                           {&sum.m_haulsB, s.m_haulsB}})
                    *total += part;
                // Best scores and best bowling are kept as maxima, not summed.
                highest = std::max(highest, s.m_highest);
                bestWickets = std::max(bestWickets, s.m_bestInnsWickets);
            }
            // Every summed field must equal the career line's field of the same name.
            for (auto [total, whole] : {std::pair{sum.m_matches, career.m_matches},
                                        {sum.m_innings, career.m_innings},
                                        {sum.m_notOuts, career.m_notOuts},
                                        {sum.m_runs, career.m_runs},
                                        {sum.m_hundreds, career.m_hundreds},
                                        {sum.m_fifties, career.m_fifties},
                                        {sum.m_catches, career.m_catches},
                                        {sum.m_stumpings, career.m_stumpings},
                                        {sum.m_balls, career.m_balls},
                                        {sum.m_runsConceded, career.m_runsConceded},
                                        {sum.m_wickets, career.m_wickets},
                                        {sum.m_haulsA, career.m_haulsA},
                                        {sum.m_haulsB, career.m_haulsB}})
                EXPECT_EQ(total, whole);
            // The career's highest score and best innings wickets must be the best found in any
            // season.
            EXPECT_EQ(highest, career.m_highest);
            EXPECT_EQ(bestWickets, career.m_bestInnsWickets);
        }
        // HasFailure covers any failure so far in this test, so the loop stops after the first
        // player who fails, which keeps the output short.
        if (HasFailure()) break;
    }
    // Guards against the test passing with few or no careers checked.
    EXPECT_GT(careers, 1000);
}

// The world's best batsmen and bowlers come from many nations, as in the
// rankings of 2006: no nation holds more than a third of the top twenty.
TEST_F(BuiltWorld, TheBestAreSpreadOverTheStrongNations) {
    // Runs once ranking batsmen and once ranking bowlers.
    for (const bool batting : {true, false}) {
        std::vector<const Player*> best;
        // Wicket-keepers are left out of both rankings.
        for (const Player& p : g_world.mv_players)
            if (p.m_id > 0 && p.m_keeper != 1) best.push_back(&p);
        auto rating = [batting](const Player* p) {
            return batting ? p->BattingRatingValue() : p->BowlingRatingValue();
        };
        // A stable sort keeps table order among equal ratings, so the top twenty are the same on
        // every run.
        std::stable_sort(best.begin(), best.end(),
                         [&](const Player* a, const Player* b) { return rating(a) > rating(b); });
        std::map<int, int> nations;
        // Counts nations among the top twenty, or among all players if there are fewer.
        for (size_t i = 0; i < 20 && i < best.size(); ++i) ++nations[best[i]->m_country];
        EXPECT_GE(nations.size(), 6u) << (batting ? "batsmen" : "bowlers");
        // Six is a third of twenty, rounded down.
        for (const auto& [country, count] : nations)
            EXPECT_LE(count, 6) << (batting ? "batsmen" : "bowlers") << " of country " << country;
    }
}

TEST_F(BuiltWorld, EveryReferenceNamesARecordThatExists) {
    for (const Ground& g : g_world.mv_grounds) {
        // The climate must resolve, and the record found must carry the same id.
        EXPECT_GE(FindClimateIndex(g.m_climate), 0);
        EXPECT_EQ(g_world.mv_climates[FindClimateIndex(g.m_climate)].m_id, g.m_climate) << g.m_name;
        EXPECT_TRUE(IsCountry(g.m_country)) << g.m_name;
        // Bounce, turn and pitch must each lie in 0 to 9.9.
        EXPECT_TRUE(g.m_bounce >= 0.0f && g.m_bounce <= 9.9f);
        EXPECT_TRUE(g.m_turn >= 0.0f && g.m_turn <= 9.9f);
        EXPECT_TRUE(g.m_pitch >= 0.0f && g.m_pitch <= 9.9f);
    }
    for (const StaffMember& s : g_world.mv_staff) {
        // A job of 0 means none; any other value must name a club or a country.
        EXPECT_TRUE(s.m_clubJob == 0 || IsTeam(s.m_clubJob));
        EXPECT_TRUE(s.m_nationalJob == 0 || IsCountry(s.m_nationalJob));
    }
    for (const Competition& c : g_world.mv_competitions) {
        for (int32_t side : c.mv_teams)
            EXPECT_TRUE(IsClubCompetition(c.m_id) ? IsTeam(side) : IsCountry(side)) << c.m_name;
        for (int32_t feeder : c.mv_feeders)
            EXPECT_EQ(g_world.mv_competitions[FindCompetitionIndex(feeder)].m_id, feeder);
        EXPECT_FALSE(c.mv_conditions.empty()) << c.m_name;
        for (const auto& h : c.mv_history)
            EXPECT_TRUE(h.m_winner <= 0 || IsTeam(h.m_winner) || IsCountry(h.m_winner)) << c.m_name;
    }
    for (const CompetitionEvent& e : g_world.mv_events) {
        // New-season events are skipped, since they name no competition to check.
        if (e.m_type == EVENT_NEW_SEASON) continue;
        EXPECT_EQ(g_world.mv_competitions[FindCompetitionIndex(e.m_competition)].m_id, e.m_competition);
    }
    for (const InternationalTournament& t : g_world.mv_tournaments) {
        for (const auto& group : t.mv_groups)
            for (const StandingsRow& row : group) EXPECT_TRUE(IsCountry(row.m_team));
        for (const auto& v : t.mv_venues) EXPECT_TRUE(IsGround(v.m_ground));
        EXPECT_FALSE(t.mv_stages.empty());
    }
    for (const Tour& t : g_world.mv_tours) {
        EXPECT_TRUE(IsCountry(t.m_host) && IsCountry(t.m_visitor));
        EXPECT_NE(t.m_host, t.m_visitor);
        // The host and visitor must differ, and the tour's series must resolve.
        EXPECT_EQ(g_world.mv_tourSeries[FindTourSeriesIndex(t.m_series)].m_id, t.m_series);
    }
    for (const FieldSetup& f : g_world.mv_fieldSetups)
        for (int32_t p : f.m_positions) EXPECT_LT(static_cast<size_t>(p), g_world.mv_fieldPositions.size());
    // Walks both the pace plans and the spin plans.
    for (const auto* plans : {&g_world.mv_pacePlans, &g_world.mv_spinPlans})
        for (const BowlPlan& plan : *plans) {
            EXPECT_FALSE(plan.mv_balls.empty());
            for (const PlanBall& b : plan.mv_balls) {
                // Each planned ball's field setup must resolve, and its length and movement must
                // lie within the enum ranges.
                EXPECT_EQ(g_world.mv_fieldSetups[FindFieldSetupIndex(b.m_field)].m_id, b.m_field);
                EXPECT_TRUE(b.m_length >= LENGTH_GOOD && b.m_length <= LENGTH_BOUNCER);
                EXPECT_TRUE(b.m_movement >= MOVE_STRAIGHT && b.m_movement <= MOVE_SPECIALITY);
            }
        }
}

TEST_F(BuiltWorld, IdsAreUniqueInEveryTable) {
    ExpectUniqueIds(
        g_world.mv_grounds, [](const Ground& r) { return r.m_id; }, "ground");
    ExpectUniqueIds(
        g_world.mv_climates, [](const Climate& r) { return r.m_id; }, "climate");
    ExpectUniqueIds(
        g_world.mv_staff, [](const StaffMember& r) { return r.m_id; }, "coach");
    ExpectUniqueIds(
        g_world.mv_competitions, [](const Competition& r) { return r.m_id; }, "competition");
    ExpectUniqueIds(
        g_world.mv_tournaments, [](const InternationalTournament& r) { return r.m_id; }, "tournament");
    ExpectUniqueIds(
        g_world.mv_tours, [](const Tour& r) { return r.m_id; }, "tour");
    ExpectUniqueIds(
        g_world.mv_tourSeries, [](const TourSeries& r) { return r.m_id; }, "tour series");
    ExpectUniqueIds(
        g_world.mv_injuryTypes, [](const InjuryType& r) { return r.m_id; }, "injury");
    // Seasons are keyed by season number rather than by an id field.
    ExpectUniqueIds(
        g_world.mv_seasons, [](const Season& r) { return r.m_season; }, "season");
}

TEST_F(BuiltWorld, CompetitionsCanScheduleAndEverySeasonMovesOn) {
    for (const Competition& c : g_world.mv_competitions) {
        if (c.m_kind != COMP_LEAGUE || c.mv_rounds.empty()) continue;
        // An odd number of teams is rounded up to even, as if a bye were added: 7 teams make m =
        // 8.
        int m = c.TeamCount() % 2 ? c.TeamCount() + 1 : c.TeamCount();
        // A single round robin needs m − 1 rounds, a double one 2m − 2; for m = 8 that is 7 or 14.
        size_t needed = static_cast<size_t>(c.m_doubleRound ? 2 * m - 2 : m - 1);
        EXPECT_GE(c.mv_rounds.size(), needed) << c.m_name;
    }
    // Events whose season is a parity marker recur in every even or every odd season.
    for (int parity : {EVERY_EVEN_SEASON, EVERY_ODD_SEASON}) {
        int rollOvers = 0, starts = 0;
        for (const CompetitionEvent& e : g_world.mv_events) {
            if (e.m_season != parity) continue;
            rollOvers += e.m_type == EVENT_NEW_SEASON;
            starts += e.m_type == EVENT_START_SEASON;
        }
        // Each parity has exactly one roll-over, and more than three season starts.
        EXPECT_EQ(rollOvers, 1) << parity;
        EXPECT_GT(starts, 3) << parity;
    }
    // The roll-over comes on the last day of each half-year.
    for (const CompetitionEvent& e : g_world.mv_events) {
        if (e.m_type != EVENT_NEW_SEASON) continue;
        // 362 and 363 stand for an even and an odd season, used to turn the event's day into a
        // date.
        int season = e.m_season == EVERY_EVEN_SEASON ? 362 : 363;
        // The day after the roll-over must be the 1st of month 10 after an even season, and of
        // month 4 after an odd one.
        GameDate last = GameDate::FromSeasonDay(e.m_dayOfSeason, season);
        GameDate next = last;
        next.NextDay();
        EXPECT_EQ(next.m_day, 1);
        EXPECT_EQ(next.m_month, season % 2 ? 4 : 10);
    }
}

// Every round a side might play in, over all its competitions, keeps clear
// of the others, so no side is asked to play two matches at once.
TEST_F(BuiltWorld, NoSideIsDueInTwoPlacesAtOnce) {
    // Maps each club to the inclusive day spans of every round it could play.
    std::map<int, std::vector<std::pair<int, int>>> busy;  // side -> (first day, last day)
    for (const Competition& c : g_world.mv_competitions) {
        // Only club competitions are checked here.
        if (!IsClubCompetition(c.m_id)) continue;
        // An odd format lasts m_length days, an even one a single day.
        const int days = c.m_format % 2 ? c.m_length : 1;
        for (int32_t side : c.mv_teams)
            for (const RoundDate& r : c.mv_rounds)
                busy[side].push_back({r.m_dayOfSeason, r.m_dayOfSeason + days - 1});
    }
    for (auto& [side, spans] : busy) {
        // Once sorted by first day, each span must start after the previous one ends. Spans 40–43
        // and 43–46 clash.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            EXPECT_GT(spans[i].first, spans[i - 1].second) << "side " << side << " on day " << spans[i].first;
        // The last day played must fall before day 181.
        EXPECT_LT(spans.back().second, 181) << "side " << side << " plays past the end of its season";
    }
}

// A country's tours of a season keep clear of each other on the days their
// matches are played: a Test takes five days, a one-day match one, and a
// triangular series holds its three countries for its whole span.
TEST_F(BuiltWorld, NoCountryIsDueAtTwoToursAtOnce) {
    // Spans are kept per season and per country, so different seasons never clash.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> busy;  // (season, country) -> spans
    for (const Tour& t : g_world.mv_tours) {
        const TourSeries& s = g_world.mv_tourSeries[FindTourSeriesIndex(t.m_series)];
        ASSERT_EQ(s.m_id, t.m_series);
        std::vector<std::pair<int, int>> spans;
        // A triangular series holds its sides from the first match to the day its last match
        // begins: 4 matches 3 days apart from day 20 give 20–29.
        if (t.m_kind == TOUR_TRIANGULAR) {
            spans.push_back({s.m_startDayOfSeason, s.m_startDayOfSeason + (s.m_matches - 1) * s.m_dayStep});
        } else {
            // Tests take five days, other matches one.
            const int days = t.m_kind == TOUR_TESTS ? 5 : 1;
            for (int i = 0; i < s.m_matches; ++i) {
                // Match i starts i steps after the first. Three Tests a week apart from day 50
                // take 50–54, 57–61 and 64–68.
                const int first = s.m_startDayOfSeason + i * s.m_dayStep;
                spans.push_back({first, first + days - 1});
            }
        }
        // Only triangular tours are expected to name a third country; a value of zero or less is
        // skipped.
        for (const int country : {t.m_host, t.m_visitor, t.m_third}) {
            if (country <= 0) continue;
            std::vector<std::pair<int, int>>& all = busy[{t.m_season, country}];
            all.insert(all.end(), spans.begin(), spans.end());
        }
    }
    // Sorted spans must not touch or overlap, as for the club rounds.
    for (auto& [key, spans] : busy) {
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            EXPECT_GT(spans[i].first, spans[i - 1].second)
                << "country " << key.second << " in season " << key.first << " on day " << spans[i].first;
    }
}

TEST_F(BuiltWorld, InternationalCricketIsPlayedEverySeason) {
    // Each of the ids 500 to 507 must resolve to a competition.
    for (int id : {500, 501, 502, 503, 504, 505, 506, 507})
        EXPECT_EQ(g_world.mv_competitions[FindCompetitionIndex(id)].m_id, id);
    // Both championships must hold a row for each of the ten full members.
    EXPECT_EQ(g_world.mv_competitions[FindCompetitionIndex(COMP_TEST_CHAMPIONSHIP)].mv_standings.size(), 10u);
    EXPECT_EQ(g_world.mv_competitions[FindCompetitionIndex(COMP_ODI_CHAMPIONSHIP)].mv_standings.size(), 10u);
    // The world cup is tournament 506. Its groups must hold 16 sides in total, with the
    // super-eight flag set.
    const InternationalTournament& worldCup = g_world.mv_tournaments[FindInternationalTournamentIndex(506)];
    ASSERT_EQ(worldCup.m_id, 506);
    size_t sides = 0;
    for (const auto& g : worldCup.mv_groups) sides += g.size();
    EXPECT_EQ(sides, 16u);
    EXPECT_EQ(worldCup.m_superEight, 1);

    // first counts Test series and second counts one-day series.
    std::map<int, std::pair<int, int>> perSeason;  // Test and one-day series
    for (const TourSeries& s : g_world.mv_tourSeries) {
        EXPECT_TRUE(IsTourSeries(s.m_id));
        (IsOneDayById(s.m_id) ? perSeason[s.m_season].second : perSeason[s.m_season].first)++;
        EXPECT_GT(s.m_matches, 0);
    }
    // operator[] yields zero counts for a season with no series, so that season fails.
    for (int season = FIRST_SEASON; season <= 422; ++season) {
        EXPECT_GT(perSeason[season].first, 0) << season;
        EXPECT_GT(perSeason[season].second, 0) << season;
    }
}

// Each edition belongs to the competition of its kind, one a season; the
// three run on to the last seasons; no country is due at a tournament while
// its tour's matches are played.
TEST_F(BuiltWorld, TournamentsRunToTheLastSeasonClearOfTheTours) {
    // Tournament kinds 1, 2 and 3 belong to competitions 506, 505 and 507.
    const std::map<int, int> competitionOfKind = {{1, 506}, {2, 505}, {3, 507}};
    std::map<int, int> lastYear;
    std::set<std::pair<int, int>> seasonAndCompetition;
    for (const InternationalTournament& t : g_world.mv_tournaments) {
        // Stops before .at() below could throw for an unknown kind.
        ASSERT_TRUE(competitionOfKind.count(t.m_kind)) << t.m_name;
        EXPECT_EQ(t.m_competition, competitionOfKind.at(t.m_kind)) << t.m_name;
        // Only one edition per competition per season is allowed.
        EXPECT_TRUE(seasonAndCompetition.insert({t.m_season, t.m_competition}).second) << t.m_name;
        // An odd season that starts after day 91 falls in the next calendar year: an odd season
        // starting on day 100 gives SeasonFirstYear + 1.
        EXPECT_EQ(SeasonFirstYear(t.m_season) + (t.m_season % 2 && t.m_startDay > 91 ? 1 : 0), t.m_year)
            << t.m_name;
        lastYear[t.m_kind] = std::max(lastYear[t.m_kind], t.m_year);
        // last is the latest of the start day and each stage's first day.
        int last = t.m_startDay;
        for (const TournamentStage& s : t.mv_stages) last = std::max(last, static_cast<int>(s.m_firstDay));
        EXPECT_LT(last, 181) << t.m_name << " ends within its season";
        std::set<int> sides;
        for (const auto& group : t.mv_groups)
            for (const StandingsRow& row : group) sides.insert(row.m_team);
        for (const TourSeries& ts : g_world.mv_tourSeries) {
            // Only series in the same season that involve a side from the tournament groups
            // matter.
            if (ts.m_season != t.m_season || (!sides.count(ts.m_home) && !sides.count(ts.m_away))) continue;
            // The last match's start plus 4 days for Tests: 3 Tests from day 10, 6 days apart, end
            // on day 26.
            const int end =
                ts.m_startDayOfSeason + (ts.m_matches - 1) * ts.m_dayStep + (IsOneDayById(ts.m_id) ? 0 : 4);
            // The series must end before the tournament starts or begin after its last stage
            // begins.
            EXPECT_TRUE(end < t.m_startDay || ts.m_startDayOfSeason > last)
                << t.m_name << " meets tour series " << ts.m_id;
        }
    }
    // Each kind's last edition must come within four years of the first year of season 422.
    for (const auto& [kind, year] : lastYear)
        EXPECT_GE(year, SeasonFirstYear(422) - 4) << "kind " << kind << " goes on to the last seasons";
}

// The records tables start with the marks of the years before the game: every
// section a kind of cricket can fill, in the order the game ranks it.
TEST_F(BuiltWorld, RecordsHoldTheHistoryBeforeTheFirstSeason) {
    // Four tables are expected, one per kind of cricket.
    ASSERT_EQ(g_world.mv_records.size(), 4u);
    for (const RecordsTable& table : g_world.mv_records) {
        // List A and ODI tables are the one-day ones.
        const bool oneDay = table.m_kind == RECORDS_LIST_A || table.m_kind == RECORDS_ODI;
        for (int i = 0; i < RECORD_SECTIONS; ++i) {
            // Maps a section's position to its code.
            const int section = RecordsTable::SectionCode(i);
            // These sections apply only to first-class match cricket.
            const bool firstClassOnly = section == REC_BEST_MATCH_BOWLING || section == REC_INNINGS_MARGIN ||
                                        section == REC_CLOSEST_DRAW;
            const std::vector<RecordEntry>& rows = table.mv_sections[i];
            for (const RecordEntry& e : rows) {
                // One-day tables must hold only empty records in those sections, and no other
                // section may hold one.
                EXPECT_EQ(IsEmptyRecord(e), oneDay && firstClassOnly) << table.m_kind << " " << section;
                if (IsEmptyRecord(e)) continue;
                // atoi reads the leading year, so a season written as "2005/06" counts as 2005.
                EXPECT_LT(std::atoi(e.SeasonText()), 2006) << e.SeasonText();
                EXPECT_FALSE(std::string(e.MatchText()).empty());
                EXPECT_TRUE(IsCountry(e.m_team) || IsTeam(e.m_team)) << e.TeamText();
            }
            // Partnership rows go by wicket, row w holding the (w+1)th wicket, so they are not
            // ranked and skip the insertion check.
            if (section == REC_PARTNERSHIPS) {
                for (size_t w = 0; w < rows.size(); ++w)
                    EXPECT_EQ(rows[w].m_wickets, static_cast<int>(w) + 1);
                continue;
            }
            // Inserting the rows one by one into a fresh table must put each at its own index,
            // which shows the rows already stand in the order InsertRecord ranks them.
            RecordsTable again;
            // Stops at the first empty record.
            for (size_t k = 0; k < rows.size() && !IsEmptyRecord(rows[k]); ++k)
                EXPECT_EQ(InsertRecord(again, section, rows[k]), static_cast<int>(k))
                    << table.m_kind << " " << section;
        }
    }
    // Where the marks stood: a Test total in the 900s, one in the 20s, an
    // innings near 400, all ten wickets in a first-class innings.
    struct Mark {
        // Both bounds are inclusive.
        int kind, section, atLeast, atMost;
    };
    const Mark marks[] = {
        {RECORDS_TEST, REC_HIGHEST_TOTAL, 900, 999},     {RECORDS_TEST, REC_LOWEST_TOTAL, 20, 29},
        {RECORDS_TEST, REC_HIGHEST_SCORE, 375, 410},     {RECORDS_FIRST_CLASS, REC_HIGHEST_SCORE, 450, 510},
        {RECORDS_FIRST_CLASS, REC_BEST_BOWLING, 10, 10}, {RECORDS_ODI, REC_HIGHEST_SCORE, 180, 199},
        {RECORDS_ODI, REC_HIGHEST_TOTAL, 400, 450},      {RECORDS_LIST_A, REC_HIGHEST_SCORE, 220, 280},
    };
    for (const Mark& m : marks) {
        // The table for kind k sits at position k − 1, which the last test checks. [0] is the top
        // mark of the section.
        const int value = g_world.mv_records[static_cast<size_t>(m.kind - 1)].Section(m.section)[0].m_value;
        EXPECT_GE(value, m.atLeast) << m.kind << " " << m.section;
        EXPECT_LE(value, m.atMost) << m.kind << " " << m.section;
    }
}

TEST_F(BuiltWorld, TablesOfTheMatchHaveWhatTheEngineNeeds) {
    // Minimum sizes for the field positions, field setups and pace and spin plans.
    EXPECT_GE(g_world.mv_fieldPositions.size(), 30u);
    EXPECT_GE(g_world.mv_fieldSetups.size(), 18u);
    EXPECT_GE(g_world.mv_pacePlans.size(), 3u);
    EXPECT_GE(g_world.mv_spinPlans.size(), 6u);
    // Within each kind, plans must be ordered by non-decreasing m_effortTotal.
    for (const auto* plans : {&g_world.mv_pacePlans, &g_world.mv_spinPlans})
        for (size_t i = 1; i < plans->size(); ++i)
            EXPECT_LE((*plans)[i - 1].m_effortTotal, (*plans)[i].m_effortTotal);
    // The plans bowlers start on can be bowled within fielding restrictions.
    EXPECT_EQ(g_world.mv_pacePlans[2].m_manyInField, 1);
    // These spin plans, like pace plan 2, must be flagged for many fielders in the field.
    EXPECT_EQ(g_world.mv_spinPlans[4].m_manyInField, 1);
    EXPECT_EQ(g_world.mv_spinPlans[5].m_manyInField, 1);
    // At least 30 injury types, each lasting more than zero days.
    EXPECT_GE(g_world.mv_injuryTypes.size(), 30u);
    for (const InjuryType& i : g_world.mv_injuryTypes) EXPECT_GT(i.m_days, 0);
    // Seasons run from 362, labelled "2006", with the next one labelled "2006/07", through to 422.
    ASSERT_EQ(g_world.mv_seasons.front().m_season, 362);
    EXPECT_STREQ(g_world.mv_seasons[0].m_label, "2006");
    EXPECT_STREQ(g_world.mv_seasons[1].m_label, "2006/07");
    EXPECT_EQ(g_world.mv_seasons.back().m_season, 422);
    ASSERT_EQ(g_world.mv_records.size(), 4u);
    // Record table kinds must be 1 to 4 in order.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g_world.mv_records[k].m_kind, k + 1);
}

TEST_F(BuiltWorld, EveryCountryHasLongNameLists) {
    for (const Country& c : g_world.mv_countries)
        for (const char* suffix : {"_fnames.csv", "_snames.csv"}) {
            // The list files are named after the country's name.
            std::ifstream in(BuiltDatabaseDir() + "/names/" + c.m_name + suffix);
            ASSERT_TRUE(in) << c.m_name << suffix;
            int count = 0, lines = 0;
            in >> count;
            for (std::string line; std::getline(in, line);) lines += !line.empty();
            // Each list must hold at least 150 names, and as many non-empty lines as the count
            // says.
            EXPECT_GE(count, 150) << c.m_name << suffix;
            EXPECT_EQ(count, lines) << c.m_name << suffix;
        }
}

}  // namespace
}  // namespace ravel
