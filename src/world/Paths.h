// Paths are built with '/' (JoinPath). The game's own path texts, written
// with backslashes ("db\std\db240782.dbj", "gfx\pics\..."), become native
// here; a path that comes from the system (the documents folder, a folder
// the user picked, the database's folder) is used as it stands, since a
// backslash may be part of a name there.
#pragma once

#include <string>

namespace ravel {

// Backslashes become '/', runs of separators collapse to one. Only for the
// game's own texts.
std::string NativePath(const std::string& gamePath);
// The folder and the name with one '/' between them; the name alone when the
// folder is empty.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace ravel
