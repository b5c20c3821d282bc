/*
 * Tests how an animation catalogue in a property list turns into named animations, delays and
 * sprites. The fixture writes a small sheet and its picture to disk, and load() writes a catalogue
 * beside them and creates the object under test from it. Frames and animations end up in shared
 * engine caches, so these are emptied before and after each test. Many checks read the log, which
 * load() clears just before the catalogue is created, so that the lines found belong to that load
 * or to later calls.
 */
#include "game/actors/GNAnimation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationCache.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/data/Files.h"
#include "engine/data/Plist.h"
#include "engine/render/PngFile.h"
#include "game/data/PixelArt.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;
using eng::Value;

namespace {

// A catalogue over one small sheet of eight 4x4 frames "fx_1.png" .. "fx_8.png".
class GNAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = h.dataDir() + "/assets";
        fs::create_directories(dir);
        // The test's own folder comes first, so its files win over equal names in the harness's
        // assets.
        eng::Files::shared().setSearchPaths({dir, GameHarness::assetDir()});
        // The caches outlive a single test. Frames left over from another one could hide a sheet
        // that failed to load.
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
        eng::AnimationCache::shared().removeAll();

        Value frames = Value::dict();
        // Frame i starts at x (i - 1) * 4, so fx_3.png covers x 8 to 11, and the eight frames fill
        // the sheet's width of 32.
        for (int i = 1; i <= 8; ++i) {
            frames.set(
                "fx_" + std::to_string(i) + ".png",
                Value::dict({{"frame", Value("{{" + std::to_string((i - 1) * 4) + ",0},{4,4}}")},
                             {"offset", Value("{0,0}")},
                             {"rotated", Value(false)},
                             {"sourceSize", Value("{4,4}")}}));
        }
        Value sheet = Value::dict(
            {{"frames", frames},
             {"metadata",
              Value::dict({{"format", Value(2)}, {"textureFileName", Value("fx.png")}})}});
        ASSERT_TRUE(eng::writePlistFile(dir + "/fx.plist", sheet));
        // Four bytes per pixel, 512 in all, each 200. The tests look at which frame is used, not
        // at its picture.
        ASSERT_TRUE(eng::writePng(dir + "/fx.png", 32, 4, std::vector<uint8_t>(32 * 4 * 4, 200)));
    }
    void TearDown() override {
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
        eng::AnimationCache::shared().removeAll();
    }

    // Writes a catalogue with the given groups: {name, image, {key, list}...} on sheet "fx".
    eng::Ref<GNAnimation> load(Value groups) {
        // Each call overwrites the same file, so a test that needs two groups passes both in one
        // dictionary.
        eng::writePlistFile(dir + "/Cat.plist", Value::dict({{"Animation", std::move(groups)}}));
        h.clearLog();
        return GNAnimation::create("Cat.plist");
    }
    // The name and a key of the data are joined with a dash: "CEF" with the key "Up" is looked up
    // as "CEF-Up".
    static Value group(const char* name, Value data, const char* sheet = "fx") {
        return Value::dict({{"SheetName", Value(sheet)},
                            {"ImageName", Value("fx")},
                            {"AniInfo", Value::dict({{"Name", Value(name)}, {"Data", data}})}});
    }

    GameHarness h;
    std::string dir;
};

TEST_F(GNAnimationTest, FrameListsBecomeNamedAnimations) {
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Up", Value("3-5;0.1")},
                                                                 {"Down", Value("5-3;0.1")},
                                                                 {"Mixed", Value("1-2;7;0.05")},
                                                                 {"Single", Value("6")}}))}}));
    // The last item of a list is the delay and those before it are frames, while the first frame
    // is named after the first item, whatever that is.
    struct Case {
        const char* name;
        size_t frames;
        float delay;
        const char* first;
    };
    // "5-3" runs backwards and gives no items, so 0.1 is both the delay and the first item, hence
    // "fx_0.1.png". A lone "6" likewise becomes a delay of 6 with no frames.
    for (Case c :
         {Case{"CEF-Up", 3, 0.1f, "fx_3.png"}, Case{"CEF-Down", 0, 0.1f, "fx_0.1.png"},
          Case{"CEF-Mixed", 3, 0.05f, "fx_1.png"}, Case{"CEF-Single", 0, 6.0f, "fx_6.png"}}) {
        eng::Animation* anim = cat->getAnimation(c.name);
        ASSERT_NE(anim, nullptr) << c.name;
        EXPECT_EQ(anim->frames().size(), c.frames) << c.name;
        EXPECT_FLOAT_EQ(anim->delayPerUnit(), c.delay) << c.name;
        EXPECT_FLOAT_EQ(cat->getAnimationDelay(c.name), c.delay) << c.name;
        EXPECT_EQ(cat->getFirstFrame(c.name).value_or(""), c.first) << c.name;
    }
    eng::Animation* up = cat->getAnimation("CEF-Up");
    // Compares pointers: the animation must hold the very frames of the shared cache, not equal
    // copies.
    EXPECT_EQ(up->frames()[0].get(), eng::SpriteFrameCache::shared().spriteFrameByName("fx_3.png"));
    EXPECT_EQ(up->frames()[2].get(), eng::SpriteFrameCache::shared().spriteFrameByName("fx_5.png"));
    EXPECT_TRUE(h.logged("Animation : CEF-Up Frames : 3 , delay : 0.100000"));
    EXPECT_TRUE(h.logged("ANIMATION NAME : CEF-Up"));
    // An unknown name gives an empty first frame and a delay of zero, not a failure.
    EXPECT_FALSE(cat->getFirstFrame("CEF-Nothing"));
    EXPECT_EQ(cat->getAnimationDelay("CEF-Nothing"), 0.0f);
}

