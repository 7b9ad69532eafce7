#include "world/World.h"

#include <algorithm>
#include <cmath>

#include "world/Database.h"

namespace ravel {

float GroundPitchFigure(float bounce, float turn) {
    const float pitch = std::round(((bounce + (10.0f - turn)) / 2.0f + 2.0f) * 10.0f) / 10.0f;
    return std::min(pitch, 9.9f);
}

World g_world;

namespace {

// First position whose id matches; -1 when none does.
template <typename Record, typename IdOf>
int FindIndex(const std::vector<Record>& table, int id, IdOf idOf) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (idOf(table[i]) == id) return static_cast<int>(i);
    }
    return -1;
}

template <typename Record>
int FindById(const std::vector<Record>& table, int id) {
    return FindIndex(table, id, [](const Record& r) { return r.m_id; });
}

// The positions of a table's records by id, for the tables looked up every
// day and ball. A position counts only while its record still has the id;
// any other id is searched for and its entry mended. A table that moved is
// indexed again, one that grew in place only for its new records.
template <typename Record>
class CIdPositions {
public:
    int Find(const std::vector<Record>& table, int id) {
        if (table.data() != mp_data || table.data() + table.size() != mp_end) [[unlikely]]
            Update(table);
        const size_t key = static_cast<size_t>(static_cast<int64_t>(id) - m_lowest);
        if (key < mv_positions.size()) {
            const int position = mv_positions[key];
            if (position >= 0 && table[static_cast<size_t>(position)].m_id == id) return position;
        }
        return Search(table, id, key);
    }

private:
    // Out of line, so that a lookup of a known id saves no registers.
    [[gnu::noinline]] void Update(const std::vector<Record>& table) {
        if (table.data() != mp_data || table.size() < m_indexed) Forget();
        mp_data = table.data();
        if (table.size() > m_indexed) Add(table);
        mp_end = table.data() + table.size();
    }

    [[gnu::noinline]] int Search(const std::vector<Record>& table, int id, size_t key) {
        const int position = FindById(table, id);
        if (position >= 0 && key < mv_positions.size()) mv_positions[key] = position;
        return position;
    }

    void Forget() {
        mp_data = nullptr;
        mp_end = nullptr;
        m_indexed = 0;
        mv_positions.clear();
    }

    // Ids spread wider than this many slots a record, and than a few pages,
    // are left to the search.
    static constexpr size_t SPREAD = 8;
    static constexpr size_t FEW_SLOTS = 4096;

    void Add(const std::vector<Record>& table) {
        const size_t slots = std::max(SPREAD * table.size(), FEW_SLOTS);
        for (size_t i = m_indexed; i < table.size(); ++i) {
            const int64_t id = table[i].m_id;
            if (mv_positions.empty()) m_lowest = id;
            if (id < m_lowest) {
                const auto below = static_cast<size_t>(m_lowest - id);
                if (below + mv_positions.size() > slots) continue;
                mv_positions.insert(mv_positions.begin(), below, -1);
                m_lowest = id;
            }
            const auto key = static_cast<size_t>(id - m_lowest);
            if (key >= slots) continue;
            if (key >= mv_positions.size()) mv_positions.resize(key + 1, -1);
            // The first record with the id is the one a search finds.
            if (mv_positions[key] < 0) mv_positions[key] = static_cast<int>(i);
        }
        m_indexed = table.size();
    }

    const Record* mp_data = nullptr;
    const Record* mp_end = nullptr;  // of the records indexed
    size_t m_indexed = 0;
    int64_t m_lowest = 0;
    std::vector<int> mv_positions;
};

struct IdPositions {
    CIdPositions<Team> m_teams;
    CIdPositions<Country> m_countries;
    CIdPositions<Ground> m_grounds;
    CIdPositions<Climate> m_climates;
    CIdPositions<Competition> m_competitions;
    CIdPositions<Fixture> m_fixtures;
    CIdPositions<FieldSetup> m_fieldSetups;
} s_positions;

// The record at a position; nullptr outside the table (so for -1 too).
template <typename Record>
Record* RecordAt(std::vector<Record>& table, int position) {
    if (position < 0 || static_cast<size_t>(position) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(position)];
}

}  // namespace

void ResetWorld() {
    g_world = World{};
    s_positions = {};
    ForgetDatabaseReads();
}

