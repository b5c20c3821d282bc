// The play scene: one frame of a full run driven by the automatic player, with and without
// drawing, and the creation of a play scene with a cold and a warm character pool.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bench/ColdCaches.h"
#include "desktop/Autoplayer.h"
#include "engine/anim/Texture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "game/app/AppDelegate.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/play/PlayLayer.h"
#include "game/screens/FinishLayer.h"

namespace {

// A headless game on the generated pack with a throw-away save folder and no host.
class BenchGame {
  public:
    explicit BenchGame(eng::Renderer* renderer) : audio_(eng::RecordingAudio::create()) {
        // Timed frames play sounds; a record of them would grow with the iterations.
        audio_->setKeepsEvents(false);
        eng::setDefaultLogSinkEnabled(false);
        eng::seedRandom32(1);
        dir_ = std::filesystem::temp_directory_path() / "quorvel-bench";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::Files::shared().setSearchPaths({QUORVEL_DEFAULT_ASSETS});
        eng::Files::shared().setWritablePath(dir_.string());
        eng::Director& d = eng::Director::shared();
        d.purge();
        d.setWindowSize({640, 960});
        d.setRenderer(renderer);
        d.setAudio(audio_.get());
        _gHeroResetState = 1;
        AppDelegate app;
        app.applicationDidFinishLaunching();
        d.tick(0);
    }
    ~BenchGame() {
        eng::Director& d = eng::Director::shared();
        d.purge();
        d.setRenderer(nullptr);
        d.setAudio(nullptr);
        std::filesystem::remove_all(dir_);
        eng::setDefaultLogSinkEnabled(true);
    }

    // One frame: the player's finger, then the director's tick.
    void frame() {
        eng::Director& d = eng::Director::shared();
        if (finger_) {
            d.handleTouches(eng::TouchPhase::Ended, {{7, d.convertToWindow(*finger_)}});
            finger_.reset();
        }
        if (std::optional<eng::Vec2> p = player_.step(1.0 / 60, PlayProbe(_gPlayLayer))) {
            d.handleTouches(eng::TouchPhase::Began, {{7, d.convertToWindow(*p)}});
            finger_ = p;
        }
        d.tick(1.0f / 60);
    }
    // Plays until the queue is full of moving characters and the HUD is up.
    void warmUp() {
        for (int i = 0; i < 600; ++i)
            frame();
    }

