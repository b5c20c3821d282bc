/*
 * Lets scene tests run the engine without a real screen and look at what it would draw. drawNode
 * visits one node with an identity transform, full opacity and white tint, and returns the
 * recorded batches for a test to inspect. SceneTest starts the shared Director on a new scene
 * before each test and purges it afterwards, while its touch helpers send events through that same
 * Director. TempAssets changes the shared Files search paths for its lifetime. Both work on global
 * state, so each undoes its change when it ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Texture.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempDir.h"

namespace eng::test {

// A renderer that keeps every batch of quads it is given.
class RecordingRenderer : public Renderer {
  public:
    // The vertices are copies, but the texture is a plain pointer that keeps nothing alive, so
    // compare it only while its owner still exists.
    struct Batch {
        const Texture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        int quads() const { return int(vertices.size() / 4); }
    };
    void beginFrame() override { batches.clear(); }
    void endFrame() override {}
    void drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                   int quadCount) override {
        // Four vertices make one quad, so three quads copy twelve vertices. The copy stays
        // readable after the drawing node has changed.
        batches.push_back({texture, blend, {vertices, vertices + quadCount * 4}});
    }
    int quadCount() const {
        int n = 0;
        for (const Batch& b : batches)
            n += b.quads();
        return n;
    }
    std::vector<Batch> batches;
};

// Draws one node alone, as the director would draw it at the root of a scene.
inline RecordingRenderer drawNode(const Node& node) {
    RecordingRenderer r;
    node.visit(r, Affine::identity(), 255, Color3::white());
    return r;
}

inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A texture of one colour.
inline Ref<Texture> solidTexture(int width, int height, Color4 c = {}) {
    std::vector<uint8_t> px;
    px.reserve(size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return Texture::createFromPixels(width, height, std::move(px));
}

// A fresh asset folder placed first in the search paths; the old paths come back at the end.
class TempAssets {
  public:
    TempAssets() {
        // The old paths are read before they are replaced. The destructor body puts them back
        // before the members are destroyed, so the folder is still there until no search path
        // names it.
        saved_ = Files::shared().searchPaths();
        std::vector<std::string> paths{dir_.path()};
        paths.insert(paths.end(), saved_.begin(), saved_.end());
        Files::shared().setSearchPaths(paths);
    }
    ~TempAssets() { Files::shared().setSearchPaths(saved_); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& path() const { return dir_.path(); }
    bool copyIn(const std::string& from, const std::string& name) const {
        // With an error code the copy reports failure as false instead of throwing.
        std::error_code ec;
        std::filesystem::copy_file(from, dir_.file(name),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return !ec;
    }

  private:
    TempDir dir_;
    std::vector<std::string> saved_;
};

// A running scene on a window the size of the design area, with touches given in design points.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director& d = Director::shared();
        // Window and design area have the same size, so touches need no scaling, only the flip of
        // y in touch().
        d.setWindowSize({640, 960});
        d.setDesignResolution({640, 960}, ResolutionPolicy::ExactFit);
        scene = Scene::create();
        d.runWithScene(scene);
        d.tick(0);
    }
    void TearDown() override { Director::shared().purge(); }

    static void touch(TouchPhase phase, Vec2 designPoint, int id = 1) {
        // Design y runs upwards and window y downwards: design (300, 400) becomes window (300,
        // 560).
        Director::shared().handleTouches(phase, {{id, {designPoint.x, 960 - designPoint.y}}});
    }
    static void press(Vec2 p, int id = 1) { touch(TouchPhase::Began, p, id); }
    static void move(Vec2 p, int id = 1) { touch(TouchPhase::Moved, p, id); }
    static void lift(Vec2 p, int id = 1) { touch(TouchPhase::Ended, p, id); }
    static void tap(Vec2 p, int id = 1) {
        press(p, id);
        lift(p, id);
    }
    static void tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Director::shared().tick(dt);
    }

    Ref<Scene> scene;
};

}  // namespace eng::test
