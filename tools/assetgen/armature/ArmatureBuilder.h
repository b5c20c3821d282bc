#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/armature/ArmatureData.h"

namespace armature {

using Painter = std::function<void(art::Canvas&)>;

// Where a picture hangs on its bone, as fractions of its size from the bottom-left corner.
struct Pivot {
    double x = 0.5, y = 0.5;
    // The pivot at pixel (px, py) of a w x h picture, counted from its bottom-left corner.
    static Pivot at(double px, double py, int w, int h) { return {px / w, py / h}; }
};
inline constexpr Pivot kCentre{0.5, 0.5};
inline constexpr Pivot kBottom{0.5, 0.0};
inline constexpr Pivot kTop{0.5, 1.0};

// Some of a bone's values at one frame of a movement. Values not given carry over from the
// bone's previous key (the first key starts from the setup pose and the bone's setup display);
// the easing belongs to this key only. Positions and turns are offsets from the
// setup pose, scales are the scale the bone takes. Setters chain:
// `tl.key("door", 30).pos(4, 0).turn(-20).easing(ease::quadOut)`.
struct Change {
    std::optional<double> x, y, rot, sx, sy;
    std::optional<int> show;  // display index; -1 hides the bone
    std::optional<Tint> tint;
    std::optional<int> ease;  // of the segment that starts at this key
    bool hold = false;        // keep this key's values until the next key

    Change& pos(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    Change& posX(double v) {
        x = v;
        return *this;
    }
    Change& posY(double v) {
        y = v;
        return *this;
    }
    Change& turn(double degreesClockwise) {
        rot = degreesClockwise;
        return *this;
    }
    Change& scale(double both) { return scale(both, both); }
    Change& scale(double h, double v) {
        sx = h;
        sy = v;
        return *this;
    }
    Change& display(int d) {
        show = d;
        return *this;
    }
    Change& hide() { return display(-1); }
    Change& tinted(Tint t) {
        tint = t;
        return *this;
    }
    Change& easing(int e) {
        ease = e;
        return *this;
    }
    Change& step() {
        hold = true;
        return *this;
    }
};

// One movement while it is written: changes per bone and frame, resolved into full keys when the
// armature is built.
class Timeline {
  public:
    Timeline(std::string name, int frames, bool loop, int ease);

    // The change of `bone` at frame `fi`, made empty the first time; setting a value again
    // replaces it.
    Change& key(const std::string& bone, int fi) { return changes_[bone][fi]; }

  private:
    friend class ArmatureBuilder;
    std::string name_;
    int frames_;
    bool loop_;
    int ease_;
    std::map<std::string, std::map<int, Change>> changes_;
};

// Collects the pictures, bones and movements of one armature and turns them into the file's
// data: every bone gets a track in every movement (an unkeyed bone holds its setup pose, or stays
// hidden when its setup display is -1), so no movement hides a bone by leaving it out.
class ArmatureBuilder {
  public:
    explicit ArmatureBuilder(std::string name);

    const std::string& name() const { return name_; }

    // Adds a picture of the sheet and returns its frame name "<armature>/<part>.png". Asking for
    // a part again returns the picture already there (a different size is an error).
    std::string picture(const std::string& part, int width, int height, Pivot pivot, Painter draw,
                        std::vector<std::vector<Vertex>> contours = {});

    BoneData& bone(const std::string& name, const std::string& parent, Transform setup, int z,
                   std::vector<std::string> frames, int setupDisplay = 0);
    const std::deque<BoneData>& bones() const { return bones_; }

    // Movements are written in the order they are added; the first one is the pose an armature
    // shows before anything is played.
    Timeline& movement(const std::string& name, int frames, bool loop, int ease = ease::sineInOut);

    // The finished data, or nothing with the reasons in `errors` (a key past the end, a display
    // that does not exist, a parent that is not a bone, a picture without a painter).
    std::optional<ArmatureFile> build(std::vector<std::string>& errors) const;
    const std::vector<FrameArt>& pictures() const { return pictures_; }

  private:
    std::string name_;
    std::vector<std::string> conflicts_;  // parts asked for again at another size
    std::vector<FrameArt> pictures_;
    std::vector<TextureData> textures_;
    // Deques, so that the references handed out stay valid while more are added.
    std::deque<BoneData> bones_;
    std::deque<Timeline> movements_;
};

}  // namespace armature