  private:
    std::filesystem::path dir_;
    eng::Ref<eng::RecordingAudio> audio_;
    Autoplayer player_{1.0, 1};
    std::optional<eng::Vec2> finger_;
};

void BM_PlayFrame_Logic(benchmark::State& state) {
    BenchGame game(nullptr);
    game.warmUp();
    for (auto _ : state)
        game.frame();
    state.counters["score"] = _gPlayLayer ? _gPlayLayer->score : -1;
    state.counters["failed"] = _gPlayLayer && _gPlayLayer->isFailing;
}
BENCHMARK(BM_PlayFrame_Logic)->Unit(benchmark::kMicrosecond);

// The design-size picture the drawing benchmarks draw into; a benchmark is skipped when it
// cannot be made.
struct OffscreenPicture {
    eng::Ref<eng::OffscreenTarget> target;
    std::optional<eng::SdlRenderer> renderer;
    explicit OffscreenPicture(benchmark::State& state) {
        eng::Files::shared().setSearchPaths({QUORVEL_DEFAULT_ASSETS});
        target = eng::OffscreenTarget::create(640, 960);
        if (target)
            renderer.emplace(target->renderer());
        else
            state.SkipWithError("no off-screen target");
    }
    explicit operator bool() const { return renderer.has_value(); }
};

// A warmed-up game drawing into the off-screen picture; false when the picture cannot be made.
struct DrawnGame {
    OffscreenPicture picture;
    std::optional<BenchGame> game;
    explicit DrawnGame(benchmark::State& state) : picture(state) {
        if (picture) {
            game.emplace(&*picture.renderer);
            game->warmUp();
        }
    }
    explicit operator bool() const { return game.has_value(); }
};

void BM_PlayFrame_Offscreen(benchmark::State& state) {
    DrawnGame drawn(state);
    if (!drawn)
        return;
    eng::SdlRenderer& renderer = *drawn.picture.renderer;
    for (auto _ : state)
        drawn.game->frame();
    state.counters["quads"] = renderer.quadsLastFrame();
}
BENCHMARK(BM_PlayFrame_Offscreen)->Unit(benchmark::kMicrosecond);

// The reference of the one above, on the same renderer and picture: the picture cleared and one
// full-screen texture blended over it (every texel half transparent, so it is blended).
void BM_ScreenBlendCopy_Offscreen(benchmark::State& state) {
    OffscreenPicture picture(state);
    if (!picture)
        return;
    std::vector<uint8_t> rgba(size_t(640) * 960 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = uint8_t(i / 4 % 640 / 3);
        rgba[i + 1] = uint8_t(i / 4 / 640 / 4);
        rgba[i + 2] = 160;
        rgba[i + 3] = 128;
    }
    eng::Ref<eng::Texture> texture = eng::Texture::createFromPixels(640, 960, std::move(rgba));
    const eng::Color4 white{255, 255, 255, 255};
    const eng::Vertex quad[4] = {{{0, 0}, {0, 1}, white},
                                 {{640, 0}, {1, 1}, white},
                                 {{640, 960}, {1, 0}, white},
                                 {{0, 960}, {0, 0}, white}};
    eng::SdlRenderer& renderer = *picture.renderer;
    auto frame = [&] {
        renderer.beginFrame();
        renderer.drawQuads(texture.get(), eng::BlendMode::Normal, quad, 1);
        renderer.endFrame();
    };
    frame();  // uploads the texture before timing
    for (auto _ : state)
        frame();
    state.counters["quads"] = renderer.quadsLastFrame();
}
BENCHMARK(BM_ScreenBlendCopy_Offscreen)->Unit(benchmark::kMicrosecond);

// Times frames of a cut-scene that `start` begins, started again untimed every `frames` frames.
template <class Start>
void tickCutScene(benchmark::State& state, int frames, const Start& start) {
    start();
    int played = 0;
    for (auto _ : state) {
        eng::Director::shared().tick(1.0f / 60);
        if (++played == frames) {
            state.PauseTiming();
            start();
            played = 0;
            state.ResumeTiming();
        }
    }
}

// The end of a run: one frame of a fail cut-scene (the long armature of event (1, 0, 3), drawn
// off-screen), and the results screen's creation and share snapshot.
void BM_CutSceneFrame(benchmark::State& state) {
    DrawnGame drawn(state);
    if (!drawn)
        return;
    eng::SdlRenderer& renderer = *drawn.picture.renderer;
    PlayLayer* play = _gPlayLayer;
    auto startEvent = [play] {
        play->stopAllActions();
        play->UnloadFail();
        play->isFailing = true;
        play->failKind = 1;
        play->wrongDirection = 0;
        play->gameInfo->sceneCounter = 9;
        for (auto& group : play->gameInfo->failRecency)
            for (auto& type : group)
                for (int& count : type)
                    count = 10;
        // Variant 3 of five, no direction, maker or themed event.
        eng::scriptRandom32({3, 1, 1, 1});
        play->initFailEvent();
        eng::clearRandom32Script();
    };
    // Restarted before its hand-over, so every timed frame is a cut-scene frame.
    tickCutScene(state, 240, startEvent);
    state.counters["quads"] = renderer.quadsLastFrame();
}
BENCHMARK(BM_CutSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_ResultsCreate(benchmark::State& state) {
    BenchGame game(nullptr);
    game.warmUp();
    PlayLayer* play = _gPlayLayer;
    for (auto _ : state) {
        eng::Ref<FinishLayer> results = FinishLayer::create();
        play->addChild(results, 32);
        results->removeFromParent(true);
    }
}
BENCHMARK(BM_ResultsCreate)->Unit(benchmark::kMicrosecond);

void BM_ResultsSnapshot(benchmark::State& state) {
    DrawnGame drawn(state);
    if (!drawn)
        return;
    eng::Ref<FinishLayer> results = FinishLayer::create();
    _gPlayLayer->addChild(results, 32);
    eng::Director::shared().tick(0.5f);
    for (auto _ : state) {
        results->isSnapshotSaved = false;
        results->menuCallBack(results->shareButton.get());
    }
    state.counters["saved"] = results->isSnapshotSaved;
}
BENCHMARK(BM_ResultsSnapshot)->Unit(benchmark::kMillisecond);

// A restart: the old scene hands its pooled characters over and a new scene is built. A cold
// restart rebuilds the pool (a new character choice) from empty caches, as on a first start; a
// warm one reuses the pool. A new pool on kept files rebuilds the pool from the files read the
// time before: what a cold restart costs beyond reading files.
void restartBench(benchmark::State& state, int resetState, bool emptyCaches = true) {
    BenchGame game(nullptr);
    game.warmUp();
    for (auto _ : state) {
        if (resetState != 0 && emptyCaches)
            emptyAssetCaches(state);
        _gHeroResetState = resetState;
        _gIsRestart = true;
        PlayLayer::restartScene();
        eng::Director::shared().tick(0);
    }
}
void BM_PlaySceneCreate_ColdPool(benchmark::State& state) {
    restartBench(state, 1);
}
void BM_PlaySceneCreate_WarmPool(benchmark::State& state) {
    restartBench(state, 0);
}
void BM_PlaySceneCreate_NewPoolKeptFiles(benchmark::State& state) {
    restartBench(state, 1, false);
}
BENCHMARK(BM_PlaySceneCreate_ColdPool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaySceneCreate_WarmPool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaySceneCreate_NewPoolKeptFiles)->Unit(benchmark::kMillisecond);

// One frame of each special cut-scene drawn off-screen, by event: Yanus, the fortune cookie
// (with its distress call) and the themed events 2 to 6. Each is started again after 2.3 s, so
// every timed frame shows it, the tumbling scene's kicks included.
void BM_SpecialCutSceneFrame(benchmark::State& state) {
    struct Event {
        int group, type, variant;
        uint32_t draw;
    };
    static const Event kEvents[] = {{0, 1, 3, 7}, {6, 0, 1, 6}, {6, 0, 2, 0}, {6, 0, 3, 0},
                                    {6, 0, 4, 0}, {6, 0, 5, 3}, {6, 0, 6, 0}};
    const Event e = kEvents[state.range(0)];
    DrawnGame drawn(state);
    if (!drawn)
        return;
    eng::SdlRenderer& renderer = *drawn.picture.renderer;
    PlayLayer* play = _gPlayLayer;
    auto startEvent = [play, e] {
        play->stopAllActions();
        play->UnloadFail();
        play->isFailing = true;
        play->wrongDirection = 1;
        eng::scriptRandom32({e.draw});
        play->forceFailEvent(e.group, e.type, e.variant);
        eng::clearRandom32Script();
    };
    tickCutScene(state, 138, startEvent);
    state.counters["quads"] = renderer.quadsLastFrame();
    state.SetLabel(play->failArmature ? play->failArmature->armatureName() : "none");
}
BENCHMARK(BM_SpecialCutSceneFrame)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
