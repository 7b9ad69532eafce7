// The player histories of the running game, kept in the running game's
// folder (GameFolders::RunningGame): "playerhistories_data.hist" (a count,
// then PlayerStats records grouped by player id) and
// "playerhistories_index.hist" (one 8-byte entry per player id: the number
// of his first record and how many there are). Both are written whole, or
// neither changes. Records that could not be written are kept in memory,
// read with the stored ones, until a later write takes them.
#pragma once

#include <string>
#include <vector>

#include "world/Player.h"

namespace ravel {

inline constexpr char PLAYER_HISTORY_DATA[] = "playerhistories_data.hist";
inline constexpr char PLAYER_HISTORY_INDEX[] = "playerhistories_index.hist";

// A damaged data file is renamed to this name beside it, out of the way.
inline constexpr char PLAYER_HISTORY_SET_ASIDE[] = "playerhistories_data.hist.bad";

// The player's records, oldest first: the stored ones, then those not yet
// written; empty when the files are missing, the index starts with a
// negative number or he has none.
void ReadPlayerHistory(std::vector<PlayerStats>& out, int playerId);

// Every stored record in file order. Records of ids that name no player of
// the world are dropped; a data file cut short or whose count disagrees with
// its records is set aside, and the records it holds whole are kept. Both
// are logged, and the career goes on.
std::vector<PlayerStats> ReadAllPlayerHistories();

// Writes both files from records in any order (they are grouped by player,
// keeping their order within a player); records of ids that name no player
// of the world are dropped and logged, so the index never outgrows the
// world. False, with both files as they were and the reason in `problem`,
// when they can't be written.
bool WritePlayerHistories(std::vector<PlayerStats> records, std::string* problem = nullptr);

// The stored records, those not yet written and these, written together.
// When they can't be, the files stay as they were and these records join
// those kept in memory; false, with the reason in `problem`.
bool AddPlayerHistories(std::vector<PlayerStats> records, std::string* problem = nullptr);

// The records kept in memory because they could not be written yet.
const std::vector<PlayerStats>& UnsavedPlayerHistories();
// A new career's histories start from the files alone.
void ForgetUnsavedPlayerHistories();

// A new game's files: copies of the database folder's, which hold the
// seasons before the game; without them an empty data file and an index
// that reads as empty. When they can't be made, false with the reason in
// `problem`: the files of an earlier game are removed and the database's
// records are kept in memory instead.
bool CreatePlayerHistoryFiles(std::string* problem = nullptr);

// The running game's files go (a missing file is no error).
void DeletePlayerHistoryFiles();

}  // namespace ravel
