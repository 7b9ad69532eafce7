/*
 * Runs the game's platform layer on SDL 2, or on a headless CHeadless that scripts feed instead of
 * a display. Setup_System opens the window, a renderer and a streaming texture the size of the
 * canvas; CloseSystem tears them down again. Each pump turns SDL events and stop signals into
 * window-style messages in m_queue, which PeekMessage, DispatchMessage and WindowProc handle, and
 * into InputEvents in m_input. TakeTickInput drains m_input once per tick into key, button and
 * typed-text state, and ReadMouse then publishes the mouse state. Present sends only the changed
 * rows of m_screen to the texture and draws it scaled to the window.
 */
#include "shell/platform/System.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "shell/platform/Clock.h"
#include "shell/platform/Files.h"
#include "shell/platform/Sound.h"

namespace ravel {

// The first CSystem constructed registers itself here; its destructor clears it again.
CSystem* g_system = nullptr;

namespace {

CPlatformHooks g_plainHooks;
// InstallPlatformHooks(nullptr) puts the plain hooks back, so g_hooks is never null and WindowProc
// can call through it without a check.
CPlatformHooks* g_hooks = &g_plainHooks;

// Set by SIGINT and SIGTERM (a terminal's Ctrl+C, a desktop logging out): the
// game then closes as after its own exit, without a question nobody may see.
volatile std::sig_atomic_t g_stopSignal = 0;

// The handler only sets the flag, the one thing a signal handler can do with a sig_atomic_t;
// PumpPlatformEvents does the work on the next pump.
void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Caption of every startup error box in Setup_System.
const char* const START_CAPTION = "Failed to start game";

// Scan codes of the keyboard, as the game numbers its keys.
struct KeyMap {
    // Searched from the top by GameKey, so the first matching row wins. Scan codes not listed give
    // 0.
    SDL_Scancode scan;
    int code;
};
// Both backslash scan codes map to DIK_BACKSLASH, so either physical key gives the same game key.
const KeyMap KEY_MAP[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, DIK_1},
    {SDL_SCANCODE_2, DIK_2},
    {SDL_SCANCODE_3, DIK_3},
    {SDL_SCANCODE_4, DIK_4},
    {SDL_SCANCODE_5, DIK_5},
    {SDL_SCANCODE_6, DIK_6},
    {SDL_SCANCODE_7, DIK_7},
    {SDL_SCANCODE_8, DIK_8},
    {SDL_SCANCODE_9, DIK_9},
    {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},
    {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q},
    {SDL_SCANCODE_W, DIK_W},
    {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_R, DIK_R},
    {SDL_SCANCODE_T, DIK_T},
    {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_U, DIK_U},
    {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A},
    {SDL_SCANCODE_S, DIK_S},
    {SDL_SCANCODE_D, DIK_D},
    {SDL_SCANCODE_F, DIK_F},
    {SDL_SCANCODE_G, DIK_G},
    {SDL_SCANCODE_H, DIK_H},
    {SDL_SCANCODE_J, DIK_J},
    {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_NONUSBACKSLASH, DIK_BACKSLASH},
    {SDL_SCANCODE_Z, DIK_Z},
    {SDL_SCANCODE_X, DIK_X},
    {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_V, DIK_V},
    {SDL_SCANCODE_B, DIK_B},
    {SDL_SCANCODE_N, DIK_N},
    {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, DIK_F1},
    {SDL_SCANCODE_F2, DIK_F2},
    {SDL_SCANCODE_F3, DIK_F3},
    {SDL_SCANCODE_F4, DIK_F4},
    {SDL_SCANCODE_F5, DIK_F5},
    {SDL_SCANCODE_F6, DIK_F6},
    {SDL_SCANCODE_F7, DIK_F7},
    {SDL_SCANCODE_F8, DIK_F8},
    {SDL_SCANCODE_F9, DIK_F9},
    {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7},
    {SDL_SCANCODE_KP_8, DIK_NUMPAD8},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4},
    {SDL_SCANCODE_KP_5, DIK_NUMPAD5},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1},
    {SDL_SCANCODE_KP_2, DIK_NUMPAD2},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {SDL_SCANCODE_F11, DIK_F11},
    {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_KP_EQUALS, DIK_NUMPADEQUALS},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
    {SDL_SCANCODE_RALT, DIK_RMENU},
    {SDL_SCANCODE_HOME, DIK_HOME},
    {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},
    {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},
    {SDL_SCANCODE_DELETE, DIK_DELETE},
};

// The game's code of a key; 0 for a key the game does not know. Letters
// follow the keyboard's layout, so that a key the game names ("press Q") is
// the key marked so; the other keys keep their place.
int GameKey(const SDL_Keysym& key) {
    // Starts from the key's physical place, which every key other than a letter keeps.
    SDL_Scancode scan = key.scancode;
    // A letter's symbol replaces its place. For example, on a layout where the key at Q's place
    // types 'a', sym is SDLK_a, so scan becomes SDL_SCANCODE_A and the game gets DIK_A. This
    // relies on both letter ranges being contiguous and in the same order.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) scan = SDL_Scancode(SDL_SCANCODE_A + (key.sym - SDLK_a));
    for (const KeyMap& k : KEY_MAP)
        if (k.scan == scan) return k.code;
    return 0;
}

