/*
 * Holds one kind of cricket's records as fifteen sections, each sized to the capacity listed in
 * SECTIONS. LoadCsvFrom first empties every section, then fills it from a comma-separated file: a
 * line whose first field is a section title starts that section, and lines beginning with a digit
 * or '-' are its entries. WriteCsv writes the same layout back and skips empty entries. Section
 * codes reach their index through SECTION_INDEX, built at compile time. Freeze turns the ids into
 * the names they resolve to now, so the texts still stand once the player or side has gone.
 */
#include "world/RecordsTable.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "world/Database.h"
#include "world/NewFile.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// A section's code, its fixed number of entries and its title, which is also the heading line in
// the file.
struct SectionInfo {
    int m_code;
    int m_capacity;
    const char* m_title;
};

// The order here sets each section's index, and the titles must match the file's headings exactly,
// because LoadCsvFrom compares the whole first field.
constexpr SectionInfo SECTIONS[RECORD_SECTIONS] = {
    {REC_PARTNERSHIPS, 10, "Partnership Records"},
    {REC_HIGHEST_SCORE, 20, "Highest Individual Score"},
    {REC_FASTEST_FIFTY, 10, "Fastest 50's (by balls faced)"},
    {REC_FASTEST_HUNDRED, 10, "Fastest 100's (by balls faced)"},
    {REC_HIGHEST_TOTAL, 10, "Highest Innings Total"},
    {REC_HIGHEST_FOURTH_INNINGS, 10, "Highest Fourth Innings Total To Win"},
    {REC_LOWEST_TOTAL, 10, "Lowest Completed Innings Total"},
    {REC_LOWEST_AGGREGATE, 10, "Lowest Match Aggregate"},
    {REC_HIGHEST_AGGREGATE, 10, "Highest Match Aggregate"},
    {REC_BEST_BOWLING, 20, "Best Bowling Figures"},
    {REC_BEST_MATCH_BOWLING, 20, "Best Bowling Figures (in a match)"},
    {REC_INNINGS_MARGIN, 10, "Highest Winning Margin By An Innings"},
    {REC_RUNS_MARGIN, 10, "Highest Winning Margin By Runs"},
    {REC_SMALLEST_RUNS_MARGIN, 10, "Smallest Winning Margin By Runs"},
    {REC_CLOSEST_DRAW, 10, "Closest Draw By Runs Remaining"},
};

// Each section code's index, from the lowest code up; -1 between codes.
constexpr int FIRST_SECTION_CODE = REC_PARTNERSHIPS;
constexpr int LAST_SECTION_CODE = REC_CLOSEST_DRAW;
// Slots run from code 100 to 123, so there are 24 of them: code 110 lands in slot 10 and holds
// index 9, while the unused codes 109 and 112 to 119 keep -1.
constexpr auto SECTION_INDEX = [] {
    std::array<int8_t, LAST_SECTION_CODE - FIRST_SECTION_CODE + 1> index{};
    index.fill(-1);
    for (int i = 0; i < RECORD_SECTIONS; ++i)
        index[static_cast<size_t>(SECTIONS[i].m_code - FIRST_SECTION_CODE)] = static_cast<int8_t>(i);
    return index;
}();

// Each row holds eight integers and then six texts, in the order that LoadCsvFrom reads and
// WriteCsv writes.
constexpr int ENTRY_INTS = 8;
constexpr int ENTRY_TEXTS = 6;

// Splits a line at commas; a CR left by a CRLF file is dropped.
std::vector<std::string> SplitLine(std::string line) {
    // The result always has at least one field, so f[0] exists even for an empty line. There is no
    // quoting: every comma splits.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// The leading decimal number of a field, 0 when there is none.
int32_t FieldInt(const std::string& s) {
    // For example, "12x" gives 12, and "" or "x" gives 0.
    return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10));
}

// Texts go out without commas, which would split them.
std::string CleanText(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ',' && c != '\n' && c != '\r') out.push_back(c);
    return out;
}

// A blank line or any text that is not a title also fails this test, so it ends the current
// section, and entries after it are skipped until the next title.
bool IsEntryLine(const std::string& line) {
    return !line.empty() && (line[0] == '-' || (line[0] >= '0' && line[0] <= '9'));
}

}  // namespace

// Default entries have ids of -1 and figures of 0, which WriteCsv treats as empty.
RecordsTable::RecordsTable() {
    for (int i = 0; i < RECORD_SECTIONS; ++i) mv_sections[i].assign(SECTIONS[i].m_capacity, RecordEntry{});
}

int RecordsTable::SectionIndex(int code) {
    // Going through uint32_t turns a code below 100 into a huge value, so one comparison rejects
    // both ends: 99 becomes 4294967295 and 124 becomes 24, and both reach -1.
    const auto at = static_cast<size_t>(static_cast<uint32_t>(code - FIRST_SECTION_CODE));
    return at < SECTION_INDEX.size() ? SECTION_INDEX[at] : -1;
}

int RecordsTable::SectionCode(int index) {
    return index >= 0 && index < RECORD_SECTIONS ? SECTIONS[index].m_code : 0;
}

int RecordsTable::SectionCapacity(int index) {
    return index >= 0 && index < RECORD_SECTIONS ? SECTIONS[index].m_capacity : 0;
}

const char* RecordsTable::SectionTitle(int index) {
    return index >= 0 && index < RECORD_SECTIONS ? SECTIONS[index].m_title : "";
}

std::vector<RecordEntry>& RecordsTable::Section(int code) {
    int i = SectionIndex(code);
    return mv_sections[i < 0 ? 0 : i];
}

