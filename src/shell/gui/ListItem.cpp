/*
 * Stores items and lays out a column of them, with rows ITEM_HEIGHT (20) pixels tall and
 * separators 2. ShownHeight, ItemAtOffset and ForShownItems walk the same window, first to first +
 * count - 1 clipped to the items, so measuring, hit-testing and drawing agree. PlaceItems picks
 * the direction and row count, and ClampWindow keeps first in range.
 */
#include "shell/gui/ListItem.h"

#include <algorithm>

#include "shell/gui/Control.h"

namespace ravel {

void ListItem::SetText(const char* text) {
    CopyText(m_text, sizeof m_text, text);
}

void ItemList::AddListItem(const char* text, int value, CSprite* icon) {
    ListItem item;
    item.SetText(text);
    item.m_value = value;
    if (icon) {
        item.mp_icon = icon;
        item.mb_hasIcon = 1;
    }
    mv_items.push_back(item);
}

void ItemList::ClearListItems() {
    mv_items.clear();
    mv_items.shrink_to_fit();
}

// Returns 0 both when the first item matches and when none does.
int ItemList::FindItemIndex(int value) const {
    for (size_t i = 0; i < mv_items.size(); ++i) {
        if (mv_items[i].m_value == value) return static_cast<int>(i);
    }
    return 0;
}

int ItemList::ShownHeight(int first, int count) const {
    int height = 0;
    int last = std::min(first + count, ItemCount());
    for (int i = std::max(first, 0); i < last; ++i) {
        height += mv_items[i].IsSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
    }
    return height;
}

int ItemList::ItemAtOffset(int first, int count, int offset) const {
    if (offset < 0) return -1;
    int top = 0;
    int last = std::min(first + count, ItemCount());
    for (int i = std::max(first, 0); i < last; ++i) {
        top += mv_items[i].IsSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
        if (offset < top) return i;
    }
    return -1;
}

// Example: 40 items need 800 pixels; with below 300 and above 280 there are 385 pixels below and
// 278 above, so the list opens downwards and scrolls with 19 rows, or 17 when stripsBelow takes
// 40.
ListPlacement ItemList::PlaceItems(int below, int above, bool stripsBelow) const {
    int items = ItemCount();
    int full = ITEM_HEIGHT * items;
    int roomBelow = OPEN_LIST_LIMIT - below;
    int roomAbove = above - OPEN_LIST_TOP;
    ListPlacement place;
    place.upwards = full > roomBelow && (full <= roomAbove || roomAbove > roomBelow);
    int room = place.upwards ? roomAbove : roomBelow;
    place.scrolling = full > room ? 1 : 0;
    place.visibleCount = items;
    if (place.scrolling) {
        if (place.upwards || stripsBelow) room -= 2 * SCROLL_STRIP;
        // At least one item, even at the very edge.
        place.visibleCount = std::min(std::max(room / ITEM_HEIGHT, 1), items);
    }
    return place;
}

void ItemList::ClampWindow(int& first, int count) const {
    first = std::clamp(first, 0, std::max(0, ItemCount() - count));
}

}  // namespace ravel
