/*
 * Keeps the clip stack; each entry is stored already cut to the one outside it, so the top alone
 * decides.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

void Renderer::pushClip(const Rect& r) {
    Rect clip = r;
    if (const Rect* outer = clipRect()) {
        float x0 = std::max(clip.minX(), outer->minX()), y0 = std::max(clip.minY(), outer->minY());
        float x1 = std::min(clip.maxX(), outer->maxX()), y1 = std::min(clip.maxY(), outer->maxY());
        // Disjoint clips, say x 0..10 inside 20..30, give width 0, not -10.
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    if (clips_.empty())
        return;
    clips_.pop_back();
    applyClip();
}

}  // namespace eng
