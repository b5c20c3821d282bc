#pragma once

#include <functional>
#include <string>

namespace eng {

class Armature;
class Bone;

enum class MovementEventType {
    Start = 0,         // the blend-in is over and the movement's body begins
    Complete = 1,      // a movement that does not loop finished its pass
    LoopComplete = 2,  // a looping movement finished a pass
};

// Called with the armature, what happened and the movement's name.
using MovementEventCallback =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movement)>;
// Called for a key's event: the bone, the event text, the key's frame and the current frame.
using FrameEventCallback = std::function<void(Bone* bone, const std::string& event,
                                              int keyFrameIndex, int currentFrameIndex)>;

}  // namespace eng
