#pragma once

#include <benchmark/benchmark.h>

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/armature/ArmatureDataCache.h"

// Empties every cache a start fills (armature data and the texts read before, sprite sheets,
// textures), so a cold benchmark measures a first start and not one after a restart.
inline void emptyAssetCaches() {
    eng::ArmatureDataCache::shared().removeAll();
    eng::SpriteFrameCache::shared().removeAllSpriteFrames();
    eng::TextureCache::shared().removeAll();
}

// The same inside a timed loop, untimed: a cold benchmark times reading what it needs, not
// freeing what the iteration before read.
inline void emptyAssetCaches(benchmark::State& state) {
    state.PauseTiming();
    emptyAssetCaches();
    state.ResumeTiming();
}
