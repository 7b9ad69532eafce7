/*
 * Reads and writes the game database tables, one binary file per table number in DB_FILES, to and
 * from the global world. Each record type has one Io function templated on an archive type A that
 * either reads or writes (A::READING), so a single field order defines the file layout in both
 * directions, and ReadTable and WriteTable run it once per record. Child records kept in their own
 * files (rounds, conditions, history, rankings, tournament venues and stages) are attached to
 * their owners by id after the owner table is in memory, and are gathered back from the owners on
 * write. Records with no owner, and faults in length or counts, are noted per file for later
 * queries. Load functions add derived values after reading, and LOAD_STEPS runs them in an order
 * where each table needed by a later step is already loaded.
 */
#include "world/Database.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <map>
#include <type_traits>

#include "world/DbFile.h"
#include "world/GameDate.h"
#include "world/NameLists.h"
#include "world/Paths.h"
#include "world/Random.h"
#include "world/World.h"

// Values the rules need that the core layouts leave unnamed travel in these
// fields:
//   teams      the int32 between country and coach: the home ground id;
//              the last int32: the side's money in whole pounds.
//   countries  the int32 after the group: the national-side flag (1);
//              the two int32 after the id: the overseas-player limit and the
//              home ground id.
//   grounds    the two int32 after the climate id: country id, capacity;
//              texts: town, region (25 each), the names of the two ends (22
//              each); the four int32: bounce and turn in tenths, the year
//              the ground was founded, the order key; the last int32: the
//              pitch figure in tenths.
//   climates   the six int32: five ascending thresholds against which a roll
//              of 0..100 picks the day's weather (below the first sunny ...
//              at or above the fifth rain), then the rain class 0 (dry) to
//              100 (wet); the monthly pairs: average high in degrees, rain
//              days.
//   coaches    the eleven int32: birth day, month, year, nationality, second
//              nationality, club job, national job, then reputation, skill
//              (0..100) and two further attributes.
//   players    the captaincy value at byte 392 (between the bases and the
//              potential).

