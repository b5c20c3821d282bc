/*
 * Checks how sprite sheets, property lists that name rectangles in a picture, are loaded into the
 * shared SpriteFrameCache, looked up by frame name and removed by sheet. Each test writes small
 * sheets and pictures, loads them, and compares the frames and the log lines that result. The
 * frame cache and the texture cache are shared objects, so what one step loads is still there for
 * the next until it is removed. For the same reason a test clears the log before a step whose
 * messages, or silence, it checks.
 */
#include "engine/anim/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PictureFixture.h"
#include "engine/anim/TextureCache.h"

using eng::Rect;
using eng::Size;
using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::Vec2;

namespace {

class SpriteFrameCacheTest : public PictureFixture {
  protected:
    void SetUp() override {
        // The override replaces the base's SetUp, so that has to be called by hand, and before any
        // file is written.
        PictureFixture::SetUp();
        // Most sheets below use this picture. Its 16 x 16 size matters: a frame that reaches
        // beyond it is reported in the log.
        writeSolidPicture("sheet.png", 16, 16, {255, 0, 0, 255});
    }
    SpriteFrameCache& cache() { return SpriteFrameCache::shared(); }
};

// The two strings are property list fragments that go into the sheet; the fields after them are
// the geometry the loaded frame must have.
struct FormatCase {
    const char* what;
    std::string frameBody;
    std::string metadata;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

TEST_F(SpriteFrameCacheTest, ReadsEveryFormatIntoTheSameGeometry) {
    const std::string tex = str("textureFileName", "sheet.png");
    // The expected values carry the rules. Format 0 may store the original size negated, so -10
    // and -12 read as 10 and 12. Without a sourceSize the original size is that of the rectangle,
    // 4 x 4. The rotated format 3 frame takes 3 x 2 from spriteSize, not 2 x 3 from textureRect.
    // When spriteSize is 6 x 6 and the source size 3 x 2, the two are exchanged. The keys in a
    // frame count for more than the format number in the metadata.
    const FormatCase cases[] = {
        {"format 0, negative original size",
         num("x", 2) + num("y", 4) + num("width", 6) + num("height", 8) + num("offsetX", -1) +
             num("offsetY", 0.5) + num("originalWidth", -10) + num("originalHeight", -12),
         format(0) + tex, Rect(2, 4, 6, 8), false, Vec2(-1, 0.5f), Size(10, 12)},
        {"format 1",
         str("frame", "{{1,2},{3,4}}") + str("offset", "{0.5,-0.5}") + str("sourceSize", "{5,6}"),
         format(1) + tex, Rect(1, 2, 3, 4), false, Vec2(0.5f, -0.5f), Size(5, 6)},
        {"format 2 rotated",
         str("frame", "{{0,0},{3,5}}") + str("offset", "{1,-1}") + flag("rotated", true) +
             str("sourceColorRect", "{{3,1},{3,5}}") + str("sourceSize", "{7,9}"),
         format(2) + tex, Rect(0, 0, 3, 5), true, Vec2(1, -1), Size(7, 9)},
        {"format 2 untrimmed", str("frame", "{{8,8},{4,4}}"), format(2) + tex, Rect(8, 8, 4, 4),
         false, Vec2(), Size(4, 4)},
        {"format 3 rotated",
         str("textureRect", "{{4,0},{2,3}}") + str("spriteSize", "{3,2}") +
             str("spriteSourceSize", "{6,6}") + str("spriteOffset", "{1,1}") +
             flag("textureRotated", true) + flag("spriteTrimmed", true),
         format(3) + tex, Rect(4, 0, 3, 2), true, Vec2(1, 1), Size(6, 6)},
        {"format 3 with the two sizes swapped",
         str("textureRect", "{{4,0},{3,2}}") + str("spriteSize", "{6,6}") +
             str("spriteSourceSize", "{3,2}") + flag("textureRotated", false),
         format(3) + tex, Rect(4, 0, 3, 2), false, Vec2(), Size(6, 6)},
        {"metadata says 2, the frame has format-3 keys",
         str("textureRect", "{{1,1},{2,2}}") + str("spriteSize", "{2,2}") +
             str("spriteSourceSize", "{4,4}"),
         format(2) + tex, Rect(1, 1, 2, 2), false, Vec2(), Size(4, 4)},
        {"no metadata at all", str("frame", "{{3,3},{2,2}}") + str("sourceSize", "{2,2}"), "",
         Rect(3, 3, 2, 2), false, Vec2(), Size(2, 2)},
        {"spaces and exponents",
         str("frame", " { {1 , 2}, { 3e0,4 } } ") + str("offset", "{ +0.5 , -2.5E-1 }") +
             str("sourceSize", "{ 5 ,6 }"),
         format(2) + tex, Rect(1, 2, 3, 4), false, Vec2(0.5f, -0.25f), Size(5, 6)},
    };
    int n = 0;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case, because a sheet or frame name that is already loaded would not
        // be read again.
        std::string name = "case" + std::to_string(n++);
        // Without metadata the picture is the property list's name with ".png".
        writeSolidPicture(name + ".png", 16, 16, {0, 0, 255, 255});
        writeFile(name + ".plist", sheet(entry(name + ".png", c.frameBody), c.metadata));
        // Cleared after the files are written, so the check for an empty log covers this load
        // alone.
        clearLog();
        ASSERT_TRUE(cache().addSpriteFramesWithFile(name + ".plist"));
        SpriteFrame* f = cache().spriteFrameByName(name + ".png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        // Exact comparison works because the fractions used, 0.5 and 0.25, have exact binary
        // forms.
        EXPECT_EQ(f->offset(), c.offset);
        EXPECT_EQ(f->originalSize(), c.original);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(logLines().empty()) << logLines().front();
    }
}

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame) {
    writeFile(
        "a.plist",
        sheet(entry("hero.png", str("textureRect", "{{0,0},{4,4}}") + str("spriteSize", "{4,4}") +
                                    "<key>aliases</key><array><string>hero_copy.png</string>"
                                    "<string>hero_again.png</string></array>\n"),
              format(3) + str("textureFileName", "sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("a.plist"));
    SpriteFrame* hero = cache().spriteFrameByName("hero.png");
    ASSERT_NE(hero, nullptr);
    // Compares pointers: an alias leads to the same frame object and not to a copy of it.
    EXPECT_EQ(cache().spriteFrameByName("hero_copy.png"), hero);
    EXPECT_EQ(cache().spriteFrameByName("hero_again.png"), hero);
    cache().removeSpriteFramesFromFile("a.plist");
    EXPECT_EQ(cache().spriteFrameByName("hero_copy.png"), nullptr);
    // Removing the sheet must take the alias names with it, or they would go on counting as
    // frames.
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(SpriteFrameCacheTest, ASheetIsLoadedOnceHoweverItsPathIsSpelled) {
    // The sheet lies in a folder but sheet.png lies outside it, so the load also shows that a
    // picture need not be next to its sheet.
    writeFile("sheets/s.plist", sheet(entry("s.png", str("frame", "{{0,0},{2,2}}")),
                                      format(2) + str("textureFileName", "sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/s.plist"));
    SpriteFrame* first = cache().spriteFrameByName("s.png");
    ASSERT_NE(first, nullptr);
    clearLog();
    // Double slashes, a leading dot, a step up and back, and a full path all name the same file.
    // If the cache compared the raw text, each of them would count as a new sheet.
    for (const std::string& spelling :
         {std::string("sheets//s.plist"), std::string("./sheets/s.plist"),
          std::string("sheets/../sheets/./s.plist"), path(".//sheets//s.plist")}) {
        SCOPED_TRACE(spelling);
        // A second read would redefine s.png and say so.
        EXPECT_TRUE(cache().addSpriteFramesWithFile(spelling));
        EXPECT_TRUE(logLines().empty());
        EXPECT_EQ(cache().spriteFrameByName("s.png"), first);
    }
    // Removal has to reduce the path in the same way as loading, so it gets yet another spelling.
    cache().removeSpriteFramesFromFile("sheets//./s.plist");
    EXPECT_EQ(cache().spriteFrameByName("s.png"), nullptr);
    // One texture after five loads, and it stays in its own cache when the frames that used it are
    // removed.
    EXPECT_EQ(eng::TextureCache::shared().count(), 1u);
}

TEST_F(SpriteFrameCacheTest, FirstDefinitionWinsAndRemovalTakesOnlyItsOwnFrames) {
    const std::string meta = format(2) + str("textureFileName", "sheet.png");
    // Both sheets define shared.png with different rectangles, so the rectangle found later tells
    // whose definition is in use.
    writeFile("first.plist", sheet(entry("shared.png", str("frame", "{{0,0},{1,1}}")) +
                                       entry("one.png", str("frame", "{{1,0},{1,1}}")),
                                   meta));
    writeFile("second.plist", sheet(entry("shared.png", str("frame", "{{5,5},{2,2}}")) +
                                        entry("two.png", str("frame", "{{2,0},{1,1}}")),
                                    meta));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("first.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("second.plist"));
    EXPECT_TRUE(logged("frame shared.png from second.plist is already defined"));
    ASSERT_NE(cache().spriteFrameByName("shared.png"), nullptr);
    // The first sheet's rectangle, not the {{5,5},{2,2}} of the second: a later sheet does not
    // replace a frame that exists.
    EXPECT_EQ(cache().spriteFrameByName("shared.png")->rect(), Rect(0, 0, 1, 1));

    // Loading a sheet again changes nothing and says nothing.
    clearLog();
    EXPECT_TRUE(cache().addSpriteFramesWithFile("second.plist"));
    EXPECT_TRUE(logLines().empty());

    cache().removeSpriteFramesFromFile("first.plist");
    // The name belonged to the first sheet and goes with it. The second sheet's definition was
    // passed over at load time and does not step in now.
    EXPECT_EQ(cache().spriteFrameByName("shared.png"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("one.png"), nullptr);
    EXPECT_NE(cache().spriteFrameByName("two.png"), nullptr);
    // Once removed, a sheet can be loaded again.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("first.plist"));
    EXPECT_NE(cache().spriteFrameByName("one.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ASheetLoadedAgainReadsAsBeforeAndPicksUpChanges) {
    const std::string meta = format(2) + str("textureFileName", "sheet.png");
    // The second frame reaches outside the 16 x 16 picture: said on every load.
    writeFile("again.plist", sheet(entry("a.png", str("frame", "{{0,0},{2,2}}")) +
                                       entry("wide.png", str("frame", "{{8,0},{12,2}}")),
                                   meta));
    // Two rounds with the same contents: the second must give the same frames and the same warning
    // as the first, even if the sheet's contents were remembered.
    for (int i = 0; i < 2; ++i) {
        clearLog();
        ASSERT_TRUE(cache().addSpriteFramesWithFile("again.plist"));
        // Exactly one line, for the frame that starts at 8 and is 12 wide and so ends at 20, past
        // the picture's 16.
        EXPECT_EQ(logLines().size(), 1u);
        EXPECT_TRUE(logged("frame wide.png of again.plist reaches outside its picture"));
        ASSERT_NE(cache().spriteFrameByName("a.png"), nullptr);
        EXPECT_EQ(cache().spriteFrameByName("a.png")->rect(), Rect(0, 0, 2, 2));
        // Needed for the second round to mean anything: loading a sheet that is still loaded does
        // nothing and logs nothing.
        cache().removeSpriteFramesFromFile("again.plist");
    }

    // Changed on disk: read again.
    writeFile("again.plist", sheet(entry("b.png", str("frame", "{{1,1},{3,3}}")), meta));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("again.plist"));
    // The new file has no a.png, so finding it would mean that old contents were used in place of
    // those on disk.
    EXPECT_EQ(cache().spriteFrameByName("a.png"), nullptr);
    ASSERT_NE(cache().spriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(cache().spriteFrameByName("b.png")->rect(), Rect(1, 1, 3, 3));
    cache().removeSpriteFramesFromFile("again.plist");
    // Its picture read again as a new texture: the frames are on the new one.
    eng::TextureCache::shared().removeAll();
    ASSERT_TRUE(cache().addSpriteFramesWithFile("again.plist"));
    // After removeAll the picture is a new texture object. A frame still holding the old one would
    // look right, but changes made to the cached texture would not reach it.
    EXPECT_EQ(cache().spriteFrameByName("b.png")->texture(),
              eng::TextureCache::shared().textureForKey("sheet.png"));
    cache().removeSpriteFramesFromFile("again.plist");

    // A property list that warns is read again each time, so it warns each time.
    writeFile("odd.plist",
              sheet(entry("c.png", str("frame", "{{0,0},{2,2}}")), meta + "<key>x</key><odd/>\n"));
    // The unknown element lies in the metadata and does not stop the load, so both rounds must
    // give the warning as well as the frame.
    for (int i = 0; i < 2; ++i) {
        clearLog();
        ASSERT_TRUE(cache().addSpriteFramesWithFile("odd.plist"));
        EXPECT_TRUE(logged("unknown element <odd> skipped"));
        EXPECT_NE(cache().spriteFrameByName("c.png"), nullptr);
        cache().removeSpriteFramesFromFile("odd.plist");
    }

    // Gone from disk after it was read: not found, as on a first read.
    std::filesystem::remove(path("again.plist"));
    clearLog();
    // A sheet read before must not be served from memory once its file is gone.
    EXPECT_FALSE(cache().addSpriteFramesWithFile("again.plist"));
    EXPECT_TRUE(logged("sheet again.plist not found"));
}

TEST_F(SpriteFrameCacheTest, MalformedValuesReadAsZerosWithAWarning) {
    writeFile(
        "bad.plist",
        sheet(
            entry("broken_rect.png", str("frame", "{{1,2},{3}}") + str("sourceSize", "{4,4}")) +
                entry("broken_offset.png", str("frame", "{{1,1},{2,2}}") + str("offset", "{1;2}") +
                                               str("sourceSize", "{2,2} tail")) +
                entry("number_not_string.png",
                      str("frame", "{{0,0},{2,2}}") + "<key>offset</key><integer>3</integer>\n") +
                entry("no_rect.png", str("offset", "{0,0}")) +
                entry("good.png", str("frame", "{{4,4},{2,2}}")),
            format(2) + str("textureFileName", "sheet.png")));
    // Bad values cost at most the frame they belong to; the sheet as a whole still counts as
    // loaded.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("bad.plist"));

    // A rectangle read as zeros has no area: the frame is left out.
    EXPECT_EQ(cache().spriteFrameByName("broken_rect.png"), nullptr);
    EXPECT_TRUE(
        logged("malformed rect \"{{1,2},{3}}\" under frame in broken_rect.png of bad.plist"));
    EXPECT_TRUE(logged("broken_rect.png of bad.plist has an empty rectangle (0 x 0); skipped"));

    SpriteFrame* offset = cache().spriteFrameByName("broken_offset.png");
    ASSERT_NE(offset, nullptr);
    EXPECT_EQ(offset->rect(), Rect(1, 1, 2, 2));
    EXPECT_EQ(offset->offset(), Vec2());
    // A malformed size is not treated like a missing one. A missing sourceSize falls back to the
    // size of the rectangle, here 2 x 2, while this one stays zero.
    EXPECT_EQ(offset->originalSize(), Size());
    EXPECT_TRUE(logged("malformed point \"{1;2}\""));
    EXPECT_TRUE(logged("malformed size \"{2,2} tail\""));
    // The value is an integer element, so there is no text to quote and the log shows a fixed
    // phrase in its place.
    EXPECT_TRUE(logged("malformed point \"(not a string)\" under offset in number_not_string.png"));

    // A missing rectangle has its own message, apart from one that was there but read as zeros.
    EXPECT_EQ(cache().spriteFrameByName("no_rect.png"), nullptr);
    EXPECT_TRUE(logged("no_rect.png of bad.plist has no rectangle; skipped"));
    EXPECT_NE(cache().spriteFrameByName("good.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FramesWithNonFiniteOrEmptyGeometryAreSkipped) {
    // The warning is a part of the log line expected for that frame.
    struct Case {
        const char* name;
        std::string body;
        const char* warning;
    };
    // 1e39 is past the largest float, about 3.4e38, so it counts as not finite like nan and inf.
    // The vast cases use values that a float can hold; the source height of 2000000 shows that the
    // accepted range ends far below that of a float.
    const Case cases[] = {
        {"nan_rect.png", str("frame", "{{0,0},{nan,2}}"), "not finite"},
        {"huge_rect.png", str("frame", "{{1e39,0},{2,2}}"), "not finite"},
        {"inf_offset.png", str("frame", "{{0,0},{2,2}}") + str("offset", "{inf,0}"), "not finite"},
        {"nan_source.png", str("frame", "{{0,0},{2,2}}") + str("sourceSize", "{2,-nan}"),
         "not finite"},
        {"inf_sprite_size.png",
         str("textureRect", "{{0,0},{2,2}}") + str("spriteSize", "{2,1e999}"), "not finite"},
        {"flat_inf.png",
         num("x", 0) + num("y", 0) + num("width", 2) + num("height", 2) +
             "<key>offsetX</key><real>1e39</real>\n",
         "has a non-finite number; skipped"},
        {"zero_width.png", str("frame", "{{0,0},{0,2}}"), "has an empty rectangle (0 x 2)"},
        {"negative_height.png", str("frame", "{{4,4},{2,-2}}"), "has an empty rectangle (2 x -2)"},
        {"flat_negative.png", num("x", 0) + num("y", 0) + num("width", -1) + num("height", 2),
         "has an empty rectangle (-1 x 2)"},
        // Finite floats whose sums overflow once the quad is built.
        {"vast_rect.png", str("frame", "{{1e30,-1e30},{3e38,3e38}}"), "has a number beyond"},
        {"vast_offset.png", str("frame", "{{0,0},{2,2}}") + str("offset", "{3e38,-3e38}"),
         "has a number beyond"},
        {"vast_source.png", str("frame", "{{0,0},{2,2}}") + str("sourceSize", "{2,2000000}"),
         "has a number beyond"},
    };
    // All cases go into one sheet, so the test also shows that one skipped frame does not stop
    // those after it.
    std::string frames;
    for (const Case& c : cases)
        frames += entry(c.name, c.body);
    frames += entry("tiny_offset.png", str("frame", "{{0,0},{2,2}}") + str("offset", "{1e-999,0}"));
    writeFile("odd.plist", sheet(frames, format(2) + str("textureFileName", "sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("odd.plist"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cache().spriteFrameByName(c.name), nullptr);
        EXPECT_TRUE(logged(std::string(c.name) + " of odd.plist has"));
        // Several cases share the words "not finite", so the name and the warning must stand in
        // the same line. Searching the log for each separately could match the message of another
        // frame.
        bool warned = false;
        for (const std::string& line : logLines())
            warned |=
                line.find(c.name) != std::string::npos && line.find(c.warning) != std::string::npos;
        EXPECT_TRUE(warned);
    }
    // A number too small for a float is zero, not a fault.
    SpriteFrame* tiny = cache().spriteFrameByName("tiny_offset.png");
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->offset(), Vec2());
    // Of all the entries only the tiny offset's frame is left, so no skipped frame was stored
    // under some other name.
    EXPECT_EQ(cache().count(), 1u);
}

// Changes the working directory while alive.
class WorkingDirectory {
  public:
    // The old directory is saved in the initialiser list, before the body changes it.
    explicit WorkingDirectory(const std::string& dir) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    // The working directory belongs to the whole process, so later tests would otherwise run in
    // the wrong place.
    ~WorkingDirectory() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

TEST_F(SpriteFrameCacheTest, RelativeAssetFolderFindsSheetsAndPicturesFromAnyWorkingDirectory) {
    writeSolidPicture("pack/pics.png", 16, 16, {0, 255, 0, 255});
    writeFile("pack/pics.plist", sheet(entry("leaf.png", str("frame", "{{0,0},{4,4}}")),
                                       format(2) + str("textureFileName", "pics.png")));
    writeSolidPicture("pack/single.png", 2, 2, {0, 0, 255, 255});
    {
        WorkingDirectory inside(path(""));
        // The relative folder must be given while the test's own folder is the working directory,
        // since it is resolved at this call and not at each lookup.
        eng::Files::shared().setSearchPaths({"pack"});
        ASSERT_TRUE(cache().addSpriteFramesWithFile("pics.plist"));
    }
    SpriteFrame* leaf = cache().spriteFrameByName("leaf.png");
    ASSERT_NE(leaf, nullptr);
    // Tells the two pictures apart: pics.png is 16 wide and single.png only 2.
    EXPECT_EQ(leaf->texture()->width(), 16);
    // The folder was taken relative to the working directory at the time it was given.
    WorkingDirectory elsewhere("/");
    // This picture was not loaded before, so it has to be looked up on disk now, with the working
    // directory at the root. A search path kept as plain "pack" would fail here.
    EXPECT_NE(eng::TextureCache::shared().addImage("single.png"), nullptr);
    EXPECT_EQ(eng::Files::shared().fullPathFor("single.png"), path("pack/single.png"));
    EXPECT_FALSE(logged("not found")) << testing::PrintToString(logLines());
    EXPECT_FALSE(logged("cannot read")) << testing::PrintToString(logLines());
}

TEST_F(SpriteFrameCacheTest, MissingOrDamagedFilesLoadNothing) {
    // The cases fail one stage later each time: no file, a file cut off in the middle, a sheet
    // without frames, a picture that is missing, and a picture that cannot be decoded.
    EXPECT_FALSE(cache().addSpriteFramesWithFile("nowhere.plist"));
    EXPECT_TRUE(logged("sheet nowhere.plist not found"));

    writeFile("truncated.plist", "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict>");
    EXPECT_FALSE(cache().addSpriteFramesWithFile("truncated.plist"));
    EXPECT_TRUE(logged("cannot read sheet truncated.plist"));

    writeFile("framesless.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    EXPECT_FALSE(cache().addSpriteFramesWithFile("framesless.plist"));
    EXPECT_TRUE(logged("sheet framesless.plist has no frames"));

    writeFile("lost_picture.plist", sheet(entry("x.png", str("frame", "{{0,0},{1,1}}")),
                                          format(2) + str("textureFileName", "gone.png")));
    EXPECT_FALSE(cache().addSpriteFramesWithFile("lost_picture.plist"));
    EXPECT_TRUE(logged("no picture found for"));

    // Starts with the eight signature bytes of a PNG, so the file looks like a picture and fails
    // only when its contents are decoded.
    writeFile("damaged.png", "\x89PNG\r\n\x1a\n not really");
    writeFile("damaged.plist", sheet(entry("y.png", str("frame", "{{0,0},{1,1}}")),
                                     format(2) + str("textureFileName", "damaged.png")));
    EXPECT_FALSE(cache().addSpriteFramesWithFile("damaged.plist"));
    EXPECT_TRUE(logged("Texture: cannot decode"));

    // The last two sheets had readable frames. None of them may stay behind when the picture
    // fails, or a lookup would return a frame without a usable texture.
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(cache().spriteFrameByName("x.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FindsThePictureNextToTheSheetInTheDocumentedOrder) {
    // Each picture has its own size, so the width of a frame's texture, 8, 4 or 2, tells which
    // file was chosen.
    writeSolidPicture("sheets/real.png", 8, 8, {0, 255, 0, 255});
    writeSolidPicture("sheets/logical.png", 4, 4, {0, 0, 255, 255});
    writeSolidPicture("explicit.png", 2, 2, {0, 0, 255, 255});
    const std::string frames = entry("f.png", str("frame", "{{0,0},{1,1}}"));
    writeFile("sheets/both.plist",
              sheet(frames, format(2) + str("realTextureFileName", "real.png") +
                                str("textureFileName", "logical.png") + str("size", "{8,8}")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/both.plist"));
    eng::Texture* real = cache().spriteFrameByName("f.png")->texture();
    // realTextureFileName wins over textureFileName: 8 is the width of real.png, while logical.png
    // would give 4.
    EXPECT_EQ(real->width(), 8);
    // The frames share the cached texture, so alias sampling set on one applies to all.
    EXPECT_EQ(real, eng::TextureCache::shared().addImage("sheets/real.png"));

    writeFile("sheets/given.plist", sheet(entry("g.png", str("frame", "{{0,0},{1,1}}")),
                                          format(2) + str("textureFileName", "logical.png")));
    // A picture named in the call wins over the metadata, so the width is 2 and not the 4 of
    // logical.png. It lies outside the sheet's folder and is still found.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/given.plist", "explicit.png"));
    EXPECT_EQ(cache().spriteFrameByName("g.png")->texture()->width(), 2);

    // A declared sheet size that disagrees with the picture is reported.
    writeFile("sheets/wrong_size.plist",
              sheet(entry("h.png", str("frame", "{{0,0},{1,1}}")),
                    format(2) + str("textureFileName", "logical.png") + str("size", "{64,64}")));
    // The picture is 4 x 4 where the sheet declares 64 x 64. That is only reported, and the load
    // still succeeds.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/wrong_size.plist"));
    EXPECT_TRUE(logged("declares a 64x64 sheet but"));
}

}  // namespace
