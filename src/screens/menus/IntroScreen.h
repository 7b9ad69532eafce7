// Screen 100: the opening picture, then the world loaded from the database one
// table per tick under a progress bar, then the start menu.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/Screen.h"
#include "world/DatabaseChecks.h"

namespace ravel {

class CSprite;

// Where the intro stands.
enum IntroStep : int32_t {
    INTRO_LOGO = -3,            // the waiting picture, before loading
    INTRO_CHECK_WORLD = 16,     // the loaded values are checked
    INTRO_COMPLETE_WORLD = 17,  // the last loading step
    INTRO_IDLE_FIRST = 18,      // idle ticks that keep the full bar on screen
    INTRO_DONE = 30,            // the start menu opens
};
// Ticks of the waiting picture before loading starts on its own.
inline constexpr int INTRO_LOGO_TICKS = 150;
// The tick counter once loading has started by time.
inline constexpr int INTRO_COUNTER_STOPPED = -100;

// Keeps nothing between visits: every visit starts at the waiting picture.
class CIntroScreen : public CScreen {
public:
    void Enter() override;
    void Update() override;
    void Tick() override;
    void Render() override;
    void Leave() override;
    void UnloadTextures() override;
    void LoadTextures() override;

    int32_t Step() const { return m_step; }
    int32_t Percent() const { return m_percent; }
    const char* Message() const { return m_message; }
    // What made the world unplayable; loading stops there and the screen
    // says so until the player closes the game.
    const std::optional<DatabaseFault>& Fault() const { return m_fault; }
    const CSprite* Waiting() const { return mp_waiting; }

private:
    int32_t m_step = INTRO_LOGO;
    int32_t m_tickCounter = 0;
    int32_t m_percent = 0;
    const char* m_message = "";  // the table that loads next
    std::optional<DatabaseFault> m_fault;
    bool mb_leftWasDown = false;
    // Loaded by Enter, freed by Leave.
    CSprite* mp_logo = nullptr;
    CSprite* mp_waiting = nullptr;

    void LoadPictures();
    void FreePictures();
};

}  // namespace ravel