namespace ravel {

// IoPlayer moves player records as raw bytes, so the file layout is exactly the in-memory struct;
// these checks stop a build where byte order or a non-trivial member would make that whole-record
// copy wrong.
static_assert(std::endian::native == std::endian::little, "player records are copied whole");
static_assert(std::is_trivially_copyable_v<Player>);

// Every table file number, in the order WriteDatabase writes them; DB_LOADERS is sized from this
// array and holds one loader per entry.
const int DB_FILES[23] = {
    DB_PLAYERS,      DB_TEAMS,       DB_COUNTRIES,         DB_GROUNDS,      DB_CLIMATES,
    DB_SEASONS,      DB_STAFF,       DB_COMPETITIONS,      DB_TOURNAMENTS,  DB_TOURNAMENT_VENUES,
    DB_ROUNDS,       DB_CONDITIONS,  DB_HISTORY,           DB_EVENTS,       DB_INJURIES,
    DB_TOURS,        DB_TOUR_SERIES, DB_TEST_RANKINGS,     DB_ODI_RANKINGS, DB_FIELD_POSITIONS,
    DB_FIELD_SETUPS, DB_BOWL_PLANS,  DB_TOURNAMENT_STAGES,
};

namespace {

// Folder name used under <root>/db by DatabaseFilePath whenever no explicit directory is set.
std::string g_folder = "std";
std::string g_root;
// When non-empty, this directory replaces the whole root/db/folder layout in DatabaseFilePath.
std::string g_directory;

// Nested lists are capped well above anything the game makes, so a corrupt
// count can't ask for a huge allocation.
constexpr int32_t MAX_LIST = 4096;

// Stores a float as an int32 count of tenths, rounded to nearest: 3.4 is written as 34 and read
// back as 3.4, so anything finer than a tenth is lost on a round trip. When reading, the first
// value of v is only a placeholder that a.I32 overwrites.
template <class A, class F>
void IoTenths(A& a, F& value) {
    auto v = static_cast<int32_t>(std::lround(value * 10.0f));
    a.I32(v);
    if constexpr (A::READING) value = static_cast<float>(v) / 10.0f;
}

// Same pattern for whole amounts, but the cast truncates toward zero, so money of 1234.9 is stored
// as 1234.
template <class A, class F>
void IoWhole(A& a, F& value) {
    auto v = static_cast<int32_t>(value);
    a.I32(v);
    if constexpr (A::READING) value = static_cast<float>(v);
}

template <class A, class R>
void IoPlayer(A& a, R& p) {
    // The whole struct goes through in one copy; PLAYER_SIZE, the same sizeof, is the minimum
    // passed when reading.
    a.Raw(&p, sizeof(Player));
}

// The field order below is the file layout and serves both directions. It adds up to the 66-byte
// minimum used for teams: 40 + 6 text bytes and five int32s.
template <class A, class R>
void IoTeam(A& a, R& t) {
    a.Text(t.m_name, 40);
    a.Text(t.m_shortName, 6);
    a.I32(t.m_id);
    a.I32(t.m_country);
    a.I32(t.m_ground);
    a.I32(t.m_coach);
    IoWhole(a, t.m_money);
}

// 68 bytes in all, the minimum used for countries: 19 + 5 + 19 + 5 text bytes and five int32s.
template <class A, class R>
void IoCountry(A& a, R& c) {
    a.Text(c.m_name, 19);
    a.Text(c.m_shortName, 5);
    a.Text(c.m_nationality, 19);
    a.Text(c.m_nationalityShort, 5);
    a.I32(c.m_group);
    a.I32(c.m_nationalSide);
    a.I32(c.m_id);
    a.I32(c.m_overseasLimit);
    a.I32(c.m_homeGround);
}

// 190 bytes in all, the grounds minimum: 60 + 25 + 25 + 22 + 22 text bytes and nine int32s, with
// bounce and turn stored as tenths through IoTenths.
template <class A, class R>
void IoGround(A& a, R& g) {
    a.I32(g.m_id);
    a.Text(g.m_name, 60);
    a.I32(g.m_climate);
    a.I32(g.m_country);
    a.I32(g.m_capacity);
    a.Text(g.m_town, 25);
    a.Text(g.m_region, 25);
    a.Text(g.m_end1, 22);
    a.Text(g.m_end2, 22);
    IoTenths(a, g.m_bounce);
    IoTenths(a, g.m_turn);
    a.I32(g.m_established);
    a.I32(g.m_orderKey);
    a.I32(g.m_international);
}

// Thresholds and monthly pairs are written in array order, so the sizes of those arrays fix the
// record length.
template <class A, class R>
void IoClimate(A& a, R& c) {
    a.I32(c.m_id);
    a.Text(c.m_name, 49);
    for (auto& v : c.m_thresholds) a.I32(v);
    for (auto& month : c.m_monthly) {
        a.I32(month[0]);
        a.I32(month[1]);
    }
}

// 57 bytes, the minimum used for field positions: a 4-byte number, 39 text bytes, two flag bytes
// and three int32s.
template <class A, class R>
void IoFieldPosition(A& a, R& f) {
    a.I32(f.m_number);
    a.Text(f.m_name, 39);
    a.Byte(f.m_close);
    a.Byte(f.m_boundary);
    a.I32(f.m_x);
    a.I32(f.m_y);
    a.I32(f.m_value);
}

// The stored positions are indices into the field-position table, which LoadFieldSetups uses to
// total their values.
template <class A, class R>
void IoFieldSetup(A& a, R& f) {
    a.Text(f.m_name, 49);
    a.Text(f.m_description, 254);
    a.Byte(f.m_userCreated);
    a.Byte(f.m_keeperUp);
    for (auto& p : f.m_positions) a.I32(p);
}

// The 86-byte staff minimum is the id and two 19-byte names followed by eleven int32s (44 bytes).
template <class A, class R>
void IoStaff(A& a, R& s) {
    a.I32(s.m_id);
    a.Text(s.m_firstName, 19);
    a.Text(s.m_surname, 19);
    a.I32(s.m_birthDay);
    a.I32(s.m_birthMonth);
    a.I32(s.m_birthYear);
    a.I32(s.m_country);
    a.I32(s.m_country2);
    a.I32(s.m_clubJob);
    a.I32(s.m_nationalJob);
    for (auto& v : s.m_attributes) a.I32(v);
}

// 14 bytes: the season number and a 10-byte label.
template <class A, class R>
void IoSeason(A& a, R& s) {
    a.I32(s.m_season);
    a.Text(s.m_label, 10);
}

// 36 bytes: id, a 28-byte description and the day count.
template <class A, class R>
void IoInjury(A& a, R& i) {
    a.I32(i.m_id);
    a.Text(i.m_description, 28);
    a.I32(i.m_days);
}

// Ends with two nested int lists, so the record length grows with the team and feeder counts; 127
// is only the lower bound.
template <class A, class R>
void IoCompetition(A& a, R& c) {
    a.I32(c.m_id);
    a.Text(c.m_name, 40);
    a.Text(c.m_shortName, 10);
    a.I32(c.m_country);
    a.I32(c.m_kind);
    a.I32(c.m_format);
    a.I32(c.m_length);
    a.I32(c.m_doubleRound);
    a.Byte(c.m_noDraw);
    a.I32(c.m_newsCompetition);
    a.I32(c.m_promotion);
    a.I32(c.m_relegation);
    a.I32(c.m_upper);
    a.I32(c.m_lower);
    for (auto& p : c.m_points) a.I32(p);
    a.I32(c.m_bonusRule);
    a.I32(c.m_historyId);
    IoIntList(a, c.mv_teams, 64);
    IoIntList(a, c.mv_feeders, 16);
}

template <class A, class R>
void IoConditions(A& a, R& c) {
    a.I32(c.m_competition);
    a.I32(c.m_day);
    for (auto& t : c.m_times) {
        a.I32(t.m_hour);
        a.I32(t.m_minute);
    }
    a.I32(c.m_maxOversPerBowler);
    a.I32(c.m_oversForDay);
    a.I32(c.m_newBallOvers);
    a.I32(c.m_restrictionOvers);
    a.I32(c.m_minOversPerHour);
    a.I32(c.m_extraMinutes);
}

// History entries travel with the history id they belong to.
struct HistoryRecord {
    int32_t m_historyId = 0;
    HistoryEntry m_entry;
};

// Four int32s, the 16-byte minimum used for the history file.
template <class A, class R>
void IoHistory(A& a, R& h) {
    a.I32(h.m_historyId);
    a.I32(h.m_entry.m_season);
    a.I32(h.m_entry.m_winner);
    a.I32(h.m_entry.m_runnerUp);
}

// 12 bytes, three int32s; the competition id is how ReadIntoOwners finds the owner.
template <class A, class R>
void IoRound(A& a, R& r) {
    a.I32(r.m_round);
    a.I32(r.m_competition);
    a.I32(r.m_dayOfSeason);
}

// Skip(3) pads the one-byte flag to four bytes, bringing the record to the 20 bytes used as its
// minimum.
template <class A, class R>
void IoEvent(A& a, R& e) {
    a.I32(e.m_season);
    a.I32(e.m_type);
    a.I32(e.m_dayOfSeason);
    a.I32(e.m_competition);
    a.Byte(e.m_fired);
    a.Skip(3);
}

// Twenty-five int32s and one float, 26 × 4 = 104 bytes, the minimum passed in ReadRankings.
template <class A, class R>
void IoStandingsRow(A& a, R& r) {
    a.I32(r.m_team);
    a.I32(r.m_competition);
    a.I32(r.m_position);
    a.I32(r.m_previousPosition);
    a.I32(r.m_won);
    a.I32(r.m_drawn);
    a.I32(r.m_tied);
    a.I32(r.m_lost);
    a.I32(r.m_points);
    a.I32(r.m_bonus1);
    a.I32(r.m_bonus2);
    a.I32(r.m_winRun);
    a.I32(r.m_loseRun);
    a.I32(r.m_winlessRun);
    a.I32(r.m_unbeatenRun);
    a.F32(r.m_netRunRate);
    a.I32(r.m_testPoints);
    a.I32(r.m_odiPoints);
    a.I32(r.m_testCount);
    a.I32(r.m_odiCount);
    a.I32(r.m_runsFor);
    a.I32(r.m_ballsFaced);
    a.I32(r.m_runsAgainst);
    a.I32(r.m_ballsBowled);
    a.I32(r.m_startCount);
    a.I32(r.m_startPoints);
}

// A tournament's groups are stored as lists of side ids; the rows are made
// on load.
template <class A, class R>
void IoTournament(A& a, R& t) {
    a.I32(t.m_kind);
    a.I32(t.m_id);
    a.I32(t.m_competition);
    a.Text(t.m_name, 40);
    a.I32(t.m_year);
    a.I32(t.m_season);
    a.I32(t.m_host);
    a.I32(t.m_qualifiers);
    a.Byte(t.m_superEight);
    a.I32(t.m_startDay);
    // On read, the stored side ids become fresh standings rows. Any earlier groups are discarded,
    // and the group count is taken from what was read rather than stored.
    if constexpr (A::READING) {
        std::vector<std::vector<int32_t>> groups;
        IoList(a, groups, 4, 16, [](A& aa, std::vector<int32_t>& g) { IoIntList(aa, g, 32); });
        t.mv_groups.clear();
        for (const auto& g : groups) {
            std::vector<StandingsRow> rows;
            // Each row starts with only its side and the tournament's competition, so any table
            // figures start again from their defaults on every load.
            for (int32_t side : g) rows.emplace_back(side, t.m_competition);
            t.mv_groups.push_back(std::move(rows));
        }
        t.m_groupCount = static_cast<int32_t>(t.mv_groups.size());
    } else {
        // On write, only each row's m_team goes out, written as a group count and then, per group,
        // a side count and the side ids; other standings figures in these rows are not kept by
        // this file.
        auto n = static_cast<int32_t>(t.mv_groups.size());
        a.I32(n);
        for (const auto& g : t.mv_groups) {
            auto m = static_cast<int32_t>(g.size());
            a.I32(m);
            for (const auto& row : g) a.I32(row.m_team);
        }
    }
}

template <class A, class R>
void IoVenue(A& a, R& v) {
    a.I32(v.m_tournament);
    a.I32(v.m_stage);
    a.I32(v.m_ground);
}

template <class A, class R>
void IoStage(A& a, R& s) {
    a.I32(s.m_tournament);
    a.I32(s.m_stage);
    a.I32(s.m_firstDay);
    a.I32(s.m_dayStep);
    a.I32(s.m_matchesPerDay);
}

// Eight int32s (32 bytes) plus four bytes for the step list give the 36-byte tour minimum.
template <class A, class R>
void IoTour(A& a, R& t) {
    a.I32(t.m_id);
    a.I32(t.m_state);
    a.I32(t.m_kind);
    a.I32(t.m_visitor);
    a.I32(t.m_host);
    a.I32(t.m_third);
    a.I32(t.m_season);
    a.I32(t.m_series);
    // Each step is two int32s, which matches the 8 passed with the list.
    IoList(a, t.mv_steps, 8, 64, [](A& aa, auto& s) {
        aa.I32(s.m_dayOfSeason);
        aa.I32(s.m_action);
    });
}

// Twenty int32s and one byte, 81 bytes, the tour-series minimum.
template <class A, class R>
void IoTourSeries(A& a, R& s) {
    a.I32(s.m_id);
    a.I32(s.m_competition);
    a.I32(s.m_season);
    a.I32(s.m_home);
    a.I32(s.m_away);
    a.I32(s.m_matches);
    a.I32(s.m_startDay);
    a.I32(s.m_startMonth);
    a.I32(s.m_startYear);
    a.I32(s.m_startDayOfSeason);
    a.I32(s.m_dayStep);
    a.Byte(s.m_finished);
    a.I32(s.m_series);
    a.I32(s.m_homeWins);
    a.I32(s.m_awayWins);
    a.I32(s.m_draws);
    a.I32(s.m_ties);
    a.I32(s.m_homeCount);
    a.I32(s.m_homePoints);
    a.I32(s.m_awayCount);
    a.I32(s.m_awayPoints);
}

// The fixed part is 4 + 30 + 100 bytes, four bytes for the ball list, four flag bytes and a float:
// 146, the bowl-plan minimum. Each ball is six int32s, the 24 passed with the list.
template <class A, class R>
void IoBowlPlan(A& a, R& p) {
    a.I32(p.m_id);
    a.Text(p.m_name, 30);
    a.Text(p.m_description, 100);
    IoList(a, p.mv_balls, 24, MAX_LIST, [](A& aa, auto& b) {
        aa.I32(b.m_field);
        aa.I32(b.m_side);
        aa.I32(b.m_length);
        aa.I32(b.m_movement);
        aa.I32(b.m_pace);
        aa.I32(b.m_effort);
    });
    a.Byte(p.m_pace);
    a.Byte(p.m_spin);
    a.Byte(p.m_manyInField);
    a.Byte(p.m_userCreated);
    a.F32(p.m_effortTotal);
}

// The smallest size of each file's record, which bounds a count read from a
// corrupt file.
constexpr size_t PLAYER_SIZE = sizeof(Player);

// Wraps a function template in a generic lambda so it can be passed as a value; the template's
// name alone could not be passed without choosing its types first.
#define RAVEL_IO(fn) [](auto& a, auto& r) { fn(a, r); }

// Per file, the first record of its last read that named an owner no table
// holds, and what was wrong with its length or counts.
std::map<int, int32_t> g_firstOrphan;
std::map<int, TableFault> g_readFault;

// Records that live inside an owner's list (a competition's rounds, a
// tournament's stages) are stored in one file, each naming its owner by id;
// one whose owner doesn't exist is dropped, and the first such is noted.
template <class Rec, class Owner, class F>
void ReadIntoOwners(int number, const std::string& path, size_t minSize, F io, std::vector<Owner>& owners,
                    std::vector<Rec> Owner::*list, int32_t Rec::*ownerId) {
    // The owners' lists are cleared first, so reading the file again replaces the children instead
    // of adding duplicates.
    for (Owner& o : owners) (o.*list).clear();
    // Only this read's orphans should be reported, so any earlier note for this file is dropped.
    g_firstOrphan.erase(number);
    // Position is the record's index in the file, counting placed and orphaned records alike.
    int32_t position = 0;
    for (const Rec& r : ReadTable<Rec>(path, minSize, io, g_readFault[number])) {
        bool placed = false;
        // Owners are searched in table order and the first whose m_id matches takes the record, so
        // a second owner with the same id gets nothing.
        for (Owner& o : owners)
            if (o.m_id == r.*ownerId) {
                (o.*list).push_back(r);
                placed = true;
                break;
            }
        // map::emplace leaves an existing key alone, so only the first orphan is kept: if records
        // 3 and 7 have no owner, 3 is reported.
        if (!placed) g_firstOrphan.emplace(number, position);
        ++position;
    }
}

// A new table of owners has empty lists: what its files left out or could
// not read no longer counts.
void ForgetOrphans(std::initializer_list<int> numbers) {
    for (int number : numbers) {
        g_firstOrphan.erase(number);
        g_readFault.erase(number);
    }
}

// Flattens the children in owner order and then list order. Records dropped as orphans on read are
// no longer held anywhere, so they are not written back.
template <class Rec, class Owner, class F>
bool WriteFromOwners(const std::string& path, F io, const std::vector<Owner>& owners,
                     std::vector<Rec> Owner::*list) {
    std::vector<Rec> all;
    for (const Owner& o : owners) all.insert(all.end(), (o.*list).begin(), (o.*list).end());
    return WriteTable(path, all, io);
}

// The rows replace the standings of the one competition given. If that competition is not loaded,
// the rows are dropped and position 0 is noted, but only when the file actually held rows.
void ReadRankings(int number, int competition) {
    auto rows =
        ReadTable<StandingsRow>(DatabaseFilePath(number), 104, RAVEL_IO(IoStandingsRow), g_readFault[number]);
    Competition* c = CompetitionById(competition);
    g_firstOrphan.erase(number);
    if (!c) {
        if (!rows.empty()) g_firstOrphan.emplace(number, 0);
        return;
    }
    c->mv_standings = std::move(rows);
}

// With no such competition an empty table is written, so the file is still produced.
bool WriteRankings(const std::string& path, int competition) {
    Competition* c = CompetitionById(competition);
    std::vector<StandingsRow> none;
    return WriteTable(path, c ? c->mv_standings : none, RAVEL_IO(IoStandingsRow));
}

}  // namespace

void SetDatabaseFolder(const std::string& name) {
    g_folder = name;
}
const std::string& DatabaseFolder() {
    return g_folder;
}
void SetDatabaseRoot(const std::string& root) {
    g_root = root;
}
const std::string& DatabaseRoot() {
    return g_root;
}

void SetDatabaseDirectory(const std::string& directory) {
    g_directory = directory;
}
const std::string& DatabaseDirectory() {
    return g_directory;
}

// Without a directory, a name resolves to <root>/db/<folder>/<name>, with "std" as the folder
// unless it is changed.
std::string DatabaseFilePath(const std::string& name) {
    if (!g_directory.empty()) return NativePath(JoinPath(g_directory, name));
    return NativePath(JoinPath(g_root, JoinPath(JoinPath("db", g_folder), name)));
}

std::string DatabaseFilePath(int number) {
    char name[32];
    // File numbers are zero-padded to six digits, so number 7 becomes db000007.dbj.
    std::snprintf(name, sizeof name, "db%06d.dbj", number);
    return DatabaseFilePath(std::string(name));
}

// Returns false only for a number this switch does not know; faults in an existing file go to
// g_readFault and the call still returns true.
bool ReadDatabaseFile(int number) {
    const std::string path = DatabaseFilePath(number);
    World& w = g_world;
    // operator[] creates the entry, so every read of a known file leaves a fault record, default
    // or not, that LastReadFault can return.
    TableFault& fault = g_readFault[number];
    switch (number) {
        case DB_PLAYERS:
            w.mv_players = ReadTable<Player>(path, PLAYER_SIZE, RAVEL_IO(IoPlayer), fault);
            return true;
        case DB_TEAMS:
            w.mv_teams = ReadTable<Team>(path, 66, RAVEL_IO(IoTeam), fault);
            return true;
        case DB_COUNTRIES:
            w.mv_countries = ReadTable<Country>(path, 68, RAVEL_IO(IoCountry), fault);
            return true;
        case DB_GROUNDS:
            w.mv_grounds = ReadTable<Ground>(path, 190, RAVEL_IO(IoGround), fault);
            // The pitch figure is not read from the file; it is computed from bounce and turn
            // after every load.
            for (Ground& g : w.mv_grounds) g.m_pitch = GroundPitchFigure(g.m_bounce, g.m_turn);
            return true;
        case DB_CLIMATES:
            w.mv_climates = ReadTable<Climate>(path, 173, RAVEL_IO(IoClimate), fault);
            return true;
        case DB_SEASONS:
            w.mv_seasons = ReadTable<Season>(path, 14, RAVEL_IO(IoSeason), fault);
            return true;
        case DB_STAFF:
            w.mv_staff = ReadTable<StaffMember>(path, 86, RAVEL_IO(IoStaff), fault);
            return true;
        case DB_INJURIES:
            w.mv_injuryTypes = ReadTable<InjuryType>(path, 36, RAVEL_IO(IoInjury), fault);
            return true;
        case DB_FIELD_POSITIONS:
            w.mv_fieldPositions = ReadTable<FieldPosition>(path, 57, RAVEL_IO(IoFieldPosition), fault);
            return true;
        case DB_FIELD_SETUPS:
            w.mv_fieldSetups = ReadTable<FieldSetup>(path, 341, RAVEL_IO(IoFieldSetup), fault);
            // A setup's id is its index in the file, so reordering the file changes every setup's
            // id.
            for (size_t i = 0; i < w.mv_fieldSetups.size(); ++i)
                w.mv_fieldSetups[i].m_id = static_cast<int32_t>(i);
            return true;
        case DB_COMPETITIONS:
            w.mv_competitions = ReadTable<Competition>(path, 127, RAVEL_IO(IoCompetition), fault);
            // The competitions vector has just been replaced, so every child list is empty until
            // its own file is read again.
            ForgetOrphans({DB_ROUNDS, DB_CONDITIONS, DB_HISTORY, DB_TEST_RANKINGS, DB_ODI_RANKINGS});
            return true;
        case DB_CONDITIONS:
            ReadIntoOwners(number, path, 80, RAVEL_IO(IoConditions), w.mv_competitions,
                           &Competition::mv_conditions, &PlayingConditions::m_competition);
            return true;
        case DB_ROUNDS:
            ReadIntoOwners(number, path, 12, RAVEL_IO(IoRound), w.mv_competitions, &Competition::mv_rounds,
                           &RoundDate::m_competition);
            return true;
        // Unlike ReadIntoOwners there is no break: every competition with a matching history id
        // gets its own copy of the entry, which is the other half of the write below storing a
        // shared list only once.
        case DB_HISTORY: {
            for (auto& c : w.mv_competitions) c.mv_history.clear();
            auto all = ReadTable<HistoryRecord>(path, 16, RAVEL_IO(IoHistory), fault);
            g_firstOrphan.erase(number);
            for (size_t i = 0; i < all.size(); ++i) {
                bool placed = false;
                for (auto& c : w.mv_competitions)
                    if (c.m_historyId == all[i].m_historyId) {
                        c.mv_history.push_back(all[i].m_entry);
                        placed = true;
                    }
                // The index i is the record's position in the file; as with emplace above, only
                // the first orphan is kept.
                if (!placed) g_firstOrphan.emplace(number, static_cast<int32_t>(i));
            }
            return true;
        }
        case DB_EVENTS:
            w.mv_events = ReadTable<CompetitionEvent>(path, 20, RAVEL_IO(IoEvent), fault);
            return true;
        case DB_TEST_RANKINGS:
            ReadRankings(number, COMP_TEST_CHAMPIONSHIP);
            return true;
        case DB_ODI_RANKINGS:
            ReadRankings(number, COMP_ODI_CHAMPIONSHIP);
            return true;
        case DB_TOURNAMENTS:
            w.mv_tournaments = ReadTable<InternationalTournament>(path, 77, RAVEL_IO(IoTournament), fault);
            // The new tournaments have empty venue and stage lists, so earlier notes about those
            // two files no longer apply.
            ForgetOrphans({DB_TOURNAMENT_VENUES, DB_TOURNAMENT_STAGES});
            return true;
        case DB_TOURNAMENT_VENUES:
            ReadIntoOwners(number, path, 12, RAVEL_IO(IoVenue), w.mv_tournaments,
                           &InternationalTournament::mv_venues, &TournamentVenue::m_tournament);
            return true;
        case DB_TOURNAMENT_STAGES:
            ReadIntoOwners(number, path, 20, RAVEL_IO(IoStage), w.mv_tournaments,
                           &InternationalTournament::mv_stages, &TournamentStage::m_tournament);
            return true;
        case DB_TOURS:
            w.mv_tours = ReadTable<Tour>(path, 36, RAVEL_IO(IoTour), fault);
            return true;
        case DB_TOUR_SERIES:
            w.mv_tourSeries = ReadTable<TourSeries>(path, 81, RAVEL_IO(IoTourSeries), fault);
            return true;
        case DB_BOWL_PLANS: {
            auto all = ReadTable<BowlPlan>(path, 146, RAVEL_IO(IoBowlPlan), fault);
            w.mv_pacePlans.clear();
            w.mv_spinPlans.clear();
            // Plans are split by the pace flag; WriteDatabaseFile writes pace plans before spin
            // plans, so a file that mixes them comes back grouped after a save.
            for (auto& p : all) (p.m_pace ? w.mv_pacePlans : w.mv_spinPlans).push_back(std::move(p));
            return true;
        }
        default:
            return false;
    }
}

// Clears orphan and fault notes for every file at once, unlike ForgetOrphans, which clears only
// the numbers it is given.
void ForgetDatabaseReads() {
    g_firstOrphan.clear();
    g_readFault.clear();
}

// A file never read, or forgotten since, reports a default-constructed fault.
TableFault LastReadFault(int number) {
    const auto it = g_readFault.find(number);
    return it == g_readFault.end() ? TableFault{} : it->second;
}

// Returns -1 when the last read of this file placed every record or the file was never read.
int32_t FirstRecordWithoutOwner(int number) {
    auto it = g_firstOrphan.find(number);
    return it == g_firstOrphan.end() ? -1 : it->second;
}

bool WriteDatabaseFile(int number, const std::string& path) {
    const World& w = g_world;
    switch (number) {
        case DB_PLAYERS:
            return WriteTable(path, w.mv_players, RAVEL_IO(IoPlayer));
        case DB_TEAMS:
            return WriteTable(path, w.mv_teams, RAVEL_IO(IoTeam));
        case DB_COUNTRIES:
            return WriteTable(path, w.mv_countries, RAVEL_IO(IoCountry));
        case DB_GROUNDS:
            return WriteTable(path, w.mv_grounds, RAVEL_IO(IoGround));
        case DB_CLIMATES:
            return WriteTable(path, w.mv_climates, RAVEL_IO(IoClimate));
        case DB_SEASONS:
            return WriteTable(path, w.mv_seasons, RAVEL_IO(IoSeason));
        case DB_STAFF:
            return WriteTable(path, w.mv_staff, RAVEL_IO(IoStaff));
        case DB_INJURIES:
            return WriteTable(path, w.mv_injuryTypes, RAVEL_IO(IoInjury));
        case DB_FIELD_POSITIONS:
            return WriteTable(path, w.mv_fieldPositions, RAVEL_IO(IoFieldPosition));
        case DB_FIELD_SETUPS:
            return WriteTable(path, w.mv_fieldSetups, RAVEL_IO(IoFieldSetup));
        case DB_COMPETITIONS:
            return WriteTable(path, w.mv_competitions, RAVEL_IO(IoCompetition));
        case DB_CONDITIONS:
            return WriteFromOwners(path, RAVEL_IO(IoConditions), w.mv_competitions,
                                   &Competition::mv_conditions);
        case DB_ROUNDS:
            return WriteFromOwners(path, RAVEL_IO(IoRound), w.mv_competitions, &Competition::mv_rounds);
        case DB_HISTORY: {
            // Competitions that share a history id share one list; it is
            // written once.
            std::vector<HistoryRecord> all;
            std::vector<int32_t> done;
            for (const auto& c : w.mv_competitions) {
                bool seen = false;
                // The list of history ids already written is scanned in full for each competition,
                // so only the first competition with a given id writes the shared list.
                for (int32_t id : done) seen = seen || id == c.m_historyId;
                if (seen) continue;
                done.push_back(c.m_historyId);
                for (const auto& e : c.mv_history) all.push_back({c.m_historyId, e});
            }
            return WriteTable(path, all, RAVEL_IO(IoHistory));
        }
        case DB_EVENTS:
            return WriteTable(path, w.mv_events, RAVEL_IO(IoEvent));
        case DB_TEST_RANKINGS:
            return WriteRankings(path, COMP_TEST_CHAMPIONSHIP);
        case DB_ODI_RANKINGS:
            return WriteRankings(path, COMP_ODI_CHAMPIONSHIP);
        case DB_TOURNAMENTS:
            return WriteTable(path, w.mv_tournaments, RAVEL_IO(IoTournament));
        case DB_TOURNAMENT_VENUES:
            return WriteFromOwners(path, RAVEL_IO(IoVenue), w.mv_tournaments,
                                   &InternationalTournament::mv_venues);
        case DB_TOURNAMENT_STAGES:
            return WriteFromOwners(path, RAVEL_IO(IoStage), w.mv_tournaments,
                                   &InternationalTournament::mv_stages);
        case DB_TOURS:
            return WriteTable(path, w.mv_tours, RAVEL_IO(IoTour));
        case DB_TOUR_SERIES:
            return WriteTable(path, w.mv_tourSeries, RAVEL_IO(IoTourSeries));
        case DB_BOWL_PLANS: {
            // Pace plans go first and spin plans after, the order they are found in on the next
            // read.
            std::vector<BowlPlan> all(w.mv_pacePlans);
            all.insert(all.end(), w.mv_spinPlans.begin(), w.mv_spinPlans.end());
            return WriteTable(path, all, RAVEL_IO(IoBowlPlan));
        }
        default:
            return false;
    }
}

bool WriteDatabase(const std::string& folder) {
    bool ok = true;
    for (int number : DB_FILES) {
        char name[32];
        std::snprintf(name, sizeof name, "/db%06d.dbj", number);
        // The write comes before && ok so a failure doesn't short-circuit the rest: every file is
        // still attempted, and ok ends false if any one failed.
        ok = WriteDatabaseFile(number, folder + name) && ok;
    }
    return ok;
}

void LoadPlayers() {
    ReadDatabaseFile(DB_PLAYERS);
    const int season = g_cricket.m_date.m_season;
    const bool even = season % 2 == 0;
    static const int32_t KINDS[4] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};
    for (Player& p : g_world.mv_players) {
        // For a non-negative Rand result, Rand() % 30 - 15 gives a starting form from -15 to 14.
        p.m_batForm = static_cast<float>(Rand() % 30 - 15);
        p.m_bowlForm = static_cast<float>(Rand() % 30 - 15);
        for (int k = 0; k < 4; ++k) {
            // The four season slots after STATS_SEASON_FC are labelled first-class, list A, Test
            // and ODI, all for the current season and this player.
            PlayerStats& s = p.m_stats[STATS_SEASON_FC + k];
            s.m_player = p.m_id;
            s.m_season = season;
            s.m_kind = KINDS[k];
            // Only the two domestic kinds get a club: the north club in even seasons and the south
            // club in odd ones, so season 2 uses the north club.
            if (k < 2) s.m_team = even ? p.m_northClub : p.m_southClub;
        }
    }
}

