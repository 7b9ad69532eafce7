/*
 * Runs the club version of the shared side screen. CTeamScreen hands CSideScreen the CLUB
 * description (its pages, tab places and club lookups), then adds the club-only controls, Finances
 * and General Info. Enter builds the controls, reads the wage bill and budget, loads fixtures and
 * the squad, restores saved choices and picks the opening page, then calls Layout. Update takes
 * clicks in a fixed order and returns after any that changes page or opens another screen. Leave
 * saves choices and drops the control pointers. mv_squad holds player ids sorted in place by the
 * view sort or the Tactics order, which m_teamKept keeps across visits until Reset.
 */
#include "screens/team/TeamScreen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "screens/menus/ScreenControls.h"
#include "screens/team/CoachProfileScreen.h"
#include "season/Coaches.h"
#include "season/Finance.h"
#include "season/News.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

using TS = CTeamScreen;

namespace {

// Style number AddButtons gets for every row that Buttons returns.
constexpr int SMALL_BUTTON = 1;

// One Tactics order choice: order is the TACTICS_ constant kept in m_teamKept, value is the combo
// item's value, and key with descending drives SortPlayers.
struct TacticsOrderRow {
    int32_t order;
    const char* text;
    int32_t value;
    SortKey key;
    bool descending;
};

// Rows in combo order. TakeTacticsOrder maps an item value to its order, and SortTacticsList maps
// an order to its sort, so a duplicated value or order would sort twice. For example, picking
// "Fitness" gives value 7, then TACTICS_FITNESS, sorted by CONDITION ascending.
constexpr TacticsOrderRow TACTICS_ORDERS[] = {
    {TACTICS_NAME_AND_FORM, "Name and Form", 1, SortKey::SURNAME, false},
    {TACTICS_BATTING, "Batting Skill Average", 2, SortKey::BAT_WITH_FORM, true},
    {TACTICS_BOWLING, "Bowling Skill Average", 3, SortKey::BOWL_WITH_FORM, true},
    {TACTICS_FITNESS, "Fitness", 7, SortKey::CONDITION, false},
};

// An unknown id gives a default-built record instead of one pointing into a team. The eleven and
// applications point at the team's own members, so changes made through the record land in the
// world.
SideRecord ClubRecord(int32_t id) {
    Team* team = TeamById(id);
    if (!team) return {};
    return {team->m_id, team->m_name, team->m_coach, team->m_human, &team->m_xi, &team->mv_applications};
}

// Club settings read by CSideScreen: which pages exist, which are the coach's alone, where choices
// are saved (UserCoach::m_teamPage), list sizes, the three shared tab positions, and lookups by
// side id.
const SideKind CLUB = {
    .screen = SCREEN_TEAM,
    .firstSide = 1101,
    .tacticsPage = TEAM_PAGE_TACTICS,
    .pages = {TEAM_PAGE_SQUAD, TEAM_PAGE_FIXTURES, TEAM_PAGE_INFO, TEAM_PAGE_TACTICS, TEAM_PAGE_FINANCES},
    // Tactics and Finances are the coach's own; nobody lands on another side's.
    .coachPages = {TEAM_PAGE_TACTICS, TEAM_PAGE_FINANCES},
    .choices = &UserCoach::m_teamPage,

    .listPage = ListPage::CLUB,
    .slotNames = SlotNames::INITIALS,
    .elevenFirstNames = false,
    .national = false,
    .listRows = TEAM_SQUAD_ROWS,
    .rowSpots = TEAM_ROW_SPOTS,
    .fixtureRows = TEAM_FIXTURE_ROWS,
    .positionOnSquad = true,
    .rightSelects = true,
    .orderNeedsHuman = false,
    .tourOpensHome = false,
    .seriesBetweenCountries = false,
    .venueIsGround = true,
    .seasonsNewestFirst = true,
    .tabX = {223, 378, 533},
    .tabY = 106,
    .tabWidth = 150,
    .fixturesTooltip = "View this season's matches",
    .orderButtonWidth = 60,
    .autoTooltip = "Ask your assistant to select the team",
    .find = ClubRecord,
    .applyForJob =
        [](int32_t id, int staffId) {
            // An unknown club id does nothing.
            if (Team* team = TeamById(id)) ApplyForJob(*team, staffId);
        },
    .userIsCoach =
        [](int32_t id) {
            // True only when a user staff member exists and is this club's coach; a missing team
            // or user gives false.
            const StaffMember* user = CurrentUserStaff();
            const Team* team = TeamById(id);
            return user && team && team->m_coach == user->m_id;
        },
    .nextMatch = [](int32_t id) { return FindNextMatch(id, 0); },
};

}  // namespace

