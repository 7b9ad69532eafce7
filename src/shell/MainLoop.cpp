#include "shell/MainLoop.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Clock.h"
#include "shell/platform/Files.h"
#include "shell/platform/System.h"
#include "world/GameDate.h"
#include "world/PlayerHistory.h"
#include "world/Random.h"
#include "world/Services.h"

namespace ravel {

namespace {

constexpr uint32_t FRAME_CLEAR = 0xff000000u;

int64_t ReadClock(bool counter) {
    if (!counter) return TimeGetTime();
    int64_t now = 0;
    QueryPerformanceCounter(&now);
    return now;
}

}  // namespace

void CGame::Play() {
    BeginPlay();
    for (;;) {
        const LoopPass pass = PlayPass();
        if (pass == LoopPass::ENDED) break;
        // Nothing was due: give the processor back until something is, or
        // until the window has an event.
        if (pass == LoopPass::IDLE && !m_paused) g_system->WaitForEvent(IdleMilliseconds());
    }
    EndPlay();
}

void CGame::BeginPlay() {
    DebugLog("Into CGame::Play()");
    m_running = true;
    m_paused = false;
    m_busy = false;
    mb_quitSeen = false;
    mb_altEnterArmed = false;
    m_stillFrames = 0;
    m_nextStillFrame = 0;
    ChangeScreen(SCREEN_INTRO);
    g_system->m_clockSeconds = 0.0f;
    SeedRandFromClock();
    g_cricket.m_autosave = false;
    g_cricket.m_matchViewSounds = true;

    int64_t frequency = 0;
    mb_counterClock = QueryPerformanceFrequency(&frequency) && frequency > 0;
    if (mb_counterClock) {
        m_tickPeriod = frequency / TICKS_PER_SECOND;
        m_framePeriod = frequency / FRAMES_PER_SECOND;
    } else {
        m_tickPeriod = 10;
        m_framePeriod = 16;
    }
    g_system->m_nextTick = ReadClock(mb_counterClock);
    m_nextFrame = g_system->m_nextTick;

    WindowMessage message;
    if (g_system->PeekMessage(&message, false) && message.message == WM_QUIT) {
        mb_quitSeen = true;
        m_running = false;
    }
}

LoopPass CGame::PlayPass() {
    if (!m_running) return LoopPass::ENDED;
    WindowMessage message;
    if (g_system->PeekMessage(&message, true)) {
        g_system->DispatchMessage(message);
        if (message.message != WM_QUIT) return LoopPass::MESSAGE;
        mb_quitSeen = true;
        return LoopPass::ENDED;
    }
    const int64_t present = ReadClock(mb_counterClock);
    g_system->m_presentTime = present;
    if (present > g_system->m_nextTick) {
        g_system->m_clockSeconds += 0.01f;
        GameTick();
        m_messageBox.Pump();
        mp_screen->Tick();
        for (const ScreenRecord& record : mv_screens) record.mp_screen->Serve();
        ++m_tickCount;
        g_system->m_nextTick += m_tickPeriod;
        // A tick of auto-simulation can be a whole day and one of the intro a
        // whole table: there the clock starts again instead of catching up.
        const bool restart = g_cricket.m_autoSimulate || m_screenId == SCREEN_INTRO;
        if (restart && g_system->m_nextTick < present) g_system->m_nextTick = present + m_tickPeriod;
        return LoopPass::TICK;
    }
    if (m_paused) {
        Sleep(1);
        return LoopPass::IDLE;
    }
    if (present > m_nextFrame) {
        m_nextFrame += m_framePeriod;
        if (FrameWanted() && mb_drawFrames) RenderFrame();
        // Late frames are dropped, never drawn twice to catch up.
        if (m_nextFrame < present) m_nextFrame = present + m_framePeriod;
        return LoopPass::FRAME;
    }
    return LoopPass::IDLE;
}

uint32_t CGame::IdleMilliseconds() const {
    const int64_t present = g_system->m_presentTime;
    // A still picture: nothing is due but the ticks, which are caught up on
    // waking (at once when the window has an event),
    const bool still = Still();
    // and the frame slot of the next still frame.
    const int64_t due =
        still ? std::max(m_nextStillFrame, m_nextFrame) : std::min(g_system->m_nextTick, m_nextFrame);
    const uint32_t most = still ? STILL_WAIT_MS : 10;
    // The tick period is ten milliseconds on either clock. Rounded up: waking
    // a little early would only cost a second pass and a second sleep.
    const int64_t ms = m_tickPeriod > 0 ? ((due - present) * 10 + m_tickPeriod - 1) / m_tickPeriod : 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(ms, 1, most));
}

void CGame::EndPlay() {
    DebugLog("Exiting game...");
    if (mb_quitSeen) DebugLog("exit wm_quit");
    DeletePlayerHistoryFiles();
    mp_screen->Leave();
}

