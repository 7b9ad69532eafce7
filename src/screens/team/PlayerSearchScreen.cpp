/*
 * Runs the player search screen. Enter builds the controls through m_controls, restores the
 * coach's saved choices from his profile, runs the search and sorts the results. Update polls the
 * clicks each frame. Leave writes the choices back to the profile, frees every control and nulls
 * every pointer. The SWITCHES accessors tie each tick box to a PlayerFilter field in both
 * directions, and the VIEWS table turns the view drop-down's item value into m_view, which picks
 * the "Sort by" columns and the cells that get drawn.
 */
#include "screens/team/PlayerSearchScreen.h"

#include <algorithm>
#include <iterator>

#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenTable.h"
#include "screens/team/CoachProfileScreen.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "screens/team/PlayerLists.h"
#include "season/News.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/ScrollBar.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

using PS = CPlayerSearchScreen;

namespace {

// Style value given to the small Find and Edit buttons.
constexpr int SMALL_BUTTON = 1;
// Used both as the drop-downs' collapsed height and as the height the country box is reset to
// after a choice.
constexpr int COMBO_HEIGHT = 25;
constexpr int FIRST_VISIT_SORT = 5;  // its "Average"
// Position of the country drop-down inside the dialog; HandleDialog puts the box back here after
// collapsing it.
constexpr int COUNTRY_X = 310;
constexpr int COUNTRY_Y = 30;

// The dialog's switches in the order they join it, with the request flag
// each one sets.
struct Switch {
    const char* label;
    int tickX, tickY;
    // Returns a reference, so one accessor serves both for reading the flag into a tick
    // (RestoreRequest) and for writing a tick into the flag (RebuildPlayerSearch).
    uint8_t& (*flag)(PlayerFilter&);
};

// Index order must match SWITCH_LABELS and SWITCH_LABEL_Y in PlayerSearchDraw.cpp, and also
// LIMIT_SWITCH and AVAILABLE_SWITCH below, or labels, ticks and flags drift apart.
constexpr Switch SWITCHES[SEARCH_SWITCHES] = {
    {"Openers", 5, 30, [](PlayerFilter& f) -> uint8_t& { return f.m_openers; }},
    {"Specialists", 5, 50, [](PlayerFilter& f) -> uint8_t& { return f.m_specialists; }},
    {"All rounders", 5, 70, [](PlayerFilter& f) -> uint8_t& { return f.m_allRounders; }},
    {"Late order", 5, 90, [](PlayerFilter& f) -> uint8_t& { return f.m_lateOrder; }},
    {"Tail enders", 5, 110, [](PlayerFilter& f) -> uint8_t& { return f.m_tailEnders; }},
    {"Fast", 150, 30, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_FAST]; }},
    {"Fast Medium", 150, 50, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_FAST_MEDIUM]; }},
    {"Medium Fast", 150, 70, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_MEDIUM_FAST]; }},
    {"Medium", 150, 90, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_MEDIUM]; }},
    {"Off Spin", 150, 110, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_FINGER_SPIN]; }},
    {"Leg Spin", 150, 130, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_WRIST_SPIN]; }},
    {"None", 150, 150, [](PlayerFilter& f) -> uint8_t& { return f.m_bowlTypes[BOWL_NONE]; }},
    {"Allow injuries", 5, 170, [](PlayerFilter& f) -> uint8_t& { return f.m_injured; }},
    {"Wicket Keepers", 150, 170, [](PlayerFilter& f) -> uint8_t& { return f.m_keepers; }},
    {"Limit to nationality", 310, 30, [](PlayerFilter& f) -> uint8_t& { return f.m_limitNationality; }},
    {"Only available players", 330, 70, [](PlayerFilter& f) -> uint8_t& { return f.m_available; }},
};
// Indices into SWITCHES: 14 is "Limit to nationality" and 15 is "Only available players".
constexpr int LIMIT_SWITCH = 14;
constexpr int AVAILABLE_SWITCH = 15;