TS::CTeamScreen() : CSideScreen(CLUB) {}

// Also clears the kept Tactics order, which otherwise survives between visits and sets the order
// combo's caption in Enter.
void TS::Reset() {
    CSideScreen::Reset();
    m_teamKept = {};
}

// Nine rows in creation order: the two OrderRow rows, Auto, Apply, the three shared tabs, then the
// club-only Finances and General Info tabs on the same y 106 line.
std::array<ScreenControls::ButtonRow, 9> TS::Buttons() {
    return {OrderRow(true),
            OrderRow(false),
            AutoRow(),
            ApplyRow(),
            TabRow(0),
            TabRow(1),
            TabRow(2),
            {&m_btnFinances, "Finances", "View financial statements", 688, 106, 150},
            {&m_btnInfo, "General Info", "View background information", 843, 106, 155}};
}

// Row hot spots cover only what can be clicked: fixtures on Fixtures, the squad on list pages,
// none elsewhere. This runs every Update, so the spots follow a list that changes size.
void TS::FitRowSpots() {
    if (m_page == TEAM_PAGE_FIXTURES)
        FitRows(static_cast<int>(mv_fixtures.size()), TEAM_FIXTURE_ROWS);
    else if (OnListPage())
        FitRows(static_cast<int>(mv_squad.size()), TEAM_SQUAD_ROWS);
    else
        FitRows(0, 0);
}

void TS::ShowTabs() {
    const bool coach = UserIsCoach();
    // A tab not yet made is skipped; the others are enabled only for the club's coach.
    for (CButton* tab : {m_btnTactics, m_btnFinances}) {
        if (!tab) continue;
        if (coach)
            tab->mb_disabled = 0;
        else
            tab->Disable();
    }
}

void TS::ChangePage(int32_t page) {
    // Layout must follow so the new page's controls show and the old page's hide.
    m_page = page;
    Layout();
}

// The squad's players in squad order, their figures worked out afresh.
void TS::BuildSquadList() {
    // Rebuilt from scratch each time; a missing team leaves it empty.
    mv_squad.clear();
    const Team* team = TeamById(Side());
    if (!team) return;
    for (int32_t id : team->m_squad) {
        // Ids of 0 or less are empty squad slots and are skipped, as are ids with no player.
        Player* p = id > 0 ? PlayerById(id) : nullptr;
        if (!p) continue;
        // Averages are refreshed here so later views and sorts read current figures.
        for (PlayerStats& block : p->m_stats) block.RecomputeAverages();
        mv_squad.push_back(id);
    }
}

void TS::TakeTacticsOrder() {
    CComboBox& combo = *m_comboOrder;
    // Acts only when an item has been chosen. An unknown value still collapses the combo but sorts
    // nothing.
    if (combo.m_comboState != COMBO_CHOSEN) return;
    const int value = combo.GetSelectedValue();
    for (const TacticsOrderRow& o : TACTICS_ORDERS)
        if (o.value == value) SortTacticsList(o.order);
    combo.Collapse();
}

