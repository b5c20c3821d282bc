#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../anim/PictureFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/director/Director.h"

// A temporary asset folder with a captured log and empty picture and armature caches; tests
// write their armature files and sheets into it.
class ArmatureFixture : public PictureFixture {
  protected:
    struct SheetFrame {
        std::string name;
        int width, height;
    };

    void SetUp() override {
        PictureFixture::SetUp();
        eng::ArmatureDataCache::shared().removeAll();
    }
    void TearDown() override {
        eng::Director::shared().purge();
        eng::ArmatureDataCache::shared().removeAll();
        PictureFixture::TearDown();
    }

    // A format-2 sheet `<base>.plist` with its picture `<base>.png`: untrimmed frames side by
    // side, each its own colour.
    void writeSheet(const std::string& base, const std::vector<SheetFrame>& frames) {
        std::string entries;
        int x = 0, height = 1;
        for (const SheetFrame& f : frames) {
            std::string size = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
            entries += entry(f.name, str("frame", "{{" + std::to_string(x) + ",0}," + size + "}") +
                                         str("offset", "{0,0}") + flag("rotated", false) +
                                         str("sourceSize", size));
            x += f.width;
            height = std::max(height, f.height);
        }
        writePicture(base + ".png", std::max(x, 1), height, [](int px, int) {
            return eng::Color4{uint8_t(40 * (px % 6)), 200, 100, 255};
        });
        writeFile(base + ".plist",
                  sheet(entries, format(2) + str("textureFileName", base + ".png")));
    }

    // "<name>.ExportJson" holding armature `name` with one bone "b" that shows "dot.png" (2 x 2,
    // sheet "<name>0"), and the movements given as the JSON text of the entries of mov_data.
    void writeOneBoneArmature(const std::string& name, const std::string& movements) {
        writeSheet(name + "0", {{"dot.png", 2, 2}});
        writeFile(name + ".ExportJson",
                  R"({"armature_data": [{"name": ")" + name +
                      R"(", "version": 1.6, "bone_data": [{"name": "b", "display_data": [)"
                      R"({"name": "dot.png", "displayType": 0}]}]}],)"
                      R"("animation_data": [{"name": ")" +
                      name + R"(", "mov_data": [)" + movements + R"(]}],)" +
                      R"("config_file_path": [")" + name + R"(0.plist"]})");
    }

    // Adds the file to the armature data cache and makes the armature.
    eng::Ref<eng::Armature> load(const std::string& file, const std::string& name) {
        EXPECT_TRUE(eng::ArmatureDataCache::shared().addArmatureFileInfo(file)) << file;
        return eng::Armature::create(name);
    }

    // One frame of the armature's animation, of `frames` sixtieths of a second.
    static void advanceFrames(eng::Armature& a, float frames) { a.update(frames / 60.0f); }
};
