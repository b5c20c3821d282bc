/*
 * Checks how picture files, bytes in memory and raw pixel buffers become textures, and how the
 * shared cache hands those textures out. The tests write small pictures through the fixture, load
 * them by path or by name, then look at the pixels, the null result or the log lines. Hand-built
 * PNG headers reach the size and chunk checks without large files on disk. The cache is one shared
 * object, so the tests that look at its count need it empty when they begin.
 */
#include "engine/anim/Texture.h"

#include <gtest/gtest.h>

#include "PictureFixture.h"
#include "engine/anim/TextureCache.h"
#include "engine/armature/AssetPrefetch.h"

using eng::Texture;
using eng::TextureCache;

namespace {

using TextureTest = PictureFixture;

TEST_F(TextureTest, ReadsPixelsTopRowFirst) {
    // Red follows x and green follows y, so a flipped or transposed picture gives other bytes.
    // With four bytes a pixel and rows from the top, pixel (2, 1) starts at (1 * 3 + 2) * 4 = 20.
    writePicture("grad.png", 3, 2, [](int x, int y) {
        return eng::Color4{uint8_t(x * 100), uint8_t(y * 200), 7, uint8_t(255 - x)};
    });
    eng::Ref<Texture> t = Texture::createFromFile(path("grad.png"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    const auto& p = t->pixels();
    ASSERT_EQ(p.size(), 24u);
    // Pixel (2, 1): the last one.
    EXPECT_EQ(p[20], 200);
    EXPECT_EQ(p[21], 200);
    EXPECT_EQ(p[22], 7);
    EXPECT_EQ(p[23], 253);
    EXPECT_EQ(t->path(), path("grad.png"));
}

TEST_F(TextureTest, MissingOrDamagedPicturesGiveNullAndALogLine) {
    EXPECT_FALSE(Texture::createFromFile(path("missing.png")));
    EXPECT_TRUE(logged("Texture: cannot read"));
    writeFile("empty.png", "");
    EXPECT_FALSE(Texture::createFromFile(path("empty.png")));
    writeFile("cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    EXPECT_FALSE(Texture::createFromFile(path("cut.png")));
    EXPECT_TRUE(logged("Texture: cannot decode"));
    EXPECT_EQ(TextureCache::shared().addImage("missing.png"), nullptr);
    EXPECT_TRUE(logged("TextureCache: image missing.png not found"));
    EXPECT_EQ(TextureCache::shared().addImage("cut.png"), nullptr);
    // Failed pictures are not stored, so the two requests above leave the count at 0.
    EXPECT_EQ(TextureCache::shared().count(), 0u);
}

// The signature and header chunk of an RGBA PNG claiming the given size, with no pixel data.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // PNG stores its numbers with the highest byte first: 8193 is 0x2001 and becomes 00 00 20 01.
    auto be32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png += char((v >> shift) & 0xff);
    };
    // The length counts the chunk's data alone, without its type or checksum: 4 for the width, 4
    // for the height and the 5 bytes below.
    be32(13);
    png += "IHDR";
    be32(width);
    be32(height);
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace 0. The explicit
    // length keeps the zero bytes, which would otherwise end the string early.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // the decoder does not check the checksum
    return png;
}

TEST_F(TextureTest, PicturesClaimingAHugeSizeAreRefusedBeforeDecoding) {
    struct Case {
        uint32_t width, height;
        bool refused;
    };
    // The first two break the limit on one side with few pixels in all (8193 * 16 = 131088). The
    // third keeps both sides under 8192 but has 64000000 pixels, more than the 8192 * 4096 =
    // 33554432 of the last.
    const Case cases[] = {
        {8193, 16, true},
        {16, 8193, true},
        {8000, 8000, true},
        {8192, 4096, false},  // at both limits: decoding is tried (and fails on the missing data)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        clearLog();
        writeFile("huge.png", pngHeaderClaiming(c.width, c.height));
        EXPECT_FALSE(Texture::createFromFile(path("huge.png")));
        EXPECT_EQ(logged("Texture: " + path("huge.png") + " is " + std::to_string(c.width) + " x " +
                         std::to_string(c.height) + " pixels, too large"),
                  c.refused);
        // The two messages exclude each other: a refused size must not reach the decoder, and an
        // allowed one must.
        EXPECT_EQ(logged("Texture: cannot decode"), !c.refused);
    }
}

TEST_F(TextureTest, OnlyPngPicturesWithPixelsAreRead) {
    // Other formats are refused before decoding, whatever their header claims; so is a PNG of
    // no width or height.
    const std::string bmp = std::string("BM") + std::string(52, '\0');
    // The strings with zero bytes inside a chunk pass their length for the same reason as the
    // header. The first chunk case claims 0x60000000 bytes and holds one; the last claims
    // 0x3d00000c and the data ends right after the chunk type.
    const std::pair<const char*, std::string> cases[] = {
        {"zero width", pngHeaderClaiming(0, 16)},
        {"zero height", pngHeaderClaiming(16, 0)},
        {"grey map of no width", "P5\n0 70000\n255\n" + std::string(16, '\0')},
        {"grey map with an overflowing size", "P5\n7000 04444444444444444444444\n255\n"},
        {"bitmap", bmp},
        {"gif", "GIF89a\x01\x00\x01\x00\x80\x00\x00"},
        // The decoder would size a buffer from the claim before reading it.
        {"chunk claiming more bytes than the file",
         pngHeaderClaiming(16, 16) + std::string("\x60\x00\x00\x00IDAT", 8) + "x"},
        {"empty image data first", pngHeaderClaiming(1, 1) +
                                       std::string("\0\0\0\0IDAT\0\0\0\0", 12) +
                                       std::string("\0\0\0\x0cIDAT", 8) + std::string(16, 'x')},
        {"a claim in the last bytes",
         pngHeaderClaiming(16, 16) + std::string("\x3d\x00\x00\x0cIDAT", 8)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        clearLog();
        EXPECT_FALSE(Texture::createFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               bytes.size(), "odd.pic"));
        EXPECT_TRUE(logged("Texture: cannot decode odd.pic")) << testing::PrintToString(logLines());
    }
}

TEST_F(TextureTest, SixteenBitPicturesMayHaveHalfThePixels) {
    std::string header = pngHeaderClaiming(8192, 4096);
    // The depth follows the 8 signature bytes, 4 of length, 4 of type and 4 each of width and
    // height: 8 + 4 + 4 + 4 + 4 = 24. At depth 8 this same size gets past the check.
    header[24] = 16;  // bit depth
    writeFile("deep.png", header);
    EXPECT_FALSE(Texture::createFromFile(path("deep.png")));
    EXPECT_TRUE(logged("pixels, too large")) << testing::PrintToString(logLines());
    // 4096 * 4096 is half the pixels of the size above. The load still fails, as there is no pixel
    // data, but not because of the size.
    header = pngHeaderClaiming(4096, 4096);
    header[24] = 16;
    writeFile("deep.png", header);
    clearLog();
    EXPECT_FALSE(Texture::createFromFile(path("deep.png")));
    EXPECT_FALSE(logged("too large"));
}

TEST_F(TextureTest, PixelBuffersMustMatchTheSize) {
    // 2 x 2 pixels need 16 bytes, so 15 are refused.
    EXPECT_FALSE(Texture::createFromPixels(2, 2, std::vector<uint8_t>(15)));
    // The empty buffer does match 0 x 0, so a texture without pixels is refused in its own right.
    EXPECT_FALSE(Texture::createFromPixels(0, 0, {}));
    eng::Ref<Texture> t = Texture::createFromPixels(1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(t);
    uint64_t v = t->version();
    // 2 x 1 pixels need 8 bytes. A refused buffer must leave both the size and the version alone,
    // or a needless upload would follow.
    t->setPixels(2, 1, std::vector<uint8_t>(7));
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->version(), v);
    t->setPixels(2, 1, std::vector<uint8_t>(8));
    EXPECT_EQ(t->width(), 2);
    EXPECT_GT(t->version(), v);
    // Sampling changes need a new upload too; setting the same sampling does not.
    v = t->version();
    t->setAliasTexParameters();
    EXPECT_GT(t->version(), v);
    v = t->version();
    t->setAliasTexParameters();
    EXPECT_EQ(t->version(), v);
}

TEST_F(TextureTest, CacheKeysByResolvedPath) {
    writeSolidPicture("pic.png", 2, 2, {1, 2, 3, 255});
    Texture* byName = TextureCache::shared().addImage("pic.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(TextureCache::shared().addImage(path("pic.png")), byName);
    // No folder called nowhere is made here: the doubled slash and the step back must be reduced
    // before the path is used as a key.
    EXPECT_EQ(TextureCache::shared().addImage(path(".//nowhere/../pic.png")), byName);
    EXPECT_EQ(TextureCache::shared().textureForKey("pic.png"), byName);
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    // The reference must be taken before the removal, as byName is a plain pointer and does not
    // keep the texture alive.
    eng::Ref<Texture> held = byName;
    TextureCache::shared().removeTexture(byName);
    EXPECT_EQ(TextureCache::shared().textureForKey("pic.png"), nullptr);
    // A removed texture lives on for its holders; a new load is a new texture.
    EXPECT_EQ(held->width(), 2);
    EXPECT_NE(TextureCache::shared().addImage("pic.png")->id(), held->id());
}

TEST_F(TextureTest, PicturesReadAheadGiveWhatAPlainReadGivesAndNothingOutlivesTheirLoad) {
    writePicture("ahead.png", 3, 2, [](int x, int) { return eng::Color4{uint8_t(x), 1, 2, 255}; });
    writeFile("cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    TextureCache& cache = TextureCache::shared();
    {
        // What is read ahead lasts as long as this object, so the requests that are to use it stay
        // inside the block.
        eng::AssetPrefetch prefetch;
        prefetch.image("ahead.png");
        prefetch.image("cut.png");
        prefetch.image("missing.png");
        // Nothing is said ahead: a damaged picture speaks when it is asked for.
        EXPECT_TRUE(logLines().empty());
        Texture* t = cache.addImage("ahead.png");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->pixels(), pixels(3, 2, [](int x, int) {
                      return eng::Color4{uint8_t(x), 1, 2, 255};
                  }));
        EXPECT_EQ(t->path(), path("ahead.png"));
        EXPECT_FALSE(cache.addImage("cut.png"));
    }
    // The missing picture was read ahead but not asked for, so these lines must equal those of a
    // plain request for cut.png alone.
    const std::vector<std::string> ahead = logLines();
    clearLog();
    cache.removeAll();
    EXPECT_FALSE(cache.addImage("cut.png"));
    EXPECT_EQ(ahead, logLines());

    // Read ahead and never asked for: a later read sees the file as it is then.
    {
        eng::AssetPrefetch prefetch;
        // The first read finds no file and the second finds one 1 pixel wide. Neither may answer
        // after the block, where the file is 2 wide.
        prefetch.image("later.png");
        writePicture("later.png", 1, 1, [](int, int) { return eng::Color4{9, 9, 9, 255}; });
        prefetch.image("later.png");
    }
    writePicture("later.png", 2, 1, [](int, int) { return eng::Color4{5, 5, 5, 255}; });
    ASSERT_TRUE(cache.addImage("later.png"));
    EXPECT_EQ(cache.addImage("later.png")->width(), 2);
}

}  // namespace