CGame::Scene CGame::CurrentScene() const {
    const ControlList* list = g_system->mp_controlList;
    return {m_screenChanges, list ? list->OpenControl() : nullptr, m_sideBarList.OpenControl(),
            m_messageBox.IsOpen()};
}

void CGame::GameTick() {
    CSystem& sys = *g_system;
    // Whatever changed the scene since the last tick (a click, a day's step),
    // the input still queued was aimed at the old one.
    if (const Scene scene = CurrentScene(); scene != m_scene) {
        m_scene = scene;
        sys.SceneChanged();
    }
    sys.ReadKeyboard();
    sys.ReadMouse();
    if (sys.mp_controlList) {
        sys.mp_controlList->DispatchMouse(sys.m_mouseX, sys.m_mouseY, sys.mb_leftDown, sys.mb_rightDown);
    }
    if (m_screenMode == SCREEN_MODE_FRAMED) {
        m_sideBarList.DispatchMouse(sys.m_mouseX, sys.m_mouseY, sys.mb_leftDown, sys.mb_rightDown);
    } else {
        // Full-screen screens have no side bar, but a question must still be
        // answerable there.
        m_messageBox.DispatchAlone(sys.m_mouseX, sys.m_mouseY, sys.mb_leftDown, sys.mb_rightDown);
    }
    mp_screen->Update();

    if (m_sideBarControls.m_pendingQuestion == QUESTION_EXIT) {
        if (m_messageBox.Answer() == ANSWER_YES) {
            m_running = false;
            // The box's Yes may already have gone there.
            if (m_screenId != SCREEN_START_MENU) ChangeScreen(SCREEN_START_MENU);
            return;
        }
        if (m_messageBox.Answer() == ANSWER_NO) m_sideBarControls.m_pendingQuestion = QUESTION_NONE;
    }
    if (m_messageBox.IsOpen()) {
        m_messageBox.HandleButtons();
        return;
    }
    if (mp_highlightKeys) mp_highlightKeys();

    const bool altEnter = sys.KeyDown(DIK_LMENU) && sys.KeyDown(DIK_RETURN);
    if (altEnter && mb_altEnterArmed) {
        // The window keeps its mode: there is nothing to switch.
        mb_altEnterArmed = false;
        DebugLog("Succesfully toggled fullscreen");
    } else if (!sys.KeyDown(DIK_LMENU) && !sys.KeyDown(DIK_RETURN)) {
        mb_altEnterArmed = true;
    }

    m_sideBarControls.Handle();
}

void CGame::RenderFrame() {
    CSystem& sys = *g_system;
    if (m_paused) return;
    if (sys.HandleLostDevice() != 0) return;  // it has already waited
    sys.Clear(FRAME_CLEAR);
    if (!sys.BeginScene()) return;
    mp_screen->Render();
    if (m_screenMode == SCREEN_MODE_FRAMED) {
        m_sideBarList.Draw();
    } else {
        m_messageBox.DrawAlone();
    }
    if (!sys.mb_windowed && sys.mb_drawPointer) {
        const CSprite& pointer = m_busy ? sys.m_pointerBusy : sys.m_pointer;
        pointer.Draw(sys.m_mouseX, sys.m_mouseY);
    }
    if (m_busy) sys.ShadeRect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    sys.EndScene();
    const uint64_t shown = sys.m_presentCount;
    sys.Present();
    ++m_frameCount;
    m_stillFrames = sys.m_presentCount == shown ? m_stillFrames + 1 : 0;
}

bool CGame::FrameWanted() {
    // Input may change what is drawn: the next frame comes at once.
    if (g_system->m_inputCount != m_inputAtFrame) {
        m_inputAtFrame = g_system->m_inputCount;
        m_stillFrames = 0;
    }
    if (m_stillFrames < STILL_FRAMES) return true;
    const int64_t present = g_system->m_presentTime;
    if (present < m_nextStillFrame) return false;
    m_nextStillFrame = present + m_tickPeriod * (TICKS_PER_SECOND / STILL_FRAMES_PER_SECOND);
    return true;
}

bool CGame::Still() const {
    return m_stillFrames >= STILL_FRAMES && g_system->m_inputCount == m_inputAtFrame;
}

