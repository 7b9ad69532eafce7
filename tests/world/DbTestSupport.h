// A scratch folder for database files, removed with the fixture, and the
// built world's folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "season/GameState.h"
#include "world/Database.h"
#include "world/World.h"

namespace ravel {

// The build must define RAVEL_RUNTIME_DIR as a string literal, which joins with "/db/std" at
// compile time.
inline std::string BuiltDatabaseDir() {
    return RAVEL_RUNTIME_DIR "/db/std";
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates any existing file and writes the bytes exactly.
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Zero-pads the number to six digits: 42 gives "db000042.dbj".
inline std::string DbFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "db%06d.dbj", number);
    return name;
}

// Fixture that gives each test its own empty scratch folder and a reset game state.
class ScratchDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep each test's folder apart.
        m_dir = (std::filesystem::temp_directory_path() /
                 ("ravel_db_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::create_directories(m_dir);
        ResetGameState();
    }
    // Clears the database folder and resets the state before the folder is deleted.
    void TearDown() override {
        SetDatabaseDirectory("");
        ResetGameState();
        std::filesystem::remove_all(m_dir);
    }
    // Builds a path to a file inside the scratch folder.
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

}  // namespace ravel
