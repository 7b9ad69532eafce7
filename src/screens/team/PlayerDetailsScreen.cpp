/*
 * Shows one player's page and lets the user's coach act on him. Enter rebuilds everything except
 * the kept player id and last approach result: it makes the controls, fills the Actions menu from
 * the user's club and national jobs, loads a picture, and gathers recent performances, history
 * records and open offers. Update runs each frame in a fixed order: hot-spot links (which end the
 * frame when one opens a screen), tab buttons, wheel scrolling, opening the Actions menu, the
 * history combo, and last the chosen action. Leave frees every control and nulls the pointers to
 * them, so Enter must run again before Update.
 */
#include "screens/team/PlayerDetailsScreen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "match/Match.h"
#include "match/MatchLists.h"
#include "screens/menus/ScreenControls.h"
#include "screens/team/ContractScreen.h"
#include "season/Contracts.h"
#include "season/News.h"
#include "season/Squads.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/System.h"
#include "world/PlayerHistory.h"
#include "world/Services.h"
#include "world/World.h"

namespace ravel {

using PD = CPlayerDetailsScreen;

namespace {

constexpr int SMALL_BUTTON = 1;
// Approaches to a player with two seasons left read "more than a year" in
// the first month of the season.
constexpr int FIRST_MONTH_DAYS = 31;

using ButtonRow = ScreenControls::ButtonRow;

// Maps button position to tab id in the order the buttons are made. It does not follow the enum
// order: button 2 ("Career") gives CAREER_TAB (99004) and button 3 ("Current") gives CURRENT_TAB
// (99003).
constexpr int32_t TAB_OF_BUTTON[] = {DETAILS_TAB, FORM_TAB,     CAREER_TAB,
                                     CURRENT_TAB, CONTRACT_TAB, HISTORY_TAB};

// Combo item i+1 carries title i, and batting and bowling alternate, so (view -
// HISTORY_FIRST_VIEW) / 2 picks the kind in HISTORY_KINDS. For example, "List A Bowling" is index
// 3, so item 4, view 99104, pair 1, KIND_LIST_A.
constexpr const char* HISTORY_TITLES[] = {
    "First Class Batting", "First Class Bowling", "List A Batting",  "List A Bowling",
    "Test Match Batting",  "Test Match Bowling",  "One Day Batting", "One Day Bowling",
};
// The kind of cricket of each pair of history views.
constexpr int32_t HISTORY_KINDS[] = {KIND_FIRST_CLASS, KIND_LIST_A, KIND_TEST, KIND_ODI};

// The user's club job id, or 0 when there is no current user or the job is not positive. Every
// club action tests this value for zero.
int UserClub() {
    const StaffMember* user = CurrentUserStaff();
    return user && user->m_clubJob > 0 ? user->m_clubJob : 0;
}

// The same rule as UserClub, for the national job.
int UserCountry() {
    const StaffMember* user = CurrentUserStaff();
    return user && user->m_nationalJob > 0 ? user->m_nationalJob : 0;
}

// The national side whose squad items the menu holds; nullptr for none.
Country* SquadCountry(const Player& p) {
    // A country is returned only when the player is of the country the user coaches, so squad
    // items never appear for other nations' players.
    const int country = UserCountry();
    return country && p.IsOfCountry(country) ? CountryById(country) : nullptr;
}

// The north club is tested first, so if both of his clubs are the user's, only the north contract
// is released. Result codes other than the three handled ones show no message.
void Release(const Player& p) {
    const int club = UserClub();
    const int hemisphere = p.m_northClub == club ? HEMI_NORTH : (p.m_southClub == club ? HEMI_SOUTH : 0);
    if (!hemisphere) return;
    switch (ReleaseFromContract(p.m_id, hemisphere)) {
        case RELEASE_DONE:
            ShowMessage("Player has been released from contract", MSG_OK);
            break;
        case RELEASE_TOO_VALUABLE:
            ShowMessage(
                "The chairman has intervened, he says this player is too valuable to release, you should "
                "hold "
                "onto him",
                MSG_OK);
            break;
        case RELEASE_TOO_FEW:
            ShowMessage(
                "The chairman has intervened, he says you must have at least 16 players contracted at any "
                "one "
                "time",
                MSG_OK);
            break;
        default:
            break;
    }
}

}  // namespace

// Looked up by id on each call, so callers check for null when the kept id matches no player.
Player* PD::Shown() const {
    return PlayerById(m_kept.player);
}

// "Add to squad" while he is out of the current squad list, else "Remove".
void PD::ShowMembership() {
    Player* p = Shown();
    Country* country = p ? SquadCountry(*p) : nullptr;
    // Without a coached country for him the menu items keep their current greying.
    if (!country) return;
    // Reads the squad of m_squadKind, which BuildActionsMenu has set to the country's active kind.
    const std::vector<int32_t>& list = SquadList(*country, country->m_squadKind);
    const bool listed = std::find(list.begin(), list.end(), p->m_id) != list.end();
    for (ListItem& item : m_menuActions->mv_items) {
        // Exactly one of the pair is greyed: Add while he is listed, Remove while he is not.
        if (item.m_value == ACTION_ADD_TO_SQUAD) item.mb_greyed = listed ? 1 : 0;
        if (item.m_value == ACTION_REMOVE_FROM_SQUAD) item.mb_greyed = listed ? 0 : 1;
    }
}

// Club items need a user club and no arranged transfer. Squad items need his coached country and
// an unlocked squad. The button is disabled when neither group adds an item.
void PD::BuildActionsMenu(const Player& p) {
    CPopupMenu& menu = *m_menuActions;
    if (const int club = UserClub(); club && !p.m_transferArranged) {
        if (p.m_northClub == club || p.m_southClub == club) {
            menu.AddListItem("Release from contract", ACTION_RELEASE);
            menu.AddListItem("Offer new contract", ACTION_RENEW);
        } else {
            menu.AddListItem("Approach to sign", ACTION_APPROACH);
            // Reset before any approach; Approach resets it again just before CanSignPlayer.
            g_overseasCount = -1;
        }
    }
    if (Country* country = SquadCountry(p)) {
        // Both greying and add/remove then work on the squad currently in use.
        country->m_squadKind = country->m_activeSquadKind;
        const uint8_t* lock = SquadLock(*country, country->m_squadKind);
        // A missing lock counts as unlocked; a non-zero lock hides both squad items.
        if (!lock || !*lock) {
            menu.AddListItem("Add to squad", ACTION_ADD_TO_SQUAD);
            menu.AddListItem("Remove from squad", ACTION_REMOVE_FROM_SQUAD);
            ShowMembership();
        }
    }
    if (menu.ItemCount() == 0) m_btnActions->Disable();
}

// Fixed rectangles; shift is 0, or PICTURE_SHIFT (120) once a picture loads. The south club spot
// sits above the north one (y 180 against 200).
void PD::PlaceSpots(int shift) {
    m_spotNorth->SetRect(809, 200 + shift, 199, 19);
    m_spotSouth->SetRect(809, 180 + shift, 199, 19);
    m_spotCountry->SetRect(400, 260 + shift, 200, 19);
    m_spotCountry2->SetRect(400, 280 + shift, 200, 19);
}

// The hot spots whose target is set show on the Details tab.
void PD::ShowSpots(bool shown) {
    // With no player every target is 0, so all four spots hide whatever shown is.
    const Player* p = Shown();
    const int32_t targets[] = {p ? p->m_northClub : 0, p ? p->m_southClub : 0, p ? p->m_country : 0,
                               p ? p->m_country2 : 0};
    CHotSpot* spots[] = {m_spotNorth, m_spotSouth, m_spotCountry, m_spotCountry2};
    for (int i = 0; i < 4; ++i) ShowRow(spots[i], shown && targets[i] > 0);
}

// Begin must come before any Add, because m_controls owns every control until Free in Leave. The
// spots start at 0,0 and PlaceSpots moves them. Combo values 1 to 8 are the ones Update accepts.
// The scroll bar stays hidden until FitScrollBar runs for the History tab.
void PD::MakeControls() {
    m_controls.Begin();
    m_spotNorth = m_controls.Add<CHotSpot>(0, 0, 199, 19, nullptr, "Visit team page");
    m_spotSouth = m_controls.Add<CHotSpot>(0, 0, 199, 19, nullptr, "Visit team page");
    m_spotCountry = m_controls.Add<CHotSpot>(0, 0, 200, 19, nullptr, "Visit country page");
    m_spotCountry2 = m_controls.Add<CHotSpot>(0, 0, 200, 19);
    PlaceSpots(0);
    m_comboHistory = m_controls.Add<CComboBox>(720, 140, 250, 25, HISTORY_TITLES[0], "Select data to view");
    m_comboHistory->m_collapsedHeight = 25;
    for (int i = 0; i < 8; ++i) m_comboHistory->AddListItem(HISTORY_TITLES[i], i + 1);
    ShowRow(m_comboHistory, false);
    m_scroll = m_controls.Add<CScrollBar>(980, 140, 17, 500);
    m_scroll->mb_horizontal = 0;
    m_scroll->m_position = 0;
    m_scroll->mb_visible = 0;
    const ButtonRow buttons[] = {
        {&m_tabs[0], "Details", "View personal details and skill ratings", 215, 105, 125},
        {&m_tabs[1], "Form", "View latest performances", 350, 105, 125},
        {&m_tabs[2], "Career", "View career statistics", 485, 105, 125},
        {&m_tabs[3], "Current", "View seasonal statistics", 620, 105, 125},
        {&m_tabs[4], "Contract", "View contract/transfer information", 755, 105, 125},
        {&m_tabs[5], "History", "View player history", 890, 105, 125},
        {&m_btnActions, "Actions", "Things to do with this player", 915, 25, 90},
    };
    m_controls.AddButtons(buttons, SMALL_BUTTON);
    // Its position is provisional; Update gives it a place under the Actions button each time it
    // opens.
    m_menuActions = m_controls.Add<CPopupMenu>(1, 1, 200, 20);
    m_menuActions->m_width = 200;
}

// Tries "bmp" then "jpg" for a name built from his names and birth date. The first file that loads
// moves the spots down; if neither loads, the spots stay unshifted.
void PD::LoadPicture(const Player& p) {
    char path[160];
    for (const char* ext : {"bmp", "jpg"}) {
        std::snprintf(path, sizeof path, "gfx/pics/players/%s %s %d %d %d.%s", p.m_firstName, p.m_surname,
                      p.m_birthDay, p.m_birthMonth, p.m_birthYear, ext);
        if (m_picture.LoadFromFile(path)) {
            PlaceSpots(PICTURE_SHIFT);
            return;
        }
    }
}

// Batting entries he went in for and bowling entries with a ball, newest
// match first.
void PD::FindRecentPerformances(int32_t playerId) {
    // Each slot of each started innings is checked both as batsman and as bowler, so one innings
    // can add both a batting and a bowling entry. Entries are {kind, match id, innings, slot}.
    mv_recent.clear();
    for (const auto& match : g_completedMatches) {
        for (int inns = 0; inns < 4; ++inns) {
            const Innings& innings = match->m_innings[inns];
            if (!innings.mb_started) continue;
            for (int slot = 0; slot < XI_PLAYERS; ++slot) {
                const BatsmanFigures& bat = innings.m_batsmen[slot];
                if (bat.mi_player == playerId && bat.mi_howOut != HOWOUT_DID_NOT_BAT)
                    mv_recent.push_back({0, match->mi_id, inns, slot});
                const BowlerFigures& bowl = innings.m_bowlers[slot];
                if (bowl.mi_player == playerId && bowl.mi_balls > 0)
                    mv_recent.push_back({1, match->mi_id, inns, slot});
            }
        }
    }
    // Orders by descending match id. Being stable, it keeps the scan order of innings and slots
    // within one match.
    std::stable_sort(mv_recent.begin(), mv_recent.end(),
                     [](const PerformanceRef& a, const PerformanceRef& b) { return a.m_match > b.m_match; });
}

void PD::ReadHistory(Player& p) {
    // Refills mv_history from stored records, then appends this season's blocks. The loop assumes
    // one block per entry of HISTORY_KINDS from STATS_SEASON_FC on.
    ReadPlayerHistory(mv_history, p.m_id);
    // The season blocks count this season's cricket of their kind, whatever
    // their own fields say.
    for (int block = STATS_SEASON_FC; block < STATS_BLOCKS; ++block) {
        // A copy, so the player's own blocks keep their kind and season fields.
        PlayerStats season = p.m_stats[block];
        season.m_kind = HISTORY_KINDS[block - STATS_SEASON_FC];
        season.m_season = g_cricket.m_date.m_season;
        mv_history.push_back(season);
    }
    for (PlayerStats& s : mv_history) s.RecomputeAverages();
    // Stable by season, so the current blocks, appended last, come after any stored record of the
    // same season.
    std::stable_sort(mv_history.begin(), mv_history.end(),
                     [](const PlayerStats& a, const PlayerStats& b) { return a.m_season < b.m_season; });
}

// Offers not closed; the club of an agreed one is where he goes.
void PD::FindOffers(int32_t playerId) {
    // Keeps indices into g_contractOffers, which stay valid only while that vector is unchanged.
    mv_offers.clear();
    m_transferTeam = 0;
    for (size_t i = 0; i < g_contractOffers.size(); ++i) {
        const ContractOffer& o = g_contractOffers[i];
        if (o.m_player != playerId) continue;
        if (o.m_state != OFFER_CLOSED) mv_offers.push_back(static_cast<int32_t>(i));
        // If several offers are agreed, the last one in the list sets m_transferTeam.
        if (o.m_state == OFFER_AGREED) m_transferTeam = o.m_team;
    }
}

// Leaving History hides the scroll bar. Entering it refilters, which resets the scroll position
// and sizes the bar.
void PD::ShowTab(int32_t tab) {
    m_tab = tab;
    ShowRow(m_comboHistory, tab == HISTORY_TAB);
    if (tab != HISTORY_TAB) m_scroll->mb_visible = 0;
    ShowSpots(tab == DETAILS_TAB);
    if (tab == HISTORY_TAB) FilterPerformanceList();
}

// The user's club's open offer to him (made or countered), else a new one.
ContractOffer PD::OfferToNegotiate(int renewal, int club) const {
    ContractOffer offer;
    offer.m_renewal = renewal;
    // The first made or countered offer from this club is returned whole, so its own m_renewal
    // wins over the argument; only a new offer takes renewal.
    for (const ContractOffer& o : g_contractOffers) {
        if (o.m_player == m_kept.player && o.m_team == club &&
            (o.m_state == OFFER_MADE || o.m_state == OFFER_COUNTER))
            return o;
    }
    return offer;
}

// True when the contract screen opened.
bool PD::Approach(const Player& p) {
    // Passes 0 to CanSignPlayer when the club id resolves to no team. The contract screen opens
    // only on SIGN_OK.
    const int club = TeamById(UserClub()) ? UserClub() : 0;
    g_overseasCount = -1;
    const int result = CanSignPlayer(p.m_id, club, 1);
    // Kept outside the per-visit state, so the Contract tab can read it after Leave and on any
    // player's page.
    m_kept.lastApproach = result;
    if (result == SIGN_OK) {
        OpenContractScreen(p.m_id, UserClub(), OfferToNegotiate(0, UserClub()));
        return true;
    }
    const std::string message = ApproachMessage(p, result);
    if (!message.empty()) ShowMessage(message.c_str(), MSG_OK);
    return false;
}

// Update step 6: the Actions menu's choice; true when the screen changed.
bool PD::HandleActions() {
    CPopupMenu& menu = *m_menuActions;
    // Acts only on the frame the menu reports a choice.
    if (menu.m_menuState != MENU_CHOSEN) return false;
    Player* p = Shown();
    if (!p) return false;
    const int action = menu.GetChosenValue();
    Country* country = SquadCountry(*p);
    switch (action) {
        case ACTION_RELEASE:
            Release(*p);
            break;
        case ACTION_RENEW:
            OpenContractScreen(p->m_id, UserClub(), OfferToNegotiate(1, UserClub()));
            // Renew, and an approach that opens the contract screen, return before menu.Close();
            // the other actions close the menu.
            return true;
        case ACTION_ADD_TO_SQUAD:
            if (country) AddToSquad(*country, p->m_id);
            ShowMembership();
            break;
        case ACTION_REMOVE_FROM_SQUAD:
            if (country) RemoveFromSquad(*country, p->m_id);
            ShowMembership();
            break;
        case ACTION_APPROACH:
            if (Approach(*p)) return true;
            break;
        default:
            break;
    }
    menu.Close();
    return false;
}

// The spots are tried in order, and the first clicked spot with a positive target opens its
// screen. A click on a spot whose target is 0 is taken but does nothing.
bool PD::HandleLinks() {
    const Player* p = Shown();
    if (!p) return false;
    const struct {
        CHotSpot* spot;
        int32_t target;
        int screen;
    } links[] = {{m_spotNorth, p->m_northClub, SCREEN_TEAM},
                 {m_spotSouth, p->m_southClub, SCREEN_TEAM},
                 {m_spotCountry, p->m_country, SCREEN_COUNTRY},
                 {m_spotCountry2, p->m_country2, SCREEN_COUNTRY}};
    for (const auto& link : links) {
        if (!TakeClick(link.spot) || link.target <= 0) continue;
        OpenScreen(link.screen, {link.target});
        return true;
    }
    return false;
}

std::string PD::ApproachMessage(const Player& p, int result) {
    // Zeroed so any result without a case returns an empty string.
    char text[400] = {};
    // Parity picks the transfer window: an odd season names October and an even one April, and
    // SIGN_OUT_OF_SEASON names the same months.
    const bool odd = g_cricket.m_date.m_season % 2 != 0;
    switch (result) {
        case SIGN_RETIRING:
            std::snprintf(
                text, sizeof text,
                "%s %s's agent says his client is retiring at the end of the year. Therefore he isn't "
                "interested in a move",
                p.m_firstName, p.m_surname);
            break;
        case SIGN_OVERSEAS_FULL: {
            const Team* club = TeamById(UserClub());
            const Country* country = club ? CountryById(club->m_country) : nullptr;
            // The limit comes from the user's club's country and is 0 when either lookup fails.
            const int limit = country ? country->m_overseasLimit : 0;
            std::snprintf(
                text, sizeof text,
                "The chairman has stopped your approach for %s %s. He says you already have the maximum "
                "of %d foreign players.",
                p.m_firstName, p.m_surname, limit);
            break;
        }
        case SIGN_ARRANGED:
            std::snprintf(text, sizeof text,
                          "%s %s's agent says his client has already got a transfer to another club arranged",
                          p.m_firstName, p.m_surname);
            break;
        case SIGN_WINDOW:
            std::snprintf(
                text, sizeof text,
                "You cannot sign a player from another team outside of the transfer window. The transfer "
                "window is open between %s.",
                odd ? "October 14th and November 1st" : "April 14th and May 1st");
            break;
        case SIGN_NORTH_CONTRACT:
        case SIGN_SOUTH_CONTRACT: {
            const bool north = result == SIGN_NORTH_CONTRACT;
            const int seasons = north ? p.m_northSeasons : p.m_southSeasons;
            const Team* club = TeamById(north ? p.m_northClub : p.m_southClub);
            const char* name = club ? club->m_name : "-";
            // With 3 seasons left the text reads "more than 2 years". With 2 left it reads "more
            // than a year" before day 31 and "more than 1 years" after.
            if (g_cricket.m_date.m_dayOfSeason < FIRST_MONTH_DAYS && seasons == 2)
                std::snprintf(text, sizeof text,
                              "%s %s still has more than a year of his contract with %s to run",
                              p.m_firstName, p.m_surname, name);
            else
                std::snprintf(text, sizeof text,
                              "%s %s still has more than %d years of his contract with %s to run",
                              p.m_firstName, p.m_surname, seasons - 1, name);
            break;
        }
        case SIGN_OUT_OF_SEASON:
            std::snprintf(text, sizeof text,
                          "Your assistant says that you need to wait until next %s to pursue this transfer",
                          odd ? "April" : "October");
            break;
        default:
            break;
    }
    return text;
}

void PD::FilterPerformanceList() {
    mv_filtered.clear();
    // Batting and bowling views of one kind filter the same records. For example, view 99106 gives
    // (5) / 2 = 2, which is KIND_TEST. The clamp keeps the pair within HISTORY_KINDS.
    const int pair = std::clamp((m_historyView - HISTORY_FIRST_VIEW) / 2, 0, 3);
    for (const PlayerStats& s : mv_history)
        if (s.m_kind == HISTORY_KINDS[pair]) mv_filtered.push_back(s);
    // The list is refilled even when the controls are not made; only the scroll bar update is
    // skipped.
    if (!m_scroll) return;
    m_scroll->m_position = 0;
    const int count = static_cast<int>(mv_filtered.size());
    // Sized for HISTORY_ROWS (21) visible rows.
    FitScrollBar(*m_scroll, count, HISTORY_ROWS, true);
}

void OpenPlayerDetails(int32_t playerId) {
    OpenScreen(SCREEN_PLAYER, {playerId});
}

// Order matters: MakeControls must come first, because BuildActionsMenu uses m_menuActions and
// LoadPicture moves the spots. Averages are recomputed before ReadHistory copies the season
// blocks. With no player the lists stay empty and Actions is disabled.
void PD::Enter() {
    DebugLog("Starting to setup player details screen");
    m_tab = DETAILS_TAB;
    m_historyView = HISTORY_FIRST_VIEW;
    MakeControls();
    mv_recent.clear();
    mv_history.clear();
    mv_filtered.clear();
    mv_offers.clear();
    m_transferTeam = 0;
    m_picture.Release();
    g_game->mb_screenFrame = 1;
    Player* p = Shown();
    if (p) {
        BuildActionsMenu(*p);
        LoadPicture(*p);
        for (PlayerStats& block : p->m_stats) block.RecomputeAverages();
        FindRecentPerformances(p->m_id);
        ReadHistory(*p);
        FindOffers(p->m_id);
    } else {
        m_btnActions->Disable();
    }
    mb_evenSeason = g_cricket.m_date.m_season % 2 == 0;
    // The tab is always Details here, so the spots with targets show.
    ShowSpots(true);
}

void PD::Update() {
    // A link that opens another screen ends this frame's handling.
    if (HandleLinks()) return;
    for (size_t i = 0; i < std::size(TAB_OF_BUTTON); ++i)
        if (TakeClick(m_tabs[i])) ShowTab(TAB_OF_BUTTON[i]);
    if (m_scroll->mb_visible) WheelScroll(*m_scroll);
    // Opens only while closed. The button state returns to normal so it does not stay pressed.
    if (TakeClick(m_btnActions) && m_menuActions->m_menuState == MENU_CLOSED) {
        m_btnActions->m_state = STATE_NORMAL;
        // Below and left of the button; the menu keeps itself on the screen.
        m_menuActions->Open(m_btnActions->m_x - 70, m_btnActions->m_y + m_btnActions->m_height + 1);
    }
    if (m_comboHistory->m_comboState == COMBO_CHOSEN) {
        const int item = m_comboHistory->GetSelectedValue();
        // Other values only collapse the combo.
        if (item >= 1 && item <= 8) {
            m_historyView = HISTORY_FIRST_VIEW + item - 1;
            FilterPerformanceList();
            m_comboHistory->SetCaption(HISTORY_TITLES[item - 1]);
        }
        m_comboHistory->Collapse();
    }
    // Runs last, after a combo choice or a tab change in the same frame.
    HandleActions();
}

// List items are cleared before Free, and every pointer is nulled. m_kept survives, and only Reset
// clears it.
void PD::Leave() {
    mv_recent.clear();
    if (m_comboHistory) m_comboHistory->ClearListItems();
    if (m_menuActions) m_menuActions->ClearListItems();
    m_controls.Free();
    std::fill(std::begin(m_tabs), std::end(m_tabs), nullptr);
    m_btnActions = nullptr;
    m_spotNorth = m_spotSouth = m_spotCountry = m_spotCountry2 = nullptr;
    m_comboHistory = nullptr;
    m_scroll = nullptr;
    m_menuActions = nullptr;
    m_picture.Release();
}

}  // namespace ravel
