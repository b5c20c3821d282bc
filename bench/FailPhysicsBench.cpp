// The physics cut-scene's rigid bodies: one step of its world with the bodies of the generated
// description, going through the scene's script (two kicks, then the shelf switched off).
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "game/failevents/Fail6.h"

namespace {

// Frames of the script at 60 a second: kicks at 1.2 s and 2.2 s, the shelf gone at 2.4 s; the
// world is built anew after 5 s, when everything lies on the floor.
constexpr int kFirstKick = 72, kSecondKick = 132, kShelfGone = 144, kRebuild = 300;

void BM_FailPhysicsStep(benchmark::State& state) {
    eng::setDefaultLogSinkEnabled(false);
    eng::seedRandom32(1);
    eng::Files::shared().setSearchPaths({QUORVEL_DEFAULT_ASSETS});
    eng::Director::shared().purge();
    eng::Ref<Fail6> actor = Fail6::create(0);
    if (!actor) {
        state.SkipWithError("no body description");
        eng::setDefaultLogSinkEnabled(true);
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        actor->update(1.0f / 60);
        ++frame;
        if (frame == kFirstKick || frame == kSecondKick) {
            actor->impulseBottomDynamic();
        } else if (frame == kShelfGone) {
            actor->disableBottomStatic();
        } else if (frame == kRebuild) {
            state.PauseTiming();
            actor->destroyWorld();
            actor = Fail6::create(0);
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["sprites"] = double(actor->childrenCount());
    actor = nullptr;
    eng::Director::shared().purge();
    eng::setDefaultLogSinkEnabled(true);
}
BENCHMARK(BM_FailPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