void RecordsTable::LoadCsv(const char* fileName) {
    LoadCsvFrom(DatabaseFilePath(std::string(fileName)));
}

void RecordsTable::LoadCsvFrom(const std::string& path) {
    // The sections are reset before the file is opened, so a missing file leaves an empty table
    // rather than the previous load.
    for (int i = 0; i < RECORD_SECTIONS; ++i) mv_sections[i].assign(SECTIONS[i].m_capacity, RecordEntry{});
    m_loadFault.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    int section = -1;
    int filled = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::vector<std::string> f = SplitLine(line);
        if (!IsEntryLine(f[0])) {
            // A heading starts its section; any other text line is ignored.
            section = -1;
            // A title that matches no section leaves section at -1, so its rows are ignored.
            for (int i = 0; i < RECORD_SECTIONS; ++i)
                if (f[0] == SECTIONS[i].m_title) section = i;
            filled = 0;
            continue;
        }
        if (section < 0) continue;
        // Short rows are padded, so missing integers read as 0 and missing texts as empty.
        f.resize(ENTRY_INTS + ENTRY_TEXTS);
        // Partnerships keep one row per wicket, the row of their wicket.
        const int wicket = FieldInt(f[6]);
        const bool byWicket = SECTIONS[section].m_code == REC_PARTNERSHIPS;
        // The wicket comes from the same field as m_wickets. Only the first refused row is kept in
        // m_loadFault, with its line number.
        if (byWicket && (wicket < 1 || wicket > SECTIONS[section].m_capacity)) {
            if (m_loadFault.empty())
                m_loadFault = Format("line %d: a partnership for wicket %d", lineNumber, wicket);
            continue;
        }
        // Partnership rows also count toward filled, so only the first ten rows of that section
        // are looked at, whatever their wickets.
        if (filled >= SECTIONS[section].m_capacity) continue;
        // A partnership for wicket 3 goes to slot 2. Other sections fill in file order.
        RecordEntry& e = mv_sections[section][byWicket ? wicket - 1 : filled];
        ++filled;
        if (byWicket && (e.m_value != 0 || e.m_player >= 0)) continue;  // the wicket's best came first
        e.m_player = FieldInt(f[0]);
        e.m_player2 = FieldInt(f[1]);
        e.m_team = FieldInt(f[2]);
        e.m_match = FieldInt(f[3]);
        e.m_value = FieldInt(f[4]);
        e.m_value2 = FieldInt(f[5]);
        e.m_wickets = FieldInt(f[6]);
        e.m_flag = FieldInt(f[7]);
        e.m_matchText = f[8];
        e.m_groundText = f[9];
        e.m_seasonText = f[10];
        e.m_playerText = f[11];
        e.m_player2Text = f[12];
        e.m_teamText = f[13];
    }
}

bool RecordsTable::WriteCsv(const std::string& path) const {
    std::ostringstream out;
    for (int i = 0; i < RECORD_SECTIONS; ++i) {
        out << SECTIONS[i].m_title << "\n";
        for (const RecordEntry& e : mv_sections[i]) {
            // Frozen entries have player and team set to -1, so they are written only while their
            // value or wickets is non-zero. A section's title is written even when the section is
            // empty.
            if (e.m_value == 0 && e.m_wickets == 0 && e.m_player < 0 && e.m_team < 0) continue;
            // Texts pass through CleanText so that commas or line breaks cannot shift fields or
            // split rows when the file is read back.
            out << e.m_player << ',' << e.m_player2 << ',' << e.m_team << ',' << e.m_match << ',' << e.m_value
                << ',' << e.m_value2 << ',' << e.m_wickets << ',' << e.m_flag << ','
                << CleanText(e.m_matchText) << ',' << CleanText(e.m_groundText) << ','
                << CleanText(e.m_seasonText) << ',' << CleanText(e.m_playerText) << ','
                << CleanText(e.m_player2Text) << ',' << CleanText(e.m_teamText) << "\n";
        }
    }
    // The whole file is built in memory and handed over in one piece; the result is
    // WriteWholeFile's.
    return WriteWholeFile(path, out.str());
}

std::string RecordEntry::PlayerText(int which) const {
    // A which of 0 picks the first player; any other value picks the second.
    int32_t id = which == 0 ? m_player : m_player2;
    // Negative ids, which frozen entries have, skip the lookup, and an id that names no player
    // falls back to the stored text.
    const Player* p = id >= 0 ? PlayerById(id) : nullptr;
    if (!p) return which == 0 ? m_playerText : m_player2Text;
    return Format("%s %s", p->m_firstName, p->m_surname);
}

const char* RecordEntry::TeamText() const {
    // Ids from FIRST_CLUB_ID up are clubs, and positive ids below it are countries. Zero and -1
    // return the stored text, which stays valid only while the entry and its text are unchanged.
    if (m_team >= FIRST_CLUB_ID) {
        if (const Team* t = TeamById(m_team)) return t->m_name;
    } else if (m_team > 0) {
        if (const Country* c = CountryById(m_team)) return c->m_name;
    }
    return m_teamText.c_str();
}

void RecordsTable::Freeze() {
    for (auto& section : mv_sections)
        for (RecordEntry& e : section) {
            // The texts must be taken before the ids are cleared, because PlayerText and TeamText
            // read them. Afterwards, both return the stored texts.
            e.m_playerText = e.PlayerText(0);
            e.m_player2Text = e.PlayerText(1);
            e.m_teamText = e.TeamText();
            e.m_player = e.m_player2 = e.m_team = e.m_match = -1;
        }
}

}  // namespace ravel
