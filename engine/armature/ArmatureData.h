#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/BoneTransform.h"
#include "engine/armature/NameIndex.h"
#include "engine/base/Object.h"

namespace eng {

// What a bone can show.
enum class DisplayType {
    Sprite = 0,    // a picture: a sprite frame of a loaded sheet
    Armature = 1,  // another armature, moved by the bone
    Particle = 2,  // a particle system; this engine draws nothing for it
    Empty = 3,     // a display type this engine does not know: shows nothing
};

struct DisplayData {
    DisplayType type = DisplayType::Sprite;
    // A sprite's image name with its extension ("arm.png"), or a nested armature's name.
    std::string name;
    // Where a sprite's image sits inside the bone.
    BoneValues skin;
    // A particle system's file, relative to the armature file's folder.
    std::string plist;

    // The sprite frame shown: the name with its last extension replaced by ".png".
    std::string frameName() const;
    // The name itself when it is already the frame's name (it ends in ".png").
    bool namesFrame() const { return name.ends_with(".png"); }
    // The texture data (pivot, contours) of the image: the name without its last extension.
    std::string_view textureName() const;
    // boneMatrix(skin), worked out once when the display's armature data takes its bones.
    const Affine& skinTransform() const { return skinTransform_; }

  private:
    friend class ArmatureData;
    Affine skinTransform_;
};

struct BoneData {
    std::string name;
    std::string parentName;  // empty for a root bone
    int parent = -1;         // index of the parent in ArmatureData::bones, -1 for a root
    BoneValues setup;        // the pose in the parent's space
    int z = 0;               // draw order; higher is drawn later
    // Shown before any movement has been played when the first movement leaves the bone out.
    int setupDisplay = 0;
    std::vector<DisplayData> displays;
};

// One skeleton as read from a file. Shared by reference: armatures made from it keep it alive
// after its file has been removed from the data cache.
class ArmatureData : public Object {
  public:
    std::string name;
    // The editor's data version: below 0.3 keys hold absolute values and lengths instead of
    // frame numbers, below 1.0 angles were stored wrapped, below 1.1 colours are not read.
    double dataVersion = 0.1;

    // Replaces the bones (in the file's order) after checking them: their names must be unique,
    // parents must exist and must not form a cycle. Returns false on a cycle (the bones are then
    // dropped); duplicate names and unknown parents are mended (duplicates dropped, unknown
    // parents made roots) and listed in `problems`.
    bool setBones(std::vector<BoneData> bones, std::vector<std::string>& problems);

    const std::vector<BoneData>& bones() const { return bones_; }
    // Bone indexes with every parent before its children, otherwise in file order.
    const std::vector<int>& updateOrder() const { return updateOrder_; }
    // -1 when there is no such bone.
    int boneIndex(std::string_view name) const;
    const BoneData* bone(std::string_view name) const;

    // Keys of this data version are absolute values, not offsets from the setup pose.
    bool keysAreAbsolute() const { return dataVersion < 0.3; }

  private:
    std::vector<BoneData> bones_;
    std::vector<int> updateOrder_;
    NameIndex<int> byName_;
};

}  // namespace eng
