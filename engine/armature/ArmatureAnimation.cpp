/*
 * Plays an armature's movements by turning elapsed time into bone poses and events. Starting a
 * movement either blends from the present pose or enters the body at once; each advance then moves
 * a frame counter, and the body maps its place in the pass to a time on every bone's keys. Keys
 * passed on the way switch the bone's state and queue events. The armature must bring its pose up
 * to date after advance and only then call deliverEvents, because call-backs may start, stop or
 * release things.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Pass and blend lengths are counted in these frames: half a second at scale 1 moves the counter
// by 30.
constexpr float kFramesPerSecond = 60;
// A longer frame means the device stalled: it is not played at all.
constexpr float kLongestFrame = 1;
// Passes of a very short looping movement played in one frame before the rest is dropped.
constexpr int kMaxPassesPerFrame = 64;

// The part of p above the whole number below it: -0.5 gives 0.5, and 1 gives 0.
float wrapPhase(float p) {
    return p - std::floor(p);
}

}  // namespace

// The armature's data must be set already. tracks_ has one entry per bone, at the bone's index.
ArmatureAnimation::ArmatureAnimation(Armature* armature, Ref<AnimationData> data)
    : armature_(armature), data_(std::move(data)) {
    const ArmatureData& bones = *armature_->armatureData();
    tracksOf_ = data_->tracksFor(bones);
    tracks_.resize(bones.bones().size());
}

const std::string& ArmatureAnimation::currentMovementName() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

std::vector<std::string> ArmatureAnimation::movementNames() const {
    std::vector<std::string> names;
    for (const MovementData& m : data_->movements)
        names.push_back(m.name);
    return names;
}

void ArmatureAnimation::setSpeedScale(float scale) {
    // Zero, negative, infinite and NaN scales all become 0, which holds the counter still.
    speedScale_ = std::isfinite(scale) && scale > 0 ? scale : 0;
}

// A movement scale of 0 or less counts as 1, so only speedScale_ can stop the movement.
float ArmatureAnimation::effectiveScale() const {
    float own = movement_ && movement_->scale > 0 ? movement_->scale : 1;
    return speedScale_ * own;
}

// Each bone takes the first key of the first movement; a bone without keys there falls back to its
// set-up display and pose. No event is queued.
void ArmatureAnimation::applyRestPose() {
    const bool absolute = armature_->armatureData()->keysAreAbsolute();
    const MovementBoneData* const* first =
        data_->movements.empty() ? nullptr : tracksOf_->ofMovement(0);
    for (const Ref<Bone>& bone : armature_->bones()) {
        const MovementBoneData* track = first ? first[bone->index()] : nullptr;
        if (track) {
            const FrameData& key = track->frames.front();
            bone->enterKey(key, absolute);
            bone->setAnimatedPose(trackPoseAt(*track, 0, 0, 0));
            continue;
        }
        const BoneData& data = bone->boneData();
        int shown = data.setupDisplay;
        // -1 is let through; any other index outside the bone's displays becomes 0, so 5 with two
        // displays shows the first.
        if (shown < -1 || shown >= int(bone->displayCount()))
            shown = 0;
        bone->setDisplay(shown);
        bone->setAnimatedPose({absolute ? data.setup : BoneValues(), Color4()});
        bone->markPoseDirty();
    }
}

bool ArmatureAnimation::play(const std::string& name, int durationTo, int durationTween, int loop,
                             int tweenEasing) {
    int index = data_->movementIndex(name);
    if (index < 0) {
        log("ArmatureAnimation: %s has no movement %s", armature_->armatureName().c_str(),
            name.c_str());
        return false;
    }
    return playByIndex(index, durationTo, durationTween, loop, tweenEasing);
}

// A bad index returns before anything changes, so the present movement plays on. A good one resets
// the counter and tracks and drops queued events. Events queued here wait for a later
// deliverEvents.
bool ArmatureAnimation::playByIndex(int index, int durationTo, int durationTween, int loop,
                                    int tweenEasing) {
    if (index < 0 || index >= int(data_->movements.size())) {
        log("ArmatureAnimation: %s has no movement number %d", armature_->armatureName().c_str(),
            index);
        return false;
    }
    const MovementData& m = data_->movements[size_t(index)];
    // Compared before movement_ is overwritten. Replaying the same movement skips the blend below,
    // even when durationTo asks for one.
    const bool again = movement_ == &m;
    const bool absolute = armature_->armatureData()->keysAreAbsolute();
    // Tells a delivery in progress that its remaining events belong to an earlier play.
    ++generation_;
    frameEvents_.clear();
    movementEvents_.clear();
    movement_ = &m;
    movementIndex_ = index;
    // A negative `loop` leaves the choice to the movement, 0 plays once and a positive value
    // repeats.
    loop_ = loop >= 0 ? loop > 0 : m.loop;
    easing_ = tweenEasing == kMovementEasing ? m.tweenEasing : tweenEasing;
    passFrames_ = durationTween > 0 ? durationTween : m.passFrames();
    blendFrames_ = again ? 0 : (durationTo >= 0 ? durationTo : m.durationTo);
    counter_ = 0;

    const MovementBoneData* const* keysOf = tracksOf_->ofMovement(size_t(index));
    for (const Ref<Bone>& bone : armature_->bones()) {
        Track& track = tracks_[size_t(bone->index())];
        track = Track();
        track.keys = keysOf[bone->index()];
        if (!track.keys) {
            // A bone this movement has no keys for gets display -1, so it does not keep the
            // previous movement's picture.
            bone->showAnimatedDisplay(-1);
            continue;
        }
        bone->showAnimatedDisplay(track.keys->frames.front().displayIndex);
    }

    if (m.duration <= 0) {
        // A still pose: the first keys, and nothing more (no events).
        for (const Ref<Bone>& bone : armature_->bones()) {
            const Track& track = tracks_[size_t(bone->index())];
            if (!track.keys)
                continue;
            bone->enterKey(track.keys->frames.front(), absolute);
            bone->setAnimatedPose(trackPoseAt(*track.keys, 0, 0, easing_));
        }
        state_ = State::Finished;
    } else if (blendFrames_ > 0) {
        state_ = State::Blending;
        // Key times run from 0 to duration - 1: a duration of 31 gives times 0 to 30.
        const float dr = float(m.duration - 1);
        for (const Ref<Bone>& bone : armature_->bones()) {
            Track& track = tracks_[size_t(bone->index())];
            if (!track.keys)
                continue;
            // Toward where the body starts: the first key, or a delayed track's place at the
            // start of a pass.
            float phase = loop_ && track.keys->delay > 0 ? 1 - track.keys->delay : 0;
            // This matches what seekTracks finds at p = 0: a delay of 0.25 gives phase 0.75, or
            // time 22.5 of 30, so the body starts without a jump.
            float t = dr * phase;
            // Taken from the bone as it stands now, so a movement started in the middle of a blend
            // goes on smoothly from there.
            track.blendFrom = {bone->animatedValues(), bone->color()};
            track.blendTo = trackPoseAt(*track.keys, keyAt(*track.keys, t), t, easing_);
        }
    } else {
        beginBody();
    }
    // The content box is measured from the bones' displays, so the pose comes first. Doing both
    // here makes the node right before its next update.
    armature_->ensurePose();
    armature_->refreshContentBox();
    return true;
}

// The bones keep their pose and movement_ stays set, but events not yet delivered are lost.
void ArmatureAnimation::stop() {
    ++generation_;
    frameEvents_.clear();
    movementEvents_.clear();
    if (isPlaying())
        state_ = State::Idle;
}

void ArmatureAnimation::advance(float dt) {
    // Written as a negated range so that NaN is refused along with negative and overlong frames.
    if (!(dt >= 0 && dt <= kLongestFrame))
        return;
    if (isPlaying()) {
        counter_ += double(dt) * kFramesPerSecond * effectiveScale();
        if (state_ == State::Blending) {
            if (counter_ < blendFrames_) {
                blendTo(float(counter_ / blendFrames_));
            } else {
                // Time beyond the blend carries over: 12 frames into a 10-frame blend, the body
                // begins at frame 2.
                counter_ -= blendFrames_;
                beginBody();
            }
        }
        // Not an else: a body begun just above must also handle a carried-over time that already
        // fills a pass.
        if (state_ == State::Body)
            stepBody();
    }
    // Armatures shown by the bones play along at this animation's speed.
    for (Armature* inner : armature_->nested_)
        inner->step(dt * speedScale_);
    if (!armature_->nested_.empty())
        armature_->markBoundsDirty();
}

void ArmatureAnimation::blendTo(float progress) {
    // A quarter sine wave, quick at first and slow at the end: halfway through the blend the
    // weight is already about 0.71.
    float w = std::sin(progress * std::numbers::pi_v<float> / 2);
    for (const Ref<Bone>& bone : armature_->bones()) {
        const Track& track = tracks_[size_t(bone->index())];
        if (track.keys)
            bone->setAnimatedPose(blendPoses(track.blendFrom, track.blendTo, w));
    }
}

void ArmatureAnimation::beginBody() {
    state_ = State::Body;
    // The tracks are reset before the seek, so that the first keys are reached again and their
    // events queued.
    restartTracks();
    seekTracks(float(counter_ / passFrames_));
    movementEvents_.push_back({MovementEventType::Start, &movement_->name});
}

// Finishes each pass the counter has run over before seeking within the last. A looping pass of 60
// frames with the counter at 130 ends twice, queues two LoopComplete events and settles at frame
// 10.
void ArmatureAnimation::stepBody() {
    for (int passes = 1;; ++passes) {
        if (counter_ < passFrames_) {
            seekTracks(float(counter_ / passFrames_));
            return;
        }
        // Going to the very end first keeps a long frame from skipping the pass's last keys and
        // their events.
        seekTracks(1);
        if (!loop_) {
            state_ = State::Finished;
            counter_ = passFrames_;
            movementEvents_.push_back({MovementEventType::Complete, &movement_->name});
            return;
        }
        movementEvents_.push_back({MovementEventType::LoopComplete, &movement_->name});
        counter_ -= passFrames_;
        // The remainder drops the whole passes left but keeps the place within one, so the next
        // turn of the loop returns.
        if (passes >= kMaxPassesPerFrame)
            counter_ = std::fmod(counter_, passFrames_);
        restartTracks();
    }
}

// Key -1 means that no key has been reached in this pass, which makes reachKeys start from the
// first one.
void ArmatureAnimation::restartTracks() {
    for (Track& track : tracks_) {
        // A delayed looping track starts its pass at its own moment (see seekTracks).
        if (track.keys && !(loop_ && track.keys->delay > 0))
            track.key = -1;
    }
}

// Takes p, the share of the pass played, and poses each bone that has keys. A delayed looping
// track runs the same length shifted by its delay, so its own pass ends in the middle of the
// movement's.
void ArmatureAnimation::seekTracks(float p) {
    const float dr = float(movement_->duration - 1);
    for (int i : armature_->armatureData()->updateOrder()) {
        Track& track = tracks_[size_t(i)];
        if (!track.keys)
            continue;
        Bone& bone = *armature_->bones()[size_t(i)];
        float phase = p;
        if (loop_ && track.keys->delay > 0) {
            phase = wrapPhase(p - track.keys->delay);
            // A falling phase shows the wrap: with a delay of 0.25, p going from 0.2 to 0.3 takes
            // the phase from 0.95 to 0.05.
            if (phase < track.phase || track.key < 0) {
                // The track's own pass ended: reach its remaining keys, then start again.
                if (track.key >= 0)
                    reachKeys(bone, track, dr);
                track.key = -1;
            }
            // Kept for the comparison above on the next seek.
            track.phase = phase;
        }
        float t = dr * phase;
        // Must run before the pose is worked out, since it moves track.key to the key in force at
        // t.
        reachKeys(bone, track, t);
        bone.setAnimatedPose(trackPoseAt(*track.keys, track.key, t, easing_));
    }
}

// Enters every key between the last one reached and the one in force at t, in order, so none is
// missed when a frame spans several. It does not step back if the target lies behind.
void ArmatureAnimation::reachKeys(Bone& bone, Track& track, float t) {
    const std::vector<FrameData>& keys = track.keys->frames;
    const bool absolute = armature_->armatureData()->keysAreAbsolute();
    int target = keyAt(*track.keys, t);
    auto reach = [&](int k) {
        const FrameData& key = keys[size_t(k)];
        bone.enterKey(key, absolute);
        // The last value is the time reached, cut to a whole frame, not the key's own: a key at
        // frame 5 reached at 7.8 reports 5 and 7. The event pointer leads into the animation data,
        // which data_ keeps alive.
        if (!key.event.empty())
            frameEvents_.push_back({&bone, &key.event, key.frameIndex, int(t)});
    };
    if (track.key < 0) {
        // Every pass starts by reaching the first key, wherever it sits.
        track.key = 0;
        reach(0);
    }
    while (track.key < target)
        reach(++track.key);
}

// Calls frame call-backs before movement call-backs, whatever order the events were queued in.
void ArmatureAnimation::deliverEvents() {
    if (frameEvents_.empty() && movementEvents_.empty())
        return;
    if (delivering_)
        return;  // a call-back stepped the armature: the outer delivery goes on with the rest
    // The armature and this animation stay alive through the call-backs (see Armature::update).
    Ref<Armature> keepArmature = retainIfOwned(armature_);
    Ref<ArmatureAnimation> keepSelf = retainIfOwned(this);
    delivering_ = true;
    // Swapping the lists out lets call-backs queue new events without disturbing the loops below;
    // the new ones wait for a later delivery.
    deliveringFrames_.swap(frameEvents_);
    deliveringMovements_.swap(movementEvents_);
    const unsigned generation = generation_;
    const bool wasRunning = armature_->isRunning();
    auto current = [&] {
        // The rest is dropped once a call-back plays or stops a movement, or takes a running
        // armature out of the scene. An armature that was not running at the start is held only to
        // the first test.
        return generation_ == generation && (!wasRunning || armature_->isRunning());
    };
    for (const FrameEvent& e : deliveringFrames_) {
        if (!current())
            break;
        if (frameCallback_) {
            FrameEventCallback callback = frameCallback_;  // it may replace itself
            callback(e.bone, *e.event, e.keyFrame, e.currentFrame);
        }
    }
    for (const MovementEvent& e : deliveringMovements_) {
        if (!current())
            break;
        if (movementCallback_) {
            MovementEventCallback callback = movementCallback_;
            callback(armature_, e.type, *e.movement);
        }
    }
    deliveringFrames_.clear();
    deliveringMovements_.clear();
    delivering_ = false;
}

}  // namespace eng
