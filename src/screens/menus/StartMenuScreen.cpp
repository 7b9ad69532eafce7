/*
 * Builds the start menu: five main buttons made from a table, plus a hidden Load Game dialog that
 * holds a combo box of saved games and two buttons. Enter creates every control and resets the
 * screen state. Update ignores input until any mouse press held over from before has been
 * released, then acts on at most one main-menu click per frame. Tick sizes the open combo list,
 * and Leave empties the shared control list before deleting each control. Each combo item carries
 * its index into mv_saveFiles, so a chosen item maps straight back to a file name.
 */
#include "screens/menus/StartMenuScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/menus/ScreenTable.h"
#include "season/Career.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/Files.h"
#include "shell/platform/System.h"
#include "world/Folders.h"
#include "world/Paths.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

// Drawn at the top right of the menu by Render.
constexpr char VERSION[] = "1.64";
// Matched anywhere in a file name, not only as the whole name, when SavedGameLabel decides on the
// "(Autosave) " prefix.
constexpr char AUTOSAVE_NAME[] = "autosave.rsg";
// Subtracted from the note's line width before the folder path is shortened.
constexpr int NOTE_SLACK = 8;  // the full stop after the folder

// One control's placement and text; button is a pointer to the CMainMenuScreen member that
// MakeButton fills in.
struct ButtonRow {
    CButton* CMainMenuScreen::*button;
    int x, y, width, height;
    const char* caption;
    const char* tooltip;
};

// In the order they join the screen's list.
const ButtonRow MENU_BUTTONS[] = {
    {&CMainMenuScreen::m_btnNewGame, 387, 239, 250, 30, "New Game", "Begin a new game"},
    {&CMainMenuScreen::m_btnExit, 387, 379, 250, 30, "Exit", "Exit Ravelstone"},
    {&CMainMenuScreen::m_btnLoadGame, 387, 309, 250, 30, "Load Game", "Load an old game"},
    {&CMainMenuScreen::m_btnNetworkGame, 387, 439, 250, 30, "Network Game", "Begin a new game"},
    {&CMainMenuScreen::m_btnCustomGame, 387, 509, 250, 30, "Custom Game", "Play a custom league or tour"},
};
// Children of the load dialog, placed relative to it.
const ButtonRow DIALOG_BUTTONS[] = {
    {&CMainMenuScreen::m_btnLoad, 75, 165, 150, 30, "Load Game", ""},
    {&CMainMenuScreen::m_btnCancel, 375, 165, 150, 30, "Cancel", ""},
};

// Allocates the button, applies the row's rect, caption and tooltip, and stores the pointer in the
// member the row names. The caller decides whether it joins the control list or a dialog; Leave
// deletes it.
CButton* MakeButton(CMainMenuScreen& screen, const ButtonRow& row) {
    CButton* button = new CButton();
    button->SetRect(row.x, row.y, row.width, row.height);
    button->SetCaption(row.caption);
    button->SetTooltip(row.tooltip);
    screen.*row.button = button;
    return button;
}

}  // namespace

// The header's team field picks the form. SAVE_OTHER_VERSION gives a fixed warning; 1 or more
// appends the side name; any other value shows "Unemployed". For example, with the mark on, a file
// containing autosave.rsg, team 0 and date 3, 7, 2001 gives "(Autosave) <coach> - Unemployed
// 3.7.2001". snprintf cuts the label at 1023 characters.
std::string SavedGameLabel(const std::string& fileName, const SaveGameHeader& header, bool autosaveMark) {
    if (header.m_team == SAVE_OTHER_VERSION) return "Incompatible with this version";
    const char* prefix =
        autosaveMark && fileName.find(AUTOSAVE_NAME) != std::string::npos ? "(Autosave) " : "";
    char label[1024];
    if (header.m_team >= 1) {
        std::snprintf(label, sizeof label, "%s%s - %s %d.%d.%d", prefix, header.m_coachName,
                      SideName(header.m_team), header.m_day, header.m_month, header.m_year);
    } else {
        std::snprintf(label, sizeof label, "%s%s - Unemployed %d.%d.%d", prefix, header.m_coachName,
                      header.m_day, header.m_month, header.m_year);
    }
    return label;
}

