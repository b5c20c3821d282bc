#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

constexpr int kNodes = 10000;
constexpr float kFrame = 1 / 60.0f;

// A running scene with kNodes empty nodes.
std::vector<Node*> makeScene() {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene);
    Director::shared().tick(0);
    std::vector<Node*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        Ref<Node> n = Node::create();
        scene->addChild(n);
        nodes.push_back(n.get());
    }
    return nodes;
}

// 10,000 nodes, each moving forever: one frame of the action manager.
void BM_TenThousandRepeatedMoves(benchmark::State& state) {
    for (Node* n : makeScene())
        n->run(act::repeatForever(act::moveBy(1, {10, 0})));
    Director::shared().tick(0);
    for (auto _ : state)
        Director::shared().tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kNodes);
    Director::shared().purge();
}
BENCHMARK(BM_TenThousandRepeatedMoves)->Unit(benchmark::kMicrosecond);

// 10,000 nodes with a mix of the scripts the game builds: eased moves in sequences with
// call-backs, spawns of fades and scales, hops, blinks.
void BM_TenThousandMixedActions(benchmark::State& state) {
    int calls = 0;
    std::vector<Node*> nodes = makeScene();
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node* n = nodes[i];
        switch (i % 4) {
            case 0:
                n->run(act::repeatForever(act::sequence(act::easeSineIn(act::moveBy(0.5f, {5, 0})),
                                                        act::delay(0.1f),
                                                        act::call([&calls] { ++calls; }))));
                break;
            case 1:
                n->run(act::repeatForever(
                    act::spawn(act::sequence(act::fadeTo(0.3f, 100), act::fadeTo(0.3f, 255)),
                               act::easeBackOut(act::scaleTo(0.6f, 2)))));
                break;
            case 2:
                n->run(act::repeatForever(act::jumpBy(0.8f, {0, 0}, 30, 2)));
                break;
            default:
                n->run(
                    act::repeatForever(act::sequence(act::blink(0.6f, 3), act::rotateBy(0.2f, 5))));
                break;
        }
    }
    Director::shared().tick(0);
    for (auto _ : state)
        Director::shared().tick(kFrame);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kNodes);
    Director::shared().purge();
}
BENCHMARK(BM_TenThousandMixedActions)->Unit(benchmark::kMicrosecond);

// Every frame each of 10,000 nodes gets a fresh instant action that runs and finishes in that
// frame: adding, finishing and forgetting targets.
void BM_TenThousandActionsStartedAndFinished(benchmark::State& state) {
    std::vector<Node*> nodes = makeScene();
    int calls = 0;
    for (auto _ : state) {
        for (Node* n : nodes)
            n->run(act::call([&calls] { ++calls; }));
        Director::shared().tick(kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * kNodes);
    Director::shared().purge();
}
BENCHMARK(BM_TenThousandActionsStartedAndFinished)->Unit(benchmark::kMicrosecond);

}  // namespace
