#pragma once

#include <vector>

#include "engine/armature/ArmatureDataCache.h"
#include "tests/game/play/PlayFixture.h"

// A play scene on its title, on which the supporting script of a given fail event is started
// with scripted draws.
class CutSceneTest : public PlayTest {
  protected:
    void SetUp() override { startTitle(); }
    void support(int group, int type, int variant, std::vector<uint32_t> draws = {}) {
        play->failKind = group;
        play->wrongDirection = type;
        play->failVariant = variant;
        eng::scriptRandom32(std::move(draws));
        play->failEventSupport();
        eng::clearRandom32Script();
    }
    // Puts an event's armature on the scene as the cut-scene's, as the framework does.
    eng::Armature* showArmature(const std::string& name) {
        eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
        cache.addArmatureFileInfo(name + ".ExportJson");
        play->failArmature = eng::Armature::create(name);
        cache.removeArmatureFileInfo(name + ".ExportJson");
        if (play->failArmature)
            play->addChild(play->failArmature, 31);
        return play->failArmature.get();
    }
    void noFront() {
        if (Hero* old = play->queue[0])
            old->queueIndex = -1;
        play->queue[0] = nullptr;
    }
    // A man, a woman or a special character put at the head of the queue.
    Hero* frontOfKind(int kind) {
        Hero* front = freeOfKind(kind);
        putAtFront(front);
        return front;
    }
    // The same, after a wrong call sent it off: still first in the queue, but out of its place,
    // so the queue no longer places it.
    Hero* failedFront(int kind) {
        Hero* front = frontOfKind(kind);
        if (front)
            front->queueIndex = -1;
        return front;
    }
};
