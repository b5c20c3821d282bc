/*
 * Turns one display entry of a bone into something drawable: a sprite with its placing matrix, or
 * a nested armature that starts its first movement at once. Other types, and names that are not
 * found, return early with the type, data and skin filled in but nothing to draw.
 */
#include "engine/armature/BoneDisplay.h"

#include "engine/anim/SpriteFrameCache.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"

namespace eng {

BoneDisplay makeBoneDisplay(const DisplayData& data, const std::string& armatureName,
                            const std::string& boneName) {
    BoneDisplay d;
    d.type = data.type;
    d.data = &data;
    d.skinTransform = data.skinTransform();
    d.pictureTransform = d.skinTransform;
    if (data.type == DisplayType::Armature) {
        d.armature = Armature::create(data.name);
        if (d.armature)
            d.armature->getAnimation()->playByIndex(0, -1, -1, 1);
        return d;
    }
    if (data.type != DisplayType::Sprite)
        return d;

    // Most names are their frame's name already: no name is built for them.
    std::string built;
    // Both branches name strings that outlive the reference, so no temporary is bound; `built`
    // must stay declared outside this line.
    const std::string& frameName = data.namesFrame() ? data.name : (built = data.frameName());
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName);
    if (!frame) {
        log("Armature %s: bone %s: no sprite frame %s", armatureName.c_str(), boneName.c_str(),
            frameName.c_str());
        return d;
    }
    d.sprite = Sprite::createWithSpriteFrame(Ref<SpriteFrame>(frame));
    d.texture = Ref<TextureData>(ArmatureDataCache::shared().textureData(data.textureName()));
    // The pivot is a fraction of the untrimmed picture; without texture data it is the centre.
    Size box = frame->originalSize();
    float px = d.texture ? d.texture->pivotX : 0.5f;
    float py = d.texture ? d.texture->pivotY : 0.5f;
    // The pivot shift is applied before the skin: a 100 by 40 picture with pivot (0.5, 0.25) moves
    // by (-50, -10), then is turned and scaled about that point.
    Affine toPivot{1, 0, 0, 1, -px * box.width, -py * box.height};
    d.pictureTransform = d.skinTransform * toPivot;
    return d;
}

}  // namespace eng