// The characters of the US layout, for the headless keyboard.
struct UsKey {
    // Read only by CHeadless::PressKey. Keys missing from the table, such as arrows, function keys
    // and shifts, type nothing.
    int key;
    char plain, shifted;
};
// Keypad rows have the same character shifted or not, so Shift does not change what they type.
constexpr UsKey US_LAYOUT[] = {
    {DIK_A, 'a', 'A'},         {DIK_B, 'b', 'B'},
    {DIK_C, 'c', 'C'},         {DIK_D, 'd', 'D'},
    {DIK_E, 'e', 'E'},         {DIK_F, 'f', 'F'},
    {DIK_G, 'g', 'G'},         {DIK_H, 'h', 'H'},
    {DIK_I, 'i', 'I'},         {DIK_J, 'j', 'J'},
    {DIK_K, 'k', 'K'},         {DIK_L, 'l', 'L'},
    {DIK_M, 'm', 'M'},         {DIK_N, 'n', 'N'},
    {DIK_O, 'o', 'O'},         {DIK_P, 'p', 'P'},
    {DIK_Q, 'q', 'Q'},         {DIK_R, 'r', 'R'},
    {DIK_S, 's', 'S'},         {DIK_T, 't', 'T'},
    {DIK_U, 'u', 'U'},         {DIK_V, 'v', 'V'},
    {DIK_W, 'w', 'W'},         {DIK_X, 'x', 'X'},
    {DIK_Y, 'y', 'Y'},         {DIK_Z, 'z', 'Z'},
    {DIK_1, '1', '!'},         {DIK_2, '2', '@'},
    {DIK_3, '3', '#'},         {DIK_4, '4', '$'},
    {DIK_5, '5', '%'},         {DIK_6, '6', '^'},
    {DIK_7, '7', '&'},         {DIK_8, '8', '*'},
    {DIK_9, '9', '('},         {DIK_0, '0', ')'},
    {DIK_MINUS, '-', '_'},     {DIK_EQUALS, '=', '+'},
    {DIK_LBRACKET, '[', '{'},  {DIK_RBRACKET, ']', '}'},
    {DIK_SEMICOLON, ';', ':'}, {DIK_APOSTROPHE, '\'', '"'},
    {DIK_GRAVE, '`', '~'},     {DIK_BACKSLASH, '\\', '|'},
    {DIK_COMMA, ',', '<'},     {DIK_PERIOD, '.', '>'},
    {DIK_SLASH, '/', '?'},     {DIK_SPACE, ' ', ' '},
    {DIK_NUMPAD0, '0', '0'},   {DIK_NUMPAD1, '1', '1'},
    {DIK_NUMPAD2, '2', '2'},   {DIK_NUMPAD3, '3', '3'},
    {DIK_NUMPAD4, '4', '4'},   {DIK_NUMPAD5, '5', '5'},
    {DIK_NUMPAD6, '6', '6'},   {DIK_NUMPAD7, '7', '7'},
    {DIK_NUMPAD8, '8', '8'},   {DIK_NUMPAD9, '9', '9'},
    {DIK_DECIMAL, '.', '.'},   {DIK_ADD, '+', '+'},
    {DIK_SUBTRACT, '-', '-'},  {DIK_MULTIPLY, '*', '*'},
    {DIK_DIVIDE, '/', '/'},    {DIK_NUMPADEQUALS, '=', '='},
};

// Text input as the game keeps it: one code-page character per Unicode
// character, UNTYPABLE for one it has none for; control characters are no text.
void QueueText(std::deque<InputEvent>& queue, const char* utf8) {
    // Each decoded code point gives at most one TEXT event.
    for (const uint32_t code : DecodeUtf8(utf8)) {
        // Backspace, Return and Tab are control characters and are dropped here. Backspace and
        // Return reach m_typed through their KEY events in TakeInputEvent instead.
        if (code < 0x20 || code == 0x7f) continue;
        const int c = UnicodeToCodePage(code);
        InputEvent e;
        e.kind = InputEvent::TEXT;
        // A negative result from UnicodeToCodePage means the character has no code-page form, so
        // UNTYPABLE is queued in its place.
        e.code = c < 0 ? uint8_t(UNTYPABLE) : c;
        queue.push_back(e);
    }
}

}  // namespace

// Created by Setup_System and destroyed by CloseSystem, texture first, then renderer, then window.
struct CSystem::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Indexed by scan code. A release sends the code its press was sent as, so a layout change
    // while the key is held still releases the same game key.
    int keyOf[SDL_NUM_SCANCODES] = {};  // the game key each held key went down as
};

void InstallPlatformHooks(CPlatformHooks* hooks) {
    g_hooks = hooks ? hooks : &g_plainHooks;
}

CPlatformHooks& PlatformHooks() {
    return *g_hooks;
}

bool ParseCommandLine(const char* commandLine) {
    // Zero-filled so the buffer is terminated even when sscanf stores nothing.
    char word[255] = {};
    // Only the first whitespace-separated word, up to 254 characters, is read. A null, empty or
    // blank line gives false.
    if (!commandLine || std::sscanf(commandLine, "%254s", word) != 1) return false;
    // An exact match: "window extra" is true, while "windowed" and "Window" are false.
    return std::strcmp(word, "window") == 0;
}

