/*
 * Lays a cut-scene out as bones on one armature builder. The constructor makes the root bone
 * first, because props and groups without a named parent hang from it, as actors do. Bone names
 * are handed back so that callers can parent later bones to them. Taking the builder moves it out,
 * so that comes last.
 */
#include "tools/assetgen/cutscenes/Stage.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/PixelFont.h"

namespace cutscenes {

Stage::Stage(std::string name, double armatureScale, bool mirrored)
    : b_(std::move(name)), mirrored_(mirrored) {
    armature::Transform t;
    // Cancels the game's scale, which must not be zero: at 0.5 the root gets 8, and 8 * 0.5 leaves
    // 4 design points per pixel.
    t.sx = t.sy = 4.0 / armatureScale;
    b_.bone(root_, "", t, 0, {});
}

std::string Stage::prop(const std::string& bone, armature::Transform at, int z,
                        std::vector<Pic> displays, bool hidden, const std::string& parent) {
    std::vector<std::string> frames;
    for (Pic& p : displays)
        frames.push_back(b_.picture(p.part, p.width, p.height, p.pivot, std::move(p.draw)));
    // The last argument is the display to start on: the first picture, or -1 for none.
    b_.bone(bone, parent.empty() ? root_ : parent, at, z, std::move(frames), hidden ? -1 : 0);
    return bone;
}

std::string Stage::group(const std::string& bone, armature::Transform at,
                         const std::string& parent) {
    b_.bone(bone, parent.empty() ? root_ : parent, at, 0, {});
    return bone;
}

figures::FigureBones Stage::actor(const std::string& name, const figures::Look& look,
                                  armature::Transform at, int z, int detail) {
    group(name, at);
    if (detail == 1)
        return figures::addFigure(b_, look, name + "_", name, detail, z);
    // A finely drawn person is painted at a multiple of the size; a bone of its own shrinks it
    // back, so that the person's bone moves and scales it like any other.
    armature::Transform fine;
    fine.sx = fine.sy = 1.0 / detail;
    std::string shrink = group(name + "_fine", fine, name);
    return figures::addFigure(b_, look, name + "_", shrink, detail, z);
}

Pic Stage::text(const std::string& part, int width, int height, armature::Pivot pivot,
                armature::Painter draw) const {
    if (!mirrored_)
        return {part, width, height, pivot, std::move(draw)};
    // The painter draws on a plain canvas that is then flipped whole. The pivot flips with it, so
    // 0.25 from the left becomes 0.75 and still marks the same spot of the writing.
    return {part, width, height, {1 - pivot.x, pivot.y}, [draw](art::Canvas& c) {
                art::Canvas plain(c.width(), c.height());
                draw(plain);
                c.blit(plain.flippedX(), 0, 0);
            }};
}

armature::Timeline& Stage::movement(const std::string& name, int frames, bool loop) {
    return b_.movement(name, frames, loop);
}

}  // namespace cutscenes
