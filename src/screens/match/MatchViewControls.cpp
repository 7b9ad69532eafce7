/*
 * Switches the live match view's controls between states: which side panel (bowling or batting)
 * shows, which info tab is chosen, which innings buttons and panel rows are visible or enabled,
 * and which pop-up window is open. All of this lives in the match view's m_ui controls and m_kept
 * settings. Most routines do nothing until Entered shows that the controls exist, and the
 * match-dependent ones also need a user match. UpdateMatchControls is the central pass that
 * derives enablement from the match's play state. The highlight-options routines copy between the
 * g_highlightFilters global and the options window's tick boxes in both directions.
 */
#include "screens/match/MatchViewControls.h"

#include <algorithm>
#include <initializer_list>

#include "match/Match.h"
#include "match/MatchServices.h"
#include "screens/match/Highlights.h"
#include "screens/match/MatchViewScreen.h"
#include "shell/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/ScrollBar.h"

namespace ravel {

using MV = CMatchViewScreen;

// ShowInfoTab looks a tab up here to find the drop-down value it selects and whether the panel's
// scroll bar shows with it.
const InfoTabRow INFO_TABS[] = {
    {1, TAB_RECENT_OVERS, "Recent Overs", true},      {2, TAB_RECENT_BALLS, "Recent Balls", true},
    {3, TAB_PITCH_ANALYSIS, "Pitch Analysis", false}, {4, TAB_PARTNERSHIP, "Partnership", false},
    {31, TAB_MANHATTAN, "Manhattan", false},          {32, TAB_WORM, "Worm", false},
    {33, TAB_CUMULATIVE, "Cumulative", false},        {5, TAB_OTHER_SCORES, "Other Scores", true},
};
const int INFO_TAB_COUNT = static_cast<int>(std::size(INFO_TABS));

using HF = HighlightFilters;
// Index k here pairs with the k-th tick box of the highlight options, both when opening and when
// applying, so the rows must keep the window's filter order.
const FilterRow HIGHLIGHT_FILTER_ROWS[HIGHLIGHT_FILTERS] = {
    {&HF::everything, "Watch everything"},
    {&HF::dotBalls, "Watch dot balls?"},
    {&HF::singles, "Watch singles?"},
    {&HF::twosThreesFives, "Watch 2's, 3's and 5's?"},
    {&HF::fours, "Watch fours?"},
    {&HF::sixes, "Watch sixes?"},
    {&HF::chances, "Watch chances?"},
    {&HF::wickets, "Watch wickets?"},
    {&HF::celebrations, "Watch celebrations?"},
};

namespace {

MatchViewUi& Ui() {
    return MatchView().m_ui;
}

// Every control of the screen exists from Enter to Leave; outside it the
// groups have nothing to switch.
bool Entered() {
    // The ball button stands for the whole set: null means Enter has not built the controls.
    return Ui().ball != nullptr;
}

void Show(CControl* control, bool shown) {
    control->mb_visible = shown ? 1 : 0;
}

void Enable(CControl* control, bool enabled) {
    if (enabled)
        control->mb_disabled = 0;
    else
        control->Disable();  // back to the normal state too
}

// Play counts as stopped at an innings break, at match end and on close; UpdateMatchControls then
// leaves the panel alone unless forced.
bool Stopped(const Match& match) {
    const int32_t state = match.mi_playState;
    return state == PLAY_INNINGS_BREAK || state == PLAY_MATCH_OVER || state == PLAY_CLOSE;
}

// True when the side now in the field is a human team, checked against both team ids.
bool UserBowls(const Match& match) {
    const int32_t bowling = match.CurrentInnings().mi_bowlingTeam;
    return (bowling == match.mi_team1 && match.mb_team1Human) ||
           (bowling == match.mi_team2 && match.mb_team2Human);
}

// The bowler can be changed only at an over's end: 12 legal balls gives 12 % 6 == 0 and enables
// it, 13 leaves it disabled, and 0 enables it. A stopped match disables both the bowler and ball
// buttons regardless.
void SetBowlingPanel(Match& match, bool stopped) {
    MatchView().m_kept.mv_panelMode = PANEL_BOWLING;
    Show(Ui().bowler, true);
    Enable(Ui().bowler, match.CurrentInnings().mi_legalBalls % 6 == 0);
    if (stopped) {
        Ui().bowler->Disable();
        Ui().ball->Disable();
    }
    for (CHotSpot* h : Ui().planNames) Show(h, true);
    for (CTickBox* t : Ui().sameForAllBowlers) Show(t, false);
    Ui().declare->Disable();
    Show(Ui().declare, false);
    Ui().ball->SetCaption("Bowl");
}

// Declare is offered here but UpdateMatchControls may disable it again in the later innings.
void SetBattingPanel() {
    MatchView().m_kept.mv_panelMode = PANEL_BATTING;
    for (CHotSpot* h : Ui().planNames) Show(h, false);
    for (CTickBox* t : Ui().sameForAllBowlers) Show(t, true);
    Ui().bowler->Disable();
    Show(Ui().bowler, false);
    Show(Ui().declare, true);
    Enable(Ui().declare, true);
    Ui().ball->SetCaption("Ball");
}

// The selection window shown on top, with its title and mode.
void ShowSelectWindow(const char* title, int32_t mode) {
    // Any highlights window is hidden so the selection window is the one on top; its OK starts
    // hidden.
    if (CDialog* window = HighlightsWindow()) window->mb_visible = 0;
    CDialog* window = Ui().select.window;
    window->SetCaption(title);
    window->mb_visible = 1;
    window->mb_expanded = 1;
    MatchView().m_kept.mv_selectMode = mode;
    Show(Ui().select.ok, false);
}

}  // namespace

// Selects the first item whose value matches and copies its text to the caption; with no match,
// the selection and caption stay unchanged.
void ChooseItem(CComboBox* combo, int32_t value) {
    for (int i = 0; i < combo->ItemCount(); ++i) {
        if (combo->mv_items[i].m_value != value) continue;
        combo->m_selected = i;
        combo->SetCaption(combo->mv_items[i].m_text);
        return;
    }
}

// The tab is kept even before Enter so it applies once the controls exist; an unknown tab changes
// nothing at all.
void ShowInfoTab(int32_t tab) {
    for (const InfoTabRow& row : INFO_TABS) {
        if (row.tab != tab) continue;
        MatchView().m_kept.mv_infoTab = tab;
        if (!Entered()) return;
        ChooseItem(Ui().infoTab, row.value);
        Show(Ui().panelScroll, row.scrolls);
        return;
    }
}

void HideBatsmenPanelControls() {
    if (!Entered()) return;
    for (int r = 0; r < PANEL_ROWS; ++r) {
        Show(Ui().aggressionDown[r], false);
        Show(Ui().aggressionUp[r], false);
        Show(Ui().planNames[r], false);
    }
    for (int k = 0; k < PANEL_PLAYERS; ++k) {
        Show(Ui().panelNames[k], false);
        Show(Ui().sameForAllBowlers[k], false);
    }
}

// Plan names show only in bowling mode and the tick boxes only in batting mode, matching
// SetBowlingPanel and SetBattingPanel.
void ShowBatsmenPanelControls() {
    if (!Entered()) return;
    for (int r = 0; r < PANEL_ROWS; ++r) {
        Show(Ui().aggressionDown[r], true);
        Show(Ui().aggressionUp[r], true);
    }
    for (CHotSpot* h : Ui().panelNames) Show(h, true);
    if (MatchView().m_kept.mv_panelMode == PANEL_BATTING) {
        for (CTickBox* t : Ui().sameForAllBowlers) Show(t, true);
    } else {
        for (CHotSpot* h : Ui().planNames) Show(h, true);
    }
}

void HideInfoPanelControls() {
    if (!Entered()) return;
    for (CHotSpot* h : Ui().innings) Show(h, false);
    Show(Ui().infoTab, false);
    Show(Ui().panelScroll, false);
    Show(Ui().bowlingScroll, false);  // the card's drawing brings it back
    for (CHotSpot* h : Ui().battingRows) Show(h, false);
    for (CHotSpot* h : Ui().bowlingRows) Show(h, false);
}

// The third and fourth innings buttons appear only for a first-class match; without a user match
// they stay hidden.
void ShowInfoPanelControls() {
    if (!Entered()) return;
    Show(Ui().infoTab, true);
    Show(Ui().panelScroll, true);
    Show(Ui().innings[0], true);
    Show(Ui().innings[1], true);
    const Match* match = UserMatch();
    const bool firstClass = match && match->IsFirstClass();
    Show(Ui().innings[2], firstClass);
    Show(Ui().innings[3], firstClass);
    for (CHotSpot* h : Ui().battingRows) Show(h, true);
    for (CHotSpot* h : Ui().bowlingRows) Show(h, true);
}

// force redoes the player-window buttons and the panel even while play is stopped; the innings,
// declare, new-ball and highlights parts run on every call.
void UpdateMatchControls(bool force) {
    Match* match = UserMatch();
    if (!match || !Entered()) return;
    const bool stopped = Stopped(*match);
    if (!stopped) {
        for (int r = 0; r < PANEL_ROWS; ++r) {
            Enable(Ui().aggressionDown[r], true);
            Enable(Ui().aggressionUp[r], true);
        }
    }
    if (!stopped || force) {
        auto& w = Ui().playerWindow;
        for (int k = 0; k < 2; ++k) {
            for (CButton* b : {w.planDown[k], w.planUp[k], w.edit[k]}) Enable(b, true);
        }
        if (UserBowls(*match))
            SetBowlingPanel(*match, stopped);
        else
            SetBattingPanel();
    }

    // All innings buttons are disabled, then re-enabled one by one. The first two follow the
    // current innings index, e.g. current 1 enables both and current 0 only the first. The last
    // two follow whether their innings has started.
    for (CHotSpot* h : Ui().innings) h->Disable();
    const int current = match->mi_currentInnings;
    Enable(Ui().innings[0], current >= 0);
    Enable(Ui().innings[1], current >= 1);
    Enable(Ui().innings[2], match->m_innings[2].mb_started != 0);
    Enable(Ui().innings[3], match->m_innings[3].mb_started != 0);

    // The later innings: the engine's rule of when a declaration may be made.
    if (MatchView().m_kept.mv_panelMode == PANEL_BATTING && current >= 2)
        Enable(Ui().declare, match->MayDeclare());

    // "Take new ball" follows the match's offer to his bowlers alone: gone
    // once anyone has taken it, with the innings and when play stops.
    Show(Ui().newBall, match->mb_newBallAvailable && UserBowls(*match) && !stopped);

    // An open highlights window keeps both panels' controls hidden, undoing any Show above.
    if (HighlightsWindowShown()) {
        HideInfoPanelControls();
        HideBatsmenPanelControls();
    }
}

void OpenHighlightsOptions() {
    if (!Entered()) return;
    auto& d = Ui().highlightOptions;
    // Each global filter is copied into its tick box through the member pointer, so the window
    // opens showing the current settings.
    for (int k = 0; k < HIGHLIGHT_FILTERS; ++k)
        d.filters[k]->mb_ticked = g_highlightFilters.*HIGHLIGHT_FILTER_ROWS[k].filter;
    if (CDialog* window = HighlightsWindow()) window->mb_visible = 0;
    Ui().select.window->mb_visible = 0;
    d.window->mb_visible = 1;
    d.window->mb_expanded = 1;
}

void ApplyHighlightsOptions() {
    if (!Entered()) return;
    auto& d = Ui().highlightOptions;
    for (int k = 0; k < HIGHLIGHT_FILTERS; ++k) {
        g_highlightFilters.*HIGHLIGHT_FILTER_ROWS[k].filter = d.filters[k]->mb_ticked ? 1 : 0;
    }
    // The chosen speed is clamped into the real-time to super-fast range before it is kept.
    MatchView().m_kept.mv_highlightSpeed =
        std::clamp(d.speed->GetSelectedValue(), SPEED_REAL_TIME, SPEED_SUPER_FAST);
    d.window->Close();
}

void SelectAllHighlights() {
    if (!Entered()) return;
    // Only the boxes change; nothing reaches the filters until ApplyHighlightsOptions.
    for (CTickBox* t : Ui().highlightOptions.filters) t->mb_ticked = 1;
}

void SelectNoHighlights() {
    if (!Entered()) return;
    for (CTickBox* t : Ui().highlightOptions.filters) t->mb_ticked = 0;
}

void OpenSelectBowler() {
    Match* match = UserMatch();
    if (!match || !Entered()) return;
    ShowSelectWindow("Select New Bowler", SELECT_NEXT_BOWLER);
    Show(Ui().select.declare, false);
    Show(Ui().select.figures, true);
    // The bowling side's wicket keeper cannot be given the ball.
    const int keeper = match->FieldingSide().KeeperSlot(match->mi_currentInnings);
    // Every row but the keeper's is enabled; a keeper slot outside the rows leaves all rows
    // enabled.
    for (int i = 0; i < BATTING_ROWS; ++i) Enable(Ui().select.rows[i], i != keeper);
}

void OpenSelectBatsman() {
    Match* match = UserMatch();
    if (!match || !Entered()) return;
    ShowSelectWindow("Select Next Batsman", SELECT_NEXT_BATSMAN);
    Show(Ui().select.figures, false);
    const Innings& innings = match->CurrentInnings();
    // The man the engine sent in stays a choice until he has faced.
    const int waiting = match->WaitingBatsman();
    for (int k = 0; k < BATTING_ROWS; ++k) {
        // A row can be chosen only if that batsman has not batted or is the waiting one; any other
        // how-out value disables it.
        Enable(Ui().select.rows[k], innings.m_batsmen[k].mi_howOut == HOWOUT_DID_NOT_BAT || k == waiting);
    }
    Show(Ui().select.declare, match->MayDeclare());
}

}  // namespace ravel