CanvasView FitCanvas(int windowW, int windowH, int canvasW, int canvasH) {
    // When any size is zero or negative, the canvas is placed at the origin unscaled.
    if (windowW <= 0 || windowH <= 0 || canvasW <= 0 || canvasH <= 0) return {0, 0, canvasW, canvasH};
    // The narrower side fills the window; the other keeps the canvas's shape.
    CanvasView view{0, 0, windowW, windowH};
    // Compares the two aspect ratios by cross-multiplying in 64 bits, so large sizes cannot
    // overflow. For a 1920x1080 window and a 1024x768 canvas, 1474560 > 1105920, so the window is
    // the wider one and the width is trimmed.
    if (int64_t(windowW) * canvasH > int64_t(windowH) * canvasW)
        view.w = int(int64_t(windowH) * canvasW / canvasH);
    else
        view.h = int(int64_t(windowW) * canvasH / canvasW);
    // Centres the picture. In the example x = (1920 - 1440) / 2 = 240 and y = 0, leaving black
    // bars 240 pixels wide at the sides.
    view.x = (windowW - view.w) / 2;
    view.y = (windowH - view.h) / 2;
    return view;
}

void WindowToCanvas(int windowW, int windowH, int canvasW, int canvasH, int* x, int* y) {
    const CanvasView view = FitCanvas(windowW, windowH, canvasW, canvasH);
    // A picture with no area (canvas sizes of zero or less) leaves the coordinates untouched.
    if (view.w <= 0 || view.h <= 0) return;
    auto map = [](int at, int start, int shown, int size) {
        // The offset from the picture's edge is negative on the bars to its left or above it.
        const int64_t offset = int64_t(at) - start;
        // Rounded down on both sides of the picture's edge.
        const int64_t scaled = offset * size;
        // Floor division on both signs. In the example, window x 1680 gives 1440 * 1024 / 1440 =
        // 1024. Window x 100 gives offset -140 and scaled -143360, so -((143360 + 1439) / 1440) =
        // -100. Results can lie outside the canvas; TakeInputEvent clamps them later.
        return int(scaled >= 0 ? scaled / shown : -((-scaled + shown - 1) / shown));
    };
    *x = map(*x, view.x, view.w, canvasW);
    *y = map(*y, view.y, view.h, canvasH);
}

CSystem::CSystem() {
    // A later CSystem does not replace the one already registered.
    if (!g_system) g_system = this;
}

CSystem::~CSystem() {
    // The pointers are released before CloseSystem tears down the window.
    m_pointer.Release();
    m_pointerBusy.Release();
    // CloseSystem runs only when something is still open.
    if (mp_window || mp_soundManager || mp_headless) CloseSystem();
    if (g_system == this) g_system = nullptr;
}

bool CSystem::SetupHeadless(int width, int height, bool windowed) {
    // Nothing from SDL is opened in this mode. PumpPlatformEvents reads this object's queues
    // instead.
    mp_headless = std::make_unique<CHeadless>();
    // Time is driven by hand in headless runs, and WaitForEvent then never blocks on SDL.
    UseManualClock(true);
    m_screenWidth = width;
    m_screenHeight = height;
    mb_windowed = windowed;
    m_screen.Resize(width, height);
    SetRenderTarget(&m_screen);
    // The pointer starts at the canvas centre.
    m_mouseX = width / 2;
    m_mouseY = height / 2;
    mp_soundManager = new SoundManager();
    // A sound failure only sets mb_soundOff. The manager is kept and setup still succeeds, since
    // this function always returns true.
    if (mp_soundManager->Initialize(true, 2) != RESULT_OK)
        mb_soundOff = 1;
    else
        mp_soundManager->SetPrimaryFormat(2, 22050, 16);
    return true;
}

