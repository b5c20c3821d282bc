#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace anim {

// One frame of a sprite sheet: its name in the sheet, full size, and its painter.
struct FrameEntry {
    std::string name;
    int width;
    int height;
    std::function<void(art::Canvas&)> draw;
};

// A sprite sheet written as "<name>.plist" and "<name>.png".
struct SheetLayout {
    std::string name;
    std::vector<FrameEntry> frames;
};

// One entry of "Animations.plist": the sheet it loads, the prefix of its frame names (kept
// distinct from any other sheet's frames, since all share one frame cache), the
// group name, and its animations as key -> "frame;frame;...;delay" (a-b stands for a run).
struct AnimationGroup {
    std::string entry;
    std::string sheet;
    std::string imageName;
    std::string groupName;
    std::vector<std::pair<std::string, std::string>> data;
};

const std::vector<SheetLayout>& sheetLayouts();
const std::vector<AnimationGroup>& animationGroups();

// The frame names a Data value stands for, read with the game's own splitter: elements split at
// ';', the last one the delay, "a-b" a run of numbers (empty when b < a), each element e naming
// the frame "<imageName>_<e>.png". Where the game would cut or drop part of the list, its log
// lines are added to `complaints`.
std::vector<std::string> framesOf(const std::string& imageName, const std::string& value,
                                  std::vector<std::string>& complaints);

}  // namespace anim
