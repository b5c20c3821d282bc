/*
 * Paints the advertisement straight onto an SDL renderer, back to front: a translucent cover, the
 * panel, the countdown blocks, then the skip button and its word. The layout stays in 640 x 960
 * design points, and toPixels stretches each rectangle to the output size. drawSkipWord takes its
 * box already in pixels.
 */
#include "desktop/AdvertOverlay.h"

#include <SDL.h>

#include <cmath>

namespace {

constexpr SDL_FRect kPanel{kAdvertPanel.x, kAdvertPanel.y, kAdvertPanel.w, kAdvertPanel.h};
constexpr SDL_FRect kSkip{kAdvertSkip.x, kAdvertSkip.y, kAdvertSkip.w, kAdvertSkip.h};

SDL_FRect toPixels(SDL_FRect r, float sx, float sy) {
    return {r.x * sx, r.y * sy, r.w * sx, r.h * sy};
}

// The letters of "skip" as strokes in a 5 x 7 cell grid, enough to read at this size.
void drawSkipWord(SDL_Renderer* renderer, SDL_FRect box) {
    struct Stroke {
        float x0, y0, x1, y1;
    };
    static const Stroke kStrokes[] = {// s
                                      {4, 0, 0, 0},
                                      {0, 0, 0, 3},
                                      {0, 3, 4, 3},
                                      {4, 3, 4, 6},
                                      {4, 6, 0, 6},
                                      // k
                                      {6, 0, 6, 6},
                                      {10, 0, 6, 3},
                                      {6, 3, 10, 6},
                                      // i
                                      {12, 0, 12, 6},
                                      // p
                                      {14, 0, 14, 6},
                                      {14, 0, 18, 0},
                                      {18, 0, 18, 3},
                                      {18, 3, 14, 3}};
    // Six cells of letter height plus two of margin above and below make ten, so the word scales
    // with the box height. For the 140 x 60 box at scale 1, a cell is 6, the word is 108 wide and
    // starts at x 486, y 52.
    const float cell = box.h / 10;
    const float left = box.x + (box.w - 18 * cell) / 2;
    const float top = box.y + 2 * cell;
    for (const Stroke& s : kStrokes) {
        SDL_RenderDrawLineF(renderer, left + s.x0 * cell, top + s.y0 * cell, left + s.x1 * cell,
                            top + s.y1 * cell);
    }
}

}  // namespace

void drawAdvertOverlay(SDL_Renderer* renderer, double secondsLeft) {
    if (!renderer)
        return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return;
    // The axes scale separately, as in isOnAdvertSkip, so the drawn button and its touch area
    // agree at any aspect ratio.
    const float sx = float(w) / 640, sy = float(h) / 960;
    // Blending must be on for the alpha of 230 to let about a tenth of the game's frame show
    // through.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 10, 10, 20, 230);
    SDL_RenderFillRect(renderer, nullptr);

    const SDL_FRect panel = toPixels(kPanel, sx, sy);
    SDL_SetRenderDrawColor(renderer, 240, 200, 60, 255);
    SDL_RenderFillRectF(renderer, &panel);

    // The countdown: one block for every second still to go.
    const int blocks = int(std::ceil(secondsLeft - 1e-6));
    // With 2.1 seconds left three blocks are filled, with exactly 2.0 only two; a used-up second
    // keeps its outline.
    for (int i = 0; i < 3; ++i) {
        const SDL_FRect block = toPixels({170.0f + float(i) * 110, 440, 80, 80}, sx, sy);
        SDL_SetRenderDrawColor(renderer, 40, 40, 60, 255);
        if (i < blocks)
            SDL_RenderFillRectF(renderer, &block);
        else
            SDL_RenderDrawRectF(renderer, &block);
    }

    const SDL_FRect skip = toPixels(kSkip, sx, sy);
    SDL_SetRenderDrawColor(renderer, 230, 230, 230, 255);
    SDL_RenderFillRectF(renderer, &skip);
    SDL_SetRenderDrawColor(renderer, 20, 20, 20, 255);
    drawSkipWord(renderer, skip);
}
