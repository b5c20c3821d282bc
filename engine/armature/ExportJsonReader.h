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

// How readExportJson goes about a text. Best and Checked give the same content and log lines.
enum class ExportJsonWay {
    // Straight from the parser's document when the text is clean, Checked when it is not.
    Best,
    // Through a tree of the parsed text, every problem logged.
    Checked,
    // Straight from the parser's document or not at all: an unreadable content, logging
    // nothing, when the text is not clean (to compare the two ways).
    QuickOnly,
};

// Reads the text of an ExportJson file, in any of the editor's data versions. Wrong, missing
// and out-of-range values fall back to their defaults; each problem is logged with `fileLabel`
// and the path of the value. A damaged part (an armature whose bones form a cycle, a contour
// that is not a polygon of 3 to 8 points, a track of a bone the armature lacks) is left out.
// Never throws; may run on several threads at once.
ExportJsonContent readExportJson(std::string_view text, const std::string& fileLabel,
                                 ExportJsonWay way = ExportJsonWay::Best);

}  // namespace eng
