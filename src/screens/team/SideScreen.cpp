/*
 * Holds the behaviour the club and country side pages share. A visit runs BeginVisit, then the
 * kind's own control making, then EndVisit. On leaving, SaveChoices records the drop-downs and tab
 * in the user's profile, and EndControls frees every control and nulls its pointer. Everything
 * that differs between the kinds is read through m_kind: its data and its callbacks find,
 * applyForJob, nextMatch and userIsCoach. m_kept outlives the visit (side, requested page, batting
 * slot). The Take handlers read the states the GUI left on the controls and turn them into page
 * openings or edits to the shown side's eleven.
 */
#include "screens/team/SideScreen.h"

#include <algorithm>
#include <iterator>

#include "screens/menus/CompetitionScreen.h"
#include "screens/team/PlayerDetailsScreen.h"
#include "season/Eleven.h"
#include "season/News.h"
#include "season/Selection.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

namespace {

// Used both as the box's height and as its collapsed height in AddCombo, so a closed drop-down
// keeps the height of a single row.
constexpr int COMBO_HEIGHT = 25;
// The position pop-up opens beside the row, from this y.
constexpr int POSITION_MENU_TOP = 200;
// The vertical pitch of the row hot spots. It also sets where the position pop-up opens: row 3
// opens at 200 + 20 * 3 = 260.
constexpr int ROW_HEIGHT = 20;

// Lists one side's fixtures in one season, ordered by date. It fills mv_fixtures, and
// FillSeasonList also uses it to test whether a season has any fixtures at all.
std::vector<FixtureListEntry> FixturesOf(int side, int season) {
    FixtureFilter filter;
    filter.AddTeam(side);
    filter.AddSeason(season);
    std::vector<FixtureListEntry> rows;
    BuildFixtureList(filter, rows, ORDER_DATE);
    return rows;
}

}  // namespace

// Tactics is recorded as requested before any branch, so a page that is closed opens on Tactics at
// its next Enter. An open page showing another side is entered again so its controls are rebuilt
// for the new side. An open page already showing that side switches tab in place. A closed page
// opens now only when `open` is true.
void CSideScreen::ShowForDay(int32_t side, bool open) {
    const bool other = side != m_kept.side;
    m_kept.side = side;
    m_kept.requestedPage = m_kind.tacticsPage;
    if (m_open && other) {
        ChangeScreen(m_kind.screen);  // Enter again, for that side
    } else if (m_open) {
        m_page = m_kind.tacticsPage;
        // The request is met here, so it is cleared; left set, it would force Tactics again on the
        // next Enter.
        m_kept.requestedPage = 0;
        Layout();
    } else if (open) {
        ChangeScreen(m_kind.screen);
    }
}

// A missing or disabled bar counts as position 0, so row i maps straight to entry i.
int CSideScreen::ScrollPosition() const {
    return m_scroll && !m_scroll->mb_disabled ? m_scroll->m_position : 0;
}

// Passing nullptr consults no saved choices here: the page is the requested one, else Squad.
// m_roleRow -1 and m_positionPlayer 0 mean no role row and no player chosen yet.
void CSideScreen::BeginVisit() {
    g_game->mb_screenFrame = 1;
    m_controls.Begin();
    m_page = OpeningPage(nullptr);
    m_view = VIEW_BASIC;
    m_roleRow = -1;
    m_positionPlayer = 0;
}

// A requested page wins over a saved one. For example, a request for Tactics beats a saved
// Fixtures; with no request the saved m_page is used, and with neither the page is Squad.
int32_t CSideScreen::OpeningPage(const PageChoices* saved) const {
    if (m_kept.requestedPage) return m_kept.requestedPage;
    return saved ? saved->m_page : SIDE_PAGE_SQUAD;
}

// Page 0 is checked explicitly because 0 also fills the unused places of m_kind.pages, so `has`
// would accept it. A coach-only tab asked for by a user who is not the coach falls back to Squad,
// as does any tab the kind lacks.
int32_t CSideScreen::CheckedPage(int32_t page) const {
    const auto has = [page](const auto& pages) {
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    };
    if (page == 0 || !has(m_kind.pages) || (has(m_kind.coachPages) && !UserIsCoach())) return SIDE_PAGE_SQUAD;
    return page;
}