void TS::MakeControls() {
    // Every control is made once per visit and Leave drops them. The scroll bar and Auto start
    // hidden until Layout shows them where they are used.
    m_comboView = AddCombo(330, 140, 250, "Basic", "Select data to view");
    m_comboSort = AddCombo(745, 140, 250, "Name", "Sort players by");
    m_comboSeason = AddCombo(800, 140, 150, nullptr, "Select season");
    m_comboOrder = AddCombo(210, 140, 300, "Name and Form", nullptr);
    m_menuPosition = m_controls.Add<CPopupMenu>(1, 1, 350, 20);
    m_menuRole = m_controls.Add<CPopupMenu>(1, 1, 150, 20);
    FillRoleMenu(*m_menuRole);
    m_controls.AddButtons(Buttons(), SMALL_BUTTON);
    // All row spots start in one place; Layout and FitRows move and size them.
    for (CHotSpot*& row : m_rows) row = m_controls.Add<CHotSpot>(220, 200, 760, 19);
    m_coachSpot = m_controls.Add<CHotSpot>(300, 220, 300, 19);
    m_profileSpot = m_controls.Add<CHotSpot>(382, 51, 260, 20, nullptr, "Visit profile page");
    m_scroll = m_controls.Add<CScrollBar>(978, 120, 17, 550);
    m_scroll->mb_horizontal = 0;
    ShowRow(m_scroll, false);
    ShowRow(m_btnAuto, false);
    for (const TacticsOrderRow& o : TACTICS_ORDERS) m_comboOrder->AddListItem(o.text, o.value);
    FillViewList(*m_comboView, ListPage::CLUB);
}

int TS::Hemisphere() const {
    const Team* team = TeamById(Side());
    // A missing team falls back to HEMI_SOUTH for sorting.
    return team ? HemisphereOf(*team) : HEMI_SOUTH;
}

void TS::SetSquadListColumns(int view) {
    if (m_comboSort) FillSortByList(*m_comboSort, view, ListPage::CLUB);
}

void TS::SortTeamPlayerList(int view, int value) {
    // The caption changes only when a column matched the value.
    const SortColumn* column = SortByColumn(mv_squad, view, value, ListPage::CLUB, Hemisphere());
    if (column && m_comboSort) m_comboSort->SetCaption(SortCaption(*column, view, ListPage::CLUB));
}

void TS::SortTacticsList(int order) {
    for (const TacticsOrderRow& o : TACTICS_ORDERS) {
        if (o.order != order) continue;
        // The order is kept before sorting so Render's Tactics cells and heading follow it; an
        // order not in the table changes nothing.
        m_teamKept.tacticsOrder = order;
        SortPlayers(mv_squad, o.key, 0, o.descending);
        if (m_comboOrder) m_comboOrder->SetCaption(o.text);
    }
}

void TS::Layout() {
    // Does nothing until the screen is open. Every page-dependent control is hidden first, then
    // the current page shows its own. On Tactics the list narrows to rows 200 wide with the scroll
    // at x 530 instead of 980, and Auto and the move buttons replace the view and sort combos.
    if (!m_open) return;
    ShowTabs();
    for (CControl* c : std::initializer_list<CControl*>{m_comboView, m_comboSort, m_comboSeason, m_btnAuto,
                                                        m_coachSpot, m_btnUp, m_btnDown, m_scroll})
        ShowRow(c, false);
    for (CHotSpot* row : m_rows) ShowRow(row, false);
    const bool tactics = m_page == TEAM_PAGE_TACTICS;
    const int squad = static_cast<int>(mv_squad.size());
    if (OnListPage()) {
        ShowRow(m_comboView, !tactics);
        ShowRow(m_comboSort, !tactics);
        ShowRow(m_btnAuto, tactics);
        ShowRow(m_btnUp, tactics);
        ShowRow(m_btnDown, tactics);
        PlaceScroll(tactics ? 530 : 980, TEAM_LIST_TOP + 20, 30, 440, squad, TEAM_SQUAD_ROWS);
        PlaceRows(220, TEAM_LIST_TOP + 20, tactics ? 200 : 760);
    }
    ShowRow(m_comboOrder, tactics);
    if (m_page == TEAM_PAGE_FIXTURES) {
        // The season combo shows only when there are seasons to pick.
        ShowRow(m_comboSeason, m_comboSeason->ItemCount() > 0);
        PlaceScroll(990, TEAM_FIXTURE_TOP, 30, 500, static_cast<int>(mv_fixtures.size()), TEAM_FIXTURE_ROWS);
        PlaceRows(220, TEAM_FIXTURE_TOP, 760);
    }
    ShowRow(m_coachSpot, m_page == TEAM_PAGE_INFO);
    FitRowSpots();
}

