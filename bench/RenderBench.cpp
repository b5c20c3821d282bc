// The engine drawing 2,000 sprites of one sheet (frames stored turned and upright, turned nodes,
// tints, translucency) against the same quads handed to SDL in one SDL_RenderGeometry call.
// Each iteration draws one frame both ways; the counters give milliseconds per frame of each,
// their ratio and the engine's draw calls per frame.
//
// Off-screen runs everywhere (SDL's software renderer). The window case needs a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/r/bench/bench --benchmark_filter=Sprite
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/anim/SpriteFrame.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace {

using namespace eng;

constexpr int kSprites = 2000;
constexpr int kFrameSize = 32;
constexpr int kSheetFrames = 16;  // 4 x 4 cells of 32 x 32 in a 128 x 128 sheet
constexpr float kDesignW = 640, kDesignH = 960;

// A sheet whose frames have a dark outline and a colour per frame; odd frames are stored
// turned (their pixels laid out as the sheet packer does).
Ref<Texture> makeSheet() {
    std::vector<uint8_t> rgba(128 * 128 * 4);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            int cell = (y / kFrameSize) * 4 + x / kFrameSize;
            int cx = x % kFrameSize, cy = y % kFrameSize;
            bool edge = cx < 2 || cy < 2 || cx >= kFrameSize - 2 || cy >= kFrameSize - 2;
            uint8_t* p = rgba.data() + (size_t(y) * 128 + size_t(x)) * 4;
            p[0] = edge ? 20 : uint8_t(60 + cell * 12);
            p[1] = edge ? 20 : uint8_t(200 - cell * 10);
            p[2] = edge ? 20 : uint8_t(cx * 8);
            p[3] = 255;
        }
    }
    Ref<Texture> sheet = Texture::createFromPixels(128, 128, std::move(rgba));
    sheet->setAliasTexParameters();
    return sheet;
}

struct SpriteScene {
    Ref<Scene> scene;
    std::vector<Sprite*> sprites;
    Ref<Texture> sheet;
};

SpriteScene makeScene() {
    SpriteScene s;
    s.sheet = makeSheet();
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < kSheetFrames; ++i) {
        Rect cell(float(i % 4 * kFrameSize), float(i / 4 * kFrameSize), kFrameSize, kFrameSize);
        // Trimmed by 4 on the right, a 36 x 32 untrimmed box.
        frames.push_back(SpriteFrame::create(s.sheet, cell, i % 2 == 1, Vec2(-2, 0),
                                             Size(kFrameSize + 4, kFrameSize)));
    }
    s.scene = Scene::create();
    Ref<SpriteBatch> batch = SpriteBatch::createWithTexture(s.sheet, kSprites);
    s.scene->addChild(batch);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < kSprites; ++i) {
        Ref<Sprite> sprite = Sprite::createWithSpriteFrame(frames[size_t(i) % frames.size()]);
        sprite->setPosition(float(next() % 640), float(next() % 960));
        sprite->setRotation(float(next() % 360));
        sprite->setScale(1.0f + float(next() % 100) / 100.0f);
        sprite->setColor({uint8_t(128 + next() % 128), uint8_t(128 + next() % 128), 255});
        sprite->setOpacity(uint8_t(128 + next() % 128));
        batch->addChild(sprite);
        s.sprites.push_back(sprite.get());
    }
    return s;
}

// The quads a hand-written SDL program would send: every sprite's corners through its world
// transform, in the output's pixels, one vertex array and one index array.
struct RawQuads {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

RawQuads rawQuadsOf(const SpriteScene& s, int outW, int outH) {
    RawQuads raw;
    const float sx = float(outW) / kDesignW, sy = float(outH) / kDesignH;
    for (const Sprite* sprite : s.sprites) {
        Affine world = sprite->nodeToWorldTransform();
        const FrameQuad& q = sprite->quad();
        Color3 c = sprite->color();
        int base = int(raw.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 p = world.apply(q.corners[i]);
            SDL_Vertex v;
            v.position = {p.x * sx, (kDesignH - p.y) * sy};
            v.color = {c.r, c.g, c.b, sprite->opacity()};
            v.tex_coord = {q.uvs[i].x, q.uvs[i].y};
            raw.vertices.push_back(v);
        }
        raw.indices.insert(raw.indices.end(),
                           {base + 3, base, base + 1, base + 3, base + 1, base + 2});
    }
    return raw;
}

using Clock = std::chrono::steady_clock;

// Draws frames both ways on `target` and reports per-frame times. `present` is called after
// each frame (the window's SDL_RenderPresent; nothing off-screen).
void compare(benchmark::State& state, SDL_Renderer* target, void (*present)(SDL_Renderer*)) {
    SpriteScene s = makeScene();
    SdlRenderer renderer(target, {kDesignW, kDesignH});
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target, &outW, &outH);
    RawQuads raw = rawQuadsOf(s, outW, outH);
    SDL_Texture* rawTexture =
        SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 128, 128);
    SDL_UpdateTexture(rawTexture, nullptr, s.sheet->pixels().data(), 128 * 4);
    SDL_SetTextureScaleMode(rawTexture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(rawTexture, SDL_BLENDMODE_BLEND);

    auto engineFrame = [&] {
        renderer.beginFrame();
        s.scene->visit(renderer, Affine::identity(), 255, Color3::white());
        renderer.endFrame();
        present(target);
    };
    auto rawFrame = [&] {
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        SDL_RenderGeometry(target, rawTexture, raw.vertices.data(), int(raw.vertices.size()),
                           raw.indices.data(), int(raw.indices.size()));
        SDL_RenderFlush(target);
        present(target);
    };
    // Uploads and first-use work happen before timing.
    engineFrame();
    rawFrame();

    Clock::duration engineTime{}, rawTime{};
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        engineFrame();
        Clock::time_point t1 = Clock::now();
        rawFrame();
        Clock::time_point t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    double n = double(state.iterations());
    double engineMs = std::chrono::duration<double, std::milli>(engineTime).count() / n;
    double rawMs = std::chrono::duration<double, std::milli>(rawTime).count() / n;
    state.counters["engine_ms"] = engineMs;
    state.counters["raw_sdl_ms"] = rawMs;
    state.counters["ratio"] = rawMs > 0 ? engineMs / rawMs : 0;
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["quads"] = renderer.quadsLastFrame();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(target, &info) == 0)
        state.SetLabel(info.name);
    SDL_DestroyTexture(rawTexture);
}

void noPresent(SDL_Renderer*) {}

void BM_Sprites2000_Offscreen(benchmark::State& state) {
    Ref<OffscreenTarget> target = OffscreenTarget::create(640, 960);
    if (!target) {
        state.SkipWithError("no off-screen target");
        return;
    }
    compare(state, target->renderer(), noPresent);
}
BENCHMARK(BM_Sprites2000_Offscreen)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Sprites2000_Window(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("render bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 640, 960, 0);
    SDL_Renderer* target =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!target) {
        state.SkipWithError(SDL_GetError());
    } else {
        compare(state, target, SDL_RenderPresent);
        SDL_DestroyRenderer(target);
    }
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Sprites2000_Window)->Unit(benchmark::kMillisecond)->MinTime(2);

// The engine's own share of a frame: walking the scene and building every sprite's quad, with
// no drawing behind the renderer interface.
void BM_Sprites2000_SceneWalkOnly(benchmark::State& state) {
    SpriteScene s = makeScene();
    NullRenderer renderer;
    for (auto _ : state) {
        renderer.beginFrame();
        s.scene->visit(renderer, Affine::identity(), 255, Color3::white());
        renderer.endFrame();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Sprites2000_SceneWalkOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
