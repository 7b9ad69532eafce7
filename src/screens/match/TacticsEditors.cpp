// The bowl plan editor and the field editor of the live match view: opening
// them, and Update's answers to their buttons while one is open.
#include "screens/match/TacticsEditors.h"

#include "match/Match.h"
#include "match/MatchServices.h"
#include "match/Tactics.h"
#include "screens/match/MatchViewControls.h"
#include "screens/match/MatchViewPlay.h"
#include "screens/match/MatchViewScreen.h"
#include "screens/menus/ScreenControls.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/System.h"
#include "world/World.h"

namespace ravel {

using MV = CMatchViewScreen;

namespace {

// Shorthand for the match view's controls, used throughout both editors.
MatchViewUi& Ui() {
    return MatchView().m_ui;
}
constexpr int MENU_OFFSET = 5;  // the position menu opens this far right of and below the fielder

// Entry k is the plan field stepped by the fieldDown[k] and fieldUp[k] buttons, so this order must
// follow the order of those buttons.
constexpr PlanField FIELD_ROWS[PLAN_FIELDS] = {PLAN_SIDE, PLAN_LENGTH, PLAN_MOVEMENT, PLAN_FIELD,
                                               PLAN_EFFORT};

// Batsman 0 maps to mi_batsman1, and any other value maps to mi_batsman2.
int BattingPosition(const Match& match, int batsman) {
    return batsman == 0 ? match.mi_batsman1 : match.mi_batsman2;
}

// The fielding-side player in the slot the player window shows, or null when that slot is outside
// the squad.
MatchPlayer* EditedBowler(Match& match) {
    const int slot = MatchView().mv_statsPlayer;
    return slot >= 0 && slot < SQUAD_SIZE ? &match.FieldingSide().m_players[slot] : nullptr;
}

// Visibility and the expanded flag always change together.
void ShowModal(CDialog* window, bool shown) {
    window->mb_visible = shown ? 1 : 0;
    window->mb_expanded = shown ? 1 : 0;
}

// Ten rows for the first balls; a scroll bar when there are more.
void RefreshBallRows() {
    auto& e = Ui().planEditor;
    const int balls = MatchView().mv_editor.BallCount();
    FitScrollBar(*e.ballScroll, balls, PLAN_ROWS, true);
    // Only rows that have a ball are shown; with 3 balls, rows 0 to 2 appear.
    for (int k = 0; k < PLAN_ROWS; ++k) ShowRow(e.ballRows[k], k < balls);
}

void ShowPlanName() {
    Ui().planEditor.name->SetCaption(MatchView().mv_editor.m_plan.m_name);
}

// Back to the player window, or to the match with the panels' controls.
void LeavePlanEditor() {
    ShowModal(Ui().planEditor.window, false);
    if (MatchView().mv_editorFromStats) {
        ShowPlayerStatsWindow(PANEL_BOWLING);
        return;
    }
    ShowInfoPanelControls();
    ShowBatsmenPanelControls();
}

// Saves the plan under the caption typed in the name box and drops the match's planned change of
// type PLAN. Without a match or bowler nothing is saved, but the editor still closes.
void PlanDone() {
    Match* match = UserMatch();
    MatchPlayer* bowler = match ? EditedBowler(*match) : nullptr;
    if (bowler) {
        MatchView().mv_editor.Done(Ui().planEditor.name->m_caption, *bowler,
                                   BattingPosition(*match, MatchView().mv_editorBatsman));
        match->Forget(BallChange::PLAN);
    }
    LeavePlanEditor();
}

// Hides the plan editor, loads the field and closes any leftover position menu before the field
// editor appears.
void OpenFieldEditor() {
    auto& f = Ui().fieldEditor;
    ShowModal(Ui().planEditor.window, false);
    MatchView().mv_editor.OpenField();
    f.name->SetCaption(MatchView().mv_editor.m_field.m_name);
    f.positions->Close();
    ShowModal(f.window, true);
}

// A right click on a fielder opens the position menu beside him.
void ChooseFielder() {
    CPopupMenu* menu = Ui().fieldEditor.positions;
    TacticsEditor& editor = MatchView().mv_editor;
    // A menu that is still open is left alone until its choice is taken in ServeFieldEditor.
    if (menu->m_menuState == MENU_OPEN) return;
    if (g_system->mb_leftDown) editor.mb_fielderMenuOpen = 0;
    if (!g_system->mb_rightDown) return;
    const int fielder = FielderAt(editor.m_field, g_system->m_mouseX, g_system->m_mouseY);
    if (fielder < 0) return;
    editor.mi_fielder = fielder;
    editor.mb_fielderMenuOpen = 1;
    const CDialog* window = Ui().fieldEditor.window;
    const ScreenPoint at = FielderPoint(editor.m_field.m_positions[fielder]);
    // The menu takes coordinates relative to the window's content, so the window's origin and
    // title height are subtracted from the screen point.
    menu->Open(at.x + MENU_OFFSET - window->m_x, at.y + MENU_OFFSET - window->m_y - window->m_titleHeight);
}

// The user's own bowlers of the innings in play, while play can go on: the
// only plans the match view lets him change, from the Tactics window or the
// side panel alike.
bool SteersPlansIn(const Match& match, int innings) {
    // An innings index must be 0 to 3, the range of m_innings.
    if (innings < 0 || innings > 3 || MatchStopped(match)) return false;
    const int32_t bowling = match.CurrentInnings().mi_bowlingTeam;
    return match.SideIsHuman(bowling) && match.m_innings[innings].mi_bowlingTeam == bowling;
}

}  // namespace

// Gives 0 whenever the bar is missing or hidden, so row k then stands for ball k.
int PlanListTop() {
    const CScrollBar* bar = Ui().planEditor.ballScroll;
    return bar && bar->mb_visible ? bar->m_position : 0;
}

bool PlayerWindowSteersPlans() {
    const Match* match = UserMatch();
    return match && MatchView().m_kept.mv_panelMode == PANEL_BOWLING &&
           SteersPlansIn(*match, MatchView().mv_statsInnings);
}

// Records the innings, the slot, the batsman and where the editor was opened from in the match
// view, so that PlanDone and LeavePlanEditor can read them later.
void OpenPlanEditor(int32_t innings, int32_t bowlerSlot, int batsman, bool fromStats) {
    Match* match = UserMatch();
    if (!match || !Ui().planEditor.window || bowlerSlot < 0 || bowlerSlot >= SQUAD_SIZE) return;
    if (!SteersPlansIn(*match, innings)) return;
    MatchView().mv_statsInnings = innings;
    MatchView().mv_statsPlayer = bowlerSlot;
    MatchView().mv_editorBatsman = batsman;
    MatchView().mv_editorFromStats = fromStats ? 1 : 0;
    if (fromStats)
        Ui().playerWindow.window->Close();
    else
        HideInfoPanelControls();
    // EditedBowler cannot be null here, because the slot was range-checked above and stored in
    // mv_statsPlayer.
    MatchView().mv_editor.Open(*EditedBowler(*match), BattingPosition(*match, batsman));
    ShowPlanName();
    // The scroll position is reset before RefreshBallRows, so the list starts at the first ball of
    // the freshly opened plan.
    Ui().planEditor.ballScroll->m_position = 0;
    RefreshBallRows();
    ShowModal(Ui().planEditor.window, true);
}

void ServePlanEditor() {
    auto& e = Ui().planEditor;
    TacticsEditor& editor = MatchView().mv_editor;
    // Done and Cancel end this pass at once. Every other button is checked in turn, so several
    // clicks can be taken in one pass.
    if (TakeClick(e.done)) return PlanDone();
    if (TakeClick(e.cancel)) return LeavePlanEditor();
    if (TakeClick(e.createNew)) {
        editor.CreateNew();
        ShowPlanName();
        e.ballScroll->m_position = 0;
        RefreshBallRows();
    }
    if (TakeClick(e.up)) editor.Up();
    if (TakeClick(e.down)) editor.Down();
    if (TakeClick(e.add)) {
        editor.Add();
        RefreshBallRows();
    }
    if (TakeClick(e.remove)) {
        editor.Remove();
        RefreshBallRows();
    }
    for (int k = 0; k < PLAN_FIELDS; ++k) {
        if (TakeClick(e.fieldDown[k])) editor.Step(FIELD_ROWS[k], -1);
        if (TakeClick(e.fieldUp[k])) editor.Step(FIELD_ROWS[k], 1);
    }
    // Returns at once so that the plan rows are not served after the field editor has replaced
    // this window.
    if (TakeClick(e.fieldEditor)) return OpenFieldEditor();
    for (int k = 0; k < PLAN_ROWS; ++k) {
        // Row k stands for ball PlanListTop() + k, so scrolling moves which ball each row selects.
        if (TakeClick(e.ballRows[k])) editor.SelectBall(PlanListTop() + k);
    }
}

void ServeFieldEditor() {
    auto& f = Ui().fieldEditor;
    TacticsEditor& editor = MatchView().mv_editor;
    if (TakeClick(f.done)) {
        f.positions->Close();
        // When FieldDone refuses the field, the field editor stays open with the menu closed.
        if (editor.FieldDone(f.name->m_caption)) {
            if (Match* match = UserMatch()) match->Forget(BallChange::FIELD);
            ShowModal(f.window, false);
            ShowModal(Ui().planEditor.window, true);
        }
        return;
    }
    if (TakeClick(f.create)) {
        editor.FieldNew();
        f.name->SetCaption(editor.m_field.m_name);
    }
    ChooseFielder();
    // A chosen position moves the remembered fielder there. The menu is then closed and choosing
    // ends, which hides the free places again.
    if (f.positions->m_menuState == MENU_CHOSEN) {
        editor.MoveFielder(editor.mi_fielder, f.positions->GetChosenValue());
        f.positions->Close();
        editor.mb_fielderMenuOpen = 0;
    }
}

}  // namespace ravel