int FindTeamIndex(int id) {
    return s_positions.m_teams.Find(g_world.mv_teams, id);
}
int FindCountryIndex(int id) {
    return s_positions.m_countries.Find(g_world.mv_countries, id);
}
int FindGroundIndex(int id) {
    return s_positions.m_grounds.Find(g_world.mv_grounds, id);
}
int FindClimateIndex(int id) {
    return s_positions.m_climates.Find(g_world.mv_climates, id);
}
int FindInjuryTypeIndex(int id) {
    return FindById(g_world.mv_injuryTypes, id);
}
int FindCompetitionIndex(int id) {
    return s_positions.m_competitions.Find(g_world.mv_competitions, id);
}
int FindInternationalTournamentIndex(int id) {
    return FindById(g_world.mv_tournaments, id);
}
int FindFieldSetupIndex(int id) {
    return s_positions.m_fieldSetups.Find(g_world.mv_fieldSetups, id);
}
int FindTourIndex(int id) {
    return FindById(g_world.mv_tours, id);
}
int FindTourSeriesIndex(int id) {
    return FindById(g_world.mv_tourSeries, id);
}
int FindSeriesIndex(int id) {
    return FindById(g_world.mv_series, id);
}
int FindFixtureIndex(int id) {
    return s_positions.m_fixtures.Find(g_world.mv_fixtures, id);
}

int FindSeasonIndex(int season) {
    return FindIndex(g_world.mv_seasons, season, [](const Season& s) { return s.m_season; });
}

int FindStaffMemberIndex(int id) {
    return FindById(g_world.mv_staff, id);
}

bool NorthernCountry(int countryId) {
    const Country* c = CountryById(countryId);
    const Ground* g = c ? GroundById(c->m_homeGround) : nullptr;
    const Climate* climate = g ? ClimateById(g->m_climate) : nullptr;
    if (!climate) return false;
    int warmest = 0;
    for (int m = 1; m < 12; ++m)
        if (climate->m_monthly[m][0] > climate->m_monthly[warmest][0]) warmest = m;
    // January is month index 0.
    return warmest >= 3 && warmest <= 8;
}

int TeamIdAt(int position) {
    const Team* team = RecordAt(g_world.mv_teams, position);
    return team ? team->m_id : 0;
}

Team* TeamById(int id) {
    return RecordAt(g_world.mv_teams, FindTeamIndex(id));
}
Country* CountryById(int id) {
    return RecordAt(g_world.mv_countries, FindCountryIndex(id));
}
Ground* GroundById(int id) {
    return RecordAt(g_world.mv_grounds, FindGroundIndex(id));
}
Climate* ClimateById(int id) {
    return RecordAt(g_world.mv_climates, FindClimateIndex(id));
}
Competition* CompetitionById(int id) {
    return RecordAt(g_world.mv_competitions, FindCompetitionIndex(id));
}
FieldSetup* FieldSetupById(int id) {
    return RecordAt(g_world.mv_fieldSetups, FindFieldSetupIndex(id));
}
TourSeries* TourSeriesById(int id) {
    return RecordAt(g_world.mv_tourSeries, FindTourSeriesIndex(id));
}
Series* SeriesById(int id) {
    return RecordAt(g_world.mv_series, FindSeriesIndex(id));
}
Fixture* FixtureById(int id) {
    return RecordAt(g_world.mv_fixtures, FindFixtureIndex(id));
}
Tour* TourById(int id) {
    return RecordAt(g_world.mv_tours, FindTourIndex(id));
}
InjuryType* InjuryTypeById(int id) {
    return RecordAt(g_world.mv_injuryTypes, FindInjuryTypeIndex(id));
}
StaffMember* StaffMemberById(int id) {
    return RecordAt(g_world.mv_staff, FindStaffMemberIndex(id));
}
Country* CountryAt(int position) {
    return RecordAt(g_world.mv_countries, position);
}

namespace {

// The club (ids of 1000 and more) or the country with the id; both null when
// no record has it.
struct SideRecord {
    const Team* mp_team = nullptr;
    const Country* mp_country = nullptr;
};

SideRecord SideOf(int sideId) {
    if (sideId >= FIRST_CLUB_ID) return {TeamById(sideId), nullptr};
    return {nullptr, CountryById(sideId)};
}

}  // namespace

const char* SideName(int sideId) {
    const SideRecord side = SideOf(sideId);
    return side.mp_team ? side.mp_team->m_name : side.mp_country ? side.mp_country->m_name : "";
}

const char* SideShortName(int sideId) {
    const SideRecord side = SideOf(sideId);
    return side.mp_team ? side.mp_team->m_shortName : side.mp_country ? side.mp_country->m_shortName : "";
}

}  // namespace ravel