// The member pointer m_kind.choices picks this kind's block within the profile. A block whose
// m_saved is zero was never written by SaveChoices, so it counts as none.
const PageChoices* CSideScreen::SavedChoices() const {
    const UserCoach* profile = CurrentProfile();
    const PageChoices* saved = profile ? &(profile->*m_kind.choices) : nullptr;
    return saved && saved->m_saved ? saved : nullptr;
}

// A saved index that no longer names an item leaves that combo's current selection as it is. The
// sort list is refilled for the resulting view before its index is restored, because the sort keys
// depend on the view; the reverse order would index the old list. If the selected value names no
// view, m_view is kept and the sort list is filled for it.
void CSideScreen::RestoreListChoices(const PageChoices& saved) {
    CComboBox& view = *m_comboView;
    if (saved.m_viewIndex >= 0 && saved.m_viewIndex < view.ItemCount()) view.m_selected = saved.m_viewIndex;
    if (const ViewEntry* e = ViewEntryByValue(view.GetSelectedValue())) {
        m_view = e->view;
        SetSquadViewTitle(view, view.m_selected);
    }
    FillSortByList(*m_comboSort, m_view, m_kind.listPage);
    CComboBox& sort = *m_comboSort;
    if (saved.m_sortIndex >= 0 && saved.m_sortIndex < sort.ItemCount()) sort.m_selected = saved.m_sortIndex;
}

// Setting m_saved to 1 is what makes SavedChoices return this block later. A missing combo records
// index 0.
PageChoices* CSideScreen::SaveChoices() const {
    UserCoach* profile = CurrentProfile();
    if (!profile) return nullptr;
    PageChoices& saved = profile->*m_kind.choices;
    saved.m_saved = 1;
    saved.m_page = m_page;
    saved.m_view = m_view;
    saved.m_viewIndex = m_comboView ? m_comboView->m_selected : 0;
    saved.m_sortIndex = m_comboSort ? m_comboSort->m_selected : 0;
    return &saved;
}

// The requested page is consumed here. battingSlot persists across visits and sides, so it is
// clamped into 0..XI_PLAYERS-1; for example, a stale 14 becomes XI_PLAYERS - 1. m_profileSpot must
// already exist, because it is disabled whenever the side is not the user's team.
void CSideScreen::EndVisit() {
    m_kept.requestedPage = 0;
    m_next = m_kind.nextMatch(m_kept.side);
    m_kept.battingSlot = std::clamp(m_kept.battingSlot, 0, XI_PLAYERS - 1);
    m_roleRow = -1;
    if (m_kept.side != g_cricket.m_team) m_profileSpot->Disable();
    m_open = true;
}

// m_open drops first so the page no longer reports itself open. Combo and menu items are cleared
// before m_controls.Free(). Every pointer is then nulled so that no handler can reach a freed
// control.
void CSideScreen::EndControls(std::initializer_list<CComboBox*> combos,
                              std::initializer_list<CPopupMenu*> menus) {
    m_open = false;
    mv_fixtures.clear();
    mv_squad.clear();
    for (CComboBox* combo : combos)
        if (combo) combo->ClearListItems();
    for (CPopupMenu* menu : menus)
        if (menu) menu->ClearListItems();
    m_controls.Free();
    m_comboView = m_comboSort = m_comboSeason = nullptr;
    m_menuPosition = m_menuRole = nullptr;
    m_btnSquad = m_btnFixtures = m_btnTactics = m_btnApply = nullptr;
    m_btnUp = m_btnDown = m_btnAuto = nullptr;
    std::fill(std::begin(m_rows), std::end(m_rows), nullptr);
    m_profileSpot = nullptr;
    m_scroll = nullptr;
}

