#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/art/Canvas.h"

// What one armature file of the pack holds, in the units the generator thinks in: pixels of the
// armature's pictures with y up, rotations in degrees clockwise. The writer turns these into the
// editor's file (radians, skew pairs).
namespace armature {

struct Transform {
    double x = 0, y = 0;
    double rot = 0;  // degrees, clockwise on screen
    double sx = 1, sy = 1;

    static Transform at(double px, double py) {
        Transform t;
        t.x = px;
        t.y = py;
        return t;
    }
};

struct Tint {
    int a = 255, r = 255, g = 255, b = 255;
    bool operator==(const Tint&) const = default;
};

// Segment easings of the editor's files (only the codes every player reads alike).
namespace ease {
inline constexpr int linear = 0;
inline constexpr int sineOut = 2;
inline constexpr int sineInOut = 3;
inline constexpr int quadIn = 4;
inline constexpr int quadOut = 5;
inline constexpr int quadInOut = 6;
inline constexpr int cubicOut = 8;
}  // namespace ease

struct Display {
    std::string frame;  // sprite-frame name, with ".png"
    Transform skin;
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for a root bone
    Transform setup;
    int z = 0;
    int setupDisplay = 0;  // -1: hidden in every movement that does not show it
    std::vector<Display> displays;
};

struct KeyFrame {
    int fi = 0;
    Transform t;      // added to the bone's setup (scales as setup + value - 1)
    int display = 0;  // -1 hides the bone
    int ease = ease::linear;
    bool tween = true;
    std::optional<Tint> tint;
};

struct Track {
    std::string bone;
    std::vector<KeyFrame> keys;
};

struct MovementData {
    std::string name;
    int frames = 1;  // the timeline's length; keys sit at 0 .. frames - 1
    bool loop = true;
    int blendFrames = 0;
    double speed = 1;
    std::vector<Track> tracks;
};

struct Vertex {
    double x, y;
};

// A picture of the armature's sheet, as the file's texture data describes it.
struct TextureData {
    std::string name;  // the frame name without ".png"
    int width = 0, height = 0;
    double pivotX = 0.5, pivotY = 0.5;  // fractions from the bottom-left corner
    // Collision polygons in pixels relative to the pivot, y up.
    std::vector<std::vector<Vertex>> contours;
};

struct ArmatureFile {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    std::vector<TextureData> textures;
};

// A picture to paint into the armature's sheet.
struct FrameArt {
    std::string frame;  // sprite-frame name, with ".png"
    int width = 0, height = 0;
    std::function<void(art::Canvas&)> draw;
};

}  // namespace armature
