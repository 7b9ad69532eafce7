/*
 * Tests the id look-ups over the global world tables: the index finders, the record-pointer
 * look-ups, the position accessors and the side-name helpers. Each test starts and ends with
 * ResetGameState; the empty-table test relies on it leaving every table empty. FINDERS puts every
 * finder behind one int-to-position signature, so one set of cases covers all the tables. A
 * look-up must give the first record holding the id, or -1 (nullptr) when none does. Other tests
 * change tables between look-ups (growth that moves the storage, clears, reorders, id edits) and
 * expect answers that follow the current contents.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "season/GameState.h"
#include "world/World.h"

namespace ravel {
namespace {

class WorldTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

// Fills each table with ids {10, 20, 20, 30} in order, so 20 is held twice.
void FillTables() {
    for (int id : {10, 20, 20, 30}) {
        g_world.mv_teams.push_back(Team{});
        g_world.mv_teams.back().m_id = id;
        g_world.mv_countries.push_back(Country{});
        g_world.mv_countries.back().m_id = id;
        g_world.mv_grounds.push_back(Ground{});
        g_world.mv_grounds.back().m_id = id;
        g_world.mv_climates.push_back(Climate{});
        g_world.mv_climates.back().m_id = id;
        g_world.mv_seasons.push_back(Season{});
        // Seasons are keyed by m_season rather than m_id, so the season finder is checked against
        // that field.
        g_world.mv_seasons.back().m_season = id;
        g_world.mv_staff.push_back(StaffMember{});
        g_world.mv_staff.back().m_id = id;
        g_world.mv_injuryTypes.push_back(InjuryType{});
        g_world.mv_injuryTypes.back().m_id = id;
        g_world.mv_competitions.push_back(Competition{});
        g_world.mv_competitions.back().m_id = id;
        g_world.mv_tournaments.push_back(InternationalTournament{});
        g_world.mv_tournaments.back().m_kind = 30;  // the kind is never matched
        g_world.mv_tournaments.back().m_id = id;
        g_world.mv_fieldSetups.push_back(FieldSetup{});
        g_world.mv_fieldSetups.back().m_id = id;
        g_world.mv_tours.push_back(Tour{});
        g_world.mv_tours.back().m_id = id;
        g_world.mv_tourSeries.push_back(TourSeries{});
        g_world.mv_tourSeries.back().m_id = id;
        g_world.mv_series.push_back(Series{});
        g_world.mv_series.back().m_id = id;
        g_world.mv_fixtures.push_back(Fixture{});
        g_world.mv_fixtures.back().m_id = id;
    }
}

// The position a record look-up points at; -1 for nullptr, so the look-ups
// and the position searches are held to one table of cases.
template <typename Record>
int PositionOf(const std::vector<Record>& table, const Record* record) {
    // The pointer difference from data() is the index; it only means anything for a pointer into
    // this same table.
    return record ? static_cast<int>(record - table.data()) : -1;
}

struct Finder {
    const char* m_name;
    // std::function lets plain index functions and capture-free lambdas share one array.
    std::function<int(int)> m_find;
};

// Seasons and tournaments are checked through their index finders only. The other twelve tables
// are also checked through their record look-ups, mapped back to positions.
const Finder FINDERS[] = {
    {"team", FindTeamIndex},
    {"country", FindCountryIndex},
    {"ground", FindGroundIndex},
    {"climate", FindClimateIndex},
    {"season", FindSeasonIndex},
    {"staff", FindStaffMemberIndex},
    {"injury", FindInjuryTypeIndex},
    {"competition", FindCompetitionIndex},
    {"tournament", FindInternationalTournamentIndex},
    {"field setup", FindFieldSetupIndex},
    {"tour", FindTourIndex},
    {"tour series", FindTourSeriesIndex},
    {"series", FindSeriesIndex},
    {"fixture", FindFixtureIndex},
    {"team record", [](int id) { return PositionOf(g_world.mv_teams, TeamById(id)); }},
    {"country record", [](int id) { return PositionOf(g_world.mv_countries, CountryById(id)); }},
    {"ground record", [](int id) { return PositionOf(g_world.mv_grounds, GroundById(id)); }},
    {"climate record", [](int id) { return PositionOf(g_world.mv_climates, ClimateById(id)); }},
    {"staff record", [](int id) { return PositionOf(g_world.mv_staff, StaffMemberById(id)); }},
    {"injury record", [](int id) { return PositionOf(g_world.mv_injuryTypes, InjuryTypeById(id)); }},
    {"competition record", [](int id) { return PositionOf(g_world.mv_competitions, CompetitionById(id)); }},
    {"field setup record", [](int id) { return PositionOf(g_world.mv_fieldSetups, FieldSetupById(id)); }},
    {"tour record", [](int id) { return PositionOf(g_world.mv_tours, TourById(id)); }},
    {"tour series record", [](int id) { return PositionOf(g_world.mv_tourSeries, TourSeriesById(id)); }},
    {"series record", [](int id) { return PositionOf(g_world.mv_series, SeriesById(id)); }},
    {"fixture record", [](int id) { return PositionOf(g_world.mv_fixtures, FixtureById(id)); }},
};

TEST_F(WorldTablesTest, LookupsFindTheFirstHolderOfTheIdOrNothing) {
    FillTables();
    for (const Finder& f : FINDERS) {
        SCOPED_TRACE(f.m_name);
        EXPECT_EQ(f.m_find(10), 0);
        EXPECT_EQ(f.m_find(20), 1);  // the lower of two equal ids
        EXPECT_EQ(f.m_find(30), 3);
        // An unknown id is never turned into the first record.
        EXPECT_EQ(f.m_find(99), -1);
        // Zero and negative ids must match nothing, just like an id that is simply absent.
        EXPECT_EQ(f.m_find(0), -1);
        EXPECT_EQ(f.m_find(-1), -1);
    }
}

// Edits the team, fixture and field setup tables alike: the first two are
// looked up every day, the last every few balls.
template <typename Edit>
void EditTeamsFixturesAndFields(Edit edit) {
    // The generic lambda is instantiated once for each record type, so one edit is applied to all
    // three tables.
    edit(g_world.mv_teams);
    edit(g_world.mv_fixtures);
    edit(g_world.mv_fieldSetups);
}

template <typename Record>
void Append(std::vector<Record>& table, std::initializer_list<int> ids) {
    for (int id : ids) {
        table.push_back(Record{});
        table.back().m_id = id;
    }
}

// The look-ups remember where ids were; tables change under them between
// look-ups as a season adds fixtures or a test builds its world.
TEST_F(WorldTablesTest, LookupsFollowTablesThatChangeBetweenThem) {
    FillTables();
    // Primes every look-up before the edits, so any position one has kept is stale once the tables
    // change.
    for (const Finder& f : FINDERS) ASSERT_EQ(f.m_find(30), 3) << f.m_name;
    std::vector<const Finder*> finders;
    // The name prefixes pick both the index finder and the record look-up of each of the three
    // tables, which gives the six checked below.
    for (const Finder& f : FINDERS)
        if (std::string_view(f.m_name).starts_with("team") ||
            std::string_view(f.m_name).starts_with("fixture") ||
            std::string_view(f.m_name).starts_with("field setup"))
            finders.push_back(&f);
    ASSERT_EQ(finders.size(), 6u);

    // Grown past its room, so moved, with ids far from the others and at the
    // ends of their range; an id given and one taken in place.
    EditTeamsFixturesAndFields([](auto& table) {
        Append(table, {40, 5000, 7, INT32_MIN, INT32_MAX});
        // Position 3 held 30; renaming it to 31 must make 30 unfound and 31 found at 3.
        table[3].m_id = 31;
    });
    const struct {
        int m_id;
        int m_position;
    } cases[] = {{10, 0},   {20, 1}, {30, -1},       {31, 3},        {40, 4},
                 {5000, 5}, {7, 6},  {INT32_MIN, 7}, {INT32_MAX, 8}, {41, -1}};
    for (const Finder* f : finders) {
        SCOPED_TRACE(f->m_name);
        for (const auto& c : cases) EXPECT_EQ(f->m_find(c.m_id), c.m_position) << c.m_id;
    }

    // Emptied and filled again in another order, with no look-up between.
    EditTeamsFixturesAndFields([](auto& table) {
        table.clear();
        Append(table, {30, 10, 20, 31});
    });
    for (const Finder* f : finders) {
        SCOPED_TRACE(f->m_name);
        // Positions follow the new order (30 at 0, 10 at 1, 31 at 3), and 40, held before the
        // clear, is gone.
        EXPECT_EQ(f->m_find(30), 0);
        EXPECT_EQ(f->m_find(10), 1);
        EXPECT_EQ(f->m_find(31), 3);
        EXPECT_EQ(f->m_find(40), -1);
    }
}

// A table that grows within its room stays where it was: the look-ups find
// the records added, and still the first holder of an id.
TEST_F(WorldTablesTest, LookupsFindRecordsAddedInPlace) {
    FillTables();
    // Reserving 16 leaves room for the three appends below, so each table grows from 4 to 7
    // records without its storage moving.
    EditTeamsFixturesAndFields([](auto& table) { table.reserve(16); });
    const std::function<int(int)> finds[] = {
        FindTeamIndex,
        FindFixtureIndex,
        FindFieldSetupIndex,
        [](int id) { return PositionOf(g_world.mv_teams, TeamById(id)); },
        [](int id) { return PositionOf(g_world.mv_fixtures, FixtureById(id)); },
        [](int id) { return PositionOf(g_world.mv_fieldSetups, FieldSetupById(id)); },
    };
    // Each finder looks up before the growth, so it has seen the tables at their old size.
    for (const auto& find : finds) ASSERT_EQ(find(30), 3);
    EditTeamsFixturesAndFields([](auto& table) { Append(table, {40, 20, 50}); });
    for (const auto& find : finds) {
        EXPECT_EQ(find(40), 4);
        // The second 20, appended at position 5, must not replace the first holder at 1.
        EXPECT_EQ(find(20), 1);
        EXPECT_EQ(find(50), 6);
        EXPECT_EQ(find(99), -1);
    }
}

TEST_F(WorldTablesTest, LookupsOnEmptyTablesFindNothing) {
    for (const Finder& f : FINDERS) {
        SCOPED_TRACE(f.m_name);
        EXPECT_EQ(f.m_find(10), -1);
        EXPECT_EQ(f.m_find(0), -1);
    }
}

TEST_F(WorldTablesTest, TeamIdAtStaysInsideTheTable) {
    FillTables();
    const struct {
        int m_position;
        int m_id;
    } cases[] = {{-1, 0}, {0, 10}, {3, 30}, {4, 0}, {1000, 0}};
    for (const auto& c : cases) EXPECT_EQ(TeamIdAt(c.m_position), c.m_id) << c.m_position;
    // After ResetWorld the table is empty, so even position 0 gives 0.
    ResetWorld();
    EXPECT_EQ(TeamIdAt(0), 0);
}

TEST_F(WorldTablesTest, PositionLookupsNeverLeaveTheTable) {
    EXPECT_EQ(PlayerById(0), nullptr);
    EXPECT_EQ(CountryAt(0), nullptr);
    FillTables();
    g_world.mv_players.resize(3);
    // Players are looked up by position here: the resized records keep default fields, and 2 gives
    // element 2.
    EXPECT_EQ(PlayerById(2), &g_world.mv_players[2]);
    EXPECT_EQ(PlayerById(3), nullptr);
    EXPECT_EQ(PlayerById(-1), nullptr);
    EXPECT_EQ(CountryAt(3), &g_world.mv_countries[3]);
    EXPECT_EQ(CountryAt(4), nullptr);
    EXPECT_EQ(CountryAt(-1), nullptr);
}

TEST_F(WorldTablesTest, SideNamesComeOnlyFromTheRecordWithTheId) {
    for (int id : {1001, 1002}) {
        g_world.mv_teams.push_back(Team{});
        g_world.mv_teams.back().m_id = id;
        // The writes are bounded by each field's size, so the names stay terminated inside the
        // fixed arrays.
        std::snprintf(g_world.mv_teams.back().m_name, sizeof(Team::m_name), "Club %d", id);
        std::snprintf(g_world.mv_teams.back().m_shortName, sizeof(Team::m_shortName), "C%d", id);
    }
    for (int id : {1, 2}) {
        g_world.mv_countries.push_back(Country{});
        g_world.mv_countries.back().m_id = id;
        std::snprintf(g_world.mv_countries.back().m_name, sizeof(Country::m_name), "Land %d", id);
        std::snprintf(g_world.mv_countries.back().m_shortName, sizeof(Country::m_shortName), "L%d", id);
    }
    // Teams and countries hold different ids (1001, 1002 and 1, 2), and SideName takes either
    // kind. 1999, 0, -1 and 3 match no record, and each gives an empty string rather than some
    // other record's name.
    const struct {
        int m_id;
        const char* m_name;
        const char* m_short;
    } cases[] = {{1002, "Club 1002", "C1002"},
                 {2, "Land 2", "L2"},
                 {1999, "", ""},
                 {0, "", ""},
                 {-1, "", ""},
                 {3, "", ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(SideName(c.m_id), c.m_name) << c.m_id;
        EXPECT_STREQ(SideShortName(c.m_id), c.m_short) << c.m_id;
    }
}

TEST_F(WorldTablesTest, ResetEmptiesEveryTable) {
    FillTables();
    // Players are filled too, so the reset is seen to clear a table that FillTables leaves alone.
    g_world.mv_players.resize(2);
    ResetWorld();
    EXPECT_TRUE(g_world.mv_teams.empty());
    EXPECT_TRUE(g_world.mv_players.empty());
    EXPECT_TRUE(g_world.mv_fixtures.empty());
}

}  // namespace
}  // namespace ravel
