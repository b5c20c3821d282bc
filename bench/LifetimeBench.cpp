#include <benchmark/benchmark.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

constexpr float kFrame = 1 / 60.0f;

Ref<Scene> makeScene() {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene);
    Director::shared().tick(0);
    return scene;
}

// A subtree of state.range(0) nodes (a holder with rows of ten children) is taken out of the
// running scene and put back: every node leaves and enters, pausing and resuming its schedules
// and actions.
void BM_SubtreeRemovedAndReadded(benchmark::State& state) {
    Ref<Scene> scene = makeScene();
    Ref<Node> holder = Node::create();
    const int count = int(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        Ref<Node> row = Node::create();
        holder->addChild(row);
        for (int k = 1; k < 10; ++k)
            row->addChild(Node::create());
    }
    scene->addChild(holder);
    for (auto _ : state) {
        holder->removeFromParent(false);
        scene->addChild(holder);
    }
    state.SetComplexityN(count);
    Director::shared().purge();
}
BENCHMARK(BM_SubtreeRemovedAndReadded)
    ->RangeMultiplier(2)
    ->Range(250, 2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// 1,000 timers whose call-backs capture a string, each firing every frame.
void BM_ThousandTimersCapturingAString(benchmark::State& state) {
    Ref<Scene> scene = makeScene();
    size_t total = 0;
    for (int i = 0; i < 1000; ++i) {
        Ref<Node> n = Node::create();
        scene->addChild(n);
        std::string label = "a timer label long enough to live on the heap " + std::to_string(i);
        n->schedule("tick", [&total, label](float) { total += label.size(); });
    }
    for (auto _ : state)
        Director::shared().scheduler().update(kFrame);
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 1000);
    Director::shared().purge();
}
BENCHMARK(BM_ThousandTimersCapturingAString)->Unit(benchmark::kMicrosecond);

}  // namespace
