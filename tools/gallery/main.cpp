// Draws every control of the toolkit in each skin found under gfx\gui\ and
// saves two screenshots per skin: the controls, and the windows.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "shell/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Dialog.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/FileDialog.h"
#include "shell/gui/ListPanel.h"
#include "shell/gui/MessageBox.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Files.h"
#include "shell/platform/System.h"

using namespace ravel;

namespace {

constexpr uint32_t LABEL = 0xfff05a00;

// Passes the text through "%s" so a caption holding a percent sign is printed as it stands rather
// than read as a format string.
void Label(int x, int y, const char* text) {
    g_system->DrawText(x, y, ALIGN_LEFT, LABEL, g_game->m_fontHeading.get(), "%s", text);
}

// Uses the game's background image when it is loaded, and otherwise clears to a fixed colour, so
// every screenshot has a backdrop.
void Background() {
    if (g_game->m_background.Loaded()) {
        g_game->m_background.Draw(0, 0);
    } else {
        g_system->Clear(0xff202830);
    }
}

// Owns the controls of one picture and the list that draws them.
struct Page {
    ControlList list;
    // Owns the controls, while list holds only raw pointers to them, so a Page must stay alive
    // until its list has been drawn.
    std::vector<std::unique_ptr<CControl>> controls;

    // Gives the list the current skin's sprites, so every control added to this page draws in that
    // skin.
    explicit Page(CGame& game) { list.mp_skin = game.m_skin.Sprites(); }

