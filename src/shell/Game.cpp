/*
 * Runs the whole program from the split command-line words: start-up hooks, an optional headless
 * script, the system, the game object, then either the main loop or the headless run, and an
 * ordered shut-down. The global g_game is set while the game object lives and is cleared right
 * after it is destroyed. The platform hooks defined here read that global. Tear-down mirrors
 * set-up: resources go while the system is still open, then services and hooks are uninstalled,
 * and only then are the game and the system destroyed.
 */
#include "shell/Game.h"

#include <algorithm>

#include "match/Match.h"
#include "match/MatchLists.h"
#include "shell/MainLoop.h"
#include "shell/Settings.h"
#include "shell/ShellServices.h"
#include "shell/gui/Control.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Files.h"
#include "shell/platform/Sound.h"
#include "shell/platform/System.h"
#include "world/Database.h"
#include "world/GameDate.h"
#include "world/Services.h"

namespace ravel {

CGame* g_game = nullptr;

CGame::CGame() = default;

CGame::~CGame() = default;

void CGame::SetSkinName(const char* name) {
    CopyText(m_skinName, sizeof m_skinName, name);
}

void CGame::ShutdownGame() {
    ReleaseGraphics();
    if (!g_system->mb_soundOff) FreeSounds();
    m_sideBarControls.Release();
    // Both match lists are process-wide, so they are emptied here rather than with the game
    // object.
    g_currentMatches.clear();
    g_completedMatches.clear();
    m_messageBox.Release();
}

// Both histories are cleared before UpdateHistoryButtons, so the Back and Forward buttons come out
// disabled.
void CGame::ResetShellState() {
    mv_backHistory.clear();
    mv_forwardHistory.clear();
    m_sideBarControls.Reset();
    m_messageBox.Reset();
    UpdateHistoryButtons();
}

namespace {

constexpr int SHOW_NORMAL = 1;
// A word of the command line that sends the trace to standard error.
constexpr char LOG_WORD[] = "log";
// A word of the command line that leads the intro to the match player.
constexpr char PLAYER_WORD[] = "player";

// Each hook forwards to g_game and does nothing while it is null. The platform can therefore call
// them before the game exists or after it has gone.
class CGamePlatformHooks : public CPlatformHooks {
public:
    void SetPaused(bool paused) override {
        if (g_game) g_game->m_paused = paused;
    }
    void ConfirmExit() override {
        if (g_game) g_game->SideBar().ConfirmExit();
    }
    void ReleaseGraphics() override {
        if (g_game) g_game->ReleaseGraphics();
    }
    void CreateGraphics() override {
        if (g_game) g_game->CreateGraphics();
    }
    void UnloadScreenTextures() override {
        if (g_game) g_game->mp_screen->UnloadTextures();
    }
    void LoadScreenTextures() override {
        if (g_game) g_game->mp_screen->LoadTextures();
    }
    void RenderFrame() override {
        if (g_game) g_game->RenderFrame();
    }
    bool MatchViewSoundsOn() const override { return g_cricket.m_matchViewSounds; }
};

}  // namespace

void CSideBarStartup::BuildSideBar() {
    g_game->SideBar().Build();
}

void CSideBarStartup::AddSideBarControls() {
    g_game->SideBar().AddControls(g_game->m_sideBarList);
}

void InstallGamePlatformHooks(bool install) {
    // Function-local static, so the installed object outlives every call and the whole run.
    static CGamePlatformHooks hooks;
    InstallPlatformHooks(install ? &hooks : nullptr);
}

int GameMain(const std::vector<std::string>& words, CStartupHooks& startup) {
    SetDatabaseFolder("std");
    startup.InitOnce();
    // The world state is one process-wide object that exists before main.
    const std::string first = words.empty() ? std::string() : words[0];
    // The log word may stand anywhere among the words; "-" opens the trace on standard error.
    if (std::find(words.begin(), words.end(), std::string(LOG_WORD)) != words.end()) OpenDebugLog("-");
    const bool headless = first == "headless";
    HeadlessScript script;
    if (headless) {
        std::string bad;
        // The script is every word after the first, with the log and player words taken out
        // wherever they stand. For example, {"headless", "log", "a", "player"} gives the steps
        // {"a"}.
        std::vector<std::string> steps(words.begin() + 1, words.end());
        std::erase(steps, std::string(LOG_WORD));
        std::erase(steps, std::string(PLAYER_WORD));
        // A bad script ends the run with exit code 1 before any system or game object exists, so
        // there is nothing to tear down.
        if (!ParseHeadlessScript(steps, script, bad)) {
            SystemMessageBox(bad.c_str(), "Ravelstone", BOX_ERROR);
            return 1;
        }
    }
    // Only the first word reaches ParseCommandLine, and its answer picks windowed or full-screen
    // mode.
    const bool windowed = ParseCommandLine(first.c_str());
    DebugLog("Bootup: Dealt with command line arguments.......");

    auto system = std::make_unique<CSystem>();
    g_system = system.get();
    DebugLog(windowed ? "Bootup: Running in windowed mode......."
                      : "Bootup: Running in full screen mode.......");
    SaveAccessibilityKeys();
    const bool set = headless ? system->SetupHeadless()
                              : system->Setup_System(SHOW_NORMAL, SCREEN_WIDTH, SCREEN_HEIGHT, windowed);
    // The global is cleared together with the object, so no dangling g_system is left behind.
    if (!set) {
        DebugLog("Bootup: Setup_System failed and now about to quit.......");
        system.reset();
        g_system = nullptr;
        return 1;
    }
    SetupFolders();
    DebugLog("Bootup: Initialised save folder location.......");
    ClearCurrentScreen();

    auto game = std::make_unique<CGame>();
    // g_game is set before the hooks and services are installed, so that they find the game from
    // their first call.
    g_game = game.get();
    game->m_paused = false;
    game->SetSkinName(s_skinName);
    game->m_sideBarList.mb_isOverlay = 1;
    game->mp_startup = &startup;
    if (std::find(words.begin(), words.end(), std::string(PLAYER_WORD)) != words.end())
        game->m_afterIntro = SCREEN_MATCH_PLAYER;
    InstallGamePlatformHooks(true);
    InstallGameServices(true);

    // It starts true, so only a headless run that returns false makes the exit code 1 here.
    bool shotsWritten = true;
    if (game->CreateGameResources()) {
        DebugLog("Bootup: Game launched succesfully...\n\n");
        if (headless) {
            shotsWritten = RunHeadless(*game, script);
        } else {
            game->Play();
        }
    } else {
        DebugLog("Bootup: Failed to create game resources so exiting...");
    }

    // Game resources are released while the system is still open; CloseSystem comes after.
    game->ShutdownGame();
    AllowAccessibilityShortcuts(true);
    WriteSettingsAtExit(game->m_skinName);
    ReleaseCopyFolder();
    DebugLog("\nClose: About to shut down system...");
    system->CloseSystem();
    // Services and hooks are withdrawn before the game object is destroyed.
    InstallGameServices(false);
    InstallGamePlatformHooks(false);
    // The game goes before the system, and each global is cleared straight after its object.
    game.reset();
    g_game = nullptr;
    system.reset();
    g_system = nullptr;
    DebugLog("\nSuccesfully reached end of program");
    return shotsWritten ? 0 : 1;
}

}  // namespace ravel
