/*
 * Mouse handling and drawing for the push button, the invisible hot spot and the tick box. Each
 * HandleMouse call sets m_state and m_pressState from the pointer position and the button flags. A
 * click is a release inside the control after a press that began there. Buttons and tick boxes
 * share TrackPress, while the hot spot tracks left and right presses itself. MouseOutside cancels
 * a press, and each Draw chooses sprites or colours from m_state.
 */
#include "shell/gui/Button.h"

#include "shell/Game.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"

namespace ravel {

bool TrackPress(CControl& control, int x, int y, uint8_t leftDown) {
    bool inside = control.Contains(x, y);
    // Leaving the control cancels a press even when it is disabled or hidden.
    if (!inside) {
        control.m_state = STATE_NORMAL;
        control.m_pressState = PRESS_IDLE;
    }
    // Visible means exactly 1 here, not any non-zero value.
    if (control.mb_disabled || control.mb_visible != 1 || !inside) return false;
    if (leftDown) {
        control.m_state = STATE_PRESSED;
        control.m_pressState = PRESS_LEFT;
        // Holding the button only records the press; no click yet.
        return false;
    }
    if (control.m_pressState == PRESS_LEFT) {
        control.m_hoverStart = NO_HOVER;
        control.m_state = STATE_CLICKED;
        control.m_pressState = PRESS_IDLE;
        // True once per click, because the press state is reset here.
        return true;
    }
    control.m_state = STATE_HOVER;
    return false;
}

static void ResetPress(CControl& control) {
    control.m_state = STATE_NORMAL;
    control.m_pressState = PRESS_IDLE;
}

int CButton::HandleMouse(int x, int y, uint8_t leftDown, uint8_t) {
    // The click result is dropped; it stays in m_state as STATE_CLICKED.
    TrackPress(*this, x, y, leftDown);
    return 0;
}

void CButton::MouseOutside(uint8_t, uint8_t) {
    ResetPress(*this);
}

void CButton::Draw() {
    if (!mb_visible) return;
    // Only the normal, hover and pressed states draw the button.
    if (m_state != STATE_NORMAL && m_state != STATE_HOVER && m_state != STATE_PRESSED) return;
    // Each state selects a block of three consecutive skin entries (left end, middle, right end),
    // counted from STATE_NORMAL.
    int first = (m_style == 1 ? SKIN_BUTTON2_LEFT : SKIN_BUTTON_LEFT) + 3 * (m_state - STATE_NORMAL);
    DrawSkin(first, m_x, m_y);
    // The middle piece is tiled every 5 pixels between the ends; for a width of 100, i runs 0 to
    // 75, giving 16 pieces from m_x+10.
    for (int i = 0; i < m_width - 2 * BUTTON_END_WIDTH; i += 5)
        DrawSkin(first + 1, m_x + BUTTON_END_WIDTH + i, m_y);
    DrawSkin(first + 2, m_x + m_width - BUTTON_END_WIDTH, m_y);
    // A disabled button is dimmed whole: a grey caption of one character
    // ("<", ">") is hard to tell from a white one.
    if (mb_disabled) {
        const CSprite* skin = Skin(first);
        // Shades the loaded sprite's height, falling back to the control's height.
        const int height = skin && skin->Loaded() ? static_cast<int>(skin->m_height) : m_height;
        g_system->ShadeRect(m_x, m_y, m_x + m_width, m_y + height);
    }

    uint32_t colour = mb_disabled ? BUTTON_CAPTION_GREY : BUTTON_CAPTION;
    int x = m_x + m_width / 2;
    int y = m_y + m_height / 2 - 10;
    if (m_state == STATE_HOVER) {
        colour = BUTTON_CAPTION_HOVER;
    } else if (m_state == STATE_PRESSED) {
        colour = BUTTON_CAPTION_PRESSED;
        // A pressed caption shifts 2 pixels right and down.
        x += 2;
        y += 2;
    }
    CFont* font = m_style == 1 ? g_game->m_fontCaptionItalic.get() : g_game->m_fontCaption.get();
    g_system->DrawText(x, y, ALIGN_CENTRE, colour, font, "%s", m_caption);
}

int CHotSpot::HandleMouse(int x, int y, uint8_t leftDown, uint8_t rightDown) {
    // Leaving resets the hot spot even when it is disabled or hidden.
    if (!Contains(x, y)) {
        ResetPress(*this);
        return 0;
    }
    if (mb_disabled || !mb_visible) return 0;
    // A press records which mouse button went down, so the release reports a left or a right
    // click.
    if (leftDown || rightDown) {
        m_hoverStart = NO_HOVER;
        m_state = STATE_PRESSED;
        m_pressState = leftDown ? PRESS_HOTSPOT_LEFT : PRESS_HOTSPOT_RIGHT;
    } else if (m_pressState == PRESS_HOTSPOT_LEFT) {
        m_state = STATE_CLICKED;
        m_pressState = PRESS_IDLE;
    } else if (m_pressState == PRESS_HOTSPOT_RIGHT) {
        m_state = STATE_RIGHT_CLICKED;
        m_pressState = PRESS_IDLE;
    } else {
        m_state = STATE_HOVER;
    }
    return 0;
}

void CHotSpot::MouseOutside(uint8_t, uint8_t) {
    ResetPress(*this);
}

void CHotSpot::Draw() {
    // Only the hover, pressed and clicked states draw a blended fill; otherwise nothing is drawn.
    if (mb_disabled || !mb_visible) return;
    uint32_t colour;
    switch (m_state) {
        case STATE_HOVER:
            colour = 0xff050505;
            break;
        case STATE_PRESSED:
            colour = 0xff020202;
            break;
        case STATE_CLICKED:
            colour = 0xff000000;
            break;
        default:
            return;
    }
    g_system->FillRectBlended(m_x, m_y, m_x + m_width, m_y + m_height, colour);
}

int CTickBox::HandleMouse(int x, int y, uint8_t leftDown, uint8_t) {
    // Toggles once per completed click, not while the button is held.
    if (TrackPress(*this, x, y, leftDown)) mb_ticked = !mb_ticked;
    return 0;
}

void CTickBox::MouseOutside(uint8_t, uint8_t) {
    ResetPress(*this);
}

void CTickBox::Draw() {
    if (!mb_visible) return;
    int sprite;
    // The sprite depends on both the state and whether the box is ticked.
    switch (m_state) {
        case STATE_HOVER:
            sprite = mb_ticked ? SKIN_TICKED_OVER : SKIN_TICK_OVER;
            break;
        case STATE_PRESSED:
            sprite = mb_ticked ? SKIN_TICKED_CLICKED : SKIN_TICK_CLICKED;
            break;
        default:
            sprite = mb_ticked ? SKIN_TICKED : SKIN_TICK;
            break;
    }
    DrawSkin(sprite, m_x, m_y);
}

}  // namespace ravel
