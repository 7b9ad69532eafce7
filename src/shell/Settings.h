// The game's folders under the documents folder (kept in Folders()) and
// config.ini: the skin name and the nine highlight filters of the live match
// view.
#pragma once

#include <cstdint>
#include <string>

namespace ravel {

// The longest folder path the game takes, with its terminating zero: a
// documents folder whose tree would not fit counts as none.
inline constexpr int FOLDER_BUFFER = 520;
inline constexpr int SKIN_NAME_LENGTH = 49;

extern char s_skinName[SKIN_NAME_LENGTH + 1];

// The highlight filters, 1 on and 0 off, with their start values.
struct HighlightFilters {
    uint8_t everything = 0;
    uint8_t dotBalls = 0;
    uint8_t singles = 0;
    uint8_t twosThreesFives = 0;
    uint8_t fours = 1;
    uint8_t sixes = 1;
    uint8_t chances = 1;
    uint8_t wickets = 1;
    uint8_t celebrations = 1;
};
extern HighlightFilters g_highlightFilters;

// Finds the documents folder, makes the folder tree (the saves, output and
// options folders under "<documents>/Ravelstone", or the relative "saves",
// "output" and "options" without one) and this running copy's own folder in
// the saves folder, and reads config.ini, writing the default file when it
// is missing. The paths are the system's as they stand.
void SetupFolders();
// Lets go of this copy's own folder, which goes with the files in it; at the
// end of the run.
void ReleaseCopyFolder();
// Reads config.ini into s_skinName and the filters; false when it cannot be opened.
bool ReadConfig(const char* nativePath);
// Writes the skin name and the nine filters; false when it cannot be written.
bool WriteConfig(const char* nativePath, const char* skinName, const HighlightFilters& filters);
bool WriteDefaultConfig(const char* nativePath);
// The exit writer: config.ini in the options folder from the current values.
bool WriteSettingsAtExit(const char* skinName);

// The desktop's accessibility shortcut keys are left to the desktop on
// Linux: saving and restoring them are no-ops kept for their call sites.
void SaveAccessibilityKeys();
void AllowAccessibilityShortcuts(bool allow);

}  // namespace ravel