// Each team's squad is rebuilt from the player table alone: slots are zeroed, then filled in
// player-table order with non-retired players of positive id whose north or south club is the
// team. Players past SQUAD_SLOTS are left out of the squad.
void RebuildSquadsFromPlayers() {
    for (Team& t : g_world.mv_teams) {
        int n = 0;
        for (int32_t& slot : t.m_squad) slot = 0;
        for (const Player& p : g_world.mv_players) {
            if (p.m_id <= 0 || p.m_retired) continue;
            if ((p.m_northClub == t.m_id || p.m_southClub == t.m_id) && n < SQUAD_SLOTS)
                t.m_squad[n++] = p.m_id;
        }
    }
}

// Squads come from the player table, so players must already be loaded, which the first load step
// does.
void LoadTeams() {
    ReadDatabaseFile(DB_TEAMS);
    RebuildSquadsFromPlayers();
}

void LoadCountries() {
    ReadDatabaseFile(DB_COUNTRIES);
}
void LoadGrounds() {
    ReadDatabaseFile(DB_GROUNDS);
}
void LoadClimates() {
    ReadDatabaseFile(DB_CLIMATES);
}
void LoadSeasons() {
    ReadDatabaseFile(DB_SEASONS);
}

// Reputation and skill are copied from the first two stored attributes. A staff member with a
// national job becomes that country's coach, so countries must be loaded first; if several name
// one country, the last in the file wins.
void LoadStaffMembers() {
    ReadDatabaseFile(DB_STAFF);
    for (StaffMember& s : g_world.mv_staff) {
        s.m_reputation = static_cast<float>(s.m_attributes[0]);
        s.m_skill = static_cast<float>(s.m_attributes[1]);
        if (s.m_nationalJob > 0)
            for (Country& c : g_world.mv_countries)
                if (c.m_id == s.m_nationalJob) c.m_coach = s.m_id;
    }
}

