#include "world/PlayerHistory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "world/Database.h"
#include "world/DbFile.h"
#include "world/Folders.h"
#include "world/NewFile.h"
#include "world/Paths.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr size_t RECORD = sizeof(PlayerStats);
constexpr size_t INDEX_ENTRY = 8;
// The first entry of a new game's index, which marks it empty.
constexpr int32_t EMPTY_INDEX = -1;

// Records that could not be written yet, oldest first.
std::vector<PlayerStats> s_unsaved;

std::string HistoryPath(const char* name) {
    return JoinPath(Folders().RunningGame(), name);
}

// A player of the world; id 0 stands for nobody.
bool WorldPlayer(int32_t id) {
    return id > 0 && static_cast<size_t>(id) < g_world.mv_players.size();
}

// Keeps the records of the world's players; logs how many went.
void DropStrangers(std::vector<PlayerStats>& records, const char* when) {
    const size_t dropped =
        std::erase_if(records, [](const PlayerStats& s) { return !WorldPlayer(s.m_player); });
    if (dropped)
        DebugLog("Player histories: %zu records %s name no player of the world, dropped", dropped, when);
}

int32_t ReadInt(std::ifstream& in) {
    uint8_t b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    if (!in) return -1;
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}

void ReadStoredHistory(std::vector<PlayerStats>& out, int playerId) {
    std::ifstream index(HistoryPath(PLAYER_HISTORY_INDEX), std::ios::binary);
    if (!index || ReadInt(index) < 0) return;
    index.seekg(static_cast<std::streamoff>(playerId) * INDEX_ENTRY);
    int32_t first = ReadInt(index);
    if (first < 0) return;

    std::ifstream data(HistoryPath(PLAYER_HISTORY_DATA), std::ios::binary);
    if (!data) return;
    int32_t count = ReadInt(data);
    data.seekg(static_cast<std::streamoff>(4 + RECORD * static_cast<size_t>(first)));
    for (int32_t n = first; n < count; ++n) {
        PlayerStats s;
        data.read(reinterpret_cast<char*>(&s), RECORD);
        if (!data || s.m_player != playerId) break;
        out.push_back(s);
    }
}

// The records of a data file. One that is damaged is set aside when
// `setAside` is given, which then says whether it was.
std::vector<PlayerStats> ReadHistoryRecords(const std::string& path, bool* setAside) {
    std::vector<PlayerStats> records;
    DbReader file = DbReader::FromFile(path);
    // A new game's file is empty.
    const size_t size = file.Remaining();
    if (size == 0) return records;
    int32_t count = -1;
    if (size >= 4) file.Raw(&count, 4);
    const size_t whole = size < 4 ? 0 : (size - 4) / RECORD;
    records.resize(whole);
    for (PlayerStats& record : records) file.Raw(&record, RECORD);
    DropStrangers(records, "read");
    if (count < 0 || static_cast<size_t>(count) != whole || 4 + whole * RECORD != size) {
        DebugLog("Player histories: %s holds %zu whole records where it counts %d%s", path.c_str(), whole,
                 count, setAside ? "; set aside" : "");
        if (setAside)
            *setAside = std::rename(path.c_str(), HistoryPath(PLAYER_HISTORY_SET_ASIDE).c_str()) == 0;
    }
    return records;
}

// The bytes of a whole file; false when it can't be read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Both files, or neither: each is written out before either replaces its
// old one.
bool WriteBoth(const std::vector<uint8_t>& data, const std::vector<uint8_t>& index, std::string* problem) {
    CNewFile dataFile(HistoryPath(PLAYER_HISTORY_DATA));
    CNewFile indexFile(HistoryPath(PLAYER_HISTORY_INDEX));
    const bool written = dataFile.Write(data.data(), data.size()) &&
                         indexFile.Write(index.data(), index.size()) && dataFile.Close() &&
                         indexFile.Close() && dataFile.Commit() && indexFile.Commit();
    if (problem) *problem = !dataFile.Problem().empty() ? dataFile.Problem() : indexFile.Problem();
    return written;
}

}  // namespace

void ReadPlayerHistory(std::vector<PlayerStats>& out, int playerId) {
    out.clear();
    if (playerId < 0) return;
    ReadStoredHistory(out, playerId);
    for (const PlayerStats& s : s_unsaved)
        if (s.m_player == playerId) out.push_back(s);
}

