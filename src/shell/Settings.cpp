#include "shell/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/platform/Files.h"
#include "world/Folders.h"
#include "world/NewFile.h"
#include "world/Paths.h"
#include "world/Services.h"

namespace ravel {

char s_skinName[SKIN_NAME_LENGTH + 1] = "";
HighlightFilters g_highlightFilters;

namespace {

// The file's order of the filter lines.
uint8_t HighlightFilters::*const FILE_ORDER[9] = {
    &HighlightFilters::everything, &HighlightFilters::celebrations,    &HighlightFilters::chances,
    &HighlightFilters::dotBalls,   &HighlightFilters::fours,           &HighlightFilters::singles,
    &HighlightFilters::sixes,      &HighlightFilters::twosThreesFives, &HighlightFilters::wickets,
};

// This copy's own folder, held for the run.
CCopyFolder s_copyFolder;

void TraceMake(MakeFolderResult r, const char* created) {
    if (r == MakeFolderResult::CREATED)
        DebugLog("%s", created);
    else if (r == MakeFolderResult::EXISTS)
        DebugLog("Directory already exists no worries");
    else
        DebugLog("Error creating directory for save games");
}

// Reads one line without its line break; false at the end of the file.
bool ReadLine(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
        if (line.size() < 4096) line.push_back(char(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return c != EOF || !line.empty();
}

bool FitsTheGame(const std::string& path) {
    return path.size() < size_t(FOLDER_BUFFER);
}

// The leading decimal digits of a line; 0 when there are none.
long LeadingNumber(const char* line) {
    long value = 0;
    for (; *line >= '0' && *line <= '9'; ++line) {
        value = value * 10 + (*line - '0');
        if (value > 1000000) break;
    }
    return value;
}

// The skin names a folder under gfx\gui: a plain name, never a path out of it.
bool PlainFolderName(const std::string& name) {
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':') return false;
    return true;
}

}  // namespace

bool ReadConfig(const char* nativePath) {
    FILE* f = std::fopen(nativePath, "rt");
    if (!f) return false;
    std::string line;
    ReadLine(f, line);
    // A first line too long for the name leaves the filters unread: all off.
    const bool readFlags = line.size() <= size_t(SKIN_NAME_LENGTH);
    if (!PlainFolderName(line)) {
        DebugLog("config.ini: skin \"%.*s\" is no folder name; using \"std\"", SKIN_NAME_LENGTH,
                 line.c_str());
        line = "std";
    }
    std::snprintf(s_skinName, sizeof s_skinName, "%.*s", SKIN_NAME_LENGTH, line.c_str());
    for (auto member : FILE_ORDER) {
        const bool got = readFlags && ReadLine(f, line);
        g_highlightFilters.*member = got && LeadingNumber(line.c_str()) == 1 ? 1 : 0;
    }
    std::fclose(f);
    return true;
}

bool WriteConfig(const char* nativePath, const char* skinName, const HighlightFilters& filters) {
    std::string text = std::string(skinName ? skinName : "") + "\n";
    for (auto member : FILE_ORDER) text += filters.*member == 1 ? "1\n" : "0\n";
    return WriteWholeFile(nativePath, text);
}

bool WriteDefaultConfig(const char* nativePath) {
    HighlightFilters allOn;
    for (auto member : FILE_ORDER) allOn.*member = 1;
    if (!WriteConfig(nativePath, "std", allOn)) return false;
    std::snprintf(s_skinName, sizeof s_skinName, "%s", "std");
    return true;
}

void SetupFolders() {
    GameFolders& f = Folders();
    const std::string documents = DocumentsFolder();
    const std::string base = JoinPath(documents, "Ravelstone");
    // The world database's place is not the documents folder's to set.
    const DatabaseFolders database = f.m_database;
    f = GameFolders{};
    f.m_database = database;
    f.m_documents = documents;
    f.m_saves = JoinPath(base, "Saves");
    f.m_output = JoinPath(base, "Output");
    f.m_options = JoinPath(base, "Options");
    // A documents path too long for the game's folders counts as none.
    if (documents.empty() || !FitsTheGame(f.m_saves) || !FitsTheGame(f.m_output) ||
        !FitsTheGame(f.m_options)) {
        f.m_documents.clear();
        f.m_saves = "saves";
        f.m_output = "output";
        f.m_options = "options";
    } else {
        TraceMake(MakeFolder(base), "Created root Ravelstone directory in my documents");
    }
    TraceMake(MakeFolder(f.m_saves), "Created directory");
    TraceMake(MakeFolder(f.m_output), "Created directory");
    // Without one of its own, a copy keeps the running game's files in the
    // saves folder itself.
    if (s_copyFolder.Claim(f.m_saves))
        f.m_copy = s_copyFolder.Path();
    else
        DebugLog("Could not make a folder of this copy's own in %s", f.m_saves.c_str());

    f.m_config = JoinPath(f.m_options, "config.ini");
    const MakeFolderResult options = MakeFolder(f.m_options);
    TraceMake(options, "Created directory");
    if (options == MakeFolderResult::CREATED) {
        WriteDefaultConfig(f.m_config.c_str());
    } else if (options == MakeFolderResult::EXISTS) {
        if (!ReadConfig(f.m_config.c_str())) WriteDefaultConfig(f.m_config.c_str());
    } else {
        f.m_config.clear();
    }
}

void ReleaseCopyFolder() {
    if (Folders().m_copy == s_copyFolder.Path()) Folders().m_copy.clear();
    s_copyFolder.Release();
}

bool WriteSettingsAtExit(const char* skinName) {
    const std::string& config = Folders().m_config;
    if (config.empty()) return false;
    return WriteConfig(config.c_str(), skinName, g_highlightFilters);
}

void SaveAccessibilityKeys() {}
void AllowAccessibilityShortcuts(bool) {}

}  // namespace ravel