void TS::Enter() {
    BeginVisit();
    // Order matters here: the wage bill comes before budget left, the controls exist before the
    // season list fills, and the squad is built before any sort.
    m_wageBill = TeamWageBill(Side());
    const Team* team = TeamById(Side());
    // Budget left is the salary budget minus the wage bill: 100000 against 120000 gives -20000,
    // and no team counts as a budget of 0.
    m_budgetLeft = (team ? team->m_salaryBudget : 0) - m_wageBill;
    MakeControls();
    ShowApply();
    FillSeasonList();
    // With no seasons listed, the current season's fixtures load.
    LoadFixtures(m_comboSeason->ItemCount() > 0 ? m_comboSeason->GetSelectedValue()
                                                : g_cricket.m_date.m_season);
    BuildSquadList();
    char path[128];
    // A missing team gives an empty name in the path and never marks a picture as loaded.
    std::snprintf(path, sizeof path, "gfx/pics/teams/%s.bmp", team ? team->m_name : "");
    m_pictureLoaded = team && m_picture.LoadFromFile(path);
    SetSquadListColumns(VIEW_BASIC);
    // Default sort is the basic view by value 1; saved choices then replace the view and sort.
    SortTeamPlayerList(VIEW_BASIC, 1);
    const PageChoices* saved = SavedChoices();
    if (saved) {
        RestoreListChoices(*saved);
        SortList(m_view, m_comboSort->GetSelectedValue());
    }
    m_page = CheckedPage(OpeningPage(saved));

    // Only the combo's caption follows the kept order; the squad is not re-sorted by it here.
    for (const TacticsOrderRow& o : TACTICS_ORDERS)
        if (o.order == m_teamKept.tacticsOrder) m_comboOrder->SetCaption(o.text);
    EndVisit();
    Layout();
}

void TS::Update() {
    // Clicks are taken in a fixed order, and most return at once, so a frame acts on at most one
    // page change or screen switch. View and sort choices are read between the tab checks and the
    // Info tab.
    if (m_scroll) WheelScroll(*m_scroll);
    FitRowSpots();
    if (TakeClick(m_profileSpot)) return OpenUserProfile();
    if (TakeClick(m_btnSquad)) return ChangePage(TEAM_PAGE_SQUAD);
    if (TakeClick(m_btnFixtures)) return ChangePage(TEAM_PAGE_FIXTURES);
    if (TakeClick(m_btnTactics)) return ChangePage(TEAM_PAGE_TACTICS);
    if (TakeClick(m_btnFinances)) return ChangePage(TEAM_PAGE_FINANCES);
    TakeViewChoice();
    TakeSortChoice();
    if (TakeClick(m_btnInfo)) return ChangePage(TEAM_PAGE_INFO);
    if (TakeClick(m_coachSpot)) {
        const Team* team = TeamById(Side());
        // The coach profile opens only for a coach id of 1 or more that has a staff record;
        // otherwise the click falls through.
        if (team && team->m_coach >= 1 && StaffMemberById(team->m_coach))
            return OpenCoachProfile(team->m_coach);
    }
    // The position pop-up's choice, then the rows.
    TakePositionChoice(*m_menuPosition, Eleven(), m_positionPlayer);
    // A handled row click ends the frame.
    if (TakeListRow(OnListPage())) return;
    if (m_page == TEAM_PAGE_TACTICS) {
        TakeTacticsOrder();
        TakeTactics();
    }
    if (m_page == TEAM_PAGE_FIXTURES && TakeFixtures()) return;
    if (TakeClick(m_btnApply)) Apply();
    if (m_page == TEAM_PAGE_TACTICS && TakeClick(m_btnAuto)) AutoSelect();
}

void TS::Leave() {
    // Choices are saved while the controls still exist. Club-only pointers are cleared here,
    // alongside what EndControls ends.
    SaveChoices();

    EndControls({m_comboView, m_comboSort, m_comboSeason, m_comboOrder}, {m_menuPosition, m_menuRole});
    m_comboOrder = nullptr;
    m_btnFinances = m_btnInfo = nullptr;
    m_coachSpot = nullptr;
    m_picture.Release();
    m_pictureLoaded = false;
}

}  // namespace ravel
