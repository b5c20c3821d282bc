/*
 * Gives picture tests a private folder to load from and helpers to fill it with PNG files and
 * sprite sheet property lists. The search paths and the picture caches belong to the whole
 * process, so the fixture replaces or empties them before a test and puts the paths back
 * afterwards. Sheet text is built from the inside out: str(), num(), flag() and format() make
 * single keys, entry() wraps them into a frame, and sheet() joins frames and metadata into a
 * document.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCache.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/data/Files.h"
#include "engine/render/PngFile.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempDir.h"

// A temporary asset folder (the only search path while the test runs), a captured log and
// empty picture caches. Tests write their own tiny pictures and sheets into it.
class PictureFixture : public ::testing::Test {
  protected:
    using PixelFn = std::function<eng::Color4(int x, int y)>;

    // The old paths must be read before they are replaced, or TearDown() could not restore them.
    // The caches are emptied as well, since a picture of the same name left by an earlier test
    // would be found there instead of in the folder.
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        savedSearchPaths_ = eng::Files::shared().searchPaths();
        eng::Files::shared().setSearchPaths({dir_.path()});
        clearCaches();
    }

    void TearDown() override {
        clearCaches();
        eng::Files::shared().setSearchPaths(savedSearchPaths_);
    }

    // Cached pictures outlive a single test, so this runs both before and after it.
    static void clearCaches() {
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
        eng::AnimationCache::shared().removeAll();
        eng::TextureCache::shared().removeAll();
    }

    std::string path(const std::string& name) const { return dir_.file(name); }

    void writeFile(const std::string& name, const std::string& content) const {
        dir_.write(name, content);
    }

    // Pixels are stored row by row with four bytes each, in the order red, green, blue, alpha. In
    // a picture 2 wide, pixel (1, 0) starts at byte 4 and pixel (0, 1) at byte 8.
    static std::vector<uint8_t> pixels(int w, int h, const PixelFn& colour) {
        std::vector<uint8_t> rgba;
        rgba.reserve(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                eng::Color4 c = colour(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        return rgba;
    }

    void writePicture(const std::string& name, int w, int h, const PixelFn& colour) const {
        // The name may contain folders, such as sheets/a.png; they are created first because
        // writing a file does not create them. A failed ASSERT_TRUE returns from this helper only,
        // and the calling test goes on.
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        ASSERT_TRUE(eng::writePng(path(name), w, h, pixels(w, h, colour)));
    }

    void writeSolidPicture(const std::string& name, int w, int h, eng::Color4 colour) const {
        writePicture(name, w, h, [colour](int, int) { return colour; });
    }

    // A sheet property list from the XML of its frame entries and of its metadata body.
    static std::string sheet(const std::string& frames, const std::string& metadata) {
        // Names and values go into the XML as they are, so a caller has to escape characters such
        // as & and < itself.
        std::string out =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n" +
            frames + "</dict>\n";
        // Empty metadata leaves out the key altogether, which lets a test build a sheet without
        // that section.
        if (!metadata.empty())
            out += "<key>metadata</key>\n<dict>\n" + metadata + "</dict>\n";
        return out + "</dict>\n</plist>\n";
    }
    // Entries can be joined with + and passed to sheet() as its frames.
    static std::string entry(const std::string& name, const std::string& body) {
        return "<key>" + name + "</key>\n<dict>\n" + body + "</dict>\n";
    }
    static std::string str(const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    // std::to_string writes six decimals: 0.5 becomes 0.500000, and finer digits are lost.
    static std::string num(const std::string& key, double value) {
        return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>\n";
    }
    static std::string flag(const std::string& key, bool value) {
        return "<key>" + key + "</key>" + (value ? "<true/>" : "<false/>") + "\n";
    }
    static std::string format(int f) {
        return "<key>format</key><integer>" + std::to_string(f) + "</integer>\n";
    }

    bool logged(const std::string& part) const { return log_.contains(part); }
    const std::vector<std::string>& logLines() const { return log_.lines; }
    // Drops the lines so far, so that a later check sees just what the next step logs.
    void clearLog() { log_.clear(); }

  private:
    eng::test::TempDir dir_;
    eng::test::LogCapture log_;
    std::vector<std::string> savedSearchPaths_;
};