TEST_F(GNAnimationTest, FactorChangesTheStoredDelayForLaterRuns) {
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Up", Value("3-5;0.1")}}))}}));
    ASSERT_TRUE(cat->getAnimate("CEF-Up", 1));
    EXPECT_FLOAT_EQ(cat->getAnimation("CEF-Up")->delayPerUnit(), 0.1f);
    // A factor of 2 writes the doubled delay back into the stored animation: 0.1 becomes 0.2, and
    // three frames then last 0.6.
    eng::Ref<eng::Animate> doubled = cat->getAnimate("CEF-Up", 2);
    ASSERT_TRUE(doubled);
    EXPECT_FLOAT_EQ(cat->getAnimation("CEF-Up")->delayPerUnit(), 0.2f);
    EXPECT_FLOAT_EQ(doubled->duration(), 0.6f);
    // A factor of 1 leaves the stored delay as it is, so the doubling before it stays in force for
    // every later run.
    cat->getAnimate("CEF-Up", 1);
    EXPECT_FLOAT_EQ(cat->getAnimation("CEF-Up")->delayPerUnit(), 0.2f);

    h.clearLog();
    EXPECT_EQ(cat->getAnimate("CEF-Missing", 1), nullptr);
    EXPECT_EQ(cat->getAnimate("CEF-Missing", 3), nullptr);
    // One line for each of the two failed calls, whatever their factor.
    EXPECT_EQ(h.countLogged("animation is nil (nil)"), 2);
    EXPECT_EQ(cat->getAnimateSeq("CEF-Missing", 255, 1, 1, 1, 0.1f, 0.1f), nullptr);
}

TEST_F(GNAnimationTest, TwoEntriesNamingOneSheetLoadItOnce) {
    // Both groups use the default sheet "fx". The search below leaves out the first letter of the
    // word, so it matches with a capital or without.
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Up", Value("1-2;0.1")}}))},
                                 {"b", group("DEF", Value::dict({{"Up", Value("3-4;0.1")}}))}}));
    ASSERT_NE(cat->getAnimation("CEF-Up"), nullptr);
    ASSERT_NE(cat->getAnimation("DEF-Up"), nullptr);
    // A second load of the sheet would have logged every frame as a duplicate.
    for (const std::string& line : h.log())
        EXPECT_EQ(line.find("uplicate"), std::string::npos) << line;
    eng::SpriteBatch* batch = cat->getBatchNode();
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->texture()->isNearest());
}

TEST_F(GNAnimationTest, DelaysThatAreNotFiniteBecomeZero) {
    // 1e40 is a valid number but too large for a float, so it is treated like the infinite one.
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Nan", Value("1;nan")},
                                                                 {"Inf", Value("1;inf")},
                                                                 {"Huge", Value("1;1e40")}}))}}));
    for (const char* name : {"CEF-Nan", "CEF-Inf", "CEF-Huge"}) {
        EXPECT_EQ(cat->getAnimation(name)->delayPerUnit(), 0.0f) << name;
    }
    EXPECT_TRUE(h.logged("Animation CEF-Inf has a bad delay [inf]; 0 is used"));
}

