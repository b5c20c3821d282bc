/*
 * Gathers pictures, bones and sparse movement changes, then resolves them into a complete armature
 * file. The adding methods accept what they are given, and build() does the checking, so parts may
 * be added in any order as long as they fit together at the end. For each movement, build() walks
 * all bones and runs apply() over a bone's changes in frame order, carrying one running state from
 * key to key. Problems are collected as messages, and a single one is enough to withhold the
 * result.
 */
#include "tools/assetgen/armature/ArmatureBuilder.h"

#include <set>

namespace armature {

namespace {

// The key a change makes of the bone's state so far; `state` becomes that key.
KeyFrame apply(KeyFrame& state, int fi, const Change& c, int defaultEase) {
    if (c.x)
        state.t.x = *c.x;
    if (c.y)
        state.t.y = *c.y;
    if (c.rot)
        state.t.rot = *c.rot;
    if (c.sx)
        state.t.sx = *c.sx;
    if (c.sy)
        state.t.sy = *c.sy;
    if (c.show)
        state.display = *c.show;
    // The whole optional is copied, so a later change can replace a tint but not take it away.
    if (c.tint)
        state.tint = c.tint;
    // Frame, easing and tween are set on a copy. Set on the state, a hold or an easing would leak
    // into the keys after it.
    KeyFrame key = state;
    key.fi = fi;
    key.ease = c.ease.value_or(defaultEase);
    key.tween = !c.hold;
    return key;
}

}  // namespace

Timeline::Timeline(std::string name, int frames, bool loop, int ease)
    : name_(std::move(name)), frames_(frames), loop_(loop), ease_(ease) {}

ArmatureBuilder::ArmatureBuilder(std::string name) : name_(std::move(name)) {}

// With the name "hut" and the part "lid", the texture is "hut/lid" and the frame "hut/lid.png".
// The first call for a part decides: a repeat returns the same frame name, and its pivot, painter
// and contours are not used.
std::string ArmatureBuilder::picture(const std::string& part, int width, int height, Pivot pivot,
                                     Painter draw, std::vector<std::vector<Vertex>> contours) {
    std::string texture = name_ + "/" + part;
    std::string frame = texture + ".png";
    for (const FrameArt& p : pictures_) {
        if (p.frame == frame) {
            // The clash is only noted here, since the caller needs a frame name back; build()
            // turns it into an error.
            if (p.width != width || p.height != height)
                conflicts_.push_back("picture " + frame + " is asked for at two sizes");
            return frame;
        }
    }
    pictures_.push_back({frame, width, height, std::move(draw)});
    textures_.push_back({texture, width, height, pivot.x, pivot.y, std::move(contours)});
    return frame;
}

// The returned bone may still be changed until build() copies it. The parent need not exist yet.
BoneData& ArmatureBuilder::bone(const std::string& name, const std::string& parent, Transform setup,
                                int z, std::vector<std::string> frames, int setupDisplay) {
    BoneData b;
    b.name = name;
    b.parent = parent;
    b.setup = setup;
    b.z = z;
    // A bone that only carries others shows nothing, rather than a display it does not have.
    b.setupDisplay = frames.empty() ? -1 : setupDisplay;
    for (std::string& f : frames)
        b.displays.push_back({std::move(f), {}});
    bones_.push_back(std::move(b));
    return bones_.back();
}

Timeline& ArmatureBuilder::movement(const std::string& name, int frames, bool loop, int ease) {
    movements_.emplace_back(name, frames, loop, ease);
    return movements_.back();
}

std::optional<ArmatureFile> ArmatureBuilder::build(std::vector<std::string>& errors) const {
    // The caller's list may already hold messages from elsewhere, so success is judged by whether
    // it grew, not by whether it is empty.
    const size_t errorsBefore = errors.size();
    auto fail = [&](const std::string& what) { errors.push_back(name_ + ": " + what); };

    for (const std::string& c : conflicts_)
        fail(c);
    ArmatureFile file;
    file.name = name_;
    file.textures = textures_;
    std::set<std::string> frames, boneNames;
    for (const FrameArt& p : pictures_) {
        frames.insert(p.frame);
        if (!p.draw || p.width <= 0 || p.height <= 0)
            fail("picture " + p.frame + " has no size or painter");
    }
    for (const BoneData& b : bones_) {
        if (!boneNames.insert(b.name).second)
            fail("bone " + b.name + " is there twice");
        for (const Display& d : b.displays)
            if (!frames.count(d.frame))
                fail("bone " + b.name + " shows " + d.frame + ", which is not in the sheet");
        // The cast keeps the comparison signed. Without it, -1 for a bone that shows nothing would
        // become a huge number and be reported.
        if (b.setupDisplay >= static_cast<int>(b.displays.size()))
            fail("bone " + b.name + " starts on a display it does not have");
        file.bones.push_back(b);
    }
    // A second pass, because a bone may be listed before its parent and the name set is complete
    // only now.
    for (const BoneData& b : bones_)
        if (!b.parent.empty() && !boneNames.count(b.parent))
            fail("bone " + b.name + " hangs on the missing bone " + b.parent);

    std::set<std::string> movementNames;
    for (const Timeline& tl : movements_) {
        if (!movementNames.insert(tl.name_).second)
            fail("movement " + tl.name_ + " is there twice");
        if (tl.frames_ < 1)
            fail("movement " + tl.name_ + " has no frames");
        // The tracks below are made from the bone list, so changes for an unknown name would
        // otherwise vanish without a word.
        for (const auto& [boneName, _] : tl.changes_)
            if (!boneNames.count(boneName))
                fail("movement " + tl.name_ + " keys the missing bone " + boneName);
        MovementData m;
        m.name = tl.name_;
        m.frames = tl.frames_;
        m.loop = tl.loop_;
        for (const BoneData& b : bones_) {
            Track track{b.name, {}};
            // Each track starts afresh, so nothing carries over from the movement before. Scales
            // start at the setup's own because changes give absolute scales, while positions and
            // turns are offsets.
            KeyFrame state;
            state.display = b.setupDisplay;
            state.t.sx = b.setup.sx;
            state.t.sy = b.setup.sy;
            auto found = tl.changes_.find(b.name);
            if (found == tl.changes_.end() || found->second.empty()) {
                track.keys.push_back(apply(state, 0, {}, tl.ease_));
            } else {
                // A track starts at frame 0: before its first key a bone would hold that key
                // anyway, and a key at 0 fixes what it shows when the movement starts.
                if (found->second.begin()->first != 0)
                    track.keys.push_back(apply(state, 0, {}, tl.ease_));
                // The map yields frames in ascending order, whatever order they were written in;
                // carrying values forward depends on that.
                for (const auto& [fi, change] : found->second) {
                    // Frames count from 0, so a movement of 30 frames takes keys at 0 to 29.
                    if (fi < 0 || fi >= tl.frames_)
                        fail("movement " + tl.name_ + " keys " + b.name + " at frame " +
                             std::to_string(fi) + ", outside its " + std::to_string(tl.frames_) +
                             " frames");
                    track.keys.push_back(apply(state, fi, change, tl.ease_));
                }
            }
            // Scales are converted only after the whole track is resolved, as converting the
            // running state would shift carried values again at each key. With a setup scale of
            // 0.5, a key of 0.8 becomes 1.3, and an unkeyed bone becomes exactly 1.
            for (KeyFrame& k : track.keys) {
                if (k.display >= static_cast<int>(b.displays.size()) || k.display < -1)
                    fail("movement " + tl.name_ + " shows display " + std::to_string(k.display) +
                         " of " + b.name);
                // Keys give the scale itself; the file adds a key's value to the setup's less 1.
                k.t.sx += 1 - b.setup.sx;
                k.t.sy += 1 - b.setup.sy;
            }
            m.tracks.push_back(std::move(track));
        }
        file.movements.push_back(std::move(m));
    }
    if (errors.size() != errorsBefore)
        return std::nullopt;
    return file;
}

}  // namespace armature