// The show command is ignored.
bool CSystem::Setup_System(int /*showCommand*/, int width, int height, bool windowed) {
    mb_windowed = windowed;
    m_screenWidth = width;
    m_screenHeight = height;
    // SDL would turn the signals into a close-box click and its exit question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // One click on the close box is one close, not a close and a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Installed before SDL starts, so Ctrl+C or SIGTERM go to OnStopSignal rather than SDL's own
    // handlers.
    CatchStopSignals();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SystemMessageBox("Error: Unable to create window.", START_CAPTION, BOX_ERROR);
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a game
    // nobody can see must not start unless such a driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER, even "dummy" or "offscreen", is accepted. Only a fallback
    // SDL chose by itself is refused.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        // Shuts SDL down again so a failed start leaves nothing open.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SystemMessageBox("Error: Unable to create window.", START_CAPTION, BOX_ERROR);
        return false;
    }
    // Keep the screen saver away while the game runs.
    SDL_DisableScreenSaver();

    SDL_DisplayMode desktop{};
    // Only display 0 is checked. Failing to read its mode warns but goes on.
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        SystemMessageBox("Warning: Unable to get adapter display mode. Game may not function correctly",
                         START_CAPTION, BOX_WARNING);
    } else if (mb_windowed && (desktop.w < width || desktop.h < height)) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "To run in windowed mode you need to set your desktop resolution to something "
                      "larger than 1024 x 768. Your current resolution is %d x %d. Switching to "
                      "full screen",
                      desktop.w, desktop.h);
        SystemMessageBox(text, "Notice", BOX_PLAIN);
        mb_windowed = false;
    }

    mp_window = std::make_unique<Window>();
    // Full screen opens a window as large as the desktop: without a window
    // manager nobody grows a smaller one, yet SDL would draw as if it had.
    SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), width, height};
    if (!mb_windowed && SDL_GetDisplayBounds(0, &place) != 0)
        place = {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), width, height};
    const Uint32 flags = mb_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    mp_window->window = SDL_CreateWindow("Ravelstone", place.x, place.y, place.w, place.h, flags);
    if (!mp_window->window) {
        SystemMessageBox("Error: Unable to create window.", START_CAPTION, BOX_ERROR);
        mp_window.reset();
        return false;
    }
    // Set before the texture is created, since SDL reads this hint at texture creation. The canvas
    // is then filtered when scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    mp_window->renderer = SDL_CreateRenderer(mp_window->window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Retries without vsync when a vsync renderer cannot be made.
    if (!mp_window->renderer) mp_window->renderer = SDL_CreateRenderer(mp_window->window, -1, 0);
    if (mp_window->renderer) {
        // The texture has the canvas's size, not the window's, in the same 32-bit ARGB layout as
        // m_screen's pixels.
        mp_window->texture = SDL_CreateTexture(mp_window->renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!mp_window->texture) {
        SystemMessageBox(
            "Error: Please update your graphics drivers. The latest SDL 2 library "
            "and drivers come with your distribution's updates.",
            "SDL 2 renderer needed", BOX_ERROR);
        // The window and renderer stay in mp_window; CloseSystem, or the destructor, destroys
        // them.
        return false;
    }
    // The screen buffer is sized only once the window and texture exist.
    m_screen.Resize(width, height);
    SetRenderTarget(&m_screen);
    // Typed characters come as the keyboard's layout makes them.
    SDL_StartTextInput();

    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // A red ball with a white seam.
        auto* px = static_cast<uint32_t*>(icon->pixels);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Squared distance from the centre. d2 < 196 covers a disc of radius 14 inside the
                // 32x32 icon.
                const int dx = x - 16, dy = y - 16, d2 = dx * dx + dy * dy;
                uint32_t c = d2 < 196 ? 0xffb01818u : 0;
                // The seam uses integer division: at dy = 9 it lies where dx is 2 to 4.
                if (d2 < 196 && std::abs(dx - dy / 3) <= 1) c = 0xfff4f0e0u;
                // The pitch is in bytes, so dividing by 4 gives pixels per row. Pixels outside the
                // disc are 0, fully transparent.
                px[y * (icon->pitch / 4) + x] = c;
            }
        SDL_SetWindowIcon(mp_window->window, icon);
        SDL_FreeSurface(icon);
    }

    if (mb_windowed) {
        int x = 0, y = 0;
        // Starts the game's pointer where the desktop pointer already is, in canvas coordinates,
        // kept between 0 and the canvas size.
        SDL_GetMouseState(&x, &y);
        MapPointer(&x, &y);
        m_mouseX = std::clamp(x, 0, width);
        m_mouseY = std::clamp(y, 0, height);
    } else {
        // Full screen draws its own pointer where the desktop's pointer is,
        // kept on the game's screen. Raw movement would lose every move that
        // is not a mouse's (a tablet, a remote desktop, a warped pointer) and
        // a click would then land where the game's pointer had stayed.
        SDL_ShowCursor(SDL_DISABLE);
        SDL_SetWindowGrab(mp_window->window, SDL_TRUE);
        int w = 0, h = 0;
        SDL_GetWindowSize(mp_window->window, &w, &h);
        // The desktop pointer is warped to the window centre, matching the game's pointer at the
        // canvas centre, so the two agree from the start.
        SDL_WarpMouseInWindow(mp_window->window, w / 2, h / 2);
        m_mouseX = width / 2;
        m_mouseY = height / 2;
    }

    mp_soundManager = new SoundManager();
    // As in headless setup, a sound failure leaves the game running silently.
    if (mp_soundManager->Initialize(false, 2) != RESULT_OK) mb_soundOff = 1;
    if (!mb_soundOff) mp_soundManager->SetPrimaryFormat(2, 22050, 16);

    // Only full screen tries to keep Alt+Tab.
    if (!mb_windowed) CaptureAltTab();
    return true;
}

bool CSystem::CaptureAltTab() {
    if (!mp_window) return false;
    // Grabbing the keyboard keeps Alt+Tab in the game where the desktop allows it.
    SDL_SetWindowKeyboardGrab(mp_window->window, SDL_TRUE);
    // Records whether the grab actually took hold. CloseSystem undoes it only then.
    mb_hotKey = SDL_GetWindowKeyboardGrab(mp_window->window) == SDL_TRUE;
    return mb_hotKey;
}

