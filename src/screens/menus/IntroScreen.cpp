/*
 * Runs the opening sequence. It shows a waiting picture until the left button is held or
 * INTRO_LOGO_TICKS pass. Then it runs one world loading step per tick under a progress bar that
 * shows the next table's name. A run of idle ticks keeps the full bar on screen before the game
 * changes to its m_afterIntro screen. Tick advances m_step and calls RunWorldLoadStep. Update only
 * starts loading early or, once a load step has reported a fault, closes the game on a click or
 * Escape. Render picks the picture by the sign of m_step and draws the fault panel in place of the
 * loading message.
 */
#include "screens/menus/IntroScreen.h"

#include "season/Career.h"
#include "shell/Game.h"
#include "shell/platform/Keys.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "world/Database.h"
#include "world/Services.h"

namespace ravel {

namespace {

constexpr char LOGO_FILE[] = "gfx/pics/logo.bmp";
constexpr char WAITING_FILE[] = "gfx/pics/logors.bmp";

// Tick calls RunWorldLoadStep for steps 0 to INTRO_COMPLETE_WORLD, so the world's step count must
// equal that range. The database steps end one earlier, on the check step.
static_assert(WORLD_LOAD_STEPS == INTRO_COMPLETE_WORLD + 1);
static_assert(DATABASE_LOAD_STEPS == INTRO_CHECK_WORLD + 1);

// Where the loading message sits: above the bar, inside the logo's frame.
constexpr int BAR_LEFT = 449, BAR_TOP = 459, BAR_RIGHT = 851, BAR_BOTTOM = 471;
constexpr int FAULT_LINE_HEIGHT = 18;
constexpr int FAULT_MARGIN = 90;  // the shaded box reaches this far beside the bar
constexpr int FAULT_TOP = 22;     // below the logo's panel round the bar
constexpr uint32_t FAULT_COLOUR = 0xffff6060u;
constexpr uint32_t MESSAGE_COLOUR = 0xffc8c8c8u;

// The panel is centred on the bar at x 650. It holds a heading, the faulty file's path under db/,
// the problem, then half a line more before the closing hint. The shaded box runs from 2 pixels
// above the first line to five line heights below it.
void DrawFault(const DatabaseFault& fault) {
    const int x = (BAR_LEFT + BAR_RIGHT) / 2;
    int y = BAR_BOTTOM + FAULT_TOP;
    g_system->ShadeRect(BAR_LEFT - FAULT_MARGIN, y - 2, BAR_RIGHT + FAULT_MARGIN, y + FAULT_LINE_HEIGHT * 5);
    CFont* font = g_game->m_fontTiny.get();
    g_system->DrawText(x, y, ALIGN_CENTRE, FAULT_COLOUR, font, "%s", "This world cannot be played:");
    y += FAULT_LINE_HEIGHT;
    g_system->DrawText(x, y, ALIGN_CENTRE, FAULT_COLOUR, font, "db/%s/%s", DatabaseFolder().c_str(),
                       fault.Where().c_str());
    y += FAULT_LINE_HEIGHT;
    g_system->DrawText(x, y, ALIGN_CENTRE, FAULT_COLOUR, font, "%s", fault.m_problem.c_str());
    y += FAULT_LINE_HEIGHT * 3 / 2;
    g_system->DrawText(x, y, ALIGN_CENTRE, MESSAGE_COLOUR, font, "%s",
                       "Click or press Escape to close the game.");
}

}  // namespace

void CIntroScreen::LoadPictures() {
    mp_logo = new CSprite();
    mp_waiting = new CSprite();
    if (!mp_logo->LoadFromFile(LOGO_FILE)) DebugLog("Intro: no %s", LOGO_FILE);
    if (!mp_waiting->LoadFromFile(WAITING_FILE)) DebugLog("Intro: no %s", WAITING_FILE);
}

void CIntroScreen::FreePictures() {
    for (CSprite** sprite : {&mp_logo, &mp_waiting}) {
        if (!*sprite) continue;
        (*sprite)->Release();
        delete *sprite;
        *sprite = nullptr;
    }
}

void CIntroScreen::Enter() {
    g_game->mb_screenFrame = 0;
    // Nothing goes back to the intro.
    g_game->m_recordOnLeave = false;
    m_step = INTRO_LOGO;
    m_tickCounter = 0;
    m_percent = 0;
    m_message = "Loading... players database";
    m_fault.reset();
    mb_leftWasDown = false;
    FreePictures();
    LoadPictures();
}

void CIntroScreen::Update() {
    // A click is the press edge, so a button still held from skipping the picture cannot close the
    // game the moment a fault appears.
    const bool click = g_system->mb_leftDown && !mb_leftWasDown;
    mb_leftWasDown = g_system->mb_leftDown;
    if (m_fault) {
        if (click || g_system->KeyDown(DIK_ESCAPE)) g_game->m_running = false;
        return;
    }
    // Holding the left button during the picture starts loading at once; step 0 runs on the next
    // tick.
    if (m_step != INTRO_LOGO || !g_system->mb_leftDown) return;
    m_step = 0;
    m_tickCounter = 0;
}

void CIntroScreen::Tick() {
    // Counting stops once the counter is set negative, so the picture limit cannot be reached a
    // second time.
    if (m_tickCounter >= 0) ++m_tickCounter;
    // Loading starts in the same tick the picture times out: step becomes 0 and falls through to
    // run load step 0.
    if (m_step == INTRO_LOGO && m_tickCounter > INTRO_LOGO_TICKS) {
        m_tickCounter = INTRO_COUNTER_STOPPED;
        m_step = 0;
    }
    // A fault leaves m_step on the failing step, so no later step runs and the intro never
    // finishes.
    if (m_step < 0 || m_fault) return;
    if (m_step <= INTRO_COMPLETE_WORLD) {
        WorldLoadProgress progress = RunWorldLoadStep(m_step);
        m_percent = progress.m_percent;
        if (progress.m_next) m_message = progress.m_next;
        if (progress.m_fault) {
            m_fault = std::move(progress.m_fault);
            DebugLog("Intro: %s: %s", m_fault->Where().c_str(), m_fault->m_problem.c_str());
            return;
        }
    }
    // Steps past INTRO_COMPLETE_WORLD load nothing; they only keep the full bar on screen until
    // INTRO_DONE.
    ++m_step;
    if (m_step == INTRO_DONE) g_game->ChangeScreen(g_game->m_afterIntro);
}

void CIntroScreen::Render() {
    if (m_step < 0) {
        if (mp_waiting) mp_waiting->Draw(0, 0);
        return;
    }
    if (mp_logo) mp_logo->Draw(0, 0);
    g_system->FillRect(BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM, 0xffffffffu);
    g_system->FillRect(BAR_LEFT + 1, BAR_TOP + 1, BAR_RIGHT - 1, BAR_BOTTOM - 1, 0xff6f6f6fu);
    // One segment per percent point, darker green to brighter.
    for (int i = 0; i < m_percent; ++i) {
        // The segment index rises into the green byte: segment 0 is 30 << 8 and segment 99 is 129
        // << 8. Each segment is 4 pixels wide, so 100 segments fill the bar's 400-pixel inside
        // from x 450 to 850.
        const uint32_t green = static_cast<uint32_t>(i + 30) << 8;
        g_system->FillRect(450 + 4 * i, 460, 454 + 4 * i, 470, 0xff000000u | green);
    }
    if (m_fault) {
        DrawFault(*m_fault);
    } else if (m_step <= INTRO_COMPLETE_WORLD) {
        g_system->DrawText((BAR_LEFT + BAR_RIGHT) / 2, BAR_BOTTOM + 2, ALIGN_CENTRE, MESSAGE_COLOUR,
                           g_game->m_fontTiny.get(), "%s", m_message);
    }
}

void CIntroScreen::Leave() {
    DebugLog("Intro: releasing its pictures");
    FreePictures();
}

// Releases the sprites' textures but keeps the objects; LoadTextures then rebuilds both from file.
void CIntroScreen::UnloadTextures() {
    for (CSprite* sprite : {mp_logo, mp_waiting}) {
        if (sprite) sprite->Release();
    }
}

void CIntroScreen::LoadTextures() {
    FreePictures();
    LoadPictures();
}

}  // namespace ravel