namespace {

// Over a hundred days of play: any run longer is a mistake.
constexpr uint64_t MOST_TICKS = 1000000000;
constexpr uint64_t MOST_KEY = 255;

// A whole number written plainly, digits only, within [low, high].
bool ReadNumber(const std::string& text, uint64_t low, uint64_t high, uint64_t& value) {
    // Twenty digits or more could pass any limit on the way.
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return value >= low && value <= high;
}

// One number of a step, or the message that refuses the step.
bool ReadField(const std::string& word, const std::string& text, const char* what, uint64_t low,
               uint64_t high, uint64_t& value, std::string& error) {
    if (ReadNumber(text, low, high, value)) return true;
    error = "Headless step \"" + word + "\": " + what + " must be a whole number from " +
            std::to_string(low) + " to " + std::to_string(high) + ".";
    return false;
}

// A step word after its name: the tick, then what the kind of step takes.
bool ReadStep(const std::string& word, const std::string& name, const std::string& rest, ScriptStep& step,
              std::string& error) {
    const size_t colon = rest.find(':');
    const std::string tick = name == "close" ? rest : rest.substr(0, colon);
    const std::string after = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    if (name != "close" && (colon == std::string::npos || after.empty())) return false;
    if (!ReadField(word, tick, "the tick", 1, MOST_TICKS, step.m_tick, error)) return false;
    uint64_t x = 0, y = 0;
    if (name == "click") {
        const size_t comma = after.find(',');
        if (comma == std::string::npos) return false;
        step.m_kind = ScriptStep::CLICK;
        if (!ReadField(word, after.substr(0, comma), "x", 0, SCREEN_WIDTH - 1, x, error) ||
            !ReadField(word, after.substr(comma + 1), "y", 0, SCREEN_HEIGHT - 1, y, error))
            return false;
    } else if (name == "key") {
        step.m_kind = ScriptStep::KEY;
        if (!ReadField(word, after, "the key code", 0, MOST_KEY, x, error)) return false;
    } else if (name == "text") {
        step.m_kind = ScriptStep::TEXT;
        step.m_text = after;
    } else if (name == "close") {
        step.m_kind = ScriptStep::CLOSE;
    } else if (name == "shot") {
        step.m_kind = ScriptStep::SHOT;
        step.m_file = after;
    } else {
        return false;
    }
    step.m_x = int(x);
    step.m_y = int(y);
    return true;
}

// What makes a read script unable to run as asked: a step that never comes,
// a screenshot that could not be written.
bool CheckScript(const HeadlessScript& script, std::string& error) {
    for (const ScriptStep& step : script.mv_steps) {
        if (step.m_tick > script.m_ticks) {
            error = "A headless step at tick " + std::to_string(step.m_tick) +
                    " comes after the last tick (" + std::to_string(script.m_ticks) + ").";
            return false;
        }
        if (step.m_kind != ScriptStep::SHOT) continue;
        const std::string folder = std::filesystem::path(step.m_file).parent_path().string();
        std::string problem;
        if (!CanWriteIn(folder, problem)) {
            error = "Cannot write the screenshot " + step.m_file + ": " + problem + ".";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseHeadlessScript(const std::vector<std::string>& words, HeadlessScript& script, std::string& error) {
    error.clear();
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const std::string rest = equals == std::string::npos ? std::string() : word.substr(equals + 1);
        if (equals != std::string::npos && name == "ticks") {
            if (!ReadField(word, rest, "the number of ticks", 0, MOST_TICKS, script.m_ticks, error))
                return false;
            continue;
        }
        ScriptStep step;
        if (equals == std::string::npos || !ReadStep(word, name, rest, step, error)) {
            if (error.empty()) error = "Unknown headless step: " + word;
            return false;
        }
        script.mv_steps.push_back(step);
    }
    return CheckScript(script, error);
}

bool RunHeadless(CGame& game, const HeadlessScript& script) {
    CHeadless* input = g_system->HeadlessInput();
    bool written = true;
    game.BeginPlay();
    for (uint64_t tick = 1; tick <= script.m_ticks && game.m_running; ++tick) {
        if (input) {
            input->SetButtons(false, false);
            input->ReleaseAllKeys();
            for (const ScriptStep& step : script.mv_steps) {
                if (step.m_tick != tick) continue;
                if (step.m_kind == ScriptStep::CLICK) {
                    input->MoveMouse(step.m_x, step.m_y);
                    input->SetButtons(true, false);
                } else if (step.m_kind == ScriptStep::KEY) {
                    input->PressKey(step.m_x);
                } else if (step.m_kind == ScriptStep::TEXT) {
                    input->TypeText(step.m_text.c_str());
                } else if (step.m_kind == ScriptStep::CLOSE) {
                    input->Close();
                }
            }
        }
        AdvanceClock(1000000 / TICKS_PER_SECOND);
        // Everything now due: the window's events, the tick and a frame.
        LoopPass pass;
        do {
            pass = game.PlayPass();
        } while (pass != LoopPass::ENDED && pass != LoopPass::IDLE);
        for (const ScriptStep& step : script.mv_steps) {
            if (step.m_kind != ScriptStep::SHOT || step.m_tick != tick) continue;
            game.RenderFrame();
            if (g_system->SaveScreenshot(step.m_file)) continue;
            SystemMessageBox(("Could not write the screenshot " + step.m_file).c_str(), "Ravelstone",
                             BOX_ERROR);
            written = false;
        }
        if (pass == LoopPass::ENDED) break;
    }
    game.EndPlay();
    return written;
}

}  // namespace ravel