// The value, not the list position, is what RebuildPlayerSearch puts in m_nationality; list order
// differs from value order, e.g. position 2 "Bangladesh" has value 10.
constexpr struct {
    const char* text;
    int value;
} COUNTRIES[] = {
    {"All", 0},       {"Australia", 1},   {"Bangladesh", 10}, {"England", 2},
    {"India", 3},     {"New Zealand", 4}, {"Pakistan", 5},    {"South Africa", 6},
    {"Sri Lanka", 7}, {"West Indies", 8}, {"Zimbabwe", 9},
};

// value is the drop-down item value and view is the m_view it selects; values skip 5, so position
// and value differ, e.g. position 6 has value 8, "Career Batting Tests", view 8109, which is
// SEARCH_FIRST_VISIT_VIEW.
constexpr struct {
    const char* text;
    int value;
    int view;
} VIEWS[] = {
    {"Basic", 1, 8101},
    {"Contract", 2, 8102},
    {"Bat Skills", 3, 8103},
    {"Bowl Skills", 4, 8104},
    {"Career Batting First Class", 6, 8105},
    {"Career Batting List A", 7, 8107},
    {"Career Batting Tests", 8, 8109},
    {"Career Batting One Day", 9, 8111},
    {"Career Bowling First Class", 10, 8106},
    {"Career Bowling List A", 11, 8108},
    {"Career Bowling Tests", 12, 8110},
    {"Career Bowling One Day", 13, 8112},
    {"Season Batting First Class", 14, 8113},
    {"Season Batting List A", 15, 8115},
    {"Season Batting Tests", 16, 8117},
    {"Season Batting One Day", 17, 8119},
    {"Season Bowling First Class", 18, 8114},
    {"Season Bowling List A", 19, 8116},
    {"Season Bowling Tests", 20, 8118},
    {"Season Bowling One Day", 21, 8120},
};

// 0 when there is no current user or he holds no club job; the result is the request's team and
// decides whether "Only available players" can be used.
int UserClub() {
    const StaffMember* user = CurrentUserStaff();
    return user && user->m_clubJob > 0 ? user->m_clubJob : 0;
}

void SelectIndex(CComboBox& combo, int index) {
    // An out-of-range index is ignored and the previous selection stays.
    if (index >= 0 && index < combo.ItemCount()) combo.m_selected = index;
}

}  // namespace

// The scroll range follows the result count: no rows past the last result.
void PS::FitScroll() {
    if (m_scroll) FitScrollBar(*m_scroll, ResultCount(), SEARCH_ROWS, false);
}

void PS::FitRows() {
    // Can be negative or above SEARCH_ROWS; e.g. 25 results at scroll 10 give 15 rows, so hot
    // spots 15–19 are hidden.
    const int rows = ResultCount() - ScrollPosition();
    for (int i = 0; i < SEARCH_ROWS; ++i) ShowRow(m_rows[i], i < rows);
}

// The view drop-down's entry at that position: its caption and the view.
void PS::SelectView(int index) {
    CComboBox& combo = *m_comboView;
    // An out-of-range index changes nothing, which lets RestoreList keep Enter's first view when
    // the saved index no longer fits.
    if (index < 0 || index >= combo.ItemCount()) return;
    combo.m_selected = index;
    const int value = combo.GetSelectedValue();
    // Maps the item value back through VIEWS, e.g. position 6 → value 8 → view 8109, and sets the
    // caption from the same entry.
    for (const auto& v : VIEWS) {
        if (v.value != value) continue;
        m_view = v.view;
        combo.SetCaption(v.text);
    }
}

void PS::SelectCountry(int index) {
    CComboBox& combo = *m_comboCountry;
    SelectIndex(combo, index);
    // Captions by position in COUNTRIES, so this relies on MakeDialog adding the items in
    // COUNTRIES order.
    if (combo.ItemCount() > 0) combo.SetCaption(COUNTRIES[combo.m_selected].text);
}

