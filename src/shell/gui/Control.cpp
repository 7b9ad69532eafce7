/*
 * Implements the base control and a control list's per-tick drawing and input routing.
 * ControlList::Draw draws each control with the open one last, then draws tooltips unless
 * something is open here or in the overlay. DispatchMouse shuts a page list out while its overlay
 * has an open control. Dispatch then hands a snapshot of the list the tick's first dispatch key,
 * typed text and mouse until a control consumes the press. The consumed flag lives on g_system and
 * clears only while the left button is up, and m_hoverStart, stamped during dispatch, is what
 * DrawTooltip measures against HoverDelay.
 */
#include "shell/gui/Control.h"

#include <algorithm>
#include <cstring>

#include "shell/Game.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"

namespace ravel {

// Order is priority: FirstDispatchKey returns the first entry held down, so with Return and A both
// held only Return is passed on that tick.
const int g_dispatchKeys[] = {
    DIK_RETURN,    DIK_A,        DIK_B,       DIK_C,       DIK_D,       DIK_E,         DIK_F,
    DIK_G,         DIK_H,        DIK_I,       DIK_J,       DIK_K,       DIK_L,         DIK_M,
    DIK_N,         DIK_O,        DIK_P,       DIK_Q,       DIK_R,       DIK_S,         DIK_T,
    DIK_U,         DIK_V,        DIK_W,       DIK_X,       DIK_Y,       DIK_Z,         DIK_1,
    DIK_2,         DIK_3,        DIK_4,       DIK_5,       DIK_6,       DIK_7,         DIK_8,
    DIK_9,         DIK_0,        DIK_SPACE,   DIK_DELETE,  DIK_BACK,    DIK_SEMICOLON, DIK_APOSTROPHE,
    DIK_BACKSLASH, DIK_COMMA,    DIK_PERIOD,  DIK_SLASH,   DIK_ADD,     DIK_MINUS,     DIK_SUBTRACT,
    DIK_MULTIPLY,  DIK_DIVIDE,   DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3,   DIK_NUMPAD4,
    DIK_NUMPAD5,   DIK_NUMPAD6,  DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9, DIK_DECIMAL,   DIK_NUMPADEQUALS,
    DIK_LBRACKET,  DIK_RBRACKET,
};
const size_t g_dispatchKeyCount = sizeof g_dispatchKeys / sizeof g_dispatchKeys[0];

// strnlen bounds the length at size - 1, so with size 100 a 150-character text copies 99 bytes and
// puts the terminator at dest[99]; a null text yields an empty string, and size 0 writes nothing.
size_t CopyText(char* dest, size_t size, const char* text) {
    if (size == 0) return 0;
    size_t length = text ? strnlen(text, size - 1) : 0;
    std::memcpy(dest, text ? text : "", length);
    dest[length] = '\0';
    return length;
}

// In counter units when a frequency is reported: at 10,000,000 ticks per second this gives
// 3,000,000. Multiplying before dividing keeps a small frequency from rounding down to zero.
int64_t HoverDelay() {
    int64_t frequency = 0;
    // Three tenths of a second; the millisecond clock stands in without a counter.
    if (QueryPerformanceFrequency(&frequency) && frequency > 0) return frequency * 3 / 10;
    return 300;
}

int ShiftCode() {
    return g_system->KeyDown(DIK_LSHIFT) || g_system->KeyDown(DIK_RSHIFT) ? SHIFT_DOWN : SHIFT_UP;
}

CControl::CControl() {
    MeasureCaption();
    MeasureTooltip();
}

// These defaults do nothing, and HandleMouse returns 0, so a base control never marks the press
// consumed.
void CControl::Draw() {}
int CControl::HandleMouse(int, int, uint8_t, uint8_t) {
    return 0;
}
void CControl::HandleKey(int, int) {}
void CControl::MouseOutside(uint8_t, uint8_t) {}
void CControl::HandleText(const std::string&) {}

void CControl::SetCaption(const char* text) {
    CopyText(m_caption, sizeof m_caption, text);
    MeasureCaption();
}

void CControl::SetTooltip(const char* text) {
    CopyText(m_tooltip, sizeof m_tooltip, text);
    MeasureTooltip();
}

// Dispatch skips disabled controls and so would never reset m_state; clearing it here leaves no
// hover or pressed look behind.
void CControl::Disable() {
    mb_disabled = 1;
    m_state = STATE_NORMAL;
}

void CControl::SetRect(int x, int y, int width, int height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

static int MeasureText(CFont* font, const char* text) {
    if (!font || !g_system) return MEASURE_FALLBACK;
    return CSystem::TextWidth(font, text);
}

void CControl::MeasureCaption() {
    m_captionLength = static_cast<int32_t>(std::strlen(m_caption));
    m_captionWidth = MeasureText(g_game ? g_game->m_fontCaption.get() : nullptr, m_caption);
}

void CControl::MeasureTooltip() {
    m_tooltipWidth = MeasureText(g_game ? g_game->m_fontTooltip.get() : nullptr, m_tooltip);
}

// Both edges count: a control at x 10 with width 100 takes x from 10 to 110, which is 101 columns.
bool CControl::Contains(int x, int y) const {
    return m_x <= x && x <= m_x + m_width && m_y <= y && y <= m_y + m_height;
}

const CSprite* CControl::Skin(int index) const {
    if (!mp_list || !mp_list->mp_skin || index < 0 || index >= SKIN_SPRITES) return nullptr;
    return &mp_list->mp_skin[index];
}

void CControl::DrawSkin(int index, int x, int y) const {
    // An unloaded sprite draws nothing.
    if (const CSprite* sprite = Skin(index); sprite && sprite->Loaded()) sprite->Draw(x, y);
}

// Example where the box fits: a pointer at (100, 50) over a control at y 40 with height 30 gives x
// 112 and y max(70, 75) = 75, just under the control. Past the right edge x flips to 100 - 12 -
// width; past the bottom, y goes above both the pointer and the control's top.
TooltipPlace PlaceTooltip(const CControl& control, int pointerX, int pointerY, int width, int height) {
    constexpr int GAP_X = 12, GAP_Y = 20, MARGIN = 5;
    TooltipPlace place{pointerX + GAP_X, std::max(pointerY + GAP_Y, control.m_y + control.m_height + MARGIN)};
    if (place.x + width > SCREEN_WIDTH - MARGIN) place.x = pointerX - GAP_X - width;
    place.x = std::max(place.x, MARGIN);
    if (place.y + height > SCREEN_HEIGHT - MARGIN) {
        place.y = std::min(pointerY - GAP_Y, control.m_y - MARGIN) - height;
    }
    // A control taller than the screen leaves no room: the box goes beside the pointer.
    if (place.y < MARGIN) place.y = std::clamp(pointerY + GAP_Y, MARGIN, SCREEN_HEIGHT - MARGIN - height);
    return place;
}

// Drawn only for a visible, enabled control that has been hovered longer than HoverDelay and has a
// tooltip over two characters. The box is the text width plus 6 pixels on each side, with a
// one-pixel black border around the fill.
void CControl::DrawTooltip() {
    if (!mb_visible || mb_disabled || m_hoverStart == NO_HOVER) return;
    if (g_system->m_presentTime - static_cast<int64_t>(m_hoverStart) <= HoverDelay()) return;
    if (std::strlen(m_tooltip) <= 2) return;
    const int width = m_tooltipWidth + 12;
    const TooltipPlace at =
        PlaceTooltip(*this, g_system->m_mouseX, g_system->m_mouseY, width, TOOLTIP_HEIGHT);
    g_system->FillRect(at.x, at.y, at.x + width, at.y + TOOLTIP_HEIGHT, 0xff000000);
    g_system->FillRect(at.x + 1, at.y + 1, at.x + width - 1, at.y + TOOLTIP_HEIGHT - 1, 0xff5d61f7);
    g_system->DrawText(at.x + 6, at.y + 3, ALIGN_LEFT, 0xffffffff, g_game->m_fontTooltip.get(), "%s",
                       m_tooltip);
}

// mp_list lets the control reach this list's skin through Skin; the list holds the pointer without
// owning it.
void ControlList::AddControl(CControl* control) {
    mv_controls.push_back(control);
    control->mp_list = this;
}

bool CControl::IsOpen() const {
    return mb_visible && mb_expanded && !mb_disabled;
}

CControl* ControlList::OpenControl() const {
    for (auto it = mv_controls.rbegin(); it != mv_controls.rend(); ++it) {
        if ((*it)->IsOpen()) return *it;
    }
    return nullptr;
}

void ControlList::Draw() {
    if (!mp_skin) return;
    // The open control is the one that takes the input, so it lies on top.
    CControl* open = OpenControl();
    for (CControl* control : mv_controls) {
        if (control != open) control->Draw();
    }
    if (open) open->Draw();
    // An open list, menu or dialog lies over the controls; their tips would
    // cover it, or linger under a question about something else.
    if (open || (mp_overlay && mp_overlay->OpenControl())) return;
    for (CControl* control : mv_controls) {
        if (!control->mb_noTooltip) control->DrawTooltip();
    }
}

int FirstDispatchKey() {
    for (size_t i = 0; i < g_dispatchKeyCount; ++i) {
        if (g_system->KeyDown(g_dispatchKeys[i])) return g_dispatchKeys[i];
    }
    return NO_KEY;
}

bool MouseFree(uint8_t leftDown) {
    if (!leftDown) g_system->mb_mouseConsumed = 0;
    return !g_system->mb_mouseConsumed;
}

// Each control gets a HandleKey call with NO_KEY every tick, after the real key when there is one.
// m_state goes back to normal before the mouse is handled, so a clicked state set by HandleMouse
// clears on the control's next dispatch. m_hoverStart is stamped on the first tick under the
// pointer and reset on leaving, so the tooltip delay restarts on each visit.
void DispatchToControl(CControl& control, int x, int y, uint8_t leftDown, uint8_t rightDown, int key,
                       int shift) {
    if (key != NO_KEY) control.HandleKey(key, shift);
    control.HandleKey(NO_KEY, shift);
    if (!g_system->TypedText().empty()) control.HandleText(g_system->TypedText());
    control.m_state = STATE_NORMAL;
    if (control.Contains(x, y)) {
        if (control.m_hoverStart == NO_HOVER) {
            control.m_hoverStart = static_cast<uint64_t>(g_system->m_presentTime);
        }
        if (control.HandleMouse(x, y, leftDown, rightDown) == MOUSE_CONSUMED) {
            g_system->mb_mouseConsumed = 1;
        }
    } else {
        control.m_hoverStart = NO_HOVER;
        control.MouseOutside(g_system->mb_leftDown, g_system->mb_rightDown);
    }
}

// A page list is skipped entirely while its overlay has an open control, but the overlay list
// itself is always dispatched. The wheel is zeroed only after the open control has had its chance
// to read it.
void ControlList::DispatchMouse(int x, int y, uint8_t leftDown, uint8_t rightDown) {
    if (!mb_isOverlay && mp_overlay && mp_overlay->OpenControl()) return;
    CControl* open = OpenControl();
    if (MouseFree(leftDown)) Dispatch(open, x, y, leftDown, rightDown);
    // The wheel is the open control's too: the page's list does not scroll
    // under a dialog.
    if (open) g_system->m_wheel = 0;
}

// Shift and the key are read once, so every control sees the same ones this tick. With an open
// control only that control is dispatched, and the walk stops as soon as any control consumes the
// press.
void ControlList::Dispatch(CControl* open, int x, int y, uint8_t leftDown, uint8_t rightDown) {
    int shift = ShiftCode();
    int key = FirstDispatchKey();
    // A control may add others to the list while it handles the mouse, so
    // walk a copy: what this tick began with.
    std::vector<CControl*> controls = mv_controls;
    for (CControl* control : controls) {
        if (g_system->mb_mouseConsumed) break;
        if (open && control != open) continue;
        if (!control->mb_visible || control->mb_disabled) continue;
        DispatchToControl(*control, x, y, leftDown, rightDown, key, shift);
    }
}

}  // namespace ravel
