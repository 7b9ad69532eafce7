/*
 * Plays recorded ball scripts in the Highlights window, both the single ball the engine hands over
 * during a match and the prepared highlights list played clip by clip. All state sits in the one
 * HighlightsPlayback that Playback() returns. m_source names the script on show, and CurrentScript
 * looks it up again on every call. m_view holds the figures, stumps and score flag that the
 * drawing code reads. CreateHighlightsList must run before anything that touches the window or its
 * ">>" button. StartHighlightsPlayback must set the prepared flag before PlayHighlightsTick or the
 * playback keys do anything.
 */
#include "screens/match/Highlights.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "match/HighlightsFile.h"
#include "match/Match.h"
#include "match/MatchLists.h"
#include "match/MatchServices.h"
#include "screens/match/GroundView.h"
#include "screens/match/MatchViewControls.h"
#include "screens/match/MatchViewScreen.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/Dialog.h"
#include "shell/platform/Keys.h"
#include "shell/platform/Sound.h"
#include "shell/platform/System.h"
#include "world/Paths.h"
#include "world/World.h"

namespace ravel {

namespace {

constexpr uint32_t WHITE = 0xffffffff;
constexpr uint32_t LABEL_COLOUR = 0xffffff00;
constexpr int CAPTION_LINE_X = 560;
constexpr int CAPTION_LINE_Y = 725;

// std::less_equal gives a total order even on pointers into unrelated storage, so testing a
// pointer from elsewhere is defined. The test passes only when the pointer lies between data() and
// back(), inclusive. An empty list holds nothing.
bool Holds(const std::vector<BallAnimScript>& list, const BallAnimScript* script) {
    if (list.empty()) return false;
    std::less_equal<const BallAnimScript*> atOrBefore;
    return atOrBefore(list.data(), script) && atOrBefore(script, &list.back());
}

// A null result means mi_currentClip has run past the last script. PlayHighlightsTick reads that
// as the end of the whole playback.
BallAnimScript* HighlightsClip() {
    HighlightsList& list = Playback().m_list;
    const int clip = list.mi_currentClip;
    if (clip < 0 || clip >= static_cast<int>(list.mv_scripts.size())) return nullptr;
    return &list.mv_scripts[static_cast<size_t>(clip)];
}

// Called once per clip, when mi_shownClip first differs from mi_currentClip. It starts the clock
// at -1 and clears every event's active flag so the clip's events fire again from the start. It
// also mends the stumps, shows the score before the ball and places the figures from this script's
// snapshot.
void BeginClip(BallAnimScript& script) {
    script.mi_clock = -1;
    for (AnimEvent& e : script.mv_events) e.mb_active = 0;
    HighlightsPlayback& playback = Playback();
    playback.m_view.mi_stumpsEnd1 = STUMPS_END1_INTACT;
    playback.m_view.mi_stumpsEnd2 = STUMPS_END2_INTACT;
    playback.m_view.mb_scoreAfter = 0;
    playback.m_view.PlaceFigures(script);
    // A match id of -1 makes CurrentScript use the list pointer directly, so the draw code and
    // StepFigures see this clip.
    playback.m_source = BallSource{-1, &playback.m_list.mv_scripts, playback.m_list.mi_currentClip};
    playback.mi_shownClip = playback.m_list.mi_currentClip;
    playback.mb_captionLine = 1;
}

// Clearing the prepared flag turns PlayHighlightsTick and the playback keys into no-ops and lets
// StartHighlightsPlayback prepare again. mi_shownClip = -1 makes the next tick restart clip 0
// through BeginClip.
void StopHighlightsPlayback() {
    HighlightsPlayback& playback = Playback();
    playback.mb_prepared = 0;
    playback.m_list.mi_currentClip = 0;
    playback.mi_shownClip = -1;
    if (playback.mp_window) playback.mp_window->mb_visible = 0;
}

}  // namespace

void CMatchViewServices::StartBallAnimation(Match& match, BallAnimScript* script) {
    if (!script) return;
    // A script inside the match's own list is played by index, so the source follows the match by
    // id.
    if (Holds(match.mv_animScripts, script)) {
        ravel::StartBallAnimation(match, static_cast<int>(script - match.mv_animScripts.data()));
        return;
    }
    // Other scripts are copied into storage the playback owns. The Holds test comes first because
    // assign would overwrite the very script it was handed if the pointer already lay in
    // mv_adopted.
    std::vector<BallAnimScript>& adopted = Playback().mv_adopted;
    int32_t index = 0;
    if (Holds(adopted, script))
        index = static_cast<int32_t>(script - adopted.data());
    else
        adopted.assign(1, *script);
    ravel::StartBallAnimation(BallSource{-1, &adopted, index});
}

CDialog* HighlightsWindow() {
    return Playback().mp_window.get();
}

CButton* HighlightsNext() {
    return Playback().mp_next.get();
}

void StartHighlightsPlayback() {
    HighlightsPlayback& playback = Playback();
    HighlightsList& list = playback.m_list;
    // Returns at once while still prepared, so repeated calls do not add the clip lengths again.
    // An empty list is never prepared.
    if (playback.mb_prepared || list.mv_scripts.empty()) return;
    // The sum is taken in 64 bits on top of any total already there, then clamped. For example,
    // 2,147,483,000 plus 1,000 lands on 2,147,483,647.
    int64_t total = list.mi_totalTicks;
    for (const BallAnimScript& script : list.mv_scripts) total += script.mi_length;
    list.mi_totalTicks = static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    list.mi_currentClip = 0;
    list.mi_elapsedTicks = 0;
    BallAnimScript& first = list.mv_scripts.front();
    first.mi_clock = -1;
    for (AnimEvent& e : first.mv_events) e.mb_active = 0;
    playback.m_view.mb_scoreAfter = 0;
    // With mi_shownClip at -1, the first tick runs BeginClip for clip 0 and points m_source at it.
    playback.mi_shownClip = -1;
    playback.mb_prepared = 1;
    if (g_game) g_game->mp_highlightKeys = HighlightPlaybackKeys;
}

std::string HighlightsFilePath(const char* name) {
    return NativePath(JoinPath(s_outputFolder, name));
}

void HighlightPlaybackKeys() {
    if (!Playback().mb_prepared || !g_system) return;
    if (g_system->KeyDown(DIK_SPACE)) {
        // Setting the clock to length - 1 lets one more step run. The step after that finds clock
        // >= length and moves on to the next clip.
        if (BallAnimScript* clip = HighlightsClip()) clip->mi_clock = clip->mi_length - 1;
    }
    // Both keys are read in the same call, so Space and Return together end up stopped.
    if (g_system->KeyDown(DIK_RETURN)) StopHighlightsPlayback();
}

void PlayHighlightsTick(int steps) {
    HighlightsPlayback& playback = Playback();
    HighlightsList& list = playback.m_list;
    if (!playback.mb_prepared) {
        // Unprepared ticks keep mi_shownClip at -1, so a later start begins its first clip afresh.
        playback.mi_shownClip = -1;
        return;
    }
    for (int step = 0; step < steps; ++step) {
        BallAnimScript* clip = HighlightsClip();
        // Past the last clip, playback stops and the window hides.
        if (!clip) {
            StopHighlightsPlayback();
            return;
        }
        if (playback.mi_shownClip != list.mi_currentClip) BeginClip(*clip);
        if (playback.mp_window) playback.mp_window->mb_visible = 1;
        // A finished clip uses up this step without moving any figure; the next step begins the
        // next clip.
        if (clip->mi_clock >= clip->mi_length) {
            ++list.mi_currentClip;
            continue;
        }
        StepFigures();
        // Saturates at INT32_MAX instead of wrapping.
        if (list.mi_elapsedTicks < std::numeric_limits<int32_t>::max()) ++list.mi_elapsedTicks;
    }
}

bool HighlightsWindowShown() {
    const CDialog* window = HighlightsWindow();
    return window && window->mb_visible;
}

BallAnimScript* CurrentScript() {
    const BallSource& source = Playback().m_source;
    std::vector<BallAnimScript>* list = source.mp_list;
    // A match id of 0 or more takes precedence over mp_list. A match that is gone, or an index
    // outside the list, yields null.
    if (source.mi_matchId >= 0) {
        Match* match = MatchById(source.mi_matchId);
        list = match ? &match->mv_animScripts : nullptr;
    }
    if (!list || source.mi_index < 0 || source.mi_index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[source.mi_index];
}

bool BallIsShown(const BallAnimScript& s, const HighlightFilters& f) {
    // A ball already played through to its end, or the "everything" filter, always shows. The next
    // step is any of the three event flags with its filter on. Only then do the runs decide: 0, 1,
    // 2/3/5, 4 and 6 each map to one filter, and any other count, such as 7, shows by runs alone
    // never.
    if (s.mb_played == 1 || f.everything) return true;
    if ((s.mb_celebration && f.celebrations) || (s.mb_wicket && f.wickets) || (s.mb_chance && f.chances))
        return true;
    switch (s.mi_runs) {
        case 0:
            return f.dotBalls;
        case 1:
            return f.singles;
        case 2:
        case 3:
        case 5:
            return f.twosThreesFives;
        case 4:
            return f.fours;
        case 6:
            return f.sixes;
        default:
            return false;
    }
}

void StartBallAnimation(const BallSource& source) {
    HighlightsPlayback& playback = Playback();
    const BallSource before = playback.m_source;
    playback.m_source = source;
    BallAnimScript* script = CurrentScript();
    if (!script) {
        // An invalid source is undone, so the ball already on show stays current.
        playback.m_source = before;
        return;
    }
    script->mi_clock = -2;  // two steps before the first tick
    GroundView& view = playback.m_view;
    view.mi_stumpsEnd1 = STUMPS_END1_INTACT;
    view.mi_stumpsEnd2 = STUMPS_END2_INTACT;
    playback.mb_captionLine = 1;
    // The clock, stumps and caption flag are reset even for a ball that will not be shown; it
    // stays the current script.
    const bool shown = BallIsShown(*script, g_highlightFilters);
    view.mb_scoreAfter = 0;
    // Without the window (the match view not open) nothing would play the
    // ball or let the match go on after it.
    CDialog* window = playback.mp_window.get();
    if (!shown || !window) return;
    for (AnimEvent& e : script->mv_events) e.mb_active = 0;
    view.PlaceFigures(*script);
    HideInfoPanelControls();
    HideBatsmenPanelControls();
    window->mb_visible = 1;
    window->mb_expanded = 1;
    // mp_next exists whenever the window does, since CreateHighlightsList makes both.
    playback.mp_next->mb_visible = 1;
    playback.mp_next->m_state = STATE_NORMAL;
    Match* user = UserMatch();
    // Only a waiting-free match is moved to the infobox decision; any other pending decision is
    // left alone. EndBallAnimation undoes just this value.
    if (user && user->mi_decision == DECISION_NONE) user->mi_decision = DECISION_INFOBOX;
}

void StartBallAnimation(Match& match, int scriptIndex) {
    // Kept by match id and index, so the script is looked up again at each use instead of held by
    // pointer.
    StartBallAnimation(BallSource{match.mi_id, nullptr, scriptIndex});
}

void StepBallAnimation() {
    BallAnimScript* script = CurrentScript();
    if (!script) {
        // The ball's record has gone (its match finished and was cleared).
        if (HighlightsWindowShown()) EndBallAnimation();
        return;
    }
    StepFigures();
    // Ends once StepFigures has raised the clock to the length. Resetting the clock and setting
    // mb_played makes BallIsShown show this ball whatever the filters.
    if (script->mi_clock < script->mi_length) return;
    script->mi_clock = 0;
    script->mb_played = 1;
    EndBallAnimation();
}

void EndBallAnimation() {
    if (CDialog* window = HighlightsWindow()) {
        window->mb_expanded = 0;
        window->Close();
    }
    StopAllSounds();
    ShowInfoPanelControls();
    ShowBatsmenPanelControls();
    Match* user = UserMatch();
    if (user && user->mi_decision == DECISION_INFOBOX) user->mi_decision = DECISION_NONE;
}

void CreateHighlightsList() {
    HighlightsPlayback& playback = Playback();
    playback.m_view.Init();
    FreeHighlightsList();
    playback.mp_window = std::make_unique<CDialog>();
    CDialog& window = *playback.mp_window;
    // Screen coordinates (203, 103) are the window's origin, which the button's place below is
    // taken relative to.
    window.SetRect(203, 103, 816, 592);
    window.SetCaption("Highlights");
    window.mb_visible = 0;
    // The match player's page is this window with its buttons over it; in the
    // match view a ball's animation makes it modal by expanding it.
    window.mb_modal = 0;
    window.HideTitleBar();
    window.mp_drawCallback = DrawHighlightsWindow;
    if (g_system && g_system->mp_controlList) g_system->mp_controlList->AddControl(&window);
    // At (863, 360) of the screen, inside the window, beside the ground.
    playback.mp_next = std::make_unique<CButton>();
    // The button's screen place minus the window's origin and title height, e.g. x = 863 - 203 =
    // 660.
    playback.mp_next->SetRect(863 - 203, 360 - 103 - window.m_titleHeight, 80, 30);
    playback.mp_next->SetCaption(">>");
    window.AddChild(playback.mp_next.get());
}

void FreeHighlightsList() {
    HighlightsPlayback& playback = Playback();
    CDialog* window = playback.mp_window.get();
    // The window is taken out of its control list before it is destroyed, so the list keeps no
    // pointer to a freed dialog. The button goes first, as the window holds it as a child.
    if (window && window->mp_list) std::erase(window->mp_list->mv_controls, window);
    playback.mp_next.reset();
    playback.mp_window.reset();
}

void DrawHighlightsWindow() {
    DrawGroundView(GROUND_VIEW_X, GROUND_VIEW_Y);
    const BallAnimScript* script = CurrentScript();
    if (!Playback().mb_captionLine || !script) return;
    const Player* bowler = PlayerById(script->mi_bowler);
    const Player* striker = PlayerById(script->mi_striker);
    // Reads as over, ball and the two surnames, e.g. over 12, ball 3 gives "12.3 …"; an unknown
    // player prints as an empty name.
    g_system->DrawText(CAPTION_LINE_X, CAPTION_LINE_Y, ALIGN_CENTRE, WHITE, g_game->m_fontText.get(),
                       "%d.%d %s to %s", script->mi_over, script->mi_ball, bowler ? bowler->m_surname : "",
                       striker ? striker->m_surname : "");
}

void HighlightOptionsDialog() {
    const CDialog* window = MatchView().m_ui.highlightOptions.window;
    if (!window) return;
    const int x = window->m_x, y = window->m_y;
    CFont* font = g_game->m_fontText.get();
    for (int k = 0; k < HIGHLIGHT_FILTERS; ++k) {
        // One label per filter row, 30 pixels apart from y + 35; row 2 lands at y + 95.
        g_system->DrawText(x + 50, y + 35 + 30 * k, ALIGN_LEFT, LABEL_COLOUR, font, "%s",
                           HIGHLIGHT_FILTER_ROWS[k].label);
    }
    g_system->DrawText(x + 10, y + 305, ALIGN_LEFT, LABEL_COLOUR, font, "Highlight Speed");
}

void InstallMatchViewServices() {
    InstallMatchScreenServices(&Playback().m_services);
}

}  // namespace ravel