void PS::MakeDialog() {
    // Hidden until Edit is clicked; its labels come from the draw callback, which reaches the
    // screen through TheScreen since the lambda captures nothing.
    CDialog* dialog = m_controls.Add<CDialog>(311, 234, 600, 300, "Filter Search");
    dialog->mp_drawCallback = [] { TheScreen<CPlayerSearchScreen>().PlayerSearchFilterPanel(); };
    dialog->mb_visible = 0;
    m_dialog = dialog;
    m_btnApply = m_controls.Make<CButton>(150, 220, 100, 30, "Apply");
    dialog->AddChild(m_btnApply);
    for (int i = 0; i < SEARCH_SWITCHES; ++i) {
        // Every tick starts ticked; then "Limit to nationality" is hidden, "Only available
        // players" is unticked and, without a club, disabled.
        CTickBox* tick = m_controls.Make<CTickBox>(SWITCHES[i].tickX, SWITCHES[i].tickY, 20, 20);
        tick->mb_ticked = 1;
        dialog->AddChild(tick);
        m_ticks[i] = tick;
    }
    m_ticks[LIMIT_SWITCH]->mb_visible = 0;
    m_ticks[AVAILABLE_SWITCH]->mb_ticked = 0;
    if (!UserClub()) m_ticks[AVAILABLE_SWITCH]->Disable();
    CComboBox* country = m_controls.Make<CComboBox>(COUNTRY_X, COUNTRY_Y, 120, COMBO_HEIGHT, "Country");
    country->m_collapsedHeight = COMBO_HEIGHT;
    for (const auto& c : COUNTRIES) country->AddListItem(c.text, c.value);
    dialog->AddChild(country);
    m_comboCountry = country;
}

void PS::MakeControls() {
    m_controls.Begin();
    m_profileSpot = m_controls.Add<CHotSpot>(382, 51, 260, 20, nullptr, "Visit profile page");
    MakeDialog();
    for (int r = 0; r < SEARCH_ROWS; ++r)
        m_rows[r] = m_controls.Add<CHotSpot>(220, SEARCH_ROW_TOP + 20 * r, 765, 19);
    m_editName = m_controls.Add<CEditBox>(750, 130, 180, 30);
    m_btnFind = m_controls.Add<CButton>(940, 130, 70, 20, "Find");
    m_btnFind->m_style = SMALL_BUTTON;
    m_comboSort = m_controls.Add<CComboBox>(750, 175, 180, COMBO_HEIGHT, "Name", "Sort players by");
    m_comboView =
        m_controls.Add<CComboBox>(310, 175, 250, COMBO_HEIGHT, "Career Batting Tests", "Select data to view");
    for (CComboBox* combo : {m_comboSort, m_comboView}) combo->m_collapsedHeight = COMBO_HEIGHT;
    for (const auto& v : VIEWS) m_comboView->AddListItem(v.text, v.value);
    // Position 6 is "Career Batting Tests", the drop-down's initial caption and the view Enter
    // starts with.
    m_comboView->m_selected = 6;
    // 400 high for twenty rows of 20 pixels.
    m_scroll = m_controls.Add<CScrollBar>(990, SEARCH_ROW_TOP, 30, 400);
    m_scroll->mb_horizontal = 0;
    m_scroll->m_position = 0;
    m_btnEdit = m_controls.Add<CButton>(490, 130, 70, 20, "Edit");
    m_btnEdit->m_style = SMALL_BUTTON;
}

void PS::RestoreRequest(const PageChoices& saved) {
    m_request = saved.m_search;
    // Ticks come from the saved flags, but "Only available players" is forced off when the user
    // has no club.
    for (int i = 0; i < SEARCH_SWITCHES; ++i) m_ticks[i]->mb_ticked = SWITCHES[i].flag(m_request) ? 1 : 0;
    if (!UserClub()) m_ticks[AVAILABLE_SWITCH]->mb_ticked = 0;
    // Leave stores the combo position in m_nationality, not the country value, so here it is
    // passed as an index.
    SelectCountry(saved.m_search.m_nationality);
    m_editName->SetCaption(saved.m_search.m_name.c_str());
}

