#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/TextureData.h"
#include "engine/scene/Sprite.h"

namespace eng {

class Armature;

// One thing a bone can show, made ready for drawing.
struct BoneDisplay {
    DisplayType type = DisplayType::Empty;
    const DisplayData* data = nullptr;  // in the armature's data, which the armature keeps
    // A picture: the sprite showing the display's frame; null when the frame was not found.
    Ref<Sprite> sprite;
    // Another armature shown in the bone's place.
    Ref<Armature> armature;
    // The image's pivot and contours; null when the file has none for it.
    Ref<TextureData> texture;
    // The display's own place inside the bone (the skin).
    Affine skinTransform;
    // The picture's untrimmed box (origin bottom-left, y up) into the bone: the pivot moved to
    // the origin, then the skin.
    Affine pictureTransform;

    // Something is drawn for it.
    bool draws() const { return sprite || armature; }
};

// Builds the display, finding its sprite frame and texture data, or creating the nested
// armature. What cannot be found is logged and leaves the display empty.
BoneDisplay makeBoneDisplay(const DisplayData& data, const std::string& armatureName,
                            const std::string& boneName);

}  // namespace eng
