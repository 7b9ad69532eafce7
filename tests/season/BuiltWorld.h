// The built world's database for the tests that load it.
#pragma once

#include <filesystem>

#include "world/Database.h"

namespace ravel {

// Points the loaders at the built world; false when it has not been built.
inline bool UseBuiltWorld() {
    SetDatabaseFolder("std");
    SetDatabaseRoot(RAVEL_RUNTIME_DIR);
    return std::filesystem::exists(DatabaseFilePath(DB_PLAYERS));
}

}  // namespace ravel
