/*
 * Tests the control list's dispatch of keys and the mouse, how it draws and hands input to
 * expanded and overlay controls, where tooltips are placed, and how CopyText truncates. Each test
 * adds controls to the fixture's list and drives it with Tick, which reads the headless input and
 * then calls DispatchMouse. Probe counts the calls it receives and can consume a press. The
 * tooltip tests find the tooltip by scanning the screen for pixels of its fill colour and
 * comparing the box they span with the button and the screen edges.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/gui/Button.h"
#include "shell/gui/GuiFixture.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/Clock.h"

namespace ravel {
namespace {

// Records what the list hands it; can take the press or stay open.
class Probe : public CControl {
public:
    // The name pointer is kept, not copied, so it must outlive the probe. Without a draw log, Draw
    // records nothing.
    explicit Probe(std::vector<std::string>* drawLog = nullptr, const char* name = "")
        : mp_drawLog(drawLog), m_name(name) {}
    void Draw() override {
        if (mp_drawLog) mp_drawLog->push_back(m_name);
    }
    // Every call is counted, wherever the pointer is. The press is consumed only while mb_consume
    // is set and the left button is down, so a release never consumes.
    int HandleMouse(int, int, uint8_t leftDown, uint8_t) override {
        ++m_mouseCalls;
        return mb_consume && leftDown ? MOUSE_CONSUMED : 0;
    }
    // The shift code is stored on every call, even with NO_KEY, so a case with no key can still
    // check it.
    void HandleKey(int key, int shift) override {
        if (key != NO_KEY) mv_keys.push_back(key);
        m_shift = shift;
    }
    void MouseOutside(uint8_t, uint8_t) override { ++m_outsideCalls; }

    std::vector<std::string>* mp_drawLog;
    const char* m_name;
    bool mb_consume = false;
    int m_mouseCalls = 0;
    int m_outsideCalls = 0;
    int m_shift = 0;
    std::vector<int> mv_keys;
};

class ControlListTest : public GuiTest {};

TEST_F(ControlListTest, ShiftCodeAndKeyPriority) {
    struct Case {
        std::vector<int> held;
        int key;
        int shift;
    };
    const Case cases[] = {
        {{}, NO_KEY, SHIFT_UP},
        {{DIK_A}, DIK_A, SHIFT_UP},
        {{DIK_LSHIFT, DIK_A}, DIK_A, SHIFT_DOWN},
        {{DIK_RSHIFT}, NO_KEY, SHIFT_DOWN},
        {{DIK_B, DIK_A}, DIK_A, SHIFT_UP},  // A comes first in the table
        {{DIK_Z, DIK_RETURN}, DIK_RETURN, SHIFT_UP},
        {{DIK_ESCAPE, DIK_LEFT}, NO_KEY, SHIFT_UP},  // never passed to controls
    };
    // Each case rebuilds the list from two fresh probes, so counts and keys from the previous case
    // don't carry over.
    for (const Case& c : cases) {
        Probe first, second;
        m_list.mv_controls.clear();
        m_list.AddControl(&first);
        m_list.AddControl(&second);
        m_system->HeadlessInput()->ReleaseAllKeys();
        Tick(900, 700, false);  // the last case's keys go up first
        for (int key : c.held) Press(key);
        Tick(900, 700, false);
        // Both probes must get the same single key and shift code, so the key goes to every
        // control and not only the first.
        for (Probe* p : {&first, &second}) {
            EXPECT_EQ(p->m_shift, c.shift);
            if (c.key == NO_KEY) {
                EXPECT_TRUE(p->mv_keys.empty());
            } else {
                EXPECT_EQ(p->mv_keys, std::vector<int>{c.key});
            }
        }
    }
}

// The inside rectangle spans x 10 to 60 and y 10 to 30, so (60, 30) is 10 + 50 and 10 + 20. The
// outside control gets MouseOutside once and never starts a hover.
TEST_F(ControlListTest, MouseGoesOnlyToControlsUnderThePointer) {
    Probe inside, outside;
    inside.SetRect(10, 10, 50, 20);
    outside.SetRect(200, 10, 50, 20);
    m_list.AddControl(&inside);
    m_list.AddControl(&outside);
    Tick(60, 30, false);  // the far corner: edges are inside
    EXPECT_EQ(inside.m_mouseCalls, 1);
    EXPECT_EQ(outside.m_mouseCalls, 0);
    EXPECT_EQ(outside.m_outsideCalls, 1);
    EXPECT_NE(inside.m_hoverStart, NO_HOVER);
    EXPECT_EQ(outside.m_hoverStart, NO_HOVER);
}

// Both rectangles cover the pointer and taker comes first. On the press tick later is not called.
// On the held tick taker's count stays at 1. On the release both are called once more.
TEST_F(ControlListTest, ConsumedPressSilencesEveryoneUntilRelease) {
    Probe taker, later;
    taker.mb_consume = true;
    taker.SetRect(0, 0, 100, 100);
    later.SetRect(0, 0, 100, 100);
    m_list.AddControl(&taker);
    m_list.AddControl(&later);
    Tick(50, 50, true);
    EXPECT_EQ(later.m_mouseCalls, 0);
    Tick(50, 50, true);  // still held: nobody hears anything
    EXPECT_EQ(taker.m_mouseCalls, 1);
    Tick(50, 50, false);
    EXPECT_EQ(taker.m_mouseCalls, 2);
    EXPECT_EQ(later.m_mouseCalls, 1);
}

// The click lands on both buttons. The hidden one keeps STATE_CLICKED, and the disabled one ends
// at STATE_NORMAL where it was STATE_HOVER.
TEST_F(ControlListTest, SkippedControlsKeepTheirState) {
    CButton hidden, disabled;
    hidden.SetRect(0, 0, 100, 30);
    disabled.SetRect(0, 0, 100, 30);
    hidden.m_state = STATE_CLICKED;
    hidden.mb_visible = 0;
    disabled.m_state = STATE_HOVER;
    disabled.Disable();
    m_list.AddControl(&hidden);
    m_list.AddControl(&disabled);
    Click(50, 15);
    EXPECT_EQ(hidden.m_state, STATE_CLICKED);
    EXPECT_EQ(disabled.m_state, STATE_NORMAL);
}

// Three probes lie on top of each other, and the first and last are expanded. Draw draws the last
// expanded one last, and only that one gets the mouse. The earlier expanded one and the plain one
// get nothing.
TEST_F(ControlListTest, TheOpenControlOnTopTakesTheInput) {
    std::vector<std::string> drawn;
    Probe plain(&drawn, "plain"), openFirst(&drawn, "openFirst"), openLast(&drawn, "openLast");
    for (Probe* p : {&openFirst, &plain, &openLast}) {
        p->SetRect(0, 0, 100, 100);
        m_list.AddControl(p);
    }
    openFirst.mb_expanded = 1;
    openLast.mb_expanded = 1;
    m_list.Draw();
    Tick(50, 50, false);
    EXPECT_EQ(drawn.back(), "openLast");
    EXPECT_EQ(openLast.m_mouseCalls, 1);
    EXPECT_EQ(openFirst.m_mouseCalls, 0);
    EXPECT_EQ(plain.m_mouseCalls, 0);
}

// The menu opens at (500, 100), away from the pointer at (50, 50). While it is open the screen
// control under the pointer gets no call, and after Close it gets one on the next tick.
TEST_F(ControlListTest, OpenOverlayMakesTheScreenDeaf) {
    ControlList sideBar;
    sideBar.mb_isOverlay = 1;
    m_list.mp_overlay = &sideBar;
    Probe screenControl;
    screenControl.SetRect(0, 0, 100, 100);
    m_list.AddControl(&screenControl);
    CPopupMenu menu;
    menu.AddListItem("One", 1);
    sideBar.AddControl(&menu);
    menu.Open(500, 100);
    Tick(50, 50, false);
    EXPECT_EQ(screenControl.m_mouseCalls, 0);
    menu.Close();
    Tick(50, 50, false);
    EXPECT_EQ(screenControl.m_mouseCalls, 1);
}

// With no skin, Draw calls no control's Draw.
TEST_F(ControlListTest, ListWithoutSkinDrawsNothing) {
    std::vector<std::string> drawn;
    Probe probe(&drawn, "probe");
    m_list.AddControl(&probe);
    m_list.mp_skin = nullptr;
    m_list.Draw();
    EXPECT_TRUE(drawn.empty());
}

// The box starts inverted, with left and top at the screen size and right and bottom at -1. It
// stays Empty until a pixel widens it. Meets is a strict overlap test of half-open rectangles, so
// boxes that only touch, such as a right of 100 against an l of 100, don't meet.
struct Box {
    int left = SCREEN_WIDTH, top = SCREEN_HEIGHT, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    bool Meets(int l, int t, int r, int b) const { return left < r && l < right && top < b && t < bottom; }
};

// The pixels of the tooltip fill now on the screen.
Box TooltipFill(CSystem& system) {
    Box box;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (system.Screen().Pixel(x, y) != 0xff5d61f7u) continue;
            // Right and bottom are one past the last matching pixel, so right - left is the width
            // in pixels.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

class TooltipTest : public GuiTest {
protected:
    // The pointer rests on the button long enough for its tooltip.
    void Hover(CButton& button, int x, int y) {
        // The present time is re-read after each AdvanceClock so the next draw sees the advanced
        // clock. The hover starts at this frame, and the clock stands 500000 past it when Hover
        // returns.
        QueryPerformanceCounter(&m_system->m_presentTime);  // the frame before the hover
        Tick(x, y, false);
        AdvanceClock(100000);  // not yet long enough
        QueryPerformanceCounter(&m_system->m_presentTime);
        m_system->Clear(0xff000000);
        m_list.Draw();
        // Drawing after only 100000 must show no tooltip. The button's text is printed when that
        // fails.
        EXPECT_TRUE(TooltipFill(*m_system).Empty()) << button.m_tooltip;
        AdvanceClock(400000);
        QueryPerformanceCounter(&m_system->m_presentTime);
    }
    Box Shown() {
        // The screen is cleared to opaque black first, so only pixels drawn this frame count.
        m_system->Clear(0xff000000);
        m_list.Draw();
        return TooltipFill(*m_system);
    }
};

// The box lies below or above the control's rows, so it covers neither the
// control nor a value beside it, and stays on the screen.
TEST_F(TooltipTest, PlacedClearOfTheControlAndItsRow) {
    struct Case {
        int x, y;  // the button, 60 x 30; the pointer rests 5, 10 inside
        const char* tooltip;
        bool belowRight;  // else flipped at an edge
    };
    const Case cases[] = {
        {300, 300, "Decrease basic wage", true},
        {2, 300, "Main menu", true},
        {960, 300, "A long tooltip near the right edge", false},
        {300, 730, "Allow time to pass", false},
        {0, 0, "Top left", true},
    };
    for (const Case& c : cases) {
        CButton button;
        button.SetRect(c.x, c.y, 60, 30);
        button.SetTooltip(c.tooltip);
        m_list.mv_controls.clear();
        m_list.AddControl(&button);
        // The pointer rests 5 and 10 pixels inside the button's top left corner.
        const int px = c.x + 5, py = c.y + 10;
        Hover(button, px, py);
        const Box box = Shown();
        ASSERT_FALSE(box.Empty()) << c.tooltip;
        // The fill is 10 pixels wider than the button's tooltip width.
        EXPECT_EQ(box.right - box.left, button.m_tooltipWidth + 10) << c.tooltip;
        // The test band is the button's 30 rows across the whole screen width, so the box may sit
        // neither over the button nor beside it on its rows.
        EXPECT_FALSE(box.Meets(0, c.y, SCREEN_WIDTH, c.y + 30)) << c.tooltip;
        // A margin of at least 5 pixels is kept from every screen edge.
        EXPECT_GE(box.left, 5) << c.tooltip;
        EXPECT_GE(box.top, 5) << c.tooltip;
        EXPECT_LE(box.right, SCREEN_WIDTH - 5) << c.tooltip;
        EXPECT_LE(box.bottom, SCREEN_HEIGHT - 5) << c.tooltip;
        // Only unflipped cases must lie right of and below the pointer. Flipped ones are checked
        // by the band and margin tests alone.
        if (c.belowRight) {
            EXPECT_GT(box.left, px) << c.tooltip;
            EXPECT_GT(box.top, py) << c.tooltip;
        }
    }
}

// With another control just below (the next row's buttons, the side bar's
// next button) the box goes above the control instead, clear of both.
TEST_F(TooltipTest, KeepsOffTheControlBelow) {
    struct Case {
        int x, y, width;  // the hovered button and the one 40 below it, 30 high
        const char* tooltip;
    };
    const Case cases[] = {
        {700, 190, 50, "Decrease basic wage"},
        {10, 120, 165, "View latest news"},
    };
    // The next button starts 40 below the hovered one, leaving a 10-pixel gap. The box must end at
    // or above the hovered button's top row, c.y, and still keep the 5-pixel top margin.
    for (const Case& c : cases) {
        CButton hovered, next;
        hovered.SetRect(c.x, c.y, c.width, 30);
        hovered.SetTooltip(c.tooltip);
        next.SetRect(c.x, c.y + 40, c.width, 30);
        next.SetCaption("Squad");
        m_list.mv_controls.clear();
        for (CButton* b : {&hovered, &next}) m_list.AddControl(b);
        Hover(hovered, c.x + 5, c.y + 10);
        const Box box = Shown();
        ASSERT_FALSE(box.Empty()) << c.tooltip;
        EXPECT_LE(box.bottom, c.y) << c.tooltip;
        EXPECT_GE(box.top, 5) << c.tooltip;
    }
}

TEST_F(TooltipTest, ShortTextsShowNone) {
    // Neither "OK" nor the empty text shows a tooltip. Hover has already checked that none shows
    // early.
    for (const char* tooltip : {"OK", ""}) {
        CButton button;
        button.SetRect(300, 300, 20, 30);
        button.SetTooltip(tooltip);
        m_list.mv_controls.clear();
        m_list.AddControl(&button);
        Hover(button, 305, 310);
        EXPECT_TRUE(Shown().Empty()) << tooltip;
    }
}

// A dialog of the side bar (the exit question) or an open control of the
// list itself hides the tooltip of the control last under the pointer.
TEST_F(TooltipTest, GoesWhileSomethingIsOpen) {
    ControlList overlay;
    overlay.mb_isOverlay = 1;
    // The overlay shares the list's skin so that it draws.
    overlay.mp_skin = m_list.mp_skin;
    m_list.mp_overlay = &overlay;
    CButton button;
    button.SetRect(300, 300, 60, 30);
    button.SetTooltip("Allow time to pass");
    m_list.AddControl(&button);
    Hover(button, 305, 310);
    ASSERT_FALSE(Shown().Empty());
    // An expanded probe is added first to the overlay and then to the list itself. While it is
    // there the tooltip is gone, and after pop_back it returns without a new hover.
    for (ControlList* owner : {&overlay, &m_list}) {
        Probe dialog;
        dialog.mb_expanded = 1;
        owner->AddControl(&dialog);
        EXPECT_TRUE(Shown().Empty());
        owner->mv_controls.pop_back();
        EXPECT_FALSE(Shown().Empty());
    }
    // The fixture's list outlives this local overlay, so its pointer is cleared here.
    m_list.mp_overlay = nullptr;
}

TEST(CopyTextTest, CutsAndTerminates) {
    char small[5];
    // With a 5-byte buffer, 4 characters are copied plus the terminator, and the count returned is
    // 4. A null source gives 0 and an empty string.
    EXPECT_EQ(CopyText(small, sizeof small, "abcdefgh"), 4u);
    EXPECT_STREQ(small, "abcd");
    EXPECT_EQ(CopyText(small, sizeof small, nullptr), 0u);
    EXPECT_STREQ(small, "");
    CControl control;
    std::string longCaption(150, 'x');
    // A 150-character caption is cut to CAPTION_SIZE - 1, and m_captionLength matches the stored
    // text.
    control.SetCaption(longCaption.c_str());
    EXPECT_EQ(control.m_captionLength, CAPTION_SIZE - 1);
    EXPECT_EQ(std::strlen(control.m_caption), size_t(CAPTION_SIZE - 1));
}

}  // namespace
}  // namespace ravel