void LoadCompetitions() {
    ReadDatabaseFile(DB_COMPETITIONS);
}
void LoadInternationalTournaments() {
    ReadDatabaseFile(DB_TOURNAMENTS);
}
void LoadTournamentAmendments() {
    ReadDatabaseFile(DB_TOURNAMENT_VENUES);
}
void LoadRounds() {
    ReadDatabaseFile(DB_ROUNDS);
}
void LoadConditions() {
    ReadDatabaseFile(DB_CONDITIONS);
}
void LoadCompetitionHistory() {
    ReadDatabaseFile(DB_HISTORY);
}
void LoadCompetitionEvents() {
    ReadDatabaseFile(DB_EVENTS);
}
void LoadInjuryTypes() {
    ReadDatabaseFile(DB_INJURIES);
}

void LoadTours() {
    ReadDatabaseFile(DB_TOURS);
    ReadDatabaseFile(DB_TOUR_SERIES);
}

void LoadTestRankings() {
    ReadDatabaseFile(DB_TEST_RANKINGS);
}
void LoadOneDayRankings() {
    ReadDatabaseFile(DB_ODI_RANKINGS);
}
void LoadFieldPositions() {
    ReadDatabaseFile(DB_FIELD_POSITIONS);
}

void LoadFieldSetups() {
    ReadDatabaseFile(DB_FIELD_SETUPS);
    const auto& positions = g_world.mv_fieldPositions;
    // The values are checked after loading: summed wide and clamped, any can be taken.
    for (FieldSetup& f : g_world.mv_fieldSetups) {
        int64_t total = 0;
        for (int32_t p : f.m_positions)
            if (p >= 0 && static_cast<size_t>(p) < positions.size()) total += positions[p].m_value;
        f.m_total = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    }
}