void PS::RestoreList(const PageChoices& saved) {
    // Enter's first view stands unless the saved one is in the drop-down.
    SelectView(saved.m_viewIndex);
    SetPlayerListColumns(m_view);
    SelectIndex(*m_comboSort, saved.m_sortIndex);
    FillPlayerSearchList(m_comboSort->GetSelectedValue());
    CScrollBar& bar = *m_scroll;
    // The saved scroll is taken only if it lies in the range FitScroll set for the current
    // results, and only after FillPlayerSearchList has reset the position to 0.
    if (saved.m_scroll >= bar.m_min && saved.m_scroll <= bar.m_max) bar.m_position = saved.m_scroll;
}

// The search run again, its players in the order the "Sort by" drop-down
// names.
void PS::SearchAndSort() {
    RebuildPlayerSearch();
    FillPlayerSearchList(m_comboSort->GetSelectedValue());
}

void PS::HandleDialog() {
    // Only acts while the dialog is shown; Apply closes it and runs the search and sort again.
    if (!m_dialog->mb_visible) return;
    if (TakeClick(m_btnApply)) {
        m_dialog->Close();
        return SearchAndSort();
    }
    CComboBox& country = *m_comboCountry;
    // Waits for a finished choice, then collapses the box and restores its collapsed rect inside
    // the dialog.
    if (country.m_comboState != COMBO_CHOSEN) return;
    SelectCountry(country.m_selected);
    country.Collapse();
    country.SetRect(COUNTRY_X, COUNTRY_Y, 120, COMBO_HEIGHT);
}

// Handles the first clicked row only; true when it opened a player's details, false for a click
// below the last result or no click.
bool PS::HandleRows() {
    for (int r = 0; r < SEARCH_ROWS; ++r) {
        if (!TakeClick(m_rows[r])) continue;
        const int entry = ScrollPosition() + r;
        if (entry >= ResultCount()) return false;
        OpenPlayerDetails(mv_results[static_cast<size_t>(entry)]);
        return true;
    }
    return false;
}

int PS::ScrollPosition() const {
    // Reads as 0 when the bar is missing or disabled, so row indexing then starts at the first
    // result.
    return m_scroll && !m_scroll->mb_disabled ? m_scroll->m_position : 0;
}

void PS::RebuildPlayerSearch() {
    // The request is rebuilt from the controls each time, not patched: reset, then name,
    // nationality value, tick flags, club and retired flags.
    mv_results.clear();
    m_request.Reset();
    m_request.m_name = m_editName ? m_editName->m_caption : "";
    m_request.m_nationality =
        m_comboCountry && m_comboCountry->ItemCount() > 0 ? m_comboCountry->GetSelectedValue() : 0;
    for (int i = 0; i < SEARCH_SWITCHES; ++i)
        if (m_ticks[i]) SWITCHES[i].flag(m_request) = m_ticks[i]->mb_ticked ? 1 : 0;
    m_request.m_team = UserClub();
    // Both retired flags are set on every search, whatever the dialog shows.
    m_request.m_testRetired = 1;
    m_request.m_odiRetired = 1;
    SearchPlayers(m_request, mv_results);
    // Back to the top before the bar and the rows are fitted to the new count.
    if (m_scroll) m_scroll->m_position = 0;
    FitScroll();
    FitRows();
}

void PS::SetPlayerListColumns(int view) {
    if (m_comboSort) FillSortByList(*m_comboSort, ListViewOfSearch(view), ListPage::SEARCH);
}

