/*
 * Finds tracks and movements by exact name, searching in stored order, so the first of several
 * equal names wins.
 */
#include "engine/armature/MovementData.h"

namespace eng {

const MovementBoneData* MovementData::track(std::string_view boneName) const {
    for (const MovementBoneData& t : tracks) {
        if (t.name == boneName)
            return &t;
    }
    return nullptr;
}

int AnimationData::movementIndex(std::string_view name) const {
    for (size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == name)
            return int(i);
    }
    return -1;
}

const MovementData* AnimationData::movement(std::string_view name) const {
    int i = movementIndex(name);
    // Points into the vector, so adding or removing movements can invalidate it.
    return i < 0 ? nullptr : &movements[size_t(i)];
}

}  // namespace eng
