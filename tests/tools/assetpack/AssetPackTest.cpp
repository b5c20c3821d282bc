// The generated pack as the game and the engine read it: every picture decodes, every sheet
// loads its frames, every sound decodes, the fonts open, and every animation the game names
// plays frames that exist.
#include <SDL.h>
#if QUORVEL_HAS_SDL_MIXER
#include <SDL_mixer.h>
#endif
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/Texture.h"
#include "engine/data/Plist.h"
#include "game/actors/GNAnimation.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Looks only at the top level of the asset folder, since the iterator does not descend into
// subfolders. The extension is compared exactly, leading dot and letter case included, and the
// files come back in no fixed order.
std::vector<fs::path> packFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(GameHarness::assetDir())) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    return files;
}

class AssetPackTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so every test gets its own harness.
    GameHarness h;
};

TEST_F(AssetPackTest, EveryPictureDecodes) {
    std::vector<fs::path> pictures = packFiles(".png");
    // The floor keeps an empty or half-written folder from passing, because the loop below would
    // then check little or nothing. It needs at least 81 pictures.
    ASSERT_GT(pictures.size(), 80u);
    for (const fs::path& p : pictures) {
        eng::Ref<eng::Texture> t = eng::Texture::createFromFile(p.string());
        ASSERT_TRUE(t) << p;
        EXPECT_GT(t->width(), 0) << p;
    }
}

TEST_F(AssetPackTest, CharacterMapFontsHaveWholeCells) {
    struct Font {
        const char* file;
        int cellWidth, cellHeight, glyphs;
    };
    for (Font f : {Font{"toilet_font.png", 8, 13, 10}, Font{"font_score.png", 11, 15, 10},
                   Font{"font_donpush.png", 7, 11, 15}}) {
        eng::Ref<eng::Texture> t =
            eng::Texture::createFromFile(GameHarness::assetDir() + "/" + f.file);
        ASSERT_TRUE(t) << f.file;
        // A zero remainder means no glyph cell is cut off at the edge: with 8-pixel cells a width
        // of 80 passes, while 84 leaves 4 and fails.
        EXPECT_EQ(t->width() % f.cellWidth, 0) << f.file;
        EXPECT_EQ(t->height() % f.cellHeight, 0) << f.file;
        // Columns times rows must cover the glyphs, and spare cells are allowed. For 7x11 cells, a
        // 35x33 picture gives 5 * 3 = 15, just enough for 15 glyphs. An empty picture passes the
        // remainder checks but fails here with 0 cells.
        EXPECT_GE((t->width() / f.cellWidth) * (t->height() / f.cellHeight), f.glyphs) << f.file;
    }
}

TEST_F(AssetPackTest, EveryAnimationTheGameNamesHasItsFrames) {
    // The cache is shared by the whole process, so it is emptied first; otherwise frames left by
    // an earlier test could hide ones this catalogue fails to supply.
    eng::SpriteFrameCache::shared().removeAllSpriteFrames();
    eng::Ref<GNAnimation> catalogue = GNAnimation::create();
    std::vector<std::string> names = {
        "CEF-PushLeft",  "CEF-PushRight", "CEF-PushDown",  "CEF-Door",       "CEF-DoorOpen",
        "CEF-DoorClose", "CEF-DoorReset", "CEF-RollOpen",  "CEF-RollClose",  "DEF-CoinInit",
        "DEF-CoinTurn",  "DEF-PiggyShow", "DEF-PiggyHide", "DEF-PiggyBling",
    };
    for (int i = 0; i <= 3; ++i)
        names.push_back("DEF-Rank" + std::to_string(i));
    for (int i = 0; i <= 4; ++i)
        names.push_back("DEF-Flag" + std::to_string(i));
    for (const std::string& name : names) {
        eng::Animation* anim = catalogue->getAnimation(name);
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_FALSE(anim->frames().empty()) << name;
        EXPECT_GT(anim->delayPerUnit(), 0.0f) << name;
        EXPECT_TRUE(catalogue->spriteFromAnimation(name)) << name;
    }
    for (int i : {20, 30, 40}) {
        EXPECT_TRUE(catalogue->spriteFromCache("ef_pc_" + std::to_string(i) + ".png")) << i;
    }
    // Comes after all the lookups, so that it also sees what they logged.
    for (const std::string& line : h.log()) {
        EXPECT_EQ(line.find("Frame is nil"), std::string::npos) << line;
    }
}

// The sounds are decoded by the mixer; a build without it plays none.
#if QUORVEL_HAS_SDL_MIXER
TEST_F(AssetPackTest, EverySoundDecodes) {
    // SDL reads this variable when the audio subsystem starts, so it must be set before that call.
    // The dummy driver lets the test run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Mix_LoadWAV converts each sound to the format of the open device, so the device has to be
    // open before the loop.
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
    std::vector<fs::path> sounds = packFiles(".mp3");
    EXPECT_GT(sounds.size(), 40u);
    for (const char* music : {"Main.mp3", "Music.mp3"}) {
        EXPECT_TRUE(fs::exists(fs::path(GameHarness::assetDir()) / music)) << music;
    }
    for (const fs::path& p : sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(p.string().c_str());
        ASSERT_NE(chunk, nullptr) << p << ": " << Mix_GetError();
        // The length is in bytes after decoding: at 22050 Hz, 16-bit mono, 1000 bytes is about 23
        // ms.
        EXPECT_GT(chunk->alen, 1000u) << p;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
#endif

TEST_F(AssetPackTest, SystemFontRendersHangul) {
    ASSERT_EQ(TTF_Init(), 0);
    std::string path = GameHarness::assetDir() + "/Helvetica-Bold.ttf";
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Asks only whether the font has a glyph for the code point; nothing is drawn.
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0xD654));  // 화
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'Q'));
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST_F(AssetPackTest, TemplateHasEveryOptionOn) {
    eng::PlistReadResult read = eng::readPlistFile(GameHarness::assetDir() + "/UserGame.plist");
    ASSERT_TRUE(read.value) << read.error;
    // The empty default makes a missing key fail as well as a wrong value.
    EXPECT_EQ(read.value->getString("ControlType", ""), "1111111111");
}

}  // namespace
