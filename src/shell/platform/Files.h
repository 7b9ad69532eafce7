// Folders and files: the documents folder, making folders, listing a folder
// by pattern, and the error boxes shown before the game's own message box
// exists.
#pragma once

#include <string>
#include <vector>

namespace ravel {

// The user's documents folder (XDG documents folder, else ~/Documents, made
// when missing); empty when there is none.
std::string DocumentsFolder();

enum class MakeFolderResult { CREATED, EXISTS, FAILED };
MakeFolderResult MakeFolder(const std::string& nativePath);
// Whether a new file can be made in the folder (empty: the working folder);
// `problem` says why not.
bool CanWriteIn(const std::string& folder, std::string& problem);

// A folder of this running copy of the game's own under a parent folder
// ("copy-<process id>-<claim>"), locked while it is held and removed with all it
// holds when it is let go, so that two copies on one documents folder keep
// the files of their running games apart. Folders of copies that ended
// without removing theirs (their lock is free) go when a copy claims one.
class CCopyFolder {
public:
    CCopyFolder() = default;
    ~CCopyFolder() { Release(); }
    CCopyFolder(const CCopyFolder&) = delete;
    CCopyFolder& operator=(const CCopyFolder&) = delete;

    // Lets go of any folder held first; false, holding none, when the
    // folder cannot be made or locked.
    bool Claim(const std::string& parent);
    void Release();
    // Empty while none is held.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_lock = -1;
};

struct FolderEntry {
    std::string name;
    bool folder = false;
    bool readOnly = false;
};
// Entries of a folder (a path as the system names it) whose names match the
// pattern ("*.*", "*.rsg"; '*' and '?' wildcards, case-sensitive); "." and
// ".." included as the listing reports them. Sorted by name. false when the
// folder cannot be listed.
bool ListFolder(const std::string& folder, const std::string& pattern, std::vector<FolderEntry>& out);

// Message box flags.
enum BoxIcon { BOX_PLAIN = 0, BOX_ERROR = 1, BOX_WARNING = 2 };
// A blocking box with an OK button when a display is there; always also on
// stderr. Headless runs only record it (LastSystemBox).
void SystemMessageBox(const char* text, const char* caption, BoxIcon icon);
struct SystemBox {
    std::string text, caption;
    BoxIcon icon = BOX_PLAIN;
};
const std::vector<SystemBox>& ShownSystemBoxes();
void ClearShownSystemBoxes();

}  // namespace ravel