CComboBox* CSideScreen::AddCombo(int x, int y, int width, const char* caption, const char* tooltip) {
    CComboBox* combo = m_controls.Add<CComboBox>(x, y, width, COMBO_HEIGHT, caption, tooltip);
    combo->m_collapsedHeight = COMBO_HEIGHT;
    return combo;
}

// `tab` must be 0, 1 or 2 (Squad, Fixtures, Tactics); it indexes both the local table and
// m_kind.tabX. The table fixes the captions and tooltips, and the kind supplies the position and
// width.
ScreenControls::ButtonRow CSideScreen::TabRow(int tab) {
    const ScreenControls::ButtonRow rows[] = {
        {&m_btnSquad, "Squad", "View current squad", 0, 0, 0},
        {&m_btnFixtures, "Fixtures", m_kind.fixturesTooltip, 0, 0, 0},
        {&m_btnTactics, "Tactics", "View team selection", 0, 0, 0},
    };
    ScreenControls::ButtonRow row = rows[tab];
    row.x = m_kind.tabX[static_cast<size_t>(tab)];
    row.y = m_kind.tabY;
    row.width = m_kind.tabWidth;
    return row;
}

ScreenControls::ButtonRow CSideScreen::ApplyRow() {
    return {&m_btnApply, "Apply", "Apply for the job of coach", 900, 10, 110};
}

// Up and Down share x 940, 40 pixels apart; only their width comes from the kind.
ScreenControls::ButtonRow CSideScreen::OrderRow(bool up) {
    if (up)
        return {&m_btnUp, "Up", "Move this player up the batting order", 940, 320, m_kind.orderButtonWidth};
    return {&m_btnDown, "Down", "Move this player down the batting order", 940, 360, m_kind.orderButtonWidth};
}

ScreenControls::ButtonRow CSideScreen::AutoRow() {
    return {&m_btnAuto, "Auto Selection", m_kind.autoTooltip, 782, 173, 150};
}

// A post is vacant when the side exists, its coach id is below 1 and there is a current user's
// staff record. Otherwise the button is hidden. When the post is vacant, an application whose
// second member equals the user's id leaves the button shown but disabled.
void CSideScreen::ShowApply() {
    const SideRecord side = Shown();
    const StaffMember* user = CurrentUserStaff();
    const bool vacant = side && side.coach < 1 && user;
    ShowRow(m_btnApply, vacant);
    if (!vacant) return;
    const auto& applications = *side.applications;
    if (std::any_of(applications.begin(), applications.end(),
                    [user](const Application& a) { return a.second == user->m_id; }))
        m_btnApply->Disable();
}

// The button is disabled straight after the call, so a second application cannot be made within
// this visit.
void CSideScreen::Apply() {
    const StaffMember* user = CurrentUserStaff();
    if (!Shown() || !user) return;
    m_kind.applyForJob(m_kept.side, user->m_id);
    ShowMessage("You have applied for this job", MSG_OK);
    m_btnApply->Disable();
}

// The position is reset to 0 before fitting, so a freshly placed list starts at its top.
void CSideScreen::PlaceScroll(int x, int y, int width, int height, int entries, int rows) {
    CScrollBar& bar = *m_scroll;
    bar.SetRect(x, y, width, height);
    bar.m_position = 0;
    FitScrollBar(bar, entries, rows, true);
}

// Row i is placed at top + 20 * i with height 19, which leaves a one-pixel gap between rows. Null
// slots are skipped because a kind may make fewer spots than SIDE_ROW_SPOTS.
void CSideScreen::PlaceRows(int x, int top, int width) {
    for (int i = 0; i < m_kind.rowSpots; ++i)
        if (m_rows[i]) m_rows[i]->SetRect(x, top + ROW_HEIGHT * i, width, 19);
}

// Hides the spots past the last entry in view. For example, 30 entries with the scroll at 22 and
// 10 rows gives filled = 8, so spots 0–7 are shown and 8 onwards are hidden.
void CSideScreen::FitRows(int entries, int rows) {
    const int filled = entries - ScrollPosition();
    for (int i = 0; i < m_kind.rowSpots; ++i) ShowRow(m_rows[i], i < filled && i < rows);
}