TEST_F(GNAnimationTest, MissingFramesAreSkippedWithTheirLogLine) {
    // The sheet ends at fx_8.png, so of 7 to 10 only the first two exist. The others are left out
    // and the animation is still made.
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Gap", Value("7-10;0.1")}}))}}));
    EXPECT_EQ(cat->getAnimation("CEF-Gap")->frames().size(), 2u);
    EXPECT_TRUE(h.logged("Frame is nil [fx_9.png]"));
    EXPECT_TRUE(h.logged("Frame is nil [fx_10.png]"));
}

TEST_F(GNAnimationTest, MalformedListsAreBoundedAndLogged) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V expected;
        const char* line;  // a log line the case must write, or null
    };
    const Case cases[] = {
        {"a-;2;0.1", {"2", "0.1"}, "Animation frame range is malformed [a-]"},
        {"-4;0.1", {"0.1"}, "Animation frame range is malformed [-4]"},
        {"1-2-3;0.1", {"0.1"}, "Animation frame range is malformed [1-2-3]"},
        {"1234567890123456-1234567890123457;0.1", {"0.1"}, nullptr},
        {";;3;;0.1;;", {"3", "0.1"}, nullptr},
        {"", {}, nullptr},
    };
    // A malformed range is dropped while the items around it stay: "a-;2;0.1" still gives 2 and
    // 0.1. Empty items between separators vanish too.
    for (const Case& c : cases) {
        h.clearLog();
        EXPECT_EQ(GNAnimation::componentsSeparatedByCharactersInSet(c.text, ";"), c.expected)
            << c.text;
        // Null means that the case makes no demand on the log, not that the log must be empty.
        if (c.line) {
            EXPECT_TRUE(h.logged(c.line)) << c.text;
        }
    }

    // A huge range is cut instead of hanging.
    h.clearLog();
    V huge = GNAnimation::componentsSeparatedByCharactersInSet("0-999999999999999;0.1", ";");
    // The extra item is the delay, which must survive the cut of the range before it.
    EXPECT_EQ(huge.size(), size_t(GNAnimation::kMaxRangeFrames) + 1);
    // The range starts at 0, so each item's position equals its number.
    EXPECT_EQ(huge[1023], "1023");
    EXPECT_EQ(huge.back(), "0.1");

    // Only the first 1023 characters take part.
    std::string longList(1500, '1');
    // Index 1022 is the last of the 1023 characters that count. The separator there closes an item
    // of 1022 ones, and the 477 characters after it must not form a second item.
    longList[1022] = ';';
    V cut = GNAnimation::componentsSeparatedByCharactersInSet(longList, ";");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].size(), 1022u);
    EXPECT_TRUE(h.logged("Animation frame list longer than 1023 characters is cut"));
}

TEST_F(GNAnimationTest, SpritesComeFromFirstFramesAndTheFrameCache) {
    auto cat = load(Value::dict({{"a", group("CEF", Value::dict({{"Up", Value("3-5;0.1")}}))}}));
    eng::Ref<eng::Sprite> s = cat->spriteFromAnimation("CEF-Up");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->displayFrame(), eng::SpriteFrameCache::shared().spriteFrameByName("fx_3.png"));
    // An animation or frame name that is not known gives an empty reference, so callers have to
    // check the result.
    EXPECT_FALSE(cat->spriteFromAnimation("CEF-None"));
    EXPECT_FALSE(cat->spriteFromCache("nothing.png"));
    g_alise(s.get());
    EXPECT_TRUE(s->texture()->isNearest());
    // A null sprite must be accepted without a crash.
    g_alise(nullptr);

    // The fade-scale sequence lasts the animation plus the tail.
    eng::Ref<eng::Action> seq = cat->getAnimateSeq("CEF-Up", 255, 2, 2, 1, 0.1f, 0.2f);
    ASSERT_TRUE(seq);
    // The sequence is returned as a plain Action, so a cast is needed to reach its duration.
    auto* timed = dynamic_cast<eng::FiniteTimeAction*>(seq.get());
    ASSERT_NE(timed, nullptr);
    // Three frames of 0.1 last 0.3; taking off 0.1 and adding 0.2 gives 0.4.
    EXPECT_NEAR(timed->duration(), 0.3f - 0.1f + 0.2f, 1e-5f);
}

TEST_F(GNAnimationTest, MissingCatalogueLeavesItEmpty) {
    h.clearLog();
    // Creation succeeds even without the file. The object is then empty, and its lookups give
    // null.
    auto cat = GNAnimation::create("NoSuchCatalogue.plist");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->getAnimate("CEF-PushLeft", 1), nullptr);
    EXPECT_EQ(cat->getBatchNode(), nullptr);
}

}  // namespace
