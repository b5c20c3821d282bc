#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/MovementData.h"
#include "engine/armature/TextureData.h"

namespace eng {

// A sprite sheet an ExportJson file asks for, relative to the file's folder.
struct ExportJsonSheet {
    std::string plist;
    std::string image;  // empty: the property list's name with ".png"
};

// Everything read from one ExportJson file.
struct ExportJsonContent {
    // False when the text is not a JSON object at all; everything below is then empty.
    bool readable = false;
    float contentScale = 1;
    std::vector<Ref<ArmatureData>> armatures;
    std::vector<Ref<AnimationData>> animations;
    std::vector<Ref<TextureData>> textures;
    std::vector<ExportJsonSheet> sheets;
    // True when reading the text wrote no log line.
    bool quiet = false;
};

// Reads the text of an ExportJson file, in any of the editor's data versions. Wrong, missing
// and out-of-range values fall back to their defaults; each problem is logged with `fileLabel`
// and the path of the value. A damaged part (an armature whose bones form a cycle, a contour
// that is not a polygon of 3 to 8 points, a track of a bone the armature lacks) is left out.
// Never throws.
ExportJsonContent readExportJson(std::string_view text, const std::string& fileLabel);

}  // namespace eng
