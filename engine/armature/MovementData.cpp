/*
 * Finds movements and bone tracks by name, and keeps for each skeleton a table that matches its
 * bones to the tracks. The name lookups walk the vectors in order, so the first of several equal
 * names wins. The tables hold raw pointers into the movements vector, so changing that vector
 * after a table was made would leave them dangling.
 */
#include "engine/armature/MovementData.h"

#include "engine/armature/ArmatureData.h"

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
    return i < 0 ? nullptr : &movements[size_t(i)];
}

BoneTracks::BoneTracks(const std::vector<MovementData>& movements, const ArmatureData& skeleton)
    : boneCount_(skeleton.bones().size()), tracks_(movements.size() * boneCount_, nullptr) {
    for (size_t m = 0; m < movements.size(); ++m) {
        // With 5 bones, bone 3 of movement 2 is entry 2 * 5 + 3 = 13.
        const MovementBoneData** row = tracks_.data() + m * boneCount_;
        // A later track of the same bone takes its place.
        for (const MovementBoneData& track : movements[m].tracks) {
            int bone = skeleton.boneIndex(track.name);
            // A track without keys leaves the entry as it was, so a non-null entry has at least
            // one frame.
            if (bone >= 0 && !track.frames.empty())
                row[size_t(bone)] = &track;
        }
    }
}

Ref<BoneTracks> AnimationData::tracksFor(const ArmatureData& skeleton) const {
    // Tables of skeletons that are gone are dropped here, so the cache does not grow with each
    // skeleton ever used.
    std::erase_if(tracksBySkeleton_, [](const TracksOfSkeleton& t) { return !t.skeleton; });
    for (const TracksOfSkeleton& t : tracksBySkeleton_) {
        if (t.skeleton.get() == &skeleton)
            return t.tracks;
    }
    Ref<BoneTracks> tracks = makeRef<BoneTracks>(movements, skeleton);
    tracksBySkeleton_.push_back({WeakRef<const ArmatureData>(&skeleton), tracks});
    return tracks;
}

}  // namespace eng