void StartNewCareer() {
    // The mode is switched to framed before the career is prepared.
    g_game->m_screenMode = SCREEN_MODE_FRAMED;
    PrepareNewCareer();
}

// Only the main buttons join the shared control list; the combo box and the Load and Cancel
// buttons are children of the dialog and take positions relative to it.
void CMainMenuScreen::Enter() {
    ControlList& list = *g_system->mp_controlList;
    for (const ButtonRow& row : MENU_BUTTONS) list.Add(MakeButton(*this, row));
    // Load Game starts disabled, so its branch in Update needs the button to be enabled first.
    m_btnLoadGame->Disable();

    m_dlgLoad = new CDialog();
    m_dlgLoad->SetRect(212, 234, 600, 300);
    m_dlgLoad->SetCaption("Load Game");
    // The lambda captures nothing, so it reaches the screen through TheScreen each time the dialog
    // draws.
    m_dlgLoad->mp_drawCallback = [] { TheScreen<CMainMenuScreen>().DrawLoadGameDialog(); };
    m_dlgLoad->mb_visible = 0;
    m_comboSaves = new CComboBox();
    m_comboSaves->SetRect(20, 60, 560, 30);
    m_dlgLoad->AddChild(m_comboSaves);
    for (const ButtonRow& row : DIALOG_BUTTONS) m_dlgLoad->AddChild(MakeButton(*this, row));

    mv_saveFiles.clear();
    m_chosenSave = 0;
    // Makes Update wait for both mouse buttons to be up before it takes any click.
    mb_mouseReleased = false;
    g_game->mb_screenFrame = 0;
    g_game->m_screenMode = SCREEN_MODE_FULL;
    g_game->m_recordOnLeave = false;
}

void CMainMenuScreen::Update() {
    // While either button is still down, the frame does nothing. The frame that sees the release
    // only resets the five button states and returns, so the first click can land on the next
    // frame at the earliest.
    if (!mb_mouseReleased) {
        if (g_system->mb_leftDown || g_system->mb_rightDown) return;
        // A press that began before the menu opened ends here, unheeded.
        mb_mouseReleased = true;
        for (CButton* button : {m_btnNewGame, m_btnLoadGame, m_btnExit, m_btnNetworkGame, m_btnCustomGame})
            button->m_state = STATE_NORMAL;
        return;
    }
    if (m_dlgLoad->mb_visible) {
        // A chosen item shows its label in the combo caption without the autosave prefix. The
        // index is range-checked against mv_saveFiles before use, so a stale selection leaves the
        // caption unchanged but still collapses the list.
        if (m_comboSaves->m_comboState == COMBO_CHOSEN) {
            m_chosenSave = m_comboSaves->m_selected;
            if (m_chosenSave >= 0 && m_chosenSave < static_cast<int>(mv_saveFiles.size())) {
                const std::string& file = mv_saveFiles[static_cast<size_t>(m_chosenSave)];
                m_comboSaves->SetCaption(
                    SavedGameLabel(file, ReadSaveGameHeader(file.c_str()), false).c_str());
            }
            m_comboSaves->Collapse();
        }
        // Cancel hides the dialog and ends the frame, so no main-menu click is handled in the same
        // update.
        if (TakeClick(m_btnCancel)) {
            m_dlgLoad->mb_visible = 0;
            return;
        }
    }
    // The else-if chain takes at most one main-menu click per frame, checked in this order.
    if (TakeClick(m_btnNewGame)) {
        StartNewCareer();
        g_game->ChangeScreen(SCREEN_NEW_GAME);
    } else if (TakeClick(m_btnLoadGame)) {
        // The list is rebuilt on every open, so saves made or deleted since the last open show up.
        BuildSavedGameList();
        // Resetting Cancel's state means a highlight left from an earlier open does not show when
        // the dialog reappears.
        m_btnCancel->m_state = STATE_NORMAL;
        m_dlgLoad->mb_visible = 1;
    } else if (TakeClick(m_btnExit)) {
        g_game->m_running = false;
    } else if (TakeClick(m_btnNetworkGame)) {
        g_game->ChangeScreen(SCREEN_NETWORK);
    } else if (TakeClick(m_btnCustomGame)) {
        g_game->ChangeScreen(SCREEN_CUSTOM_GAME);
    }
}

