// How an armature draws its displays and measures them.
#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/armature/QuadBatch.h"

namespace eng {
namespace {

uint8_t multiply(uint8_t a, uint8_t b) {
    // The product is formed as unsigned before the division, so it cannot overflow a byte; 255
    // leaves the other factor as it is, and results round down: 128 by 128 gives 16384 / 255 = 64.
    return uint8_t(unsigned(a) * b / 255);
}

Color4 tinted(Color4 tint, Color4 bone) {
    return {multiply(tint.r, bone.r), multiply(tint.g, bone.g), multiply(tint.b, bone.b),
            multiply(tint.a, bone.a)};
}

bool hasArea(const Sprite& sprite) {
    Size s = sprite.textureRect().size;
    return s.width > 0 && s.height > 0;
}

// A box grown point by point. The flag makes the first point set both ends, so art lying far from
// (0, 0) does not get a box stretched back to it.
struct Extent {
    bool empty = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(Vec2 p) {
        if (empty) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            empty = false;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Rect rect() const { return empty ? Rect() : Rect(minX, minY, maxX - minX, maxY - minY); }
};

}  // namespace

void Armature::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3 color) const {
    if (!renderer.wantsQuads())
        return;
    // The node's space is armature space moved so that the content box starts at (0, 0).
    Affine fromArmature = world * Affine{1, 0, 0, 1, -contentBox_.origin.x, -contentBox_.origin.y};
    QuadBatch batch(renderer, vertices_);
    appendQuads(batch, fromArmature, Color4{color.r, color.g, color.b, opacity});
}

void Armature::appendQuads(QuadBatch& batch, const Affine& armatureToWorld, Color4 tint) const {
    ensurePose();
    for (const Bone* bone : bonesInDrawOrder()) {
        if (!bone->isShowingDisplay())
            continue;
        // The index may be -1 for a hidden bone, which size_t would turn into a huge number, so
        // the isShowingDisplay check has to come first.
        const BoneDisplay& d = bone->displays_[size_t(bone->displayIndex_)];
        Color4 c = tinted(tint, bone->color_);
        if (d.sprite) {
            if (hasArea(*d.sprite)) {
                Affine m = armatureToWorld * bone->transform_ * d.pictureTransform;
                batch.add(d.sprite->texture(), bone->blend_, m, d.sprite->quad(), c);
            }
        } else if (d.armature) {
            // The tint passed down is already multiplied by this bone's colour, so colours build
            // up through the nesting: alpha 128 here and 128 in the nested bone draw at 64.
            // Sharing the batch puts the nested quads at this bone's place in the draw order.
            d.armature->appendQuads(batch, armatureToWorld * bone->transform_ * d.skinTransform, c);
        }
    }
}

Rect Armature::displayBounds() const {
    ensurePose();
    if (boundsDirty_) {
        // computeBounds reads the bones' transforms as they stand, so it relies on the ensurePose
        // call above.
        bounds_ = computeBounds();
        boundsDirty_ = false;
    }
    return bounds_;
}

Rect Armature::computeBounds() const {
    Extent extent;
    for (const Ref<Bone>& bone : bones_) {
        if (!bone->isShowingDisplay())
            continue;
        const BoneDisplay& d = bone->displays_[size_t(bone->displayIndex_)];
        if (d.sprite) {
            if (!hasArea(*d.sprite))
                continue;
            Affine m = bone->transform_ * d.pictureTransform;
            for (const Vec2& corner : d.sprite->quad().corners)
                extent.add(m.apply(corner));
        } else if (d.armature) {
            Rect inner = d.armature->displayBounds();
            // Skipped only when both sides are zero: a flat box of 10 by 0 still widens the
            // result.
            if (inner.size.width <= 0 && inner.size.height <= 0)
                continue;
            Rect r = (bone->transform_ * d.skinTransform).applyToRect(inner);
            extent.add(r.origin);
            extent.add({r.maxX(), r.maxY()});
        }
    }
    return extent.rect();
}

}  // namespace eng
