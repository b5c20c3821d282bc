/*
 * Walks two parsed contents in step and yields the path to the first field that differs, such as
 * animations[0][1].tracks[0].frames[2].values.skewX. difference() creates one Comparison and hands
 * it by reference to the armature, animation and texture functions, which call its same overloads
 * for fields and sameList for lists. A nested sameList call extends the path with an index, so the
 * place is built up on the way down. The Comparison is the one piece of shared state: once it
 * holds a difference, later ones are ignored, so the order of the calls decides which is reported.
 */
#pragma once

// Two readings of one ExportJson text compared field by field, numbers bit for bit (so -0 and 0
// differ): the place of the first difference, or nothing when they are the same.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/armature/ExportJsonReader.h"

namespace exportjsontest {

// Starts with an empty difference_, which means equal so far. Nothing clears it, so another pair
// of contents needs a new object.
class Comparison {
  public:
    const std::string& difference() const { return difference_; }

    // With difference_ already set, a later mismatch changes nothing. The text in `what` must not
    // be empty, or a mismatch would look like equality.
    void same(bool equal, const std::string& what) {
        if (difference_.empty() && !equal)
            difference_ = what;
    }
    // Comparing bits also makes two NaNs with the same bits equal, where == would call them
    // different.
    void same(float a, float b, const std::string& what) {
        same(std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b), what);
    }
    void same(double a, double b, const std::string& what) {
        same(std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b), what);
    }
    void same(const eng::BoneValues& a, const eng::BoneValues& b, const std::string& what) {
        same(a.x, b.x, what + ".x");
        same(a.y, b.y, what + ".y");
        same(a.scaleX, b.scaleX, what + ".scaleX");
        same(a.scaleY, b.scaleY, what + ".scaleY");
        same(a.skewX, b.skewX, what + ".skewX");
        same(a.skewY, b.skewY, what + ".skewY");
    }
    // Lists of the same length whose elements compare the same by `each(a, b, what)`.
    template <class List, class Each>
    void sameList(const List& a, const List& b, const std::string& what, Each&& each) {
        // Lists of 2 and 3 elements fail here, and the loop then does not start because
        // difference_ is no longer empty. The same condition ends the loop after the first element
        // that differs.
        same(a.size() == b.size(), what + " count");
        for (size_t i = 0; i < a.size() && i < b.size() && difference_.empty(); ++i)
            each(a[i], b[i], what + "[" + std::to_string(i) + "]");
    }

  private:
    std::string difference_;
};

inline void compareArmature(Comparison& c, const eng::ArmatureData& a, const eng::ArmatureData& b,
                            const std::string& at) {
    c.same(a.name == b.name, at + ".name");
    c.same(a.dataVersion, b.dataVersion, at + ".dataVersion");
    // The order is compared besides the bones, since it is separate data that depends on their
    // parents.
    c.same(a.updateOrder() == b.updateOrder(), at + ".updateOrder");
    c.sameList(a.bones(), b.bones(), at + ".bones", [&](const auto& x, const auto& y, auto what) {
        // These fields share one check, so a mismatch names just the bone, such as
        // armatures[0].bones[2]. The setup values below are named one by one.
        c.same(x.name == y.name && x.parentName == y.parentName && x.parent == y.parent &&
                   x.z == y.z && x.setupDisplay == y.setupDisplay,
               what);
        c.same(x.setup, y.setup, what + ".setup");
        c.sameList(x.displays, y.displays, what + ".displays",
                   [&](const auto& p, const auto& q, auto in) {
                       c.same(p.type == q.type && p.name == q.name && p.plist == q.plist, in);
                       c.same(p.skin, q.skin, in + ".skin");
                   });
    });
}

inline void compareAnimation(Comparison& c, const eng::AnimationData& a,
                             const eng::AnimationData& b, const std::string& at) {
    c.same(a.name == b.name, at + ".name");
    // Movements extend the bare path of their animation: the second movement of the first
    // animation is animations[0][1].
    c.sameList(a.movements, b.movements, at, [&](const auto& m, const auto& n, auto what) {
        c.same(m.name == n.name && m.duration == n.duration && m.loop == n.loop &&
                   m.durationTo == n.durationTo && m.durationTween == n.durationTween &&
                   m.tweenEasing == n.tweenEasing,
               what);
        c.same(m.scale, n.scale, what + ".scale");
        c.sameList(
            m.tracks, n.tracks, what + ".tracks", [&](const auto& s, const auto& t, auto in) {
                c.same(s.name == t.name, in + ".name");
                c.same(s.delay, t.delay, in + ".delay");
                c.sameList(s.frames, t.frames, in + ".frames",
                           [&](const eng::FrameData& k, const eng::FrameData& l, auto key) {
                               // The colour is optional: two keys without one are equal, and a key
                               // with a colour differs from a key without.
                               c.same(k.frameIndex == l.frameIndex &&
                                          k.displayIndex == l.displayIndex && k.z == l.z &&
                                          k.tweenEasing == l.tweenEasing && k.tween == l.tween &&
                                          k.color == l.color && k.event == l.event &&
                                          k.blendSrc == l.blendSrc && k.blendDst == l.blendDst,
                                      key);
                               c.same(k.values, l.values, key + ".values");
                               c.sameList(k.easingParams, l.easingParams, key + ".easingParams",
                                          [&](float e, float f, auto p) { c.same(e, f, p); });
                           });
            });
    });
}

inline void compareTexture(Comparison& c, const eng::TextureData& a, const eng::TextureData& b,
                           const std::string& at) {
    c.same(a.name == b.name && a.plistFile == b.plistFile, at);
    c.same(a.width, b.width, at + ".width");
    c.same(a.height, b.height, at + ".height");
    c.same(a.pivotX, b.pivotX, at + ".pivotX");
    c.same(a.pivotY, b.pivotY, at + ".pivotY");
    c.sameList(
        a.contours, b.contours, at + ".contours", [&](const auto& p, const auto& q, auto in) {
            c.sameList(p.vertices, q.vertices, in, [&](eng::Vec2 u, eng::Vec2 v, auto point) {
                // Going through the float overload keeps the bit comparison and lets the place end
                // in the coordinate, as in textures[0].contours[1][3].y.
                c.same(u.x, v.x, point + ".x");
                c.same(u.y, v.y, point + ".y");
            });
        });
}

inline std::string difference(const eng::ExportJsonContent& a, const eng::ExportJsonContent& b) {
    Comparison c;
    // The flags come before the lists, so two readings that disagree on them are reported by the
    // flag and not by a list that differs as well.
    c.same(a.readable == b.readable, "readable");
    c.same(a.quiet == b.quiet, "quiet");
    c.same(a.contentScale, b.contentScale, "contentScale");
    // The lambdas dereference the list elements here and in the two lists below, so none of them
    // may be null.
    c.sameList(a.armatures, b.armatures, "armatures",
               [&](const auto& x, const auto& y, auto at) { compareArmature(c, *x, *y, at); });
    c.sameList(a.animations, b.animations, "animations",
               [&](const auto& x, const auto& y, auto at) { compareAnimation(c, *x, *y, at); });
    c.sameList(a.textures, b.textures, "textures",
               [&](const auto& x, const auto& y, auto at) { compareTexture(c, *x, *y, at); });
    c.sameList(a.sheets, b.sheets, "sheets", [&](const auto& x, const auto& y, auto at) {
        c.same(x.plist == y.plist && x.image == y.image, at);
    });
    // Returned by value, because the text belongs to the local c.
    return c.difference();
}

}  // namespace exportjsontest
