/*
 * Builds the game's files in a per-test scratch folder and checks how skins, tiles and sounds
 * load, fail and release. WriteBitmap saves a 4x4 grey BMP at a game path, and WriteWave writes a
 * short 16-bit mono PCM WAV. WriteSkin writes every file of SKIN_FILES under one skin folder, plus
 * gfx/bad.bmp. ResourceFolderTest moves the working directory into the scratch folder in SetUp,
 * and in TearDown releases sounds, graphics and the message box before moving back. Tests then
 * remove or break single files to see which load step fails and what error box is shown.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/Resources.h"
#include "shell/Skin.h"
#include "shell/gui/GuiFixture.h"
#include "shell/gui/MessageBox.h"
#include "shell/platform/Bitmap.h"
#include "shell/platform/Files.h"
#include "shell/platform/Sound.h"
#include "world/Paths.h"

namespace ravel {
namespace {

// The files a skin folder holds; WriteSkin writes all of them so that a test can remove one.
const char* const SKIN_FILES[] = {
    "dlgbg.bmp",
    "dlg_titlebarsection.bmp",
    "dlg_titlebarclosenormal.bmp",
    "dlg_titlebarcloseover.bmp",
    "dlg_titlebarclosedown.bmp",
    "dropdown_left.bmp",
    "dropdown_mid.bmp",
    "dropdown_right.bmp",
    "dropdown_topslice.bmp",
    "dropdown_downbut.bmp",
    "leftside.bmp",
    "mid.bmp",
    "rightside.bmp",
    "leftover.bmp",
    "midover.bmp",
    "rightover.bmp",
    "leftclicked.bmp",
    "midclicked.bmp",
    "rightclicked.bmp",
    "but2_leftside.bmp",
    "but2_mid.bmp",
    "but2_rightside.bmp",
    "but2_leftover.bmp",
    "but2_midover.bmp",
    "but2_rightover.bmp",
    "but2_leftclicked.bmp",
    "but2_midclicked.bmp",
    "but2_rightclicked.bmp",
    "scrollb_scroller.bmp",
    "scroll_bh_mid.bmp",
    "scrollb_left.bmp",
    "scrollb_mid.bmp",
    "scrollb_right.bmp",
    "scrollb_leftbut.bmp",
    "scrollb_rightbut.bmp",
    "scroll_bv_mid.bmp",
    "scrollb_topbut.bmp",
    "scrollb_botbut.bmp",
    "tickbox.bmp",
    "tickbox_over.bmp",
    "tickbox_clicked.bmp",
    "tickbox_checked.bmp",
    "tickbox_checked_clicked.bmp",
    "tickbox_checked_over.bmp",
};

// Parent folders are created first, so the save does not fail for a missing folder.
void WriteBitmap(const std::string& gamePath) {
    std::string path = NativePath(gamePath);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CCanvas image(4, 4, 0xff808080);
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed save does not stop
    // the calling test at this point.
    ASSERT_TRUE(SaveBmp(image, path));
}

void WriteWave(const std::string& gamePath) {
    std::string path = NativePath(gamePath);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const uint32_t samples = 64, rate = 22050;
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // RIFF size counts the bytes after this field: 36 header bytes plus 64 samples of 2 bytes,
    // giving 164.
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // Then a 16-byte fmt chunk: format 1 (PCM), one channel, 22050 Hz, byte rate 22050 × 2 =
    // 44100, block align 2, 16 bits per sample.
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(out, static_cast<uint16_t>(i * 500));
}

void WriteSkin(const std::string& skin) {
    for (const char* file : SKIN_FILES) WriteBitmap("gfx/gui/" + skin + "/" + file);
    // gfx/bad.bmp is loaded with the skin: removing it fails at step 47 in
    // StepOfTheFirstMissingFile.
    WriteBitmap("gfx/bad.bmp");
}

// Tests run in a scratch folder that holds the game's files, as the game
// runs in its own folder.
class ResourceFolderTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(
            GuiScratch(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Earlier system boxes are cleared, so a test counts only the ones its own loading shows.
        ClearShownSystemBoxes();
    }
    void TearDown() override {
        // Resources are freed while still in the scratch folder, before the working directory is
        // restored.
        m_game->FreeSounds();
        m_game->ReleaseGraphics();
        TheMessageBox().Release();
        std::filesystem::current_path(m_saved);
        GuiTest::TearDown();
    }
    std::filesystem::path m_saved;
};

using SkinTest = ResourceFolderTest;

TEST_F(SkinTest, StepOfTheFirstMissingFile) {
    struct Case {
        const char* missing;  // under the skin folder, or a whole path
        int step;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"dlg_titlebarsection.bmp", 1},
        {"dlgbg.bmp", 5},
        {"leftover.bmp", 11},
        {"leftside.bmp", 14},
        {"scrollb_left.bmp", 31},
        {"scrollb_right.bmp", 33},
        {"scrollb_scroller.bmp", 34},
        {"tickbox_checked_over.bmp", 46},
        {"gfx/bad.bmp", 47},
    };
    for (const Case& c : cases) {
        // The skin is rewritten each pass, restoring the file the previous case removed.
        WriteSkin("test");
        if (c.missing) {
            // A name with a slash is a path from the folder root; any other is under
            // gfx/gui/test/.
            std::string path = std::string(c.missing).find('/') != std::string::npos
                                   ? c.missing
                                   : std::string("gfx/gui/test/") + c.missing;
            std::filesystem::remove(path);
        }
        SkinBlock skin;
        EXPECT_EQ(skin.LoadSkin("test"), c.step) << (c.missing ? c.missing : "complete");
        // With dlgbg.bmp gone, slot 0 and the last slot, 45, are not loaded.
        if (c.step == 5) {
            EXPECT_TRUE(skin[1].Loaded());  // earlier steps stay loaded
            EXPECT_FALSE(skin[0].Loaded());
            EXPECT_FALSE(skin[45].Loaded());
        }
        skin.ReleaseSkin();
        // ReleaseSkin also unloads what a partial load left.
        EXPECT_FALSE(skin[1].Loaded());
    }
}

// An unknown skin and a 300-character name both fail at step 1; a file that exists but is not a
// valid bitmap fails at its own step, 7 for dropdown_mid.bmp.
TEST_F(SkinTest, MissingOrBrokenSkins) {
    WriteSkin("test");
    SkinBlock skin;
    EXPECT_EQ(skin.LoadSkin("none"), 1);
    EXPECT_EQ(skin.LoadSkin(std::string(300, 'x').c_str()), 1);
    std::ofstream("gfx/gui/test/dropdown_mid.bmp", std::ios::trunc) << "BM broken";
    EXPECT_EQ(skin.LoadSkin("test"), 7);
}

class ResourcesTest : public ResourceFolderTest {
protected:
    // Writes the std skin, every tile file and a wave for every sound slot, so a full start can
    // succeed.
    void WriteAll() {
        WriteSkin("std");
        for (int i = 0; i < TILE_COUNT; ++i) WriteBitmap(TileFile(i));
        for (int i = 0; i < SOUND_SLOTS; ++i) WriteWave(SoundFile(i));
    }
};

// TileFile maps a tile index to its game path, and index 86 reuses gfx/bad.bmp; after loading, the
// side bar list uses the skin's sprites and no error box was shown.
TEST_F(ResourcesTest, EveryTileByIndex) {
    WriteAll();
    ASSERT_TRUE(m_game->CreateGraphics());
    // CreateGraphics loads exactly TILE_COUNT tiles.
    ASSERT_EQ(m_game->mv_tiles.size(), size_t(TILE_COUNT));
    EXPECT_STREQ(TileFile(6), "gfx/tiles/pitch/Green10.bmp");
    EXPECT_STREQ(TileFile(16), "gfx/tiles/pitch/Green0.bmp");
    EXPECT_STREQ(TileFile(35), "gfx/sprites/icon_bat.bmp");
    EXPECT_STREQ(TileFile(86), "gfx/bad.bmp");
    EXPECT_STREQ(TileFile(94), "gfx/tiles/form/bowl_up3.bmp");
    EXPECT_STREQ(TileFile(122), "gfx/tiles/weather/small/RAIN_HEAVY.bmp");
    EXPECT_STREQ(TileFile(128), "gfx/tiles/turn/turn5.bmp");
    EXPECT_STREQ(TileFile(141), "gfx/sprites/noplayer.bmp");
    EXPECT_EQ(m_game->m_sideBarList.mp_skin, m_game->m_skin.Sprites());
    EXPECT_TRUE(m_game->m_skin[45].Loaded());
    EXPECT_TRUE(ShownSystemBoxes().empty());
}

// A missing outcome tile fails the start with one box naming the file, and the 60 tiles loaded
// before it stay in mv_tiles.
TEST_F(ResourcesTest, MissingTileStopsTheStart) {
    WriteAll();
    std::filesystem::remove("gfx/tiles/outcomes/runnb.bmp");
    EXPECT_FALSE(m_game->CreateGameResources());
    ASSERT_EQ(ShownSystemBoxes().size(), 1u);
    EXPECT_EQ(ShownSystemBoxes()[0].text, "Error: Failed to load gfx/tiles/outcomes/runnb.bmp");
    EXPECT_EQ(ShownSystemBoxes()[0].caption, "Ravelstone");
    EXPECT_EQ(m_game->mv_tiles.size(), 60u);
}

// Sounds load only with sound on; with mb_soundOff cleared, a missing wave fails the start with
// one box, and the 11 sounds loaded before it stay.
TEST_F(ResourcesTest, MissingSoundStopsTheStart) {
    WriteAll();
    m_system->mb_soundOff = 0;
    std::filesystem::remove("sound/clapsloop.wav");
    EXPECT_FALSE(m_game->CreateGameResources());
    ASSERT_EQ(ShownSystemBoxes().size(), 1u);
    EXPECT_EQ(ShownSystemBoxes()[0].text, "Error can't load sound");
    EXPECT_EQ(m_game->mv_sounds.size(), 11u);
}

// CountingStartup counts the two startup hooks, each called once by a successful
// CreateGameResources.
TEST_F(ResourcesTest, StartWithAndWithoutSound) {
    WriteAll();
    struct CountingStartup : CStartupHooks {
        void RegisterScreens() override { ++m_built; }
        void BuildSideBar() override { ++m_built; }
        int m_built = 0;
    } startup;
    m_game->mp_startup = &startup;
    ASSERT_TRUE(m_game->CreateGameResources());
    EXPECT_EQ(startup.m_built, 2);
    // The fixture's sound setting decides whether any sounds load.
    EXPECT_EQ(m_game->mv_sounds.size(), size_t(m_system->mb_soundOff ? 0 : SOUND_SLOTS));
    EXPECT_EQ(m_system->mb_drawPointer, 1);
    EXPECT_NE(TheMessageBox().Dialog(), nullptr);
    // Everything is released before the second start, which runs with sound off and loads no
    // sounds.
    m_game->FreeSounds();
    TheMessageBox().Release();
    m_game->ReleaseGraphics();
    m_system->mb_soundOff = 1;
    ASSERT_TRUE(m_game->CreateGameResources());
    EXPECT_TRUE(m_game->mv_sounds.empty());
}

// An empty or one-character skin name falls back to std.
TEST_F(ResourcesTest, ShortSkinNamesAndRepeatedRelease) {
    WriteAll();
    for (const char* name : {"", "x"}) {
        m_game->SetSkinName(name);
        ASSERT_TRUE(m_game->CreateGraphics());
        EXPECT_STREQ(m_game->m_skinName, "std");
        EXPECT_TRUE(m_game->m_skin[0].Loaded());
        EXPECT_TRUE(m_game->ReleaseGraphics());
        EXPECT_TRUE(m_game->mv_tiles.empty());
        EXPECT_FALSE(m_game->m_skin[0].Loaded());
        EXPECT_TRUE(m_game->ReleaseGraphics());  // a second release does nothing
    }
}

// The background is never loaded, ground sprite 11 is null, and sprite 0 exists but is unloaded;
// drawing the unloaded background either way leaves the black clear untouched.
TEST_F(ResourcesTest, PicturesDrawSafely) {
    WriteAll();
    ASSERT_TRUE(m_game->CreateGraphics());
    EXPECT_FALSE(m_game->m_background.Loaded());
    EXPECT_EQ(s_groundSprites[11], nullptr);
    ASSERT_NE(s_groundSprites[0], nullptr);
    EXPECT_FALSE(s_groundSprites[0]->Loaded());
    m_system->Clear(0xff000000);
    m_game->m_background.Draw(0, 0);  // never loaded: nothing
    m_game->m_background.DrawTransformed(0, 0, 100, 100);
    EXPECT_EQ(m_system->Screen().Pixel(10, 10), 0xff000000u);
    // A scaled draw leaves nothing behind for the next plain one.
    const CSprite* tile = m_game->mv_tiles[35];
    tile->DrawTransformed(0, 0, 40, 40);
    tile->Draw(100, 100);
    // The 4x4 tile drawn at 100,100 covers up to 103,103, so 130,130 staying black shows the 40x40
    // scale was not carried over.
    EXPECT_EQ(m_system->Screen().Pixel(130, 130), 0xff000000u);
    EXPECT_EQ(m_system->Screen().Pixel(103, 103), 0xff808080u);
    // 39,39 is the far corner of the 40x40 scaled draw at 0,0.
    EXPECT_EQ(m_system->Screen().Pixel(39, 39), 0xff808080u);
}

}  // namespace
}  // namespace ravel
