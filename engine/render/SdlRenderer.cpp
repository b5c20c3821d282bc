#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include "engine/anim/Texture.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer), design_(designSize) {
    updateScale();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : uploaded_) {
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
    }
}

void SdlRenderer::updateScale() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0 &&
        design_.width > 0 && design_.height > 0) {
        scaleX_ = float(w) / design_.width;
        scaleY_ = float(h) / design_.height;
    }
}

void SdlRenderer::beginFrame() {
    drawCalls_ = 0;
    quads_ = 0;
    pendingQuads_ = 0;
    vertices_.clear();
    batchTexture_ = nullptr;
    batchSdl_ = nullptr;
    if (!renderer_)
        return;
    updateScale();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    if (renderer_)
        SDL_RenderFlush(renderer_);
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
    ++frame_;
    if (frame_ % 120 == 0)
        releaseIdleTextures();
}

void SdlRenderer::releaseIdleTextures() {
    std::erase_if(uploaded_, [this](const auto& item) {
        const Uploaded& entry = item.second;
        if (frame_ - entry.lastUsedFrame < kIdleFramesBeforeRelease)
            return false;
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
        return true;
    });
}

SDL_Texture* SdlRenderer::prepare(const Texture& texture) {
    Uploaded& entry = uploaded_[texture.id()];
    entry.lastUsedFrame = frame_;
    if (entry.version == texture.version())
        return entry.sdl;
    entry.version = texture.version();
    if (entry.sdl && (entry.width != texture.width() || entry.height != texture.height())) {
        SDL_DestroyTexture(entry.sdl);
        entry.sdl = nullptr;
    }
    if (texture.pixels().empty())
        return entry.sdl;
    if (!entry.sdl) {
        entry.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!entry.sdl) {
            log("SdlRenderer: cannot upload %s (%d x %d): %s", texture.path().c_str(),
                texture.width(), texture.height(), SDL_GetError());
            return nullptr;
        }
        entry.width = texture.width();
        entry.height = texture.height();
    }
    SDL_UpdateTexture(entry.sdl, nullptr, texture.pixels().data(), texture.width() * 4);
    SDL_SetTextureScaleMode(entry.sdl,
                            texture.isNearest() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return entry.sdl;
}

void SdlRenderer::drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                            int quadCount) {
    if (!renderer_ || quadCount <= 0 || !vertices)
        return;
    if (texture != batchTexture_ || blend != batchBlend_ || pendingQuads_ == 0) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
        batchSdl_ = texture ? prepare(*texture) : nullptr;
    }
    // A texture that could not be uploaded draws nothing rather than a plain rectangle.
    if (texture && !batchSdl_)
        return;
    const float sx = scaleX_, sy = scaleY_, top = design_.height;
    size_t base = vertices_.size();
    vertices_.resize(base + size_t(quadCount) * 4);
    SDL_Vertex* out = vertices_.data() + base;
    for (int i = 0, n = quadCount * 4; i < n; ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x * sx, (top - v.position.y) * sy};
        out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    pendingQuads_ += quadCount;
    quads_ += unsigned(quadCount);
}

void SdlRenderer::growIndices(int quadCount) {
    int have = int(indices_.size() / 6);
    if (have >= quadCount)
        return;
    indices_.reserve(size_t(quadCount) * 6);
    for (int q = have; q < quadCount; ++q) {
        int b = q * 4;
        // Corners are bottom-left, bottom-right, top-right, top-left.
        indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
}

void SdlRenderer::flush() {
    if (pendingQuads_ == 0)
        return;
    growIndices(pendingQuads_);
    if (batchSdl_)
        SDL_SetTextureBlendMode(batchSdl_, sdlBlend(batchBlend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batchBlend_));
    SDL_RenderGeometry(renderer_, batchSdl_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), pendingQuads_ * 6);
    ++drawCalls_;
    vertices_.clear();
    pendingQuads_ = 0;
}

}  // namespace eng