void CSystem::CloseSystem() {
    // The keyboard grab and screen saver are restored before sound and window objects are freed.
    if (mp_window) {
        if (mb_hotKey) SDL_SetWindowKeyboardGrab(mp_window->window, SDL_FALSE);
        SDL_EnableScreenSaver();
    }
    if (mp_soundManager) {
        mp_soundManager->Release();
        delete mp_soundManager;
        mp_soundManager = nullptr;
    }
    if (mp_window) {
        if (!mb_windowed) {
            SDL_SetWindowGrab(mp_window->window, SDL_FALSE);
            SDL_ShowCursor(SDL_ENABLE);
        }
        // Every step is guarded by its pointer and the pointer is then cleared, so a second call
        // finds nothing left to close.
        if (mp_window->texture) SDL_DestroyTexture(mp_window->texture);
        if (mp_window->renderer) SDL_DestroyRenderer(mp_window->renderer);
        if (mp_window->window) SDL_DestroyWindow(mp_window->window);
        mp_window.reset();
        // Ends the subsystems Setup_System started, after everything made from them is gone.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (mp_headless) {
        mp_headless.reset();
        UseManualClock(false);
    }
    // Clears the render target only if it still points at this object's screen.
    if (RenderTarget() == &m_screen) SetRenderTarget(nullptr);
}

// ---- Window messages ------------------------------------------------------

void CSystem::CatchStopSignals() {
    // Zero-initialised, so no flags are set. sigemptyset below blocks no other signal while the
    // handler runs.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void CSystem::PumpPlatformEvents() {
    // A stop signal goes straight to WM_DESTROY, which WindowProc answers with WM_QUIT. This skips
    // the SC_CLOSE route that calls ConfirmExit.
    if (g_stopSignal) {
        g_stopSignal = 0;
        PostMessage(WM_DESTROY, 0, 0);
    }
    if (mp_headless) {
        // Moves scripted messages and input across in the order they were queued.
        while (!mp_headless->m_events.empty()) {
            m_queue.push_back(mp_headless->m_events.front());
            mp_headless->m_events.pop_front();
        }
        while (!mp_headless->m_input.empty()) {
            m_input.push_back(mp_headless->m_input.front());
            mp_headless->m_input.pop_front();
        }
        // Headless runs never read SDL events.
        return;
    }
    if (mp_window) PumpWindowEvents();
}

void CSystem::MapPointer(int* x, int* y) const {
    int w = 0, h = 0;
    // Requires an open window. It is only called from window paths.
    SDL_GetWindowSize(mp_window->window, &w, &h);
    WindowToCanvas(w, h, m_screenWidth, m_screenHeight, x, y);
}

void CSystem::PumpWindowEvents() {
    Window& w = *mp_window;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Quitting and the close box both become SC_CLOSE, so each asks ConfirmExit once.
                PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    PostMessage(WM_SIZE, SIZE_MINIMIZED, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    PostMessage(WM_SIZE, SIZE_RESTORED, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    PostMessage(WM_SIZE, SIZE_MAXIMIZED, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    PostMessage(WM_SETFOCUS, 0, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    PostMessage(WM_KILLFOCUS, 0, 0);
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    PostMessage(WM_PAINT, 0, 0);
                }
                // After any of these events the window's contents may be stale, so the next
                // Present sends the whole frame even if no pixel changed.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    mb_showAgain = true;
                break;
            case SDL_MOUSEMOTION: {
                int x = e.motion.x, y = e.motion.y;
                MapPointer(&x, &y);
                // Positions are in canvas coordinates and may lie on the bars outside the canvas.
                m_input.push_back({InputEvent::MOVE_TO, false, 0, x, y});
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT     ? MOUSE_LEFT
                                   : e.button.button == SDL_BUTTON_RIGHT  ? MOUSE_RIGHT
                                   : e.button.button == SDL_BUTTON_MIDDLE ? MOUSE_MIDDLE
                                                                          : -1;
                // Buttons other than left, right and middle are dropped.
                if (button < 0) break;
                int x = e.button.x, y = e.button.y;
                MapPointer(&x, &y);
                // A move to the click's own position comes first. TakeTickInput stops a tick at a
                // move that follows a button change, so the press is seen where it happened.
                m_input.push_back({InputEvent::MOVE_TO, false, 0, x, y});
                m_input.push_back({InputEvent::BUTTON, e.type == SDL_MOUSEBUTTONDOWN, button, 0, 0,
                                   std::max<int>(1, e.button.clicks)});
                break;
            }
            case SDL_MOUSEWHEEL:
                // The movement goes in the y field. A flipped wheel is negated, so one notch away
                // from the user is always +WHEEL_NOTCH.
                m_input.push_back(
                    {InputEvent::WHEEL, false, 0, 0,
                     e.wheel.y * WHEEL_NOTCH * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Scancode scan = e.key.keysym.scancode;
                // Guards the keyOf index.
                if (scan < 0 || scan >= SDL_NUM_SCANCODES) break;
                const bool down = e.type == SDL_KEYDOWN;
                // A held key acts once; its repeats only type (below). Under X a
                // release and press of one key in quick succession, as in "mm"
                // typed fast, also comes as a repeat.
                if (down && e.key.repeat) break;
                // A release whose press was never seen, such as a key held when focus arrived,
                // finds 0 here and queues nothing.
                const int code = down ? GameKey(e.key.keysym) : w.keyOf[scan];
                w.keyOf[scan] = down ? code : 0;
                if (code) m_input.push_back({InputEvent::KEY, down, code, 0, 0});
                break;
            }
            case SDL_TEXTINPUT:
                QueueText(m_input, e.text.text);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // HandleLostDevice rebuilds the texture on its next call.
                mb_resetPending = true;
                break;
            default:
                break;
        }
    }
}

bool CSystem::PeekMessage(WindowMessage* out, bool remove) {
    // Pumps first, so events that have just arrived are seen. A null out only tests for a message,
    // and remove false leaves it queued.
    PumpPlatformEvents();
    if (m_queue.empty()) return false;
    if (out) *out = m_queue.front();
    if (remove) m_queue.pop_front();
    return true;
}

void CSystem::WaitForEvent(uint32_t milliseconds) {
    // With no window, with messages already waiting, or with a manual clock, it does not block on
    // SDL. It sleeps only when nothing is queued and returns at once otherwise.
    if (!mp_window || !m_queue.empty() || ManualClock()) {
        if (m_queue.empty()) Sleep(milliseconds);
        return;
    }
    // The event stays queued for the next pass's PeekMessage.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

long CSystem::DispatchMessage(const WindowMessage& message) {
    return WindowProc(message.message, message.wParam, message.lParam);
}

void CSystem::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    m_queue.push_back(WindowMessage{message, wParam, lParam});
}

long CSystem::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case WM_DESTROY:
            // Closing ends with WM_QUIT in the queue for the main loop.
            PostMessage(WM_QUIT, 0, 0);
            return 0;
        case WM_SIZE:
            // Minimising pauses the game, and restoring or maximising resumes it. Other sizes
            // change nothing.
            if (wParam == SIZE_MINIMIZED)
                g_hooks->SetPaused(true);
            else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
                g_hooks->SetPaused(false);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_CLOSE:
        case WM_KEYDOWN:
        case WM_PAINT:
            return 0;
        case WM_SYSCOMMAND:
            if (wParam == SC_MINIMIZE) {
                g_hooks->SetPaused(true);
                if (mp_window) SDL_MinimizeWindow(mp_window->window);
            } else if (wParam == SC_CLOSE) {
                // Only the game decides whether to close; nothing here quits.
                g_hooks->ConfirmExit();
            }
            // Screen saver and monitor power requests are swallowed.
            return 0;
        case WM_MOUSEMOVE:
            // lParam packs x in the low 16 bits and y in the high 16 bits. For example, (300 <<
            // 16) | 200 gives x 200 and y 300, each capped at the screen size.
            m_mouseX = std::min(int(uint32_t(lParam) & 0xffff), m_screenWidth);
            m_mouseY = std::min(int((uint32_t(lParam) >> 16) & 0xffff), m_screenHeight);
            return 0;
        case WM_POWERBROADCAST:
            // Refuses only a query about suspending. Every other power message gets 0.
            return wParam == POWER_QUERY_SUSPEND ? long(POWER_QUERY_DENY) : 0;
        case WM_HOTKEY:
            // 0 marks the Alt+Tab hot key as handled; any other hot key gets 1.
            return wParam == uintptr_t(HOTKEY_ALT_TAB) ? 0 : 1;
        default:
            return 0;
    }
}