void LoadBowlPlans() {
    ReadDatabaseFile(DB_BOWL_PLANS);
}
void LoadTournamentStages() {
    ReadDatabaseFile(DB_TOURNAMENT_STAGES);
}

// Sides with an id below 5000 get half their money as the salary budget: money of 1,000,000 gives
// 500,000. Other sides' budgets are left as they are.
void InitTeamBudgets() {
    for (Team& t : g_world.mv_teams)
        if (t.m_id < 5000) t.m_salaryBudget = static_cast<int32_t>(t.m_money / 2.0f);
}

namespace {

void LoadRecordsTables() {
    static const char* const FILES[] = {"fcrecs.csv", "terecs.csv", "larecs.csv", "odrecs.csv"};
    // The tables are replaced by four fresh ones before loading, so reloading does not keep rows
    // from an earlier load.
    g_world.mv_records.assign(std::size(FILES), RecordsTable());
    for (size_t k = 0; k < std::size(FILES); ++k) {
        g_world.mv_records[k].LoadCsv(FILES[k]);
        // Kinds are numbered 1 to 4 in the order of FILES.
        g_world.mv_records[k].m_kind = static_cast<int32_t>(k) + 1;
    }
}

// Later loaders rely on the tables before them.
const DatabaseLoadStep LOAD_STEPS[DATABASE_LOAD_STEPS] = {
    {LoadPlayers, 10, "Loading... teams database"},
    {LoadTeams, 15, "Loading... countries database"},
    {[] {
         // Each step runs its work, then reports its progress figure and a message that names what
         // the next step loads. Countries come before staff so LoadStaffMembers can set national
         // coaches.
         LoadCountries();
         LoadNameLists();
     },
     20, "Loading... grounds database"},
    {[] {
         LoadGrounds();
         LoadClimates();
     },
     25, "Loading... seasons database"},
    {LoadSeasons, 30, "Loading... staff database"},
    {LoadStaffMembers, 34, "Loading... competitions database"},
    {[] {
         // Competitions and tournaments must be in place before rounds, conditions, history,
         // rankings, venues and stages are attached to them by id.
         LoadCompetitions();
         LoadInternationalTournaments();
         LoadTournamentAmendments();
     },
     40, "Loading... rounds database"},
    {LoadRounds, 45, "Loading... conditions database"},
    {LoadConditions, 50, "Loading... competitions history database"},
    {LoadCompetitionHistory, 55, "Loading... competition events database"},
    {LoadCompetitionEvents, 60, "Loading... injuries database"},
    {LoadInjuryTypes, 70, "Loading... tours database"},
    {LoadTours, 75, "Loading... test rankings database"},
    {LoadTestRankings, 80, "Loading... one day rankings database"},
    {[] {
         LoadOneDayRankings();
         LoadRecordsTables();
     },
     100, "Loading... fields database"},
    {[] {
         // Positions come before setups because LoadFieldSetups totals position values.
         LoadFieldPositions();
         LoadFieldSetups();
         LoadBowlPlans();
     },
     100, "Loading... AI modules"},
    {nullptr, 100, "Loading... initialising game data"},
};

}  // namespace

