/*
 * Measures one scheduler pass over 1,000 nodes, first with per-frame updates and then with
 * selectors that run a lambda. Both benchmarks put a fresh scene on the shared Director and
 * register the nodes before the timed loop, which calls the scheduler directly instead of ticking
 * the Director. The Director outlives each benchmark, so both end with purge.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

constexpr int kTargets = 1000;
constexpr float kFrame = 1 / 60.0f;

class CountingNode : public Node {
  public:
    void update(float dt) override { total += dt; }
    float total = 0;
};

Ref<Scene> makeScene() {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene);
    Director::shared().tick(0);
    return scene;
}

// 1,000 nodes with a per-frame update: one frame of the scheduler.
void BM_ThousandPerFrameUpdates(benchmark::State& state) {
    Ref<Scene> scene = makeScene();
    for (int i = 0; i < kTargets; ++i) {
        Ref<CountingNode> n = makeRef<CountingNode>();
        scene->addChild(n);
        n->scheduleUpdate();
    }
    for (auto _ : state)
        Director::shared().scheduler().update(kFrame);
    // Items are node callbacks, not frames: 50 iterations count as 50,000 items.
    state.SetItemsProcessed(state.iterations() * kTargets);
    Director::shared().purge();
}
BENCHMARK(BM_ThousandPerFrameUpdates)->Unit(benchmark::kMicrosecond);

// 1,000 nodes with a selector called every frame.
void BM_ThousandPerFrameSelectors(benchmark::State& state) {
    Ref<Scene> scene = makeScene();
    float total = 0;
    for (int i = 0; i < kTargets; ++i) {
        Ref<Node> n = Node::create();
        scene->addChild(n);
        // The lambda refers to the local total, so it must not be called after this function
        // returns.
        n->schedule("tick", [&total](float dt) { total += dt; });
    }
    for (auto _ : state)
        Director::shared().scheduler().update(kFrame);
    // Makes the sum count as used, so the optimiser cannot drop it as a dead result.
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * kTargets);
    Director::shared().purge();
}
BENCHMARK(BM_ThousandPerFrameSelectors)->Unit(benchmark::kMicrosecond);

}  // namespace