// ---- Input ----------------------------------------------------------------

void CSystem::ReadKeyboard() {
    // Drains the tick's input. ReadMouse then finds mb_inputTaken set and does not drain it again.
    TakeTickInput();
}

void CSystem::TakeTickInput() {
    PumpPlatformEvents();
    m_typed.clear();
    // These record which keys and buttons have already changed state this tick.
    bool keyChanged[KEY_COUNT] = {};
    bool buttonChanged[MOUSE_BUTTONS] = {};
    bool anyButtonChanged = false;
    while (!m_input.empty()) {
        const InputEvent e = m_input.front();
        const bool move = e.kind == InputEvent::MOVE_TO;
        const bool button = e.kind == InputEvent::BUTTON && e.code >= 0 && e.code < MOUSE_BUTTONS;
        const int key = e.code & 0xff;
        // A press is seen where it happened; a second change waits its turn.
        if (move && anyButtonChanged) break;
        // A second change of the same button or key stays queued. A quick click whose down and up
        // arrive in one pump therefore shows the button down for a tick and up the next.
        if (button && buttonChanged[e.code]) break;
        if (e.kind == InputEvent::KEY && keyChanged[key]) break;
        // Only a real change counts. A press of a button already down does not hold back a later
        // event.
        if (button && mb_buttons[e.code] != e.down) buttonChanged[e.code] = anyButtonChanged = true;
        if (e.kind == InputEvent::KEY && KeyDown(key) != e.down) keyChanged[key] = true;
        TakeInputEvent(e);
        m_input.pop_front();
        ++m_inputCount;
    }
    // Pressed means it went down this tick and is still down.
    for (int key = 0; key < KEY_COUNT; ++key) mb_keyPressed[key] = keyChanged[key] && KeyDown(key);
    mb_inputTaken = true;
}

