// Where the game keeps its files, as the system names them: the world
// database it reads, the user's documents folder and the tree the shell
// makes under it (saves, output, and options with config.ini), and the
// folder of this running copy of the game, where the files of the running
// game (the player histories) live, so that two copies on one documents
// folder never touch each other's. The shell sets them at start-up; benches,
// tools and tests point them where they like, and each test begins with them
// as its process began.
#pragma once

#include <string>

namespace ravel {

// The world database: "db\<name>" under the root (the working folder when
// empty), or a folder of files read as it stands (tools and tests).
struct DatabaseFolders {
    std::string m_name = "std";
    std::string m_root;
    std::string m_directory;  // empty: "db\<name>" under the root

    bool operator==(const DatabaseFolders&) const = default;
};

struct GameFolders {
    std::string m_documents;  // empty: none was found
    std::string m_saves;      // saved games
    std::string m_output;     // scorecards, highlights and the network log
    std::string m_options;
    std::string m_config;  // config.ini; empty: neither read nor written
    std::string m_copy;    // this running copy's own; empty: none was claimed
    DatabaseFolders m_database;

    bool operator==(const GameFolders&) const = default;
    // The running game's files: in this copy's folder, else in the saves folder.
    const std::string& RunningGame() const { return m_copy.empty() ? m_saves : m_copy; }
};

// The one record of the run.
GameFolders& Folders();

}  // namespace ravel