void PS::FillPlayerSearchList(int value) {
    const int view = ListViewOfSearch(m_view);
    // When the view has no column for that value nothing changes, not even the scroll or the
    // caption.
    const SortColumn* column = SortByColumn(mv_results, view, value, ListPage::SEARCH);
    if (!column) return;
    if (m_comboSort) {
        m_comboSort->SetCaption(SortCaption(*column, view, ListPage::SEARCH));
        m_comboSort->Collapse();
    }
    // A new order starts at the top row.
    if (m_scroll) m_scroll->m_position = 0;
    FitRows();
}

// Stats averages of every player are recomputed first so the drawn figures and sorts are current.
// The request is restored before RebuildPlayerSearch because the search reads the ticks, and the
// list is restored after it because sorting needs the results.
void PS::Enter() {
    mv_results.clear();
    m_request = {};
    m_view = SEARCH_FIRST_VISIT_VIEW;
    for (Player& p : g_world.mv_players)
        for (PlayerStats& block : p.m_stats) block.RecomputeAverages();
    g_game->mb_screenFrame = 1;
    MakeControls();
    const UserCoach* profile = CurrentProfile();
    const bool saved = profile && profile->m_searchPage.m_saved;
    if (saved) RestoreRequest(profile->m_searchPage);
    RebuildPlayerSearch();
    if (saved) {
        RestoreList(profile->m_searchPage);
    } else {
        SetPlayerListColumns(m_view);
        m_comboSort->m_selected = FIRST_VISIT_SORT;
        FillPlayerSearchList(m_comboSort->GetSelectedValue());
    }
    FitRows();
}

void PS::Update() {
    if (TakeClick(m_btnFind)) SearchAndSort();
    if (TakeClick(m_profileSpot)) {
        // Returns at once after opening the profile, so nothing else in this frame runs.
        if (CurrentUserStaff()) return OpenUserProfile();
    }
    WheelScroll(*m_scroll);
    FitRows();
    if (TakeClick(m_btnEdit)) m_dialog->mb_visible = 1;
    HandleDialog();
    if (m_comboSort->m_comboState == COMBO_CHOSEN) FillPlayerSearchList(m_comboSort->GetSelectedValue());
    // A new view refills "Sort by" but does not re-sort the current list.
    if (m_comboView->m_comboState == COMBO_CHOSEN) {
        SelectView(m_comboView->m_selected);
        SetPlayerListColumns(m_view);
        m_comboView->Collapse();
    }
    HandleRows();
}

// Saves the choices, then clears the drop-downs, frees every control and nulls each pointer so
// none is left pointing at a freed control before the next Enter.
void PS::Leave() {
    if (UserCoach* profile = CurrentProfile()) {
        PageChoices& saved = profile->m_searchPage;
        saved.m_saved = 1;
        saved.m_page = SEARCH_PAGE;
        saved.m_view = m_view;
        saved.m_sortIndex = m_comboSort->m_selected;
        saved.m_viewIndex = m_comboView->m_selected;
        saved.m_scroll = ScrollPosition();
        m_request.m_sortIndex = saved.m_sortIndex;
        m_request.m_viewIndex = saved.m_viewIndex;
        saved.m_search = m_request;
        // Stores the country's position, not its value, which RestoreRequest passes back to
        // SelectCountry.
        saved.m_search.m_nationality = m_comboCountry->m_selected;
    }
    for (CComboBox* combo : {m_comboCountry, m_comboSort, m_comboView}) combo->ClearListItems();
    m_controls.Free();
    m_profileSpot = nullptr;
    m_dialog = nullptr;
    m_btnApply = m_btnFind = m_btnEdit = nullptr;
    std::fill(std::begin(m_ticks), std::end(m_ticks), nullptr);
    std::fill(std::begin(m_rows), std::end(m_rows), nullptr);
    m_comboCountry = m_comboSort = m_comboView = nullptr;
    m_editName = nullptr;
    m_scroll = nullptr;
}

}  // namespace ravel