void CMainMenuScreen::Tick() {
    // Works only while the combo list is open, and the null check makes it do nothing before Enter
    // and after Leave. Exactly two saves show two rows with no scrolling; three or more show one
    // row and scroll; zero or one show one row.
    if (!m_comboSaves || m_comboSaves->m_comboState != COMBO_OPEN) return;
    const int count = static_cast<int>(mv_saveFiles.size());
    m_comboSaves->m_visibleCount = count == 2 ? 2 : 1;
    m_comboSaves->mb_scrolling = count >= 3;
}

void CMainMenuScreen::Render() {
    DrawFullScreenFrame("Ravelstone");
    g_system->DrawText(977, 15, ALIGN_CENTRE, TEXT_YELLOW, g_game->m_fontTitle.get(), "%s", VERSION);
    g_system->mp_controlList->Draw();
}

void CMainMenuScreen::Leave() {
    // The shared list is emptied before the controls are deleted, so it never holds pointers to
    // freed buttons.
    g_system->mp_controlList->mv_controls.clear();
    for (CButton** button : {&m_btnNewGame, &m_btnLoadGame, &m_btnExit, &m_btnNetworkGame, &m_btnCustomGame,
                             &m_btnLoad, &m_btnCancel}) {
        delete *button;
        *button = nullptr;
    }
    delete m_comboSaves;
    m_comboSaves = nullptr;
    delete m_dlgLoad;
    m_dlgLoad = nullptr;
}

void CMainMenuScreen::BuildSavedGameList() {
    mv_saveFiles.clear();
    // Both lists are cleared together so that combo item data k keeps matching mv_saveFiles[k].
    m_comboSaves->ClearListItems();
    std::vector<FolderEntry> entries;
    ListFolder(Folders().m_saves, "*.rsg", entries);
    for (const FolderEntry& entry : entries) {
        // Sub-folders that match the pattern are skipped.
        if (entry.folder) continue;
        mv_saveFiles.push_back(entry.name);
        const std::string label = SavedGameLabel(entry.name, ReadSaveGameHeader(entry.name.c_str()), true);
        // The item's data is the new entry's index, which is what Update reads back as m_selected.
        m_comboSaves->AddListItem(label.c_str(), static_cast<int>(mv_saveFiles.size()) - 1);
    }
}

// Everything is placed relative to the dialog's current position, so moving the dialog moves its
// text too.
void CMainMenuScreen::DrawLoadGameDialog() const {
    const CDialog& dialog = *m_dlgLoad;
    CFont* font = g_game->m_fontText.get();
    g_system->DrawText(dialog.m_x + 20, dialog.m_y + 40, ALIGN_LEFT, TEXT_WHITE, font,
                       "Select a saved game to continue playing");
    g_system->DrawText(dialog.m_x + 420, dialog.m_y + 40, ALIGN_LEFT, TEXT_WHITE, font, "%d games found...",
                       static_cast<int>(mv_saveFiles.size()));
    // The note spans the dialog from 20 pixels inside its left edge to 12 pixels short of its
    // right edge.
    const int left = dialog.m_x + 20, right = dialog.m_x + dialog.m_width - 12;
    // The folder fits on a line of the note, whatever its length.
    const std::string folder = ShortenPath(font, Folders().m_saves, right - left - NOTE_SLACK);
    // The note box starts 240 pixels down the dialog and runs to its bottom edge.
    g_system->DrawTextInRect(
        left, dialog.m_y + 240, right, dialog.m_y + dialog.m_height, ALIGN_LEFT, TEXT_WHITE, font,
        "Please note: Save game files are stored in the folder %s. You can delete these at any time, each "
        "save game file is around 10mb in size, so it would be a good idea to delete ones you don't require "
        "anymore.",
        folder.c_str());
}

}  // namespace ravel
