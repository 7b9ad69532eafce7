// Layout checks over the texts a headless frame drew, measured with the real
// fonts: a text stays inside the box it belongs to, keeps off the boxes of
// other controls and does not lie over another text. Each check returns the
// offenders, one a line, "" when there are none.
#pragma once

#include <string>
#include <vector>

#include "shell/platform/System.h"

namespace ravel::test {

struct Box {
    int left, top, right, bottom;
};

inline bool StartsIn(const DrawnText& t, const Box& box) {
    return t.x >= box.left && t.x < box.right && t.y >= box.top && t.y < box.bottom;
}

inline bool Crosses(const DrawnText& t, const Box& box) {
    return t.left < box.right && t.Right() > box.left && t.y < box.bottom && t.Bottom() > box.top;
}

inline std::string Describe(const DrawnText& t) {
    return "\"" + t.text + "\" " + std::to_string(t.left) + ".." + std::to_string(t.Right()) + " x " +
           std::to_string(t.y) + ".." + std::to_string(t.Bottom()) + "\n";
}

// Texts that start in the box but run out of it.
inline std::string TextsLeaving(const std::vector<DrawnText>& texts, const Box& box) {
    std::string out;
    for (const DrawnText& t : texts) {
        if (StartsIn(t, box) && (t.left < box.left || t.Right() > box.right || t.Bottom() > box.bottom))
            out += Describe(t);
    }
    return out;
}

// Texts that reach into the box (another control's place).
inline std::string TextsOver(const std::vector<DrawnText>& texts, const Box& box) {
    std::string out;
    for (const DrawnText& t : texts) {
        if (Crosses(t, box)) out += Describe(t);
    }
    return out;
}

// Pairs of texts starting in the box that lie over each other. Rows closer
// than a font's cell by a pixel or two do not count: the cell holds more than
// the ink. Texts reaching into `cover` (an open menu drawn over them) do not
// count either.
inline std::string OverlappingTexts(const std::vector<DrawnText>& texts, const Box& box,
                                    const Box& cover = Box{0, 0, 0, 0}) {
    constexpr int CELL_SLACK = 2;
    auto counts = [&](const DrawnText& t) {
        return StartsIn(t, box) && !t.text.empty() && !Crosses(t, cover);
    };
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& a = texts[i];
        if (!counts(a)) continue;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& b = texts[j];
            if (counts(b) && Crosses(b, Box{a.left, a.y + CELL_SLACK, a.Right(), a.Bottom() - CELL_SLACK}))
                out += Describe(a) + "  over " + Describe(b);
        }
    }
    return out;
}

}  // namespace ravel::test
