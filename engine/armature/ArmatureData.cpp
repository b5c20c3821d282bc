/*
 * Checks the bones read for a skeleton, links each to its parent and works out an order that puts
 * parents first. The name index, the parent links and the update order all hold positions in the
 * same bone list, so setBones rebuilds them together and the lookups answer from its last result.
 * Helpers here also turn a display's image name into the names of its sprite frame and texture
 * data.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/base/Log.h"

namespace eng {
namespace {

// A dot counts only in the last path part: "a.b/arm" stays whole, while "a.b/arm.png" gives
// "a.b/arm". The result points into the argument's characters, so it must not outlive them.
std::string_view withoutExtension(std::string_view name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return name;
    return name.substr(0, dot);
}

}  // namespace

std::string DisplayData::frameName() const {
    std::string_view stem = withoutExtension(name);
    std::string frame;
    frame.reserve(stem.size() + 4);
    frame.append(stem).append(".png");
    return frame;
}

std::string_view DisplayData::textureName() const {
    if (namesFrame())
        return std::string_view(name).substr(0, name.size() - 4);
    return withoutExtension(name);
}

bool ArmatureData::setBones(std::vector<BoneData> bones, std::vector<std::string>& problems) {
    bones_.clear();
    byName_.clear();
    updateOrder_.clear();
    for (BoneData& bone : bones) {
        if (byName_.contains(bone.name)) {
            problems.push_back(format("a second bone named \"%s\" is ignored", bone.name.c_str()));
            continue;
        }
        for (DisplayData& display : bone.displays)
            display.skinTransform_ = boneMatrix(display.skin);
        // The index is taken before the push, so dropped duplicates leave no gaps in the
        // numbering.
        byName_.emplace(bone.name, int(bones_.size()));
        bones_.push_back(std::move(bone));
    }
    // Parents are linked in a second pass because a bone may be listed before its parent.
    for (BoneData& bone : bones_) {
        bone.parent = -1;
        if (bone.parentName.empty())
            continue;
        auto it = byName_.find(bone.parentName);
        if (it == byName_.end()) {
            problems.push_back(format("bone \"%s\" names a missing parent \"%s\"; it is a root",
                                      bone.name.c_str(), bone.parentName.c_str()));
            continue;
        }
        bone.parent = it->second;
    }

    // Parents first: repeatedly take, in file order, every bone whose parent is placed.
    std::vector<bool> placed(bones_.size(), false);
    // With a child listed before its root, the first pass places only the root and the second the
    // child, giving the order 1, 0.
    while (updateOrder_.size() < bones_.size()) {
        size_t before = updateOrder_.size();
        for (size_t i = 0; i < bones_.size(); ++i) {
            int parent = bones_[i].parent;
            if (!placed[i] && (parent < 0 || placed[size_t(parent)])) {
                placed[i] = true;
                updateOrder_.push_back(int(i));
            }
        }
        // A pass that places nothing means the remaining bones wait on a cycle, and without this
        // exit the loop would never end.
        if (updateOrder_.size() == before) {
            for (size_t i = 0; i < bones_.size(); ++i) {
                if (!placed[i]) {
                    problems.push_back(
                        format("bone \"%s\" is its own ancestor", bones_[i].name.c_str()));
                    break;
                }
            }
            bones_.clear();
            byName_.clear();
            updateOrder_.clear();
            return false;
        }
    }
    return true;
}

int ArmatureData::boneIndex(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

const BoneData* ArmatureData::bone(std::string_view name) const {
    int i = boneIndex(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

}  // namespace eng
