/*
 * Builds an armature as text and pixels, with no input but a name and three sizes.
 * writeSyntheticArmature calls the two text builders and paints the picture itself. The three
 * outputs fit together only by name: bones show "<name>_p<k>.png", the sheet has frames under
 * those same keys, and the texture entries use them without the extension. A change to the naming
 * or to the 16-pixel size therefore has to be made in all the functions at once. The name is
 * inserted unescaped, so it must hold no quotes, backslashes or XML markup.
 */
#pragma once

// Generated armature files of any size, for tests and benchmarks: `chains` chains of `length`
// bones (each bone the child of the one before), every bone showing one of `pictures` 16 x 16
// pictures of one sheet, and a looping movement "run" of 3 keys per bone that moves, turns and
// scales them with varied easing.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"

namespace eng::test {

// `pictures` must be at least 1 as soon as there are bones, because each bone picks its picture by
// a remainder.
inline std::string syntheticExportJson(const std::string& name, int chains, int length,
                                       int pictures) {
    // The letters keep the two numbers apart: bone 11 of chain 1 is "c1b11" and bone 1 of chain 11
    // is "c11b1".
    auto bone = [](int c, int i) {
        std::string n = "c";
        n += std::to_string(c);
        n += 'b';
        n += std::to_string(i);
        return n;
    };
    std::string bones, tracks;
    for (int c = 0; c < chains; ++c) {
        for (int i = 0; i < length; ++i) {
            // Numbers the bones across all chains; with a length of 4, bone 1 of chain 2 is 2 * 4
            // + 1 = 9. Picture, z and easing all come from this number, so with 4 pictures bone 9
            // shows picture 1.
            int n = c * length + i;
            std::string picture = name + "_p" + std::to_string(n % pictures) + ".png";
            if (!bones.empty())
                bones += ",\n";
            // The first bone of a chain stands at (c * 20, 40), so chain 3 starts at x = 60, and
            // every later one lies 12 to the right of its parent. The skin shift of 6 puts the
            // picture halfway along that distance. The integers get their ".0" from the text that
            // follows them.
            bones += R"({"name": ")" + bone(c, i) + R"(", "parent": ")" +
                     (i ? bone(c, i - 1) : "") + R"(", "dI": 0, "x": )" +
                     std::to_string(i ? 12 : c * 20) + R"(.0, "y": )" + std::to_string(i ? 0 : 40) +
                     R"(.0, "z": )" + std::to_string(n) +
                     R"(, "cX": 1.0, "cY": 1.0, "kX": 0.1, "kY": -0.1, "display_data": [)"
                     R"({"name": ")" +
                     picture +
                     R"(", "displayType": 0, "skin_data": [{"x": 6.0, "y": 0.0, "cX": 1.0,)"
                     R"( "cY": 1.0, "kX": 0.0, "kY": 0.0}]}]})";
            if (!tracks.empty())
                tracks += ",\n";
            // The keys at 0 and 29 hold the same pose, and 29 is the last of the movement's 30
            // frames, so the loop closes without a jump. Only the first key varies its easing,
            // through the codes 0 to 30; the other two use 0.
            tracks += R"({"name": ")" + bone(c, i) + R"(", "dl": 0.0, "frame_data": [)" +
                      R"({"fi": 0, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,)"
                      R"( "kX": 0.0, "kY": 0.0, "twE": )" +
                      std::to_string(n % 31) + R"(, "tweenFrame": true},)" +
                      R"({"fi": 15, "dI": 0, "x": 2.0, "y": 1.0, "z": 0, "cX": 1.1, "cY": 0.9,)"
                      R"( "kX": 0.3, "kY": -0.3, "twE": 0, "tweenFrame": true},)" +
                      R"({"fi": 29, "dI": 0, "x": 0.0, "y": 0.0, "z": 0, "cX": 1.0, "cY": 1.0,)"
                      R"( "kX": 0.0, "kY": 0.0, "twE": 0, "tweenFrame": true}]})";
        }
    }
    std::string textures;
    for (int p = 0; p < pictures; ++p) {
        textures += std::string(p ? ",\n" : "") + R"({"name": ")" + name + "_p" +
                    std::to_string(p) +
                    R"(", "width": 16.0, "height": 16.0, "pX": 0.5, "pY": 0.5, "plistFile": ""})";
    }
    return R"({"content_scale": 1.0, "armature_data": [{"name": ")" + name +
           R"(", "strVersion": "1.6.0.0", "version": 1.6, "bone_data": [)" + bones +
           R"(]}], "animation_data": [{"name": ")" + name +
           R"(", "mov_data": [{"name": "run", "dr": 30, "lp": true, "to": 0, "drTW": 30,)"
           R"( "twE": 0, "sc": 1.0, "mov_bone_data": [)" +
           tracks + R"(]}]}], "texture_data": [)" + textures + R"(], "config_file_path": [")" +
           name + R"(0.plist"], "config_png_path": [")" + name + R"(0.png"]})";
}

// The sheet: the pictures side by side in one row.
inline std::string syntheticSheet(const std::string& name, int pictures) {
    // Picture p starts at x = p * 16, so picture 3 is {{48,0},{16,16}}. With no offset, no
    // rotation and a source size equal to the frame, nothing has to be undone when it is drawn.
    std::string frames;
    for (int p = 0; p < pictures; ++p) {
        frames += "<key>" + name + "_p" + std::to_string(p) +
                  ".png</key><dict><key>frame</key><string>{{" + std::to_string(p * 16) +
                  ",0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
                  "<key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string>"
                  "</dict>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           name + "0.png</string></dict></dict></plist>\n";
}

// Writes "<name>.ExportJson", "<name>0.plist" and "<name>0.png" into `folder`.
inline bool writeSyntheticArmature(const std::string& folder, const std::string& name, int chains,
                                   int length, int pictures) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // The folder has to exist already, as ofstream does not create one.
    std::ofstream(folder + "/" + name + ".ExportJson", std::ios::binary)
        << syntheticExportJson(name, chains, length, pictures);
    std::ofstream(folder + "/" + name + "0.plist", std::ios::binary)
        << syntheticSheet(name, pictures);
    // Four bytes for each pixel of the row. The cast comes first so that the product is computed
    // in size_t and not in int.
    std::vector<uint8_t> rgba(size_t(pictures) * 16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The casts keep the low 8 bits, which gives a repeating pattern: at i = 40, red is 280 -
        // 256 = 24 and green is 520 - 512 = 8. Alpha is 255, so the pictures are opaque.
        rgba[i] = uint8_t(i * 7);
        rgba[i + 1] = uint8_t(i * 13);
        rgba[i + 2] = 160;
        rgba[i + 3] = 255;
    }
    return writePng(folder + "/" + name + "0.png", pictures * 16, 16, rgba);
}

}  // namespace eng::test
