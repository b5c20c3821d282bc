/*
 * Builds one person in an armature: for each part in kParts it registers a picture per display,
 * painted by paintPart, then hangs those pictures as frames on a bone named prefix plus part name.
 */
#include "tools/assetgen/figures/Figure.h"

#include <vector>

#include "tools/assetgen/figures/Look.h"
#include "tools/assetgen/figures/PartPainter.h"

namespace figures {

FigureBones addFigure(armature::ArmatureBuilder& b, const Look& look, const std::string& prefix,
                      const std::string& root, int detail, int zBase) {
    FigureBones who{prefix, detail};
    for (Part p : kParts) {
        const PartBox& box = partBox(p);
        std::vector<std::string> frames;
        for (int d = 0; d < displayCount(p); ++d) {
            std::string part = prefix + partName(p) + "_" + std::to_string(d);
            // The lambda holds its own copy of the look, so it doesn't depend on the caller's
            // object.
            frames.push_back(b.picture(
                part, box.width * detail, box.height * detail,
                armature::Pivot::at(box.pivotX * detail, box.pivotY * detail, box.width * detail,
                                    box.height * detail),
                [look, p, d, detail](art::Canvas& c) { paintPart(c, look, p, d, detail); }));
        }
        const Joint& j = joint(p);
        std::string parent = p == Part::Body ? root : who.bone(j.parent);
        // detail scales positions as well as sizes, but leaves draw order alone.
        b.bone(who.bone(p), parent, armature::Transform::at(j.x * detail, j.y * detail),
               zBase + j.z, std::move(frames));
    }
    return who;
}

}  // namespace figures
