/*
 * Draws the two standard screen frames and the coach's name, and builds the short texts screens
 * share: dates, ordinals and strings cut to a pixel width. Both cutting routines measure with
 * CSystem::TextWidth and shorten one character or one folder at a time until the result fits.
 */
#include "screens/menus/ScreenFrame.h"

#include <algorithm>
#include <string>

#include "screens/menus/ScreenControls.h"
#include "shell/Game.h"
#include "shell/platform/System.h"
#include "world/GameDate.h"
#include "world/Records.h"

namespace ravel {

void DrawScreenFrame(bool withCoachName) {
    g_system->ShadeRect(203, 103, 1019, 695);
    DrawFrameBars(g_cricket.m_date.ClockText().c_str());
    if (withCoachName) DrawCoachName();
}

void DrawFullScreenFrame(const char* title) {
    CGame& game = *g_game;
    game.m_background.Draw(0, 0);
    g_system->ShadeRect(4, 103, 1019, 695);
    game.m_topBarMatch.Draw(0, 0);
    game.m_bottomBar.Draw(0, 704);
    g_system->DrawText(512, 15, ALIGN_CENTRE, TEXT_WHITE, game.m_fontTitle.get(), "%s", title);
}

void DrawCoachName() {
    const StaffMember* coach = CurrentUserStaff();
    if (!coach) return;
    g_system->DrawText(512, 50, ALIGN_CENTRE, TEXT_WHITE, g_game->m_fontText.get(), "%s %s",
                       coach->m_firstName, coach->m_surname);
}

std::string FormatDate(int day, int month, int year) {
    // The month is checked here, so DateLongText only ever sees 1..12.
    if (month < 1 || month > 12) return "";
    return DateLongText(day, month, year);
}

const char* OrdinalText(int n) {
    static const char* const ORDINALS[] = {"-",    "1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",
                                           "7th",  "8th",  "9th",  "10th", "11th", "12th", "13th",
                                           "14th", "15th", "16th", "17th", "18th", "19th", "20th",
                                           "21st", "22nd", "23rd", "24th"};
    // LAST is 24 from the table's size, so 0, 25 or -1 all give "-".
    constexpr int LAST = static_cast<int>(sizeof ORDINALS / sizeof ORDINALS[0]) - 1;
    return (n >= 1 && n <= LAST) ? ORDINALS[n] : ORDINALS[0];
}

namespace {
constexpr char ELLIPSIS[] = "...";
}  // namespace

std::string CutToWidth(CFont* font, const char* text, int width) {
    std::string cut = text;
    // Text that fits comes back whole, with no stop added.
    if (CSystem::TextWidth(font, text) <= width) return cut;
    while (!cut.empty()) {
        // One character goes per pass until the text plus "." fits; if nothing fits, the result is
        // just ".".
        cut.pop_back();
        if (CSystem::TextWidth(font, (cut + ".").c_str()) <= width) break;
    }
    // "Riverside." rather than "Riverside .": the stop follows the last word.
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',')) cut.pop_back();
    return cut + ".";
}

std::string ShortenPath(CFont* font, const std::string& path, int width) {
    auto fits = [&](const std::string& text) { return CSystem::TextWidth(font, text.c_str()) <= width; };
    if (fits(path)) return path;
    const size_t name = path.find_last_of("/\\");
    if (name == std::string::npos) return CutToWidth(font, path.c_str(), width);
    // When even ".../name" is too wide, only the file's name is cut.
    if (!fits(ELLIPSIS + path.substr(name))) return CutToWidth(font, path.c_str() + name + 1, width);
    // The first folder stays ("/home", "C:"), then the most of the folders at
    // the end that fit beside the name, then the most of the rest of the start.
    const size_t first = std::min(path.find_first_of("/\\", 1), name);
    auto fitsWith = [&](size_t tail) { return fits(path.substr(0, first) + ELLIPSIS + path.substr(tail)); };
    size_t tail = name;
    // tail walks back one folder at a time while the path up to first, "...", and the longer tail
    // still fit.
    while (tail > first && fitsWith(tail)) {
        const size_t before = path.find_last_of("/\\", tail - 1);
        if (before == std::string::npos || before < first || !fitsWith(before)) break;
        tail = before;
    }
    // head then grows one character at a time from the start, never past tail, while the whole
    // result fits.
    size_t head = 0;
    while (head < tail && fits(path.substr(0, head + 1) + ELLIPSIS + path.substr(tail))) ++head;
    return path.substr(0, head) + ELLIPSIS + path.substr(tail);
}

}  // namespace ravel
