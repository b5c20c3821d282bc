/*
 * Builds an ARGB surface in memory and an SDL software renderer that draws into it. When init()
 * stops halfway it logs the reason and cleans up nothing itself, because the destructor frees
 * whichever of the two was made.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng {

Ref<OffscreenTarget> OffscreenTarget::create(int width, int height) {
    return createWithInit<OffscreenTarget>(width, height);
}

bool OffscreenTarget::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("OffscreenTarget: bad size %d x %d", width, height);
        return false;
    }
    // The software blitters are fastest on this layout.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        log("OffscreenTarget: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log("OffscreenTarget: cannot make a software renderer: %s", SDL_GetError());
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it is destroyed before the surface's memory goes.
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

}  // namespace eng