void CSystem::TakeInputEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::MOVE_TO:
            // A scaled full screen reports the bars beside the picture as
            // positions off the screen; the pointer stops at its edges.
            m_mouseX = std::clamp(e.x, 0, m_screenWidth);
            m_mouseY = std::clamp(e.y, 0, m_screenHeight);
            break;
        case InputEvent::BUTTON:
            // A dropped press or release leaves the button's state as it was.
            if (e.code >= 0 && e.code < MOUSE_BUTTONS && !DropsButtonEvent(e)) mb_buttons[e.code] = e.down;
            break;
        case InputEvent::WHEEL:
            // Wheel movement adds up until ReadMouse hands it over and resets it.
            m_pendingMotion.lZ += e.y;
            break;
        case InputEvent::KEY: {
            const int key = e.code & 0xff;
            // Backspace and Return type only on a fresh press, never while the key is already
            // down.
            if (e.down && !KeyDown(key)) {
                if (key == DIK_BACK) m_typed += TYPED_BACKSPACE;
                if (key == DIK_RETURN) m_typed += TYPED_RETURN;
            }
            m_keys[key] = e.down ? KEY_DOWN : 0;
            break;
        }
        case InputEvent::TEXT:
            // TEXT codes are already code-page bytes from QueueText.
            m_typed += char(e.code);
            break;
    }
}

bool CSystem::DropsButtonEvent(const InputEvent& e) {
    const int b = e.code;
    if (!e.down) {
        // A release is dropped exactly when its press was, and the mark is cleared either way.
        const bool dropped = mb_dropHeld[b];
        mb_dropHeld[b] = false;
        return dropped;
    }
    // A single press starts a new sequence; a later press of it is dropped
    // once the scene has changed since the one before, and so is the rest.
    if (e.clicks <= 1) {
        mb_dropClicks[b] = false;
    } else if (m_scene != m_sceneAtPress[b]) {
        // mb_dropClicks stays set for the rest of the sequence until the next single press. For
        // example, if a first click changes the scene, the second press of a double-click (clicks
        // 2) is dropped with its release, and the third press of a triple-click is dropped too,
        // even with no further scene change.
        mb_dropClicks[b] = true;
    }
    // Remembers the scene at this press, for the comparison at the next one.
    m_sceneAtPress[b] = m_scene;
    mb_dropHeld[b] = mb_dropClicks[b];
    return mb_dropHeld[b];
}

void CSystem::ReadMouse() {
    // Drains input itself only when the keyboard was not read this tick. The flag is reset so that
    // the next tick drains again.
    if (!mb_inputTaken) TakeTickInput();
    mb_inputTaken = false;
    MouseState state = m_pendingMotion;
    // The pending motion is handed over once and then zeroed, so the wheel never counts twice.
    m_pendingMotion = MouseState{};
    for (int b = 0; b < MOUSE_BUTTONS; ++b) state.rgbButtons[b] = mb_buttons[b] ? KEY_DOWN : 0;
    m_mouseState = state;
    mb_leftDown = mb_buttons[MOUSE_LEFT] ? 1 : 0;
    mb_rightDown = mb_buttons[MOUSE_RIGHT] ? 1 : 0;
    m_wheel = state.lZ;
}

int32_t CSystem::HandleLostDevice(void*, void*) {
    // Headless scripts can request a lost device. The flag is cleared after a single use.
    if (mp_headless && mp_headless->mb_loseDevice) {
        mp_headless->mb_loseDevice = false;
        mb_resetPending = true;
    }
    if (!mb_resetPending) return 0;
    // The renderer was reset under us (a driver reset, a lost GPU): rebuild
    // the screen texture and let the game reload its pictures around it.
    mb_deviceLost = true;
    // The game is paused and drops its pictures before the texture goes.
    g_hooks->SetPaused(true);
    g_hooks->UnloadScreenTextures();
    g_hooks->ReleaseGraphics();
    if (mp_window) {
        if (mp_window->texture) SDL_DestroyTexture(mp_window->texture);
        mp_window->texture = SDL_CreateTexture(mp_window->renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, m_screenWidth, m_screenHeight);
        // On failure mb_resetPending stays set, as do mb_deviceLost and the pause, so the next
        // call tries again.
        if (!mp_window->texture) return DEVICE_FAILURE;  // stays paused until restored
    }
    mb_resetPending = false;
    // The new texture is empty, so the next Present sends the full frame.
    mb_showAgain = true;  // the new texture holds nothing yet
    // The game's pictures are rebuilt in the reverse order of their release. The game is then
    // resumed and one frame is drawn.
    g_hooks->CreateGraphics();
    g_hooks->LoadScreenTextures();
    g_hooks->SetPaused(false);
    g_hooks->RenderFrame();
    mb_deviceLost = false;
    return 0;
}

// ---- Frame ----------------------------------------------------------------

void CSystem::Clear(uint32_t colour) {
    m_screen.Clear(colour);
    // The headless run's recorded texts are cleared along with the pixels.
    if (mp_headless) mp_headless->mv_texts.clear();
}

bool CSystem::BeginScene() {
    SetRenderTarget(&m_screen);
    // False until the screen buffer has been given a size.
    return m_screen.Width() > 0;
}

void CSystem::EndScene() {}