// Seasons before FIRST_SEASON or after the current one are skipped. Newest-first walks
// g_world.mv_seasons in reverse, drops seasons with no fixtures for the side, and keeps item 0
// selected. Otherwise every season in range is added in forward order and the last item is
// selected; std::max keeps the index at 0 when the list is empty. A combo with no items is hidden
// rather than given a caption.
void CSideScreen::FillSeasonList() {
    CComboBox& combo = *m_comboSeason;
    combo.ClearListItems();
    combo.m_selected = 0;
    const int current = g_cricket.m_date.m_season;
    const auto add = [&](const Season& s) {
        if (s.m_season < FIRST_SEASON || s.m_season > current) return;
        if (m_kind.seasonsNewestFirst && FixturesOf(m_kept.side, s.m_season).empty()) return;
        combo.AddListItem(s.m_label, s.m_season);
    };
    if (m_kind.seasonsNewestFirst) {
        std::for_each(g_world.mv_seasons.rbegin(), g_world.mv_seasons.rend(), add);
    } else {
        std::for_each(g_world.mv_seasons.begin(), g_world.mv_seasons.end(), add);
        combo.m_selected = std::max(0, combo.ItemCount() - 1);
    }
    if (combo.ItemCount() > 0)
        combo.SetCaption(combo.mv_items[static_cast<size_t>(combo.m_selected)].m_text);
    else
        ShowRow(&combo, false);
}

// The caption is refreshed from the selected item; it is skipped when the combo is missing or
// empty, so the index is never read from an empty list.
void CSideScreen::LoadFixtures(int season) {
    mv_fixtures = FixturesOf(m_kept.side, season);
    if (m_comboSeason && m_comboSeason->ItemCount() > 0)
        m_comboSeason->SetCaption(
            m_comboSeason->mv_items[static_cast<size_t>(m_comboSeason->m_selected)].m_text);
}

// Nothing happens until an item has actually been chosen. The sort list is refilled because its
// keys depend on the view, and the sort selection then starts afresh. The box collapses even when
// the value names no view.
void CSideScreen::TakeViewChoice() {
    CComboBox& combo = *m_comboView;
    if (combo.m_comboState != COMBO_CHOSEN) return;
    if (const ViewEntry* e = ViewEntryByValue(combo.GetSelectedValue())) {
        m_view = e->view;
        SetSquadViewTitle(combo, combo.m_selected);
        FillSortByList(*m_comboSort, m_view, m_kind.listPage);
    }
    combo.Collapse();
}

// Sorting happens only on a completed choice, using the current view's column for the chosen
// value.
void CSideScreen::TakeSortChoice() {
    CComboBox& combo = *m_comboSort;
    if (combo.m_comboState != COMBO_CHOSEN) return;
    SortList(m_view, combo.GetSelectedValue());
    combo.Collapse();
}

// Does nothing without a shown side and a known player. The chosen player is remembered in
// m_positionPlayer, and the menu opens at x 220, level with the row that was clicked.
void CSideScreen::OpenPositionMenu(int row, int32_t playerId) {
    const SideRecord side = Shown();
    const Player* player = PlayerById(playerId);
    if (!side || !player) return;
    m_positionPlayer = playerId;
    ravel::OpenPositionMenu(*m_menuPosition, *side.xi, *player, m_kind.slotNames, 220,
                            POSITION_MENU_TOP + ROW_HEIGHT * row);
}

