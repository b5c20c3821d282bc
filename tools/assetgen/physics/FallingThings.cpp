#include "tools/assetgen/physics/FallingThings.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/Palette.h"

namespace physics {

namespace {

using armature::Vertex;
using art::Canvas;
namespace pal = art::pal;

// Convex outlines, counter-clockwise with y up, as the physics wants them.
std::vector<Vertex> box(double w, double h, double cx = 0, double cy = 0) {
    return {{cx - w / 2, cy - h / 2},
            {cx + w / 2, cy - h / 2},
            {cx + w / 2, cy + h / 2},
            {cx - w / 2, cy + h / 2}};
}

std::vector<Vertex> octagon(double r) {
    std::vector<Vertex> v;
    for (int i = 0; i < 8; ++i) {
        double a = (i + 0.5) * std::numbers::pi / 4;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

std::vector<Vertex> trapezoid(double bottom, double top, double h) {
    return {{-bottom / 2, -h / 2}, {bottom / 2, -h / 2}, {top / 2, h / 2}, {-top / 2, h / 2}};
}

// The shelf's top is at 112.5; everything stands on it half a pixel apart.
constexpr double kShelfTop = 112.5, kGap = 0.5;

std::vector<SceneBody> bodies() {
    std::vector<SceneBody> b;
    b.push_back({"s_r_shelf", "shelf", 56, 5, 30, 110, {box(56, 5)}});
    b.push_back({"s_ledge", "ledge", 18, 4, 63, 152, {box(18, 4)}});
    b.push_back({"d_b_crate", "crate", 16, 16, 24, kShelfTop + 8 + kGap, {box(16, 16)}});
    b.push_back({"d_crate", "crate_small", 12, 12, 43, kShelfTop + 6 + kGap, {box(12, 12)}});
    b.push_back({"d_pail", "bucket", 10, 10, 9, kShelfTop + 5 + kGap, {trapezoid(8, 10, 10)}});
    // The plunger: its cup at the bottom of the picture, the stick above.
    b.push_back({"d_plunger",
                 "plunger",
                 8,
                 14,
                 54,
                 kShelfTop + 7 + kGap,
                 {{{-4, -7}, {4, -7}, {3, -3}, {-3, -3}}, box(2, 10, 0, 2)}});
    b.push_back({"d_roll_1", "roll", 10, 10, 22, kShelfTop + 16 + kGap + 5 + kGap, {octagon(5)}});
    b.push_back({"d_roll_2", "roll", 10, 10, 9, kShelfTop + 10 + kGap + 5 + kGap, {octagon(5)}});
    b.push_back({"d_duck",
                 "duck",
                 12,
                 10,
                 43,
                 kShelfTop + 12 + kGap + 3 + kGap,
                 {{{-6, -3}, {5, -3}, {6, 0}, {3, 2}, {-5, 2}}, box(4, 4, 2, 3)}});
    b.push_back({"d_rubber_ball", "ball", 8, 8, 63, 152 + 2 + kGap + 4 + kGap, {octagon(4)}});
    return b;
}

void paint(const std::string& part, Canvas& c) {
    const int w = c.width(), h = c.height();
    if (part == "shelf" || part == "ledge") {
        c.fillRect(0, 0, w, h, pal::brownLight);
        c.hline(0, w - 1, h - 1, pal::brown);
    } else if (part == "crate" || part == "crate_small") {
        c.fillRect(0, 0, w, h, pal::brownLight);
        c.strokeRect(0, 0, w, h, pal::brown);
        c.strokeRect(1, 1, w - 2, h - 2, pal::brown);
        c.line(2, 2, w - 3, h - 3, pal::brown);
        c.line(w - 3, 2, 2, h - 3, pal::brown);
    } else if (part == "bucket") {
        c.fillPolygon({{0, 0}, {10, 0}, {9, 10}, {1, 10}}, pal::teal);
        c.hline(0, 9, 1, pal::tealDark);
    } else if (part == "plunger") {
        c.fillRect(3, 0, 2, 10, pal::brownLight);
        c.fillPolygon({{1, 10}, {7, 10}, {8, 14}, {0, 14}}, pal::red);
    } else if (part == "roll") {
        c.fillEllipse(5, 5, 5, 5, pal::white);
        c.fillEllipse(5, 5, 1.5f, 1.5f, pal::grey);
    } else if (part == "duck") {
        c.fillEllipse(5, 6, 6, 3.5f, pal::yellow);
        c.fillEllipse(8, 3, 2.5f, 2.5f, pal::yellow);
        c.set(9, 2, pal::ink);
        c.fillRect(10, 3, 2, 1, pal::orange);
    } else {
        c.fillEllipse(4, 4, 4, 4, pal::red);
        c.hline(0, 7, 4, pal::white);
    }
    c.outline(pal::ink);
}

}  // namespace

const std::vector<SceneBody>& sceneBodies() {
    static const std::vector<SceneBody> all = bodies();
    return all;
}

const SceneBody& shelfBody() {
    return sceneBodies().front();
}

armature::ArmatureBuilder bodyDescription() {
    armature::ArmatureBuilder b("fes_6_0_2");
    for (const SceneBody& body : sceneBodies()) {
        std::string frame = b.picture(
            body.part, body.width, body.height, armature::kCentre,
            [part = body.part](Canvas& c) { paint(part, c); }, body.contours);
        // The game draws each picture at twice the bone's scale and places the body at twice
        // the bone's place: a scale of 2 makes the pictures as big as the rest of the art.
        armature::Transform t = armature::Transform::at(body.x * 2, body.y * 2);
        t.sx = t.sy = 2;
        b.bone(body.bone, "", t, 0, {frame});
    }
    // A still pose, so that the file is a whole armature; the game only reads its bones.
    b.movement("Idle", 1, false);
    return b;
}

}  // namespace physics
