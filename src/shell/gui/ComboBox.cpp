/*
 * Drop-down control whose rectangle grows to cover the open list, either below the head or above
 * it when mb_upwards is set; HeadTop and ListTop read m_y and m_height accordingly. Open places
 * the items through PlaceItems and FitHeight sizes the rectangle. HandleMouse handles the head,
 * the scroll strips and the items, with mb_pressLatch making a held button count only once.
 * Pressing an item sets COMBO_PRESSED; the next call with the button up turns it into COMBO_CHOSEN
 * and returns MOUSE_CONSUMED. Escape or a press outside collapses the list.
 */
#include "shell/gui/ComboBox.h"

#include <algorithm>

#include "shell/Game.h"
#include "shell/platform/System.h"

namespace ravel {

namespace {
constexpr uint32_t STRIP_COLOUR = 0xff076107;
constexpr uint32_t ITEM_COLOUR = 0xff219721;
constexpr uint32_t HIGHLIGHT = 0xffffff00;
// Towards the user (negative) shows earlier items.
int WheelStep() {
    if (g_system->m_wheel == 0) return 0;
    // Holding left Control makes each wheel notch move six items instead of one.
    int step = g_system->KeyDown(DIK_LCONTROL) ? 6 : 1;
    return g_system->m_wheel < 0 ? -step : step;
}
}  // namespace

int ScrollByKeys(int first, int visibleCount, int itemCount) {
    if (g_system->KeyDown(DIK_PRIOR)) first -= 15;
    if (g_system->KeyDown(DIK_NEXT)) first += 15;
    if (g_system->KeyDown(DIK_HOME)) first = 0;
    // End puts the last items in view; with 20 items and 8 visible the first item becomes 12. The
    // wheel is added afterwards.
    if (g_system->KeyDown(DIK_END)) first = itemCount - visibleCount;
    first += WheelStep();
    // The result stays in 0..itemCount-visibleCount, and becomes 0 when everything fits.
    return std::clamp(first, 0, std::max(0, itemCount - visibleCount));
}

void DrawScrollStrip(int left, int top, int right, int bottom, uint32_t colour, bool shaded, int textX,
                     int textY, int alignment, const char* glyph) {
    g_system->FillRect(left, top, right, bottom, colour);
    if (shaded) g_system->ShadeRect(left, top, right, bottom);
    g_system->DrawText(textX, textY, alignment, HIGHLIGHT, g_game->m_fontCaption.get(), "%s", glyph);
}

void CComboBox::FitHeight() {
    // The head is read before m_height changes, because for an upward list HeadTop is derived from
    // m_y plus m_height.
    int head = HeadTop();
    // Height is the head plus the shown items plus two strips when scrolling.
    int list = ShownHeight(m_first, m_visibleCount) + (mb_scrolling ? 2 * SCROLL_STRIP : 0);
    m_height = m_collapsedHeight + list;
    // A list above the head keeps its foot on the head.
    if (mb_upwards) m_y = head - list;
}

void CComboBox::Open() {
    // Resets to the closed rectangle first, so placement is worked out from the head's position.
    m_y = HeadTop();
    m_height = m_collapsedHeight;
    m_comboState = COMBO_OPEN;
    m_first = 0;
    ListPlacement place = PlaceItems(m_y + m_collapsedHeight, m_y, true);
    mb_upwards = place.upwards ? 1 : 0;
    mb_scrolling = place.scrolling;
    m_visibleCount = place.visibleCount;
    FitHeight();
    mb_expanded = 1;
}

void CComboBox::Collapse() {
    // m_y is moved to the head before mb_upwards is cleared, since HeadTop depends on it.
    m_y = HeadTop();
    m_comboState = COMBO_CLOSED;
    mb_expanded = 0;
    mb_upwards = 0;
    m_height = m_collapsedHeight;
}

int CComboBox::GetSelectedValue() const {
    // Any out-of-range selection, such as the -1 left after hovering a scroll strip, reads as 0.
    if (m_selected < 0 || m_selected >= ItemCount()) return 0;
    return mv_items[m_selected].m_value;
}

void CComboBox::Scroll(int delta) {
    m_first += delta;
    ClampWindow(m_first, m_visibleCount);
    FitHeight();
}

int CComboBox::HandleMouse(int x, int y, uint8_t leftDown, uint8_t) {
    if (mb_visible != 1 || mb_disabled) return 0;
    // Releasing the button clears the latch, so the next press counts as fresh.
    if (!leftDown) mb_pressLatch = 0;
    bool fresh = leftDown && !mb_pressLatch;
    if (m_comboState != COMBO_CLOSED) {
        if (mb_scrolling) {
            m_first = ScrollByKeys(m_first, m_visibleCount, ItemCount());
            FitHeight();
        }
        // The wheel is the open list's own, never the page's behind it.
        g_system->m_wheel = 0;
    }
    if (m_x <= x && x < m_x + m_width) {
        int head = HeadTop();
        // d is the pointer's offset below the list's top edge.
        int d = y - ListTop();
        if (head <= y && y < head + m_collapsedHeight) {
            // A fresh press on the head opens a closed list or collapses an open one.
            if (fresh) {
                mb_pressLatch = 1;
                if (m_comboState == COMBO_CLOSED) {
                    m_hoverStart = NO_HOVER;
                    Open();
                } else {
                    Collapse();
                }
            }
        } else if (d > 0 && d < m_height - m_collapsedHeight && m_comboState != COMBO_CLOSED) {
            int index = -1;
            if (mb_scrolling) {
                int itemsHeight = ShownHeight(m_first, m_visibleCount);
                // The top and bottom strips of a scrolling list; hovering one clears the
                // selection.
                if (d < SCROLL_STRIP || d >= SCROLL_STRIP + itemsHeight) {
                    bool up = d < SCROLL_STRIP;
                    m_selected = -1;
                    if (fresh) {
                        // One item per fresh press; holding the button does not repeat.
                        Scroll(up ? -1 : 1);
                        mb_pressLatch = 1;
                        m_arrowState = up ? ARROW_UP_PRESSED : ARROW_DOWN_PRESSED;
                    } else {
                        m_arrowState = up ? ARROW_UP_HOVER : ARROW_DOWN_HOVER;
                    }
                } else {
                    m_arrowState = ARROW_NONE;
                    // The offset is measured past the top strip.
                    index = ItemAtOffset(m_first, m_visibleCount, d - SCROLL_STRIP);
                }
            } else {
                index = ItemAtOffset(0, ItemCount(), d);
            }
            // Hovering an item selects it; separators are never selected.
            if (index >= 0 && !mv_items[index].IsSeparator()) {
                m_selected = index;
                if (fresh) {
                    m_comboState = COMBO_PRESSED;
                    mb_pressLatch = 1;
                }
            }
        }
    }
    // After a press on an item, the first call with the button up (anywhere) completes the choice.
    if (m_comboState == COMBO_PRESSED && !mb_pressLatch) {
        m_comboState = COMBO_CHOSEN;
        return MOUSE_CONSUMED;
    }
    return 0;
}

void CComboBox::HandleKey(int key, int) {
    const bool open = m_comboState == COMBO_OPEN || m_comboState == COMBO_PRESSED;
    // Acts only when no character key came with the call and Escape is pressed on an open list.
    if (key != NO_KEY || !open || !g_system->KeyPressed(DIK_ESCAPE)) return;
    Collapse();
}

void CComboBox::MouseOutside(uint8_t leftDown, uint8_t) {
    if (m_comboState != COMBO_CLOSED) {
        // The wheel still scrolls an open list while the pointer is outside it.
        if (mb_scrolling) Scroll(WheelStep());
        g_system->m_wheel = 0;
    }
    if (!leftDown) return;
    // As with a menu, the press that closes the list acts on nothing else.
    if (mb_expanded) g_system->mb_mouseConsumed = 1;
    Collapse();
}

void CComboBox::Draw() {
    if (!mb_visible) return;
    int head = HeadTop();
    DrawSkin(SKIN_DROPDOWN_LEFT, m_x, head);
    // Draws width-20 one-pixel middle pieces starting at m_x+5, up to the button piece at
    // m_x+m_width-20.
    for (int i = 0; i <= m_width - 21; ++i) DrawSkin(SKIN_DROPDOWN_MID, m_x + 5 + i, head);
    DrawSkin(SKIN_DROPDOWN_BUTTON, m_x + m_width - 20, head);
    CFont* font = g_game->m_fontCaption.get();
    g_system->DrawText(m_x + 7, head + 2, ALIGN_LEFT, 0xffffffff, font, "%s", m_caption);
    // The list is drawn only in the open and chosen states.
    if (m_comboState != COMBO_OPEN && m_comboState != COMBO_CHOSEN) return;

    int top = ListTop();
    int off = 0;
    if (mb_scrolling) {
        bool shaded = m_arrowState == ARROW_UP_HOVER || m_arrowState == ARROW_UP_PRESSED;
        DrawScrollStrip(m_x, top, m_x + m_width, top + SCROLL_STRIP + 1, STRIP_COLOUR, shaded,
                        m_x + m_width / 2, top + 2, ALIGN_CENTRE, "^");
        off = SCROLL_STRIP;
    }
    // ForShownItems returns the row below the last shown item, where the bottom strip goes.
    int end = ForShownItems(m_first, m_visibleCount, top + off, [&](int i, int row) {
        const ListItem& item = mv_items[i];
        g_system->FillRect(m_x + 1, row, m_x + m_width - 1, row + ITEM_HEIGHT, ITEM_COLOUR);
        int indent = 0;
        if (item.mb_hasIcon && item.mp_icon && item.mp_icon->Loaded()) {
            item.mp_icon->DrawTransformed(m_x + 2, row, 16, 16);
            // An item with a loaded icon shifts its text 32 pixels right.
            indent = 32;
        }
        uint32_t colour = 0xffffffff;
        if (i == m_selected) {
            g_system->ShadeRect(m_x, row, m_x + m_width, row + ITEM_HEIGHT);
            colour = HIGHLIGHT;
        }
        g_system->DrawText(m_x + indent + 6, row - 1, ALIGN_LEFT, colour, font, "%s", item.m_text);
    });
    if (mb_scrolling) {
        bool shaded = m_arrowState == ARROW_DOWN_HOVER || m_arrowState == ARROW_DOWN_PRESSED;
        DrawScrollStrip(m_x, end - 1, m_x + m_width, end + SCROLL_STRIP, STRIP_COLOUR, shaded,
                        m_x + m_width / 2, end + 2, ALIGN_CENTRE, "v");
    }
}

}  // namespace ravel