// Only the first spot carrying a click is handled, and its state is reset so the same click is not
// read again on the next frame. A right click counts only when placing is allowed: on the Tactics
// tab, or on Squad when the kind permits it. A left click opens the player's details and returns
// true. A right click opens the position menu only for a side with a human coach and a closed
// menu, and returns false because no page opened. A row past the end of mv_squad returns false.
bool CSideScreen::TakeListRow(bool onList) {
    if (!onList) return false;
    const bool placing = m_page == m_kind.tacticsPage || m_kind.positionOnSquad;
    for (int i = 0; i < m_kind.listRows; ++i) {
        CHotSpot* spot = m_rows[i];
        if (!spot) continue;
        const bool right = spot->m_state == STATE_RIGHT_CLICKED;
        // A right click that places no one is the page's own (the squad menu).
        if (spot->m_state != STATE_CLICKED && !(right && placing)) continue;
        spot->m_state = STATE_NORMAL;
        const int entry = ScrollPosition() + i;
        if (entry < 0 || entry >= static_cast<int>(mv_squad.size())) return false;
        const int32_t id = mv_squad[static_cast<size_t>(entry)];
        if (!right) {
            OpenPlayerDetails(id);
            return true;
        }
        if (Shown().human && m_menuPosition->m_menuState == MENU_CLOSED) OpenPositionMenu(i, id);
        return false;
    }
    return false;
}

// A side is editable when it exists and either has a human coach or the kind does not require one.
// Up and Down act only when it is editable, and the panel is given a null eleven otherwise. The
// role pop-up's choice is still passed the side's eleven either way.
void CSideScreen::TakeTactics() {
    const SideRecord side = Shown();
    const bool editable = side && (side.human || !m_kind.orderNeedsHuman);
    if (editable) {
        if (TakeClick(m_btnUp)) MoveUpBattingOrder(*side.xi, m_kept.battingSlot);
        if (TakeClick(m_btnDown)) MoveDownBattingOrder(*side.xi, m_kept.battingSlot);
    }
    TrackElevenPanel(*m_menuRole, editable ? side.xi : nullptr, m_kind.rightSelects, m_kept.battingSlot,
                     m_roleRow);
    TakeRoleChoice(*m_menuRole, side.xi, m_roleRow);
}

// A completed season choice reloads the fixtures, lays the page out again and returns without
// reading row clicks in that frame. A clicked row is handled in this order: a played match opens
// its scorecard; then a competition with a record opens its page; then a tour series opens its
// overview, only if it is found; then a tour match opens the home or away side as the kind
// chooses.
bool CSideScreen::TakeFixtures() {
    CComboBox& combo = *m_comboSeason;
    if (combo.m_comboState == COMBO_CHOSEN) {
        LoadFixtures(combo.GetSelectedValue());
        combo.Collapse();
        Layout();
        return false;
    }
    for (int i = 0; i < m_kind.fixtureRows; ++i) {
        if (!TakeClick(m_rows[i])) continue;
        const int entry = ScrollPosition() + i;
        if (entry < 0 || static_cast<size_t>(entry) >= mv_fixtures.size()) return false;
        const FixtureListEntry& row = mv_fixtures[static_cast<size_t>(entry)];
        const int c = row.m_competition;
        if (row.m_match != -1) {
            OpenScorecardOfMatch(row.m_match);
        } else if (HasCompetitionRecord(c)) {
            OpenCompetition(c);
        } else if (IsTourSeries(c)) {
            if (TourSeriesById(c)) OpenSeriesOverview(c, m_kind.seriesBetweenCountries);
        } else if (IsTourMatch(c)) {
            OpenSide(m_kind.tourOpensHome ? row.m_home : row.m_away);
        } else {
            return false;  // Tests and one-day internationals have no page of their own
        }
        return true;
    }
    return false;
}

// The ground comes from the next fixture only when its index lies within g_world.mv_fixtures,
// otherwise it is 0. If StoreAutoSelection returns false the user is told, and the message says
// the team is unchanged.
void CSideScreen::AutoSelect() {
    const SideRecord side = Shown();
    if (!side) return;
    int ground = 0;
    if (m_next.m_fixture >= 0 && static_cast<size_t>(m_next.m_fixture) < g_world.mv_fixtures.size())
        ground = g_world.mv_fixtures[static_cast<size_t>(m_next.m_fixture)].m_ground;
    if (!StoreAutoSelection(ChooseXI(m_kept.side, m_kind.national, OneDayCricket(), ground), *side.xi))
        ShowMessage("Your assistant could not find eleven fit players, so the team is as it was", MSG_OK);
}

}  // namespace ravel
