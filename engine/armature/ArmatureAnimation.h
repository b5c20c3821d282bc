#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/MovementData.h"
#include "engine/armature/MovementEvent.h"
#include "engine/armature/TrackPose.h"
#include "engine/base/Object.h"

namespace eng {

class Armature;
class Bone;

// Plays an armature's movements. Time is counted in the movement's frames (1/60 s each at
// speed 1): every frame of the armature adds dt x 60 x speed scale x the movement's own scale.
// A movement first blends in from the pose the bones have (its blend-in frames), then plays its
// body: each bone's keys, tweened with the keys' easing. Reaching a key sets the bone's display,
// draw order and blending and raises the key's event.
//
// Events of one frame are delivered after the bones are posed: first the frame events of all
// bones (parents first, in key order), then the movement events (start, complete, loop
// complete). A call-back may play another movement (it applies at once; the rest of the old
// movement's events are dropped), stop the animation, or remove or replace the armature: the
// armature stays alive until the call-back returns, and once it has left the running scene no
// further call-back of that frame runs.
class ArmatureAnimation : public Object {
  public:
    // Use the movement's own easing (the default of play).
    static constexpr int kMovementEasing = std::numeric_limits<int>::min();

    ArmatureAnimation(Armature* armature, Ref<AnimationData> data);

    // Plays a movement. Every argument left at -1 takes the movement's own value: `durationTo`
    // the blend-in frames, `durationTween` the frames of one pass, `loop` (0 once, 1 looped).
    // `tweenEasing` replaces the movement's easing. False, with a log line, when there is no
    // such movement; the current one then goes on.
    bool play(const std::string& name, int durationTo = -1, int durationTween = -1, int loop = -1,
              int tweenEasing = kMovementEasing);
    bool playByIndex(int index, int durationTo = -1, int durationTween = -1, int loop = -1,
                     int tweenEasing = kMovementEasing);
    // Stops where it is; the bones keep their pose. Pending events are dropped.
    void stop();

    // Blending in or playing its body.
    bool isPlaying() const { return state_ == State::Blending || state_ == State::Body; }
    // A movement that does not loop has finished (or a still pose was taken).
    bool isComplete() const { return state_ == State::Finished; }
    // Null before the first play.
    const MovementData* currentMovement() const { return movement_; }
    int currentMovementIndex() const { return movementIndex_; }
    // Empty before the first play.
    const std::string& currentMovementName() const;

    // The caller's speed factor (default 1); negative speeds count as 0.
    void setSpeedScale(float scale);
    float speedScale() const { return speedScale_; }

    AnimationData* animationData() const { return data_.get(); }
    size_t movementCount() const { return data_->movements.size(); }
    bool hasMovement(std::string_view name) const { return data_->movementIndex(name) >= 0; }
    // Null when there is no such movement.
    const MovementData* movementData(std::string_view name) const { return data_->movement(name); }
    std::vector<std::string> movementNames() const;

    void setMovementEventCallback(MovementEventCallback callback) {
        movementCallback_ = std::move(callback);
    }
    void setFrameEventCallback(FrameEventCallback callback) {
        frameCallback_ = std::move(callback);
    }

  private:
    friend class Armature;

    enum class State { Idle, Blending, Body, Finished };

    struct Track {
        const MovementBoneData* keys = nullptr;  // null: the movement does not move the bone
        int key = -1;                            // last key reached in this pass
        float phase = 0;                         // last phase of a delayed looping track
        TrackPose blendFrom, blendTo;
    };
    struct FrameEvent {
        Bone* bone;
        const std::string* event;
        int keyFrame, currentFrame;
    };
    struct MovementEvent {
        MovementEventType type;
        const std::string* movement;
    };

    // Before any play: every bone on the first key of the first movement, or, when that does
    // not move it, on its setup pose and setup display.
    void applyRestPose();
    void advance(float dt);
    void deliverEvents();

    void beginBody();
    void stepBody();
    void blendTo(float progress);
    // Poses every track at pass progress p (0..1), reaching the keys on the way.
    void seekTracks(float p);
    void reachKeys(Bone& bone, Track& track, float t);
    void restartTracks();
    float effectiveScale() const;

    Armature* armature_;
    Ref<AnimationData> data_;
    // For each movement, the track of each bone (by bone index).
    Ref<BoneTracks> tracksOf_;
    std::vector<Track> tracks_;

    const MovementData* movement_ = nullptr;
    int movementIndex_ = -1;
    State state_ = State::Idle;
    bool loop_ = false;
    int easing_ = 0;
    double counter_ = 0;  // frames into the blend or the pass
    double blendFrames_ = 0, passFrames_ = 1;
    float speedScale_ = 1;

    // Changes whenever a movement is played or stopped, so events of the old one are dropped.
    unsigned generation_ = 0;
    std::vector<FrameEvent> frameEvents_, deliveringFrames_;
    std::vector<MovementEvent> movementEvents_, deliveringMovements_;
    bool delivering_ = false;
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace eng