// Out-of-range steps are clamped: -1 gives the first step, and anything past the end gives the
// last one.
const DatabaseLoadStep& DatabaseLoadStepAt(int step) {
    return LOAD_STEPS[std::clamp(step, 0, DATABASE_LOAD_STEPS - 1)];
}

// Maps each file number to the loader that reads it along with its derived values. Both tour files
// map to LoadTours, which reads both, so reloading either reloads the pair.
const DbLoader DB_LOADERS[std::size(DB_FILES)] = {
    {DB_PLAYERS, LoadPlayers},
    {DB_TEAMS, LoadTeams},
    {DB_COUNTRIES, LoadCountries},
    {DB_GROUNDS, LoadGrounds},
    {DB_CLIMATES, LoadClimates},
    {DB_SEASONS, LoadSeasons},
    {DB_STAFF, LoadStaffMembers},
    {DB_COMPETITIONS, LoadCompetitions},
    {DB_TOURNAMENTS, LoadInternationalTournaments},
    {DB_TOURNAMENT_VENUES, LoadTournamentAmendments},
    {DB_ROUNDS, LoadRounds},
    {DB_CONDITIONS, LoadConditions},
    {DB_HISTORY, LoadCompetitionHistory},
    {DB_EVENTS, LoadCompetitionEvents},
    {DB_INJURIES, LoadInjuryTypes},
    {DB_TOURS, LoadTours},
    {DB_TOUR_SERIES, LoadTours},
    {DB_TEST_RANKINGS, LoadTestRankings},
    {DB_ODI_RANKINGS, LoadOneDayRankings},
    {DB_FIELD_POSITIONS, LoadFieldPositions},
    {DB_FIELD_SETUPS, LoadFieldSetups},
    {DB_BOWL_PLANS, LoadBowlPlans},
    {DB_TOURNAMENT_STAGES, LoadTournamentStages},
};

// Runs every step that has work, then the tournament stages, which no step includes, and returns
// whatever CheckDatabase reports about the loaded tables.
std::optional<DatabaseFault> LoadDatabase() {
    for (const DatabaseLoadStep& step : LOAD_STEPS)
        if (step.work) step.work();
    LoadTournamentStages();
    return CheckDatabase();
}

}  // namespace ravel
