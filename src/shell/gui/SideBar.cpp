/*
 * Builds and runs the side bar: its buttons, the pop-up menus under World Cricket, Competitions
 * and Records, and the Game Options dialog. The BUTTONS and MENUS tables drive Build, Release,
 * Reset, Hold and LetGo through pointers to members, so each control is created, looked up and
 * destroyed from a single row. Build must run before AddControls puts the controls into a list,
 * and Release takes them back out of that list before deleting them. Handle runs once a tick. It
 * takes clicks, opens menus and sub-menus, and turns a chosen item into a screen change, returning
 * early once the screen changes.
 */
#include "shell/gui/SideBar.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "season/DayMachine.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/Files.h"
#include "shell/platform/System.h"
#include "world/Competitions.h"
#include "world/GameDate.h"
#include "world/RecordsTable.h"
#include "world/World.h"

namespace ravel {

namespace {

using SB = CSideBar;

// Height of every side-bar button; it also places the World Cricket menu just below its button.
constexpr int BUTTON_HEIGHT = 30;
constexpr int RECORDS_ICON_TILE = 35;  // the bat
constexpr uint32_t LABEL_COLOUR = 0xffffffff;
// "MENU" over the buttons, centred at the top of the side bar picture.
constexpr int MENU_LABEL_X = 92, MENU_LABEL_Y = 105;
constexpr uint32_t MENU_LABEL_COLOUR = 0xffa8a294u;
// Loaded in place of a skin whose LoadSkin reports an error.
constexpr const char* DEFAULT_SKIN = "std";
constexpr int32_t SQUAD_COUNTRY_LIMIT = 1000;  // Squad takes a side id up to this as a country
// ExitQuestionQueued finds a waiting exit question by comparing this exact text, so ConfirmExit
// must queue the same string.
constexpr const char* EXIT_QUESTION = "Are you sure you wish to exit?";

// A pointer to member lets one row create, find, reset and delete its button in Build, Release,
// Reset, Hold and LetGo.
struct ButtonDef {
    CButton* CSideBar::*button;
    const char* caption;
    const char* tooltip;
    int x, y, width;
};

// In the order they are destroyed.
constexpr ButtonDef BUTTONS[] = {
    {&SB::m_btnExit, "Exit", "Return to the desktop", 10, 720, 165},
    {&SB::m_btnContinue, "Continue", "Allow time to pass", 895, 720, 110},
    {&SB::m_btnOptions, "Options", "Configure your game experience", 10, 580, 165},
    {&SB::m_btnMain, "Main", "View latest news", 10, 120, 165},
    {&SB::m_btnSquad, "Squad", "View team details", 10, 160, 165},
    {&SB::m_btnWorldCricket, "World Cricket", "View worldwide competitions", 10, 280, 165},
    {&SB::m_btnCompetitions, "Competitions", "View local competitions", 10, 200, 165},
    {&SB::m_btnPlayerSearch, "Player Search", "Perform a detailed search for players", 10, 240, 165},
    {&SB::m_btnJobs, "Jobs", "", 10, 620, 165},
    {&SB::m_btnBack, "<", "", 654, 720, 60},
    {&SB::m_btnForward, ">", "", 724, 720, 60},
};

// Build reads parent through this, so a parent is set only when its row comes earlier in MENUS; a
// later parent would still be null, and SetParent ignores null.
struct MenuDef {
    CPopupMenu* CSideBar::*menu;
    int width;
    CPopupMenu* CSideBar::*parent;
};

// In the order they are destroyed; parents before their children.
constexpr MenuDef MENUS[] = {
    {&SB::m_menuWorldCricket, 300, nullptr},
    {&SB::m_menuCompetitions, 500, nullptr},
    {&SB::m_menuDomestic, 500, &SB::m_menuWorldCricket},
    {&SB::m_menuRecords, 300, &SB::m_menuWorldCricket},
    {&SB::m_menuFirstClassRecords, 350, &SB::m_menuRecords},
    {&SB::m_menuListARecords, 350, &SB::m_menuRecords},
    {&SB::m_menuTestRecords, 350, &SB::m_menuRecords},
    {&SB::m_menuOdiRecords, 350, &SB::m_menuRecords},
};

struct MenuItem {
    const char* text;
    int value;
};

// The negative values are matched by RECORDS_MENUS chooserValue, and the pop-up menu draws its >>>
// mark beside a negative value.
constexpr MenuItem RECORDS_KINDS[] = {
    {"First Class Records", -1},
    {"List-A Limited Overs Records", -2},
    {"Test Match Records", -3},
    {"One Day International Records", -4},
};

// The sections of a records table; the limited-overs menus leave out the
// ones that only a match over several days can have.
struct RecordsSection {
    const char* text;
    int code;
    // True when the section also appears in the List-A and ODI menus.
    bool limitedOvers;
};
// Each code is passed to OpenRecordsScreen as the section. Of these 15 rows, 11 are limited-overs,
// so the First Class and Test menus get 15 items and the List-A and ODI menus get 11.
constexpr RecordsSection RECORDS_SECTIONS[] = {
    {"Highest Winning Margin By An Innings", 120, false},
    {"Highest Winning Margin By Runs", 121, true},
    {"Narrowest Winning Margin By Runs", 122, true},
    {"Closest Draws By Runs Remaining", 123, false},
    {"Highest Innings Total", 104, true},
    {"Highest Fourth Innings Total To Win", 105, false},
    {"Highest Match Aggregate", 108, true},
    {"Lowest Completed Innings Total", 106, true},
    {"Lowest Match Aggregate", 107, true},
    {"Highest Individual Score", 101, true},
    {"Highest Partnerships", 100, true},
    {"Fastest 50 (by balls)", 102, true},
    {"Fastest 100 (by balls)", 103, true},
    {"Best Bowling (Innings)", 110, false},
    {"Best Bowling (Match)", 111, true},
};

struct RecordsMenu {
    CPopupMenu* CSideBar::*menu;
    int32_t kind;
    int chooserValue;  // its line in the Records menu
};
// Each row ties a records sub-menu to its line in the Records menu; choosing value -3 there opens
// m_menuTestRecords.
constexpr RecordsMenu RECORDS_MENUS[] = {
    {&SB::m_menuFirstClassRecords, RECORDS_FIRST_CLASS, -1},
    {&SB::m_menuListARecords, RECORDS_LIST_A, -2},
    {&SB::m_menuTestRecords, RECORDS_TEST, -3},
    {&SB::m_menuOdiRecords, RECORDS_ODI, -4},
};

// Offsets from the options dialog's top-left corner, where DrawOptionsLabels draws the text.
struct Label {
    const char* text;
    int x, y;
};
constexpr Label OPTION_LABELS[] = {
    {"Autosave", 65, 75},
    {"Play Match View Sounds", 65, 115},
    {"Select a different skin", 160, 155},
};

// The menus that follow the user's side: filled when he takes a post.
constexpr CPopupMenu* CSideBar::*SIDE_MENUS[] = {&SB::m_menuWorldCricket, &SB::m_menuCompetitions,
                                                 &SB::m_menuDomestic};

// The tables must have as many rows as the counts declared under these names.
static_assert(std::size(BUTTONS) == SIDE_BAR_BUTTONS && std::size(MENUS) == SIDE_BAR_MENUS);

// Takes a click: the control is drawn normal again on the next frame, since
// Draw skips the one-tick clicked state.
bool Clicked(CControl* control) {
    if (!control || control->m_state != STATE_CLICKED) return false;
    control->m_state = STATE_NORMAL;
    return true;
}

bool Chosen(const CPopupMenu* menu) {
    // A null menu counts as not chosen.
    return menu && menu->m_menuState == MENU_CHOSEN;
}

// Closes a menu, chosen or hovered, so that nothing of it acts again until
// it is opened anew.
void Settle(CPopupMenu* menu) {
    menu->Close();
    menu->m_state = STATE_NORMAL;
    menu->m_hoverStart = NO_HOVER;
}

// A sub-menu opens level with the line of its parent that led to it.
void OpenBeside(CPopupMenu* sub, const CPopupMenu* menu) {
    const int line = menu->m_chosen > 0 ? menu->m_chosen : 0;
    sub->Open(menu->m_x + menu->m_width + 1, menu->m_y + ITEM_HEIGHT * line);
}

void Change(int32_t screenId) {
    g_game->ChangeScreen(screenId);
}

CSprite* RecordsIcon() {
    return g_game->Tile(RECORDS_ICON_TILE);
}

// Only sub-folders of gfx/gui count, leaving out . and .. entries. Values run 0, 1, 2 in list
// order, so each value is also the item's index, which SwitchSkin relies on.
void ListSkins(CComboBox& combo) {
    std::vector<FolderEntry> entries;
    if (!ListFolder("gfx/gui", "*.*", entries)) return;
    int value = 0;
    for (const FolderEntry& entry : entries) {
        if (!entry.folder || entry.name == "." || entry.name == "..") continue;
        combo.AddListItem(entry.name.c_str(), value++);
    }
}

// All four bars are tried even after one fails, and the result is false if any of them failed.
bool LoadBars(const char* skin) {
    CGame& game = *g_game;
    bool loaded = true;
    for (auto [sprite, file] :
         {std::pair{&game.m_sideBar, "sidebar.bmp"}, std::pair{&game.m_sideBarBottom, "sidebarbot.bmp"},
          std::pair{&game.m_bottomBar, "botbar.bmp"}, std::pair{&game.m_topBarMatch, "topbarmatch.bmp"}}) {
        char path[256];
        // Skin std gives gfx/gui/std/sidebar.bmp, and likewise for the other three files.
        const int length = std::snprintf(path, sizeof path, "gfx/gui/%s/%s", skin, file);
        sprite->Release();
        // A name too long for the path would load some other file.
        if (length < 0 || length >= static_cast<int>(sizeof path) || !sprite->LoadFromFile(path))
            loaded = false;
    }
    return loaded;
}

void Continue() {
    CGame& game = *g_game;
    // History is cleared because the day moves on. A second AdvanceDay runs only when the first
    // leaves the phase at DAY_PHASE_AGAIN, and it runs only once.
    game.mv_backHistory.clear();
    game.mv_forwardHistory.clear();
    game.UpdateHistoryButtons();
    if (!g_cricket.m_autoSimulate) {
        // The screens the day machine opens are not places to go back to.
        game.m_skipHistory = true;
        AdvanceDay();
        if (g_cricket.m_dayPhase == DAY_PHASE_AGAIN) {
            game.m_skipHistory = true;
            AdvanceDay();
        }
        game.m_skipHistory = false;
    }
    int message = -1;
    // An unanswered message takes the user to the news screen with its id. Otherwise
    // auto-simulation goes to its own screen, and a normal day stays where the day machine left
    // it.
    if (FindUnansweredMessage(&message)) {
        OpenScreen(SCREEN_NEWS, {message});
    } else if (g_cricket.m_autoSimulate) {
        Change(SCREEN_AUTO_SIM);
    }
}

}  // namespace

void CSideBar::FillRecordsMenus() {
    for (const MenuItem& item : RECORDS_KINDS) m_menuRecords->AddListItem(item.text, item.value);
    for (const RecordsMenu& records : RECORDS_MENUS) {
        // The List-A and ODI menus drop the sections not marked limitedOvers.
        const bool limited = records.kind == RECORDS_LIST_A || records.kind == RECORDS_ODI;
        CPopupMenu* menu = this->*records.menu;
        for (const RecordsSection& section : RECORDS_SECTIONS) {
            if (limited && !section.limitedOvers) continue;
            menu->AddListItem(section.text, section.code, RecordsIcon());
        }
    }
}

bool CSideBar::ExitQuestionQueued() const {
    for (const QueuedMessage& message : g_game->MessageBox().Waiting()) {
        // Answered entries don't count, so a question already closed does not block a new one.
        if (!message.answered && std::strcmp(message.text, EXIT_QUESTION) == 0) return true;
    }
    return false;
}

// The skin drop-down's new choice. Whatever happens, the controls, the bars
// and the name that config.ini will keep stay one skin.
void CSideBar::SwitchSkin() {
    CGame& game = *g_game;
    CComboBox& combo = *m_comboSkin;
    const int chosen = combo.GetSelectedValue();
    // A value outside the items (such as -1 when nothing is picked) only collapses the list.
    if (chosen < 0 || chosen >= combo.ItemCount()) {
        combo.Collapse();
        return;
    }
    const char* name = combo.mv_items[chosen].m_text;
    // Choosing the skin already in use reloads nothing.
    if (std::strcmp(name, game.m_skinName) != 0) {
        game.m_skin.ReleaseSkin();
        const int error = game.m_skin.LoadSkin(name);
        // A positive error code puts the default skin back in every part and closes the dialog,
        // which HandleOptionsDialog reads as the end of the tick.
        if (error > 0) {
            game.m_skin.ReleaseSkin();
            game.m_skin.LoadSkin(DEFAULT_SKIN);
            LoadBars(DEFAULT_SKIN);
            game.SetSkinName(DEFAULT_SKIN);
            combo.SetCaption(DEFAULT_SKIN);
            combo.Collapse();
            char text[MESSAGE_TEXT_SIZE];
            std::snprintf(text, sizeof text, "Error loading new skin: Error code %d", error);
            ShowMessage(text, MSG_OK);
            m_dlgOptions->Close();
            return;
        }
        if (!LoadBars(name)) {
            // A skin without its bars is not taken: the one shown before stays.
            game.m_skin.ReleaseSkin();
            game.m_skin.LoadSkin(game.m_skinName);
            LoadBars(game.m_skinName);
            combo.SetCaption(game.m_skinName);
            combo.Collapse();
            return;
        }
        // The name is stored only after both the skin and its bars have loaded.
        game.SetSkinName(name);
        combo.SetCaption(game.m_skinName);
    }
    combo.Collapse();
}

// True when the tick ends: a failed switch has closed the dialog.
bool CSideBar::HandleOptionsDialog() {
    // The switch runs before the Done check, so a failed switch that closed the dialog ends the
    // tick before a Done click is read.
    if (m_comboSkin->m_comboState == COMBO_CHOSEN) {
        SwitchSkin();
        if (!m_dlgOptions->mb_visible) return true;
    }
    if (Clicked(m_btnOptionsDone)) {
        // Done copies the tick boxes into the settings. Any other close keeps the old settings,
        // and Handle loads them into the boxes again on the next open.
        g_cricket.m_matchViewSounds = m_tickSounds->mb_ticked != 0;
        g_cricket.m_autosave = m_tickAutosave->mb_ticked != 0;
        m_dlgOptions->Close();
    }
    return false;
}

// The World Cricket menu and the menus below it; true when the tick ends.
bool CSideBar::HandleWorldCricketMenus() {
    CPopupMenu* world = m_menuWorldCricket;
    // Hovering on the Domestic line for longer than HoverDelay opens the Domestic menu without a
    // click.
    if (world->m_state == STATE_MENU_HOVER && world->m_hoverStart != NO_HOVER &&
        g_system->m_presentTime - static_cast<int64_t>(world->m_hoverStart) > HoverDelay() &&
        world->GetChosenValue() == WORLD_DOMESTIC && world->m_chosen >= 0) {
        OpenBeside(m_menuDomestic, world);
        // The hover is used up; left standing it would open the sub-menu
        // again on every tick and swallow its clicks.
        Settle(world);
    }
    if (Chosen(world)) {
        const int v = world->GetChosenValue();
        // Domestic opens its sub-menu and lets the tick go on, while Records ends the tick.
        if (v == WORLD_DOMESTIC) {
            OpenBeside(m_menuDomestic, world);
            Settle(world);
        } else if (v == WORLD_RECORDS) {
            OpenBeside(m_menuRecords, world);
            Settle(world);
            return true;
        } else if (IsWorldRankings(v)) {
            Settle(world);
            OpenScreen(SCREEN_COMPETITION, {v});
            return true;
        } else if (v >= WORLD_TOUR_BASE && v < WORLD_TOURNAMENT_BASE) {
            Settle(world);
            const size_t index = static_cast<size_t>(v - WORLD_TOUR_BASE);
            if (index < g_world.mv_tours.size()) {
                const Tour& tour = g_world.mv_tours[index];
                OpenScreen(SCREEN_SERIES, {tour.m_series, tour.m_kind});
            }
            return true;
        } else if (v >= WORLD_TOURNAMENT_BASE && v < WORLD_TOURNAMENT_END) {
            Settle(world);
            // A tournament passes its offset from WORLD_TOURNAMENT_BASE as the competition id.
            OpenScreen(SCREEN_COMPETITION, {v - WORLD_TOURNAMENT_BASE});
            return true;
        }
    }
    if (Chosen(m_menuRecords)) {
        CPopupMenu* records = m_menuRecords;
        const int v = records->GetChosenValue();
        for (const RecordsMenu& entry : RECORDS_MENUS) {
            // This matches a chooser line to its sub-menu. The sub-menu just opened is not chosen
            // yet, so the loop below skips it this tick.
            if (entry.chooserValue != v) continue;
            OpenBeside(this->*entry.menu, records);
            Settle(records);
        }
    }
    for (const RecordsMenu& entry : RECORDS_MENUS) {
        CPopupMenu* menu = this->*entry.menu;
        if (!Chosen(menu)) continue;
        const int section = menu->GetChosenValue();
        Settle(menu);
        OpenRecordsScreen(entry.kind, section);
        return true;
    }
    return false;
}

// The Competitions and Domestic menus; true when the tick ends.
bool CSideBar::HandleCompetitionMenus() {
    CPopupMenu* competitions = m_menuCompetitions;
    if (Chosen(competitions)) {
        const int v = competitions->GetChosenValue();
        // Domestic in the Competitions menu opens the Domestic sub-menu; any other value is a
        // competition id.
        if (v == WORLD_DOMESTIC) {
            OpenBeside(m_menuDomestic, competitions);
            Settle(competitions);
        } else {
            Settle(competitions);
            OpenScreen(SCREEN_COMPETITION, {v});
            return true;
        }
    }
    if (Chosen(m_menuDomestic)) {
        const int v = m_menuDomestic->GetChosenValue();
        Settle(m_menuDomestic);
        OpenScreen(SCREEN_COMPETITION, {v});
        return true;
    }
    return false;
}

void CSideBar::Build() {
    // Building twice first destroys the earlier controls.
    Release();
    for (const ButtonDef& def : BUTTONS) {
        auto* button = new CButton;
        button->SetCaption(def.caption);
        if (*def.tooltip) button->SetTooltip(def.tooltip);
        button->SetRect(def.x, def.y, def.width, BUTTON_HEIGHT);
        this->*def.button = button;
    }
    // Nothing to go back or forward to yet.
    m_btnBack->mb_disabled = 1;
    m_btnForward->mb_disabled = 1;
    for (const MenuDef& def : MENUS) {
        auto* menu = new CPopupMenu;
        menu->m_width = def.width;
        this->*def.menu = menu;
        if (def.parent) menu->SetParent(this->*def.parent);
    }
    // Must follow the menu loop, since it fills the menus that loop created.
    FillRecordsMenus();
    BuildOptionsDialog();
}

void CSideBar::BuildOptionsDialog() {
    auto* dialog = new CDialog;
    dialog->SetCaption("Game Options");
    dialog->SetRect(262, 234, 500, 250);
    dialog->mb_visible = 0;
    // The lambda captures nothing, so it reaches the labels through the game's side bar.
    dialog->mp_drawCallback = [] { g_game->SideBar().DrawOptionsLabels(); };
    m_dlgOptions = dialog;
    m_btnOptionsDone = new CButton;
    m_btnOptionsDone->SetCaption("Done");
    m_btnOptionsDone->SetRect(190, 190, 120, 30);
    m_tickAutosave = new CTickBox;
    m_tickAutosave->SetRect(20, 50, 30, 30);
    m_tickSounds = new CTickBox;
    m_tickSounds->SetRect(20, 90, 30, 30);
    m_comboSkin = new CComboBox;
    m_comboSkin->SetRect(20, 130, 120, 30);
    m_comboSkin->m_collapsedHeight = 30;
    m_comboSkin->SetCaption(g_game->m_skinName);
    ListSkins(*m_comboSkin);
    for (CControl* child :
         std::initializer_list<CControl*>{m_btnOptionsDone, m_tickAutosave, m_tickSounds, m_comboSkin}) {
        dialog->AddChild(child);
    }
}

void CSideBar::AddControls(ControlList& list) {
    // The list is remembered so that Release can take these controls back out of it.
    mp_list = &list;
    for (CControl* control : std::initializer_list<CControl*>{m_dlgOptions,       m_btnMain,
                                                              m_btnWorldCricket,  m_btnSquad,
                                                              m_btnCompetitions,  m_btnPlayerSearch,
                                                              m_btnJobs,          m_btnBack,
                                                              m_btnForward,       m_menuWorldCricket,
                                                              m_menuCompetitions, m_menuDomestic,
                                                              m_menuRecords,      m_menuFirstClassRecords,
                                                              m_menuListARecords, m_menuTestRecords,
                                                              m_menuOdiRecords,   m_btnContinue,
                                                              m_btnOptions,       m_btnExit}) {
        // Null entries are skipped, so a side bar that is only partly built can still be added.
        if (control) list.AddControl(control);
    }
}

void CSideBar::Release() {
    if (mp_list) {
        // The list must not keep pointers to what is destroyed here.
        std::erase_if(mp_list->mv_controls, [this](CControl* control) {
            for (const ButtonDef& def : BUTTONS)
                if (control == this->*def.button) return true;
            for (const MenuDef& def : MENUS)
                if (control == this->*def.menu) return true;
            return control == m_dlgOptions;
        });
    }
    mp_list = nullptr;
    for (const ButtonDef& def : BUTTONS) {
        delete (this->*def.button);
        this->*def.button = nullptr;
    }
    for (const MenuDef& def : MENUS) {
        if (CPopupMenu* menu = this->*def.menu) menu->ClearListItems();
        delete (this->*def.menu);
        this->*def.menu = nullptr;
    }
    delete m_btnOptionsDone;
    delete m_dlgOptions;
    delete m_tickAutosave;
    delete m_tickSounds;
    if (m_comboSkin) m_comboSkin->ClearListItems();
    delete m_comboSkin;
    m_btnOptionsDone = nullptr;
    m_dlgOptions = nullptr;
    m_tickAutosave = nullptr;
    m_tickSounds = nullptr;
    m_comboSkin = nullptr;
    // A pending question and a hold do not outlive the controls they refer to.
    m_pendingQuestion = QUESTION_NONE;
    m_hold = {};
}

// Every menu is closed, the side menus lose their items until a new post fills them, and every
// button gets its table caption back.
void CSideBar::Reset() {
    for (const MenuDef& def : MENUS)
        if (CPopupMenu* menu = this->*def.menu) Settle(menu);
    for (CPopupMenu* CSideBar::*menu : SIDE_MENUS)
        if (this->*menu) (this->*menu)->ClearListItems();
    if (m_dlgOptions) m_dlgOptions->Close();
    if (m_comboSkin) m_comboSkin->Collapse();
    for (size_t i = 0; i < std::size(BUTTONS); ++i) {
        CButton* button = this->*BUTTONS[i].button;
        if (!button) continue;
        button->SetCaption(BUTTONS[i].caption);
        button->m_state = STATE_NORMAL;
        // Back and Forward start disabled because a new career has no history; the other buttons
        // start enabled.
        const bool history = button == m_btnBack || button == m_btnForward;
        // A held side bar gets the fresh states when it is let go.
        (m_hold.held ? m_hold.wasDisabled[i] : button->mb_disabled) = history ? 1 : 0;
    }
}

void CSideBar::Hold() {
    // A second Hold returns early, so the saved states are not overwritten with the all-disabled
    // ones.
    if (m_hold.held) return;
    m_hold.held = true;
    for (size_t i = 0; i < std::size(BUTTONS); ++i) {
        CButton* button = this->*BUTTONS[i].button;
        if (!button) continue;
        m_hold.wasDisabled[i] = button->mb_disabled;
        button->mb_disabled = 1;
        button->m_state = STATE_NORMAL;
    }
}

void CSideBar::LetGo() {
    if (!m_hold.held) return;
    m_hold.held = false;
    for (size_t i = 0; i < std::size(BUTTONS); ++i) {
        if (CButton* button = this->*BUTTONS[i].button) {
            button->mb_disabled = m_hold.wasDisabled[i];
            button->m_state = STATE_NORMAL;
        }
    }
    // Back and Forward are then set from the history again, since their saved states may be out of
    // date.
    if (g_game) g_game->UpdateHistoryButtons();
}

void CSideBar::Handle() {
    CGame& game = *g_game;
    // Before Build no button exists, and Handle does nothing.
    if (!m_btnMain) return;
    if (Clicked(m_btnMain)) return Change(SCREEN_NEWS);
    if (Clicked(m_btnSquad)) {
        // A team id up to 1000 opens the country screen, and a higher one opens the team screen.
        return OpenScreen(g_cricket.m_team <= SQUAD_COUNTRY_LIMIT ? SCREEN_COUNTRY : SCREEN_TEAM,
                          {g_cricket.m_team});
    }
    if (Clicked(m_btnWorldCricket)) {
        m_menuWorldCricket->Open(m_btnWorldCricket->m_x, m_btnWorldCricket->m_y + BUTTON_HEIGHT);
    }
    if (HandleWorldCricketMenus()) return;
    if (HandleCompetitionMenus()) return;
    // Clicked runs first, so a click while the menu is open or chosen is taken and ignored.
    if (Clicked(m_btnCompetitions) && m_menuCompetitions->m_menuState == MENU_CLOSED) {
        m_menuCompetitions->Open(m_btnCompetitions->m_x,
                                 m_btnCompetitions->m_y + m_btnCompetitions->m_height);
    }
    if (Clicked(m_btnPlayerSearch)) return Change(SCREEN_PLAYER_SEARCH);
    if (Clicked(m_btnJobs)) return Change(SCREEN_JOBS);
    // Back and Forward end the tick only when they change m_screenId; otherwise the tick goes on.
    const int32_t before = game.m_screenId;
    if (Clicked(m_btnBack)) game.NavigateHistory(HISTORY_BACK);
    if (Clicked(m_btnForward)) game.NavigateHistory(HISTORY_FORWARD);
    if (game.m_screenId != before) return;
    if (Clicked(m_btnExit)) {
        ConfirmExit();
        return;
    }
    if (Clicked(m_btnOptions)) {
        // The dialog shows the current settings each time it opens.
        m_tickAutosave->mb_ticked = g_cricket.m_autosave ? 1 : 0;
        m_tickSounds->mb_ticked = g_cricket.m_matchViewSounds ? 1 : 0;
        m_comboSkin->SetCaption(game.m_skinName);
        m_dlgOptions->mb_visible = 1;
        m_dlgOptions->mb_expanded = 1;
    }
    if (m_dlgOptions->mb_visible && HandleOptionsDialog()) return;
    if (Clicked(m_btnContinue)) {
        const int32_t screen = game.m_screenId;
        Continue();
        // Continue ends the tick only if it changed the screen.
        if (game.m_screenId != screen) return;
    }
    // m_busy is cleared only when no handler ended the tick early.
    game.m_busy = false;
}

void CSideBar::ConfirmExit() {
    // The pending question is set even when the question is not queued again.
    m_pendingQuestion = QUESTION_EXIT;
    CMessageBox& box = g_game->MessageBox();
    // A second close before the question shows must not ask it twice.
    if (box.IsOpen() || ExitQuestionQueued()) return;
    // The answer to an earlier question must not stand for this one.
    box.ForgetAnswer();
    ShowMessage(EXIT_QUESTION, MSG_YES_NO);
}

void CSideBar::HideButtons() {
    for (const ButtonDef& def : BUTTONS) {
        if (CButton* button = this->*def.button) button->mb_visible = 0;
    }
    // The options dialog is hidden with the buttons, but ShowButtons does not show it again.
    if (m_dlgOptions) m_dlgOptions->mb_visible = 0;
}

void CSideBar::ShowButtons() {
    for (const ButtonDef& def : BUTTONS) {
        if (CButton* button = this->*def.button) button->mb_visible = 1;
    }
}

void CSideBar::DrawLabel() const {
    // The label is drawn only while the buttons are visible, with the Main button as the test.
    if (!m_btnMain || !m_btnMain->mb_visible || !g_game) return;
    g_system->DrawText(MENU_LABEL_X, MENU_LABEL_Y, ALIGN_CENTRE, MENU_LABEL_COLOUR, g_game->m_fontTiny.get(),
                       "MENU");
}

void CSideBar::DrawOptionsLabels() const {
    const CDialog* dialog = m_dlgOptions;
    if (!dialog || !g_game) return;
    for (const Label& label : OPTION_LABELS) {
        g_system->DrawText(dialog->m_x + label.x, dialog->m_y + label.y, ALIGN_LEFT, LABEL_COLOUR,
                           g_game->m_fontText.get(), "%s", label.text);
    }
}

}  // namespace ravel
