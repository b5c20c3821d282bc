// One frame of the showcase scene (every kind of picture the engine draws), off-screen.
#include <benchmark/benchmark.h>

#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "tools/showcase/ShowcaseScene.h"

namespace {

void BM_ShowcaseFrame_Offscreen(benchmark::State& state) {
    eng::Files::shared().setSearchPaths({QUORVEL_DEFAULT_ASSETS});
    eng::Ref<eng::OffscreenTarget> target = eng::OffscreenTarget::create(640, 960);
    if (!target) {
        // SkipWithError only marks the run as failed; the return is what keeps the null target
        // from being dereferenced below.
        state.SkipWithError("no off-screen target");
        return;
    }
    eng::SdlRenderer renderer(target->renderer());
    eng::Director& director = eng::Director::shared();
    director.setRenderer(&renderer);
    director.runWithScene(makeShowcaseScene().scene);
    director.tick(0);
    for (auto _ : state)
        director.tick(1.0f / 60);
    // Set once after the loop as plain counters, so they describe the last frame and are not
    // summed or averaged over the iterations.
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["quads"] = renderer.quadsLastFrame();
    director.purge();
    // The renderer is a local and the Director is shared, so the pointer is cleared before the
    // renderer goes out of scope.
    director.setRenderer(nullptr);
}
BENCHMARK(BM_ShowcaseFrame_Offscreen)->Unit(benchmark::kMillisecond);

}  // namespace
