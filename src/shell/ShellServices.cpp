#include "shell/ShellServices.h"

#include "shell/Game.h"

namespace ravel {

void CGameServices::ShowMessage(const char* text, int kind) {
    // Without the game there is no box to show it in.
    if (g_game) g_game->MessageBox().Queue(text, kind);
}

void InstallGameServices(bool install) {
    static CGameServices services;
    InstallServices(install ? &services : nullptr);
}

}  // namespace ravel
