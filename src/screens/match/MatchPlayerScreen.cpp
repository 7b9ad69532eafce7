/*
 * Runs the match player screen. Enter builds the highlights list, reads the player file's clips
 * into the shared playback, starts it, and then adds the five buttons from the BUTTONS table by
 * member pointer. Tick advances playback at the match view's kept highlight speed. Render draws
 * the title, the clip and tick counters and the control list, while Update only watches Exit,
 * which stops the game loop. Leave frees the controls and the list and nulls the button pointers,
 * so those pointers hold buttons only between Enter and Leave.
 */
#include "screens/match/MatchPlayerScreen.h"

#include "match/HighlightsFile.h"
#include "screens/match/Highlights.h"
#include "screens/match/MatchViewScreen.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "screens/menus/ScreenTable.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/platform/System.h"

namespace ravel {

using MP = CMatchPlayerScreen;

namespace {

constexpr int BUTTON_Y = 520, BUTTON_WIDTH = 60, BUTTON_HEIGHT = 30;

// One row of the button table gives the screen member that receives the created button, its
// caption, its tooltip and its left edge; every button shares BUTTON_Y and the fixed size.
struct PlayerButton {
    CButton* MP::*button;
    const char* caption;
    const char* tooltip;
    int x;
};
// The four transport buttons have no action.
constexpr PlayerButton BUTTONS[] = {
    {&MP::m_stop, "||", "Stop video", 200},
    {&MP::m_rewind, "<<", "Rewind", 300},
    {&MP::m_play, "|>", "Play", 400},
    {&MP::m_forward, ">>", "Forward", 500},
    {&MP::m_exit, "Exit", "Quit the video player", 600},
};

}  // namespace

// Gives free functions the player screen's private playback, through the friend declaration in the
// class.
HighlightsPlayback& Playback() {
    return TheScreen<CMatchPlayerScreen>().m_playback;
}

void MP::Reset() {
    // The window leaves the control list it was put in before it goes.
    FreeHighlightsList();
    m_playback = HighlightsPlayback();
    m_playback.m_view.Reset();
}

void MP::Enter() {
    m_controls.Begin();
    CreateHighlightsList();
    // The clips are loaded after the list is created and before StartHighlightsPlayback, which
    // plays from them.
    ReadReplayFile(HighlightsFilePath(PLAYER_FILE).c_str(), Playback().m_list);
    StartHighlightsPlayback();
    // Each row stores its new button in its member through the pointer-to-member, so adding a
    // button needs only a new table row.
    for (const PlayerButton& b : BUTTONS)
        this->*b.button =
            m_controls.Add<CButton>(b.x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, b.caption, b.tooltip);
}

void MP::Update() {
    // TakeClick takes the Exit click, and clearing m_running ends the game loop instead of
    // switching to another screen.
    if (TakeClick(m_exit)) g_game->m_running = false;
}

void MP::Tick() {
    PlayHighlightsTick(MatchView().m_kept.mv_highlightSpeed);
}

void MP::Render() {
    g_game->m_background.Draw(0, 0);
    CFont* font = g_game->m_fontText.get();
    const HighlightsList& list = Playback().m_list;
    g_system->DrawText(512, 50, ALIGN_CENTRE, TEXT_WHITE, font, "Ravelstone Match Player");
    g_system->DrawText(512, 65, ALIGN_CENTRE, TEXT_WHITE, font, "%d of %d", list.mi_currentClip,
                       static_cast<int>(list.mv_scripts.size()));
    const int clip = list.mi_currentClip;
    // The clip index is guarded: before the first clip or past the last, no script is read and
    // both tick counters show 0, e.g. clip 3 with 3 clips gives "0 of 0".
    const bool held = clip >= 0 && clip < static_cast<int>(list.mv_scripts.size());
    const BallAnimScript* script = held ? &list.mv_scripts[static_cast<size_t>(clip)] : nullptr;
    g_system->DrawText(512, 80, ALIGN_CENTRE, TEXT_WHITE, font, "%d of %d", script ? script->mi_clock : 0,
                       script ? script->mi_length : 0);
    if (g_system->mp_controlList) g_system->mp_controlList->Draw();
}

void MP::Leave() {
    m_controls.Free();
    FreeHighlightsList();
    // Nulling the pointers leaves no button pointer behind after m_controls.Free has run.
    for (const PlayerButton& b : BUTTONS) this->*b.button = nullptr;
}

}  // namespace ravel
