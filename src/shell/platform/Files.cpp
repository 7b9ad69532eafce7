/*
 * Provides the Linux side of the platform's file services: the user's Documents folder, making
 * folders, a write test, a sorted glob listing of a folder, per-process copy folders and message
 * boxes. A copy folder is named from the process id and a claim counter. It is made under a
 * claiming- name, locked with flock on its .lock file, and only then renamed to copy-. That way
 * RemoveEndedCopies, which each Claim runs, deletes only copy- folders whose lock nobody holds.
 * Each message box is kept in a list for ShownSystemBoxes, printed to stderr, and shown through
 * SDL only when there is a display and the system is not headless.
 */
#include "shell/platform/Files.h"

#include <SDL2/SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "shell/platform/System.h"
#include "world/Paths.h"

namespace ravel {

namespace {

// Every box SystemMessageBox was given, oldest first, until ClearShownSystemBoxes empties it.
std::vector<SystemBox> s_boxes;

// XDG_DOCUMENTS_DIR from user-dirs.dirs, with $HOME expanded.
std::string XdgDocuments(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to ~/.config.
    const std::string file =
        (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        // Only lines that start with the key itself count; a missing file yields no lines.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A value such as $HOME/Docs becomes the home folder followed by /Docs.
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        // The first absolute value wins; relative or empty values are skipped and the search goes
        // on.
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a folder counts as a folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only copy- names are swept; a folder still being claimed carries the claiming- name and never
// matches.
const std::string COPY_PREFIX = "copy-";
const std::string CLAIMING_PREFIX = "claiming-";
constexpr char LOCK_NAME[] = ".lock";

// The folders of copies that have ended: their lock is free (a copy that
// runs holds its lock until its folder is gone).
void RemoveEndedCopies(const std::string& parent) {
    std::vector<FolderEntry> copies;
    if (!ListFolder(parent, COPY_PREFIX + "*", copies)) return;
    for (const FolderEntry& copy : copies) {
        if (!copy.folder) continue;
        const std::string folder = JoinPath(parent, copy.name);
        const int lock = ::open(JoinPath(folder, LOCK_NAME).c_str(), O_RDWR | O_CLOEXEC);
        // With no lock file the copy has ended. Otherwise it has ended only if an exclusive lock
        // can be taken right now, and any other open error leaves the folder alone. Closing the
        // descriptor after removal gives up the lock taken here.
        const bool ended = lock < 0 ? errno == ENOENT : flock(lock, LOCK_EX | LOCK_NB) == 0;
        std::error_code error;
        if (ended) std::filesystem::remove_all(folder, error);
        if (lock >= 0) ::close(lock);
    }
}

}  // namespace

std::string DocumentsFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    std::string folder = XdgDocuments(home);
    if (folder.empty()) folder = std::string(home) + "/Documents";
    // Only the last level is made; the second IsFolder accepts a folder that another process made
    // between the checks.
    if (!IsFolder(folder) && mkdir(folder.c_str(), 0755) != 0 && !IsFolder(folder)) return {};
    return folder;
}

MakeFolderResult MakeFolder(const std::string& nativePath) {
    if (mkdir(nativePath.c_str(), 0755) == 0) return MakeFolderResult::CREATED;
    // EEXIST on a plain file is a failure.
    if (errno == EEXIST && IsFolder(nativePath)) return MakeFolderResult::EXISTS;
    return MakeFolderResult::FAILED;
}

bool CanWriteIn(const std::string& folder, std::string& problem) {
    std::string probe = JoinPath(folder.empty() ? "." : folder, ".ravelstone-XXXXXX");
    // mkstemp fills in the XXXXXX and creates the file exclusively, so the probe never replaces an
    // existing file; on failure, problem gets the errno text.
    const int file = mkstemp(probe.data());
    if (file < 0) {
        problem = std::strerror(errno);
        return false;
    }
    ::close(file);
    ::unlink(probe.c_str());
    return true;
}

bool CCopyFolder::Claim(const std::string& parent) {
    // A second claim first gives up the folder already held.
    Release();
    RemoveEndedCopies(parent);
    // Made and locked under a name no other copy sweeps, then given its own:
    // the process and how many this process has claimed before.
    static int s_claims = 0;
    // Process 4242's second claim is named 4242-2.
    const std::string name = std::to_string(getpid()) + "-" + std::to_string(++s_claims);
    const std::string making = JoinPath(parent, CLAIMING_PREFIX + name);
    const std::string path = JoinPath(parent, COPY_PREFIX + name);
    std::error_code error;
    // A leftover of the same name, from an earlier process with this pid, is cleared first.
    std::filesystem::remove_all(making, error);
    if (mkdir(making.c_str(), 0755) != 0) return false;
    const int lock = ::open(JoinPath(making, LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The rename keeps the open lock file and its lock, so the copy- folder is locked the moment
    // it appears; any failure removes the half-made folder.
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0 || std::rename(making.c_str(), path.c_str()) != 0) {
        if (lock >= 0) ::close(lock);
        std::filesystem::remove_all(making, error);
        return false;
    }
    m_path = path;
    m_lock = lock;
    return true;
}

void CCopyFolder::Release() {
    if (m_lock < 0) return;
    // Removed while still locked, so no other copy sweeps it meanwhile.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
    ::close(m_lock);
    m_lock = -1;
    m_path.clear();
}

bool ListFolder(const std::string& folder, const std::string& pattern, std::vector<FolderEntry>& out) {
    out.clear();
    // "*.*" means every entry, as on the system the names come from.
    const std::string match = pattern == "*.*" ? "*" : pattern;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (dirent* e = readdir(dir)) {
        // Without FNM_PERIOD a * also matches names that start with a dot, including . and ..
        if (fnmatch(match.c_str(), e->d_name, 0) != 0) continue;
        FolderEntry entry;
        entry.name = e->d_name;
        const std::string full = JoinPath(folder, entry.name);
        entry.folder = IsFolder(full);
        // readOnly means access denies this process write permission.
        entry.readOnly = access(full.c_str(), W_OK) != 0;
        out.push_back(entry);
    }
    closedir(dir);
    // Sorted by the bytes of each name, since readdir gives no order.
    std::sort(out.begin(), out.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return true;
}

void SystemMessageBox(const char* text, const char* caption, BoxIcon icon) {
    // A null text or caption is stored and printed as empty.
    s_boxes.push_back(SystemBox{text ? text : "", caption ? caption : "", icon});
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    // Only with a display; headless runs, tests and tools show none.
    const bool headless = !g_system || g_system->Headless();
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!headless && display) {
        // Any icon other than error or warning shows as information.
        const Uint32 flags = icon == BOX_ERROR     ? SDL_MESSAGEBOX_ERROR
                             : icon == BOX_WARNING ? SDL_MESSAGEBOX_WARNING
                                                   : SDL_MESSAGEBOX_INFORMATION;
        // SDL shows the box with no parent window and returns once it is dismissed.
        SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
    }
}

const std::vector<SystemBox>& ShownSystemBoxes() {
    return s_boxes;
}
void ClearShownSystemBoxes() {
    s_boxes.clear();
}

}  // namespace ravel