void CSystem::Present() {
    const std::vector<uint32_t>& pixels = m_screen.Pixels();
    const int width = m_screen.Width();
    if (width <= 0) return;
    // Only the band of rows that changed is sent.
    int first = 0, last = m_screen.Height() - 1;
    // Rows are compared against m_shown, the copy of what was last sent. A resize or mb_showAgain
    // sends everything.
    if (!mb_showAgain && m_shown.size() == pixels.size()) {
        const size_t row = size_t(width);
        auto same = [&](int y) {
            return std::equal(pixels.begin() + ptrdiff_t(y * row), pixels.begin() + ptrdiff_t((y + 1) * row),
                              m_shown.begin() + ptrdiff_t(y * row));
        };
        while (first <= last && same(first)) ++first;
        // A frame with no changes is not presented, and m_presentCount is not counted.
        if (first > last) return;
        while (same(last)) --last;
    }
    // m_shown is resized to match, then updated even in headless runs, and m_presentCount counts
    // every frame that is sent.
    if (m_shown.size() != pixels.size()) m_shown.assign(pixels.size(), 0);
    std::copy(pixels.begin() + ptrdiff_t(first * width), pixels.begin() + ptrdiff_t((last + 1) * width),
              m_shown.begin() + ptrdiff_t(first * width));
    mb_showAgain = false;
    ++m_presentCount;
    if (!mp_window || !mp_window->texture) return;
    const SDL_Rect band{0, first, width, last - first + 1};
    // Only the band is uploaded. The pitch is one row of 32-bit pixels in bytes.
    SDL_UpdateTexture(mp_window->texture, &band, pixels.data() + size_t(first) * size_t(width),
                      width * int(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(mp_window->renderer, 0, 0, 0, 255);
    SDL_RenderClear(mp_window->renderer);
    // The picture is scaled to the window, keeping its shape.
    int outW = 0, outH = 0;
    // If the output size is unknown it is treated as zero, and FitCanvas then draws the canvas
    // unscaled at the origin.
    if (SDL_GetRendererOutputSize(mp_window->renderer, &outW, &outH) != 0) outW = outH = 0;
    const CanvasView view = FitCanvas(outW, outH, width, m_screen.Height());
    const SDL_Rect shown{view.x, view.y, view.w, view.h};
    SDL_RenderCopy(mp_window->renderer, mp_window->texture, nullptr, &shown);
    SDL_RenderPresent(mp_window->renderer);
}

bool CSystem::SaveScreenshot(const std::string& nativePath) const {
    // The picture is taken from the screen buffer, not from the window.
    return SavePng(m_screen, nativePath);
}

// ---- Headless input -------------------------------------------------------

void CHeadless::PressKey(int code) {
    const int key = code & 0xff;
    // A key already down is ignored, so holding a key never repeats it.
    if (m_keys[key]) return;
    m_keys[key] = KEY_DOWN;
    m_input.push_back({InputEvent::KEY, true, key, 0, 0});
    // Shift is read from this object's own key state, so pressing DIK_LSHIFT and then DIK_2 types
    // '@'.
    const bool shift = m_keys[DIK_LSHIFT] || m_keys[DIK_RSHIFT];
    for (const UsKey& k : US_LAYOUT) {
        if (k.key != key) continue;
        const char typed[2] = {shift ? k.shifted : k.plain, '\0'};
        // The text follows the key's press in m_input, in the same order a window produces them.
        QueueText(m_input, typed);
    }
}

void CHeadless::ReleaseKey(int code) {
    const int key = code & 0xff;
    // Releasing a key that is up queues nothing.
    if (!m_keys[key]) return;
    m_keys[key] = 0;
    m_input.push_back({InputEvent::KEY, false, key, 0, 0});
}

void CHeadless::ReleaseAllKeys() {
    // Keys already up are skipped by ReleaseKey.
    for (int key = 0; key < KEY_COUNT; ++key) ReleaseKey(key);
}

void CHeadless::TypeText(const char* text) {
    // Queues characters with no key events, so key state is unchanged.
    QueueText(m_input, text);
}

void CHeadless::MoveMouse(int x, int y) {
    m_input.push_back({InputEvent::MOVE_TO, false, 0, x, y});
}

void CHeadless::Button(int button, bool down, int clicks) {
    // A button already in the requested state queues nothing.
    if (mb_buttons[button] == down) return;
    mb_buttons[button] = down;
    m_input.push_back({InputEvent::BUTTON, down, button, 0, 0, clicks});
}

void CHeadless::SetButtons(bool left, bool right) {
    // Left is applied before right.
    Button(MOUSE_LEFT, left);
    Button(MOUSE_RIGHT, right);
}

void CHeadless::Click(int x, int y, int clicks) {
    // The move is queued first, so the press lands at (x, y). The release follows in the same
    // tick's queue; TakeTickInput takes it a tick later.
    MoveMouse(x, y);
    Button(MOUSE_LEFT, true, clicks);
    Button(MOUSE_LEFT, false);
}

void CHeadless::TurnWheel(int movement) {
    // Movement is in raw wheel units, added to lZ as is.
    m_input.push_back({InputEvent::WHEEL, false, 0, 0, movement});
}

void CHeadless::Minimise() {
    // Messages go to m_events and reach m_queue on the next pump.
    m_events.push_back(WindowMessage{WM_SIZE, SIZE_MINIMIZED, 0});
}
void CHeadless::Restore() {
    m_events.push_back(WindowMessage{WM_SIZE, SIZE_RESTORED, 0});
}
void CHeadless::Close() {
    // Uses SC_CLOSE like the close box, so ConfirmExit is asked. This differs from a stop signal.
    m_events.push_back(WindowMessage{WM_SYSCOMMAND, SC_CLOSE, 0});
}

}  // namespace ravel