    // Sets the caption only when the string is non-empty, then registers the control with the list
    // before handing ownership to the vector. The returned reference stays valid after later adds,
    // because reallocating the vector moves the unique_ptrs, not the controls.
    template <class T>
    T& Add(int x, int y, int w, int h, const char* caption = "") {
        auto control = std::make_unique<T>();
        T& ref = *control;
        ref.SetRect(x, y, w, h);
        if (*caption) ref.SetCaption(caption);
        list.AddControl(&ref);
        controls.push_back(std::move(control));
        return ref;
    }
};

void DrawControlsPage(CGame& game) {
    Page page(game);
    Background();

    Label(20, 10, "Buttons");
    const char* looks[] = {"Normal", "Hovered", "Pressed", "Disabled"};
    // The fourth entry reuses STATE_NORMAL, because the disabled look comes from mb_disabled being
    // set for i == 3.
    const int states[] = {STATE_NORMAL, STATE_HOVER, STATE_PRESSED, STATE_NORMAL};
    for (int style = 0; style < 2; ++style) {
        for (int i = 0; i < 4; ++i) {
            // Buttons sit 170 apart, at x = 20, 190, 360 and 530; style 0 is on the row at y = 40
            // and style 1 on the row at y = 85.
            auto& b = page.Add<CButton>(20 + 170 * i, 40 + 45 * style, 150, 30, looks[i]);
            b.m_style = style;
            b.m_state = states[i];
            b.mb_disabled = i == 3;
        }
    }
    auto& withTip = page.Add<CButton>(720, 40, 150, 30, "Continue");
    withTip.SetTooltip("Allow time to pass");
    // Resting on it long enough for the tooltip.
    withTip.m_hoverStart = 2;
    // Sets the present time ten HoverDelay() periods after m_hoverStart.
    g_system->m_presentTime = 2 + 10 * HoverDelay();

    Label(20, 135, "Tick boxes");
    for (int ticked = 0; ticked < 2; ++ticked) {
        for (int i = 0; i < 3; ++i) {
            // Only the first three states are used here. Unticked boxes sit at x = 20, 70 and 120,
            // and ticked ones at 180, 230 and 280.
            auto& t = page.Add<CTickBox>(20 + 50 * i + 160 * ticked, 165, 30, 30);
            t.mb_ticked = ticked;
            t.m_state = states[i];
        }
    }

    Label(360, 135, "Hot spot");
    auto& spot = page.Add<CHotSpot>(360, 165, 120, 30);
    spot.m_state = STATE_HOVER;

    Label(20, 215, "Edit boxes");
    auto& plain = page.Add<CEditBox>(20, 245, 220, 30, "Ravelstone CC");
    plain.m_state = STATE_NORMAL;
    auto& hovered = page.Add<CEditBox>(260, 245, 220, 30, "Hovered");
    hovered.m_state = STATE_HOVER;
    auto& focused = page.Add<CEditBox>(500, 245, 220, 30, "Typing here");
    focused.mb_focus = 1;
    focused.MeasureCaption();

    Label(20, 295, "Scroll bars");
    auto& h = page.Add<CScrollBar>(20, 325, 300, 17);
    h.SetMax(20);
    // Sets a range of 20 with the thumb at 6. The bar below is drawn with the same default range
    // but disabled.
    h.SetPosition(6);
    auto& hOff = page.Add<CScrollBar>(20, 355, 300, 17);
    hOff.Disable();
    auto& v = page.Add<CScrollBar>(340, 325, 17, 200);
    // Clearing mb_horizontal makes this a vertical bar, matching its 17 by 200 rectangle.
    v.mb_horizontal = 0;
    v.SetMax(9);
    v.SetPosition(3);

    Label(380, 295, "List panel");
    auto& panel = page.Add<CListPanel>(0, 0, 0, 0);
    panel.SetRect(380, 325, 300, 200);
    const char* names[] = {"A. Brackley", "T. Ormsby",  "R. Vane",      "J. Calloway",
                           "D. Penhale",  "S. Marwick", "P. Lintot",    "G. Fenwright",
                           "K. Oduya",    "L. Haskett", "M. Trevanion", "N. Castellan"};
    for (const char* name : names) {
        // The lines are heap-allocated and pushed straight into mv_lines; FreeLines after drawing
        // releases them.
        auto* line = new ListItem;
        line->SetText(name);
        line->m_value2 = static_cast<int32_t>(0xffffffff);
        panel.mv_lines.push_back(line);
    }
    // Recomputes the scroll range once all twelve lines are in mv_lines, before a selection is
    // made.
    panel.UpdateScrollRange();
    // Index 2 selects the third name, "R. Vane".
    panel.SetSelection(2);

    Label(20, 545, "Drop-downs");
    auto& closed = page.Add<CComboBox>(20, 575, 220, 25, "std");
    closed.AddListItem("std", 0);
    auto& open = page.Add<CComboBox>(700, 295, 250, 25, "Twenty20 Cup");
    for (const char* item :
         {"County Championship", "One-Day Trophy", "Twenty20 Cup", "Northern League", "Southern League"}) {
        open.AddListItem(item, 0);
    }
    open.Open();
    // Index 1 highlights "One-Day Trophy" in the open list.
    open.m_selected = 1;
    auto& scrolled = page.Add<CComboBox>(260, 575, 220, 25, "Season 362");
    // Adds sixteen items, Season 350 to Season 365, each with its year as the value.
    for (int s = 350; s < 366; ++s) scrolled.AddListItem(("Season " + std::to_string(s)).c_str(), s);
    scrolled.Open();
    scrolled.m_first = 0;
    scrolled.m_selected = 0;
    scrolled.mb_expanded = 0;  // both open at once for the picture

    page.list.Draw();
    // Frees the list lines only after Draw, while the panel still exists.
    panel.FreeLines();
}

void DrawWindowsPage(CGame& game, const std::string& folder) {
    Page page(game);
    Background();

    auto& dialog = page.Add<CDialog>(30, 30, 440, 250, "Game Options");
    // The callback is a lambda with no captures, so it reaches this page through a static that is
    // reset on every call. It treats mv_controls[0] as the dialog, which holds because the dialog
    // is the first control added.
    static Page* s_page = nullptr;
    s_page = &page;
    dialog.mp_drawCallback = [] {
        const CControl* d = s_page->list.mv_controls[0];
        CFont* font = g_game->m_fontText.get();
        g_system->DrawText(d->m_x + 65, d->m_y + 75, ALIGN_LEFT, 0xffffffff, font, "Autosave");
        g_system->DrawText(d->m_x + 65, d->m_y + 115, ALIGN_LEFT, 0xffffffff, font, "Play Match View Sounds");
    };
    auto done = std::make_unique<CButton>();
    done->SetRect(160, 180, 120, 30);
    done->SetCaption("Done");
    auto tick = std::make_unique<CTickBox>();
    tick->SetRect(20, 40, 30, 30);
    tick->mb_ticked = 1;
    auto tick2 = std::make_unique<CTickBox>();
    tick2->SetRect(20, 80, 30, 30);
    // The dialog gets raw pointers to children owned by the local unique_ptrs above.
    dialog.AddChild(done.get());
    dialog.AddChild(tick.get());
    dialog.AddChild(tick2.get());

    auto& menu = page.Add<CPopupMenu>(0, 0, 200, 20);
    menu.AddListItem("Test Championship", 500);
    menu.AddListItem("ODI Championship", 501);
    menu.AddListItem("Records", -2);
    menu.AddListItem("SEPERATOR", SEPARATOR_VALUE);
    menu.AddListItem("Northern Tour", 600);
    menu.AddListItem("Domestic Cricket", -1);
    menu.Open(20, 330);
    menu.m_chosen = 1;
    auto& records = page.Add<CPopupMenu>(0, 0, 280, 20);
    // Uses tile 35 as the item icon only when the tile list is long enough, and otherwise passes
    // null.
    CSprite* bat = game.mv_tiles.size() > 35 ? game.mv_tiles[35] : nullptr;
    for (const char* item : {"Highest Innings Total", "Highest Individual Score", "Best Bowling (Innings)",
                             "Fastest 100 (by balls)"}) {
        records.AddListItem(item, 104, bat);
    }
    records.mv_items[3].mb_greyed = 1;
    records.SetParent(&menu);
    // Opens the submenu at x = 20 + 200 + 1 = 221, just right of the 200-wide parent menu, and 40
    // pixels below its top, at y = 370.
    records.Open(20 + 200 + 1, 330 + 40);
    records.m_chosen = 0;
    menu.mb_expanded = 0;

    auto& files = page.Add<CFileDialog>(0, 0, 0, 0);
    // The copy is bounded by the size of m_folder.
    CopyText(files.m_folder, sizeof files.m_folder, folder.c_str());  // folders and files
    files.m_nameBox.SetCaption("scorecard.html");
    files.Open(515, 20, FILE_DIALOG_SAVE, "Save Scorecard", nullptr);
    files.m_okButton.m_state = STATE_HOVER;

    page.list.Draw();
    // Emptied after drawing, so the dialog keeps no pointers to the button and tick boxes freed
    // when this function returns.
    dialog.mv_children.clear();

    // The message box over everything, as on a full-screen screen.
    CMessageBox& box = game.MessageBox();
    box.Create(game.m_sideBarList);
    box.Queue("Error loading new skin: Error code 46", MSG_OK_CANCEL);
    box.Pump();
    // Points the message box and its buttons at this page's list before drawing, so they draw
    // through it rather than the list given to Create.
    box.Dialog()->mp_list = &page.list;
    for (CControl* b : box.Dialog()->mv_children) b->mp_list = &page.list;
    box.Dialog()->SetRect(292, 540, 440, 150);
    box.DrawAlone();
    // Release runs after DrawAlone, so each page's box is built and released within one call.
    box.Release();
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 unless both the runtime folder and the output folder are given.
    if (argc < 3) {
        std::fprintf(stderr, "usage: gallery <runtime folder> <output folder>\n");
        return 2;
    }
    // Makes the output path absolute before the working directory changes, so a relative output
    // path still refers to where the tool was started.
    std::filesystem::path output = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(output);
    std::filesystem::current_path(argv[1]);

    CSystem system;
    if (!system.SetupHeadless()) return 1;
    std::vector<FolderEntry> skins;
    if (!ListFolder("gfx/gui", "*", skins)) {
        std::fprintf(stderr, "gallery: no skins under %s/gfx/gui\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const FolderEntry& skin : skins) {
        // Only real subfolders count as skins; the "." and ".." entries are skipped.
        if (!skin.folder || skin.name == "." || skin.name == "..") continue;
        CGame game;
        // Helpers such as Label and Background read g_game, so it must point at this skin's game
        // until its graphics are released.
        g_game = &game;
        game.SetSkinName(skin.name.c_str());
        // Incomplete art counts as a failure, but the skin is still drawn and saved.
        if (!game.CreateGraphics()) {
            std::fprintf(stderr, "gallery: the art of skin %s is incomplete\n", skin.name.c_str());
            ++failures;
        }
        int missing = game.m_skin.LoadSkin(game.m_skinName);
        // A nonzero step from LoadSkin is only reported and does not add to failures.
        if (missing) std::fprintf(stderr, "gallery: skin %s fails at step %d\n", skin.name.c_str(), missing);
        for (int page = 0; page < 2; ++page) {
            // Clears to black before each page, so no drawing from the previous page shows
            // through.
            system.Clear(0xff000000);
            if (page == 0) {
                DrawControlsPage(game);
            } else {
                DrawWindowsPage(game, "gfx");
            }
            std::string file =
                (output / ("gallery_" + skin.name + (page ? "_windows" : "_controls") + ".png")).string();
            if (!system.SaveScreenshot(file)) ++failures;
            std::printf("%s\n", file.c_str());
        }
        game.ReleaseGraphics();
        g_game = nullptr;
    }
    system.CloseSystem();
    // Exits with 1 if any skin's art was incomplete or any screenshot failed to save.
    return failures ? 1 : 0;
}