std::vector<PlayerStats> ReadAllPlayerHistories() {
    bool setAside = false;
    return ReadHistoryRecords(HistoryPath(PLAYER_HISTORY_DATA), &setAside);
}

bool WritePlayerHistories(std::vector<PlayerStats> records, std::string* problem) {
    DropStrangers(records, "to write");
    // Each player's records together, in the order they came: counted by
    // player, then placed through their positions, so no record moves.
    int32_t maxId = -1;
    for (const PlayerStats& s : records) maxId = std::max(maxId, s.m_player);
    std::vector<int32_t> first(static_cast<size_t>(maxId + 1), 0), count(static_cast<size_t>(maxId + 1), 0);
    for (const PlayerStats& s : records) ++count[static_cast<size_t>(s.m_player)];
    int32_t next = 0;
    for (size_t id = 0; id < first.size(); ++id) {
        first[id] = next;
        next += count[id];
    }
    std::vector<int32_t> order(records.size());
    std::vector<int32_t> placed(first);
    for (size_t i = 0; i < records.size(); ++i)
        order[static_cast<size_t>(placed[static_cast<size_t>(records[i].m_player)]++)] =
            static_cast<int32_t>(i);

    DbWriter data;
    data.I32(static_cast<int32_t>(records.size()));
    for (int32_t i : order) data.Raw(&records[static_cast<size_t>(i)], RECORD);

    // A player without records points at record 0, which is some other
    // player's; a negative first entry would mark the whole index empty.
    DbWriter index;
    for (size_t id = 0; id < first.size(); ++id) {
        index.I32(count[id] > 0 ? first[id] : 0);
        index.I32(count[id]);
    }
    // A game without any history keeps the "empty" mark of a new game.
    if (first.empty()) index.I32(EMPTY_INDEX);
    return WriteBoth(data.Bytes(), index.Bytes(), problem);
}

bool AddPlayerHistories(std::vector<PlayerStats> records, std::string* problem) {
    bool setAside = false;
    std::vector<PlayerStats> all = ReadHistoryRecords(HistoryPath(PLAYER_HISTORY_DATA), &setAside);
    all.insert(all.end(), s_unsaved.begin(), s_unsaved.end());
    all.insert(all.end(), records.begin(), records.end());
    if (WritePlayerHistories(all, problem)) {
        s_unsaved.clear();
        return true;
    }
    // A damaged file set aside no longer holds what was read from it.
    if (setAside)
        s_unsaved = std::move(all);
    else
        s_unsaved.insert(s_unsaved.end(), records.begin(), records.end());
    return false;
}

const std::vector<PlayerStats>& UnsavedPlayerHistories() {
    return s_unsaved;
}

void ForgetUnsavedPlayerHistories() {
    s_unsaved.clear();
}

bool CreatePlayerHistoryFiles(std::string* problem) {
    ForgetUnsavedPlayerHistories();
    // The world's own histories, of the seasons before the game, when its
    // database has them.
    const std::string worldData = DatabaseFilePath(PLAYER_HISTORY_DATA);
    const std::string worldIndex = DatabaseFilePath(PLAYER_HISTORY_INDEX);
    std::vector<uint8_t> data, index;
    const bool copying = std::filesystem::exists(worldData) && std::filesystem::exists(worldIndex);
    bool made = false;
    if (copying) {
        made = ReadFileBytes(worldData, data) && ReadFileBytes(worldIndex, index);
        if (!made && problem) *problem = "the database's histories cannot be read";
    } else {
        DbWriter empty;
        empty.I32(EMPTY_INDEX);
        index = empty.Bytes();
        made = true;
    }
    made = made && WriteBoth(data, index, problem);
    if (made) return true;
    // An earlier game's files are not this one's; the world's records wait
    // in memory for the next write.
    DebugLog("Player histories: %s; the database's are kept in memory", problem ? problem->c_str() : "");
    DeletePlayerHistoryFiles();
    if (copying) s_unsaved = ReadHistoryRecords(worldData, nullptr);
    return false;
}

void DeletePlayerHistoryFiles() {
    for (const char* name : {PLAYER_HISTORY_DATA, PLAYER_HISTORY_INDEX})
        std::remove(HistoryPath(name).c_str());
}

}  // namespace ravel
