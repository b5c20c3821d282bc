/*
 * Draws nothing: it splits the vertices it receives into quads and stores them in order of arrival
 * for a test to inspect. Starting a frame empties the list, which then stays readable after the
 * frame ends.
 */
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

// Keeps every quad it is handed, with its texture and blend mode.
class RecordingRenderer : public eng::Renderer {
  public:
    struct Quad {
        const eng::Texture* texture;
        eng::BlendMode blend;
        eng::Vertex corners[4];
    };

    void beginFrame() override { quads.clear(); }
    void endFrame() override {}
    void drawQuads(const eng::Texture* texture, eng::BlendMode blend, const eng::Vertex* v,
                   int count) override {
        for (int q = 0; q < count; ++q) {
            Quad quad{texture, blend, {}};
            // Four vertices in a row form one quad: quad 2 takes v[8] to v[11].
            for (int i = 0; i < 4; ++i)
                quad.corners[i] = v[q * 4 + i];
            quads.push_back(quad);
        }
    }

    std::vector<Quad> quads;
};
