/*
 * Turns design-space quads into SDL_RenderGeometry calls, gathering neighbours that share an SDL
 * texture and blend into one batch. drawQuads drops or cuts quads that reach far off the target,
 * then drawNearQuads appends the rest to the batch whole or, on SDL's software renderer, one by
 * one through drawSoftwareQuad, which looks for cheaper ways to draw each. startBatch and
 * applyClip flush the queued quads before the state they depend on changes, and endFrame flushes
 * what is left. Textures are uploaded on demand into caches checked by version, and copies left
 * unused are destroyed between frames.
 */
#include "engine/render/SdlRenderer.h"

#include <cmath>

#include <SDL.h>

#include <algorithm>

#include "engine/anim/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/QuadClipping.h"
#include "engine/render/SoftwareQuads.h"

namespace eng {
namespace {

// Everything but Additive is ordinary alpha blending; the plain copy of opaque quads is chosen in
// flush, not here.
SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Whether every texel has alpha `alpha`.
bool allAlpha(const std::vector<uint8_t>& rgba, uint8_t alpha) {
    // Starts at byte 3 because the pixels are RGBA, so alpha is the last of each four bytes.
    for (size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != alpha)
            return false;
    }
    // A picture without pixels counts as neither opaque nor invisible.
    return !rgba.empty();
}

// An upright rectangle (arranged by arrangeForSoftware) covering exactly as many pixels as the
// texels it shows: the rectangle path then copies texels one to one, unscaled.
bool isUnscaled(const SDL_Vertex q[4], QuadShape shape, TexelRegion region) {
    // Corners 1 and 3 are diagonal opposites, so their distance gives both sides of the rectangle.
    // A turned quad swaps them: a region 30 wide and 10 high must cover 10 pixels across and 30
    // down.
    const float w = std::fabs(q[1].position.x - q[3].position.x);
    const float h = std::fabs(q[1].position.y - q[3].position.y);
    const int across = shape == QuadShape::Turned ? region.height : region.width;
    const int down = shape == QuadShape::Turned ? region.width : region.height;
    return w == float(across) && h == float(down);
}

}  // namespace

// The renderer is borrowed: the destructor destroys the textures made on it but not the renderer
// itself.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer), design_(designSize) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    updateScale();
}

// Must run while the SDL renderer still exists, because destroying that one also frees its
// textures and the pointers held here would dangle.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : uploaded_) {
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
    }
    for (auto& [key, entry] : transposed_) {
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
    }
}

// Works out output pixels per design point, separately for each axis: a 640 x 960 design on a 1280
// x 960 output gives 2 and 1. When the output size can't be read or a size is zero, the previous
// scale stays.
void SdlRenderer::updateScale() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0 &&
        design_.width > 0 && design_.height > 0) {
        scaleX_ = float(w) / design_.width;
        scaleY_ = float(h) / design_.height;
    }
}

// Quads still queued from an unfinished frame are discarded here, not drawn. The scale is read
// again each time so that a resized output is followed.
void SdlRenderer::beginFrame() {
    drawCalls_ = 0;
    quads_ = 0;
    pendingQuads_ = 0;
    vertices_.clear();
    batchTexture_ = nullptr;
    batchSdl_ = nullptr;
    batchIsCopy_ = false;
    batchReplaces_ = false;
    if (!renderer_)
        return;
    updateScale();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // A clip left over in SDL would go on cutting this frame's quads; the clear itself ignores it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    // Our own batch has to reach SDL before SDL's queue is flushed, or the last quads would be
    // missing from a picture read back now. Presenting is left to the caller.
    flush();
    if (renderer_)
        SDL_RenderFlush(renderer_);
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
    ++frame_;
    // The sweep comes after the flush, so no queued quad can still point at a texture it destroys.
    // As it runs every 120 frames, a copy may outlive the idle limit by up to 119.
    if (frame_ % 120 == 0)
        releaseIdleTextures();
}

void SdlRenderer::releaseIdleTextures() {
    // The test also destroys the texture, so an entry it accepts must be erased, as erase_if does.
    // A texture drawn again later gets a fresh entry and a new upload.
    auto idle = [this](const auto& item) {
        const Uploaded& entry = item.second;
        if (frame_ - entry.lastUsedFrame < kIdleFramesBeforeRelease)
            return false;
        if (entry.sdl)
            SDL_DestroyTexture(entry.sdl);
        return true;
    };
    std::erase_if(uploaded_, idle);
    std::erase_if(transposed_, idle);
}

uint32_t SdlRenderer::textureFormat() const {
    // The software renderer blits a texture of its target's own layout with its quickest
    // routines (a plain copy, SIMD blending); other renderers take the pictures as they are.
    return software_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// The bytes must match the format textureFormat() gave the texture, hence the conversion for the
// software renderer. Rows are tightly packed, width * 4 bytes each.
void SdlRenderer::upload(SDL_Texture* sdl, const uint8_t* rgba, int width, int height) {
    if (!software_) {
        SDL_UpdateTexture(sdl, nullptr, rgba, width * 4);
        return;
    }
    std::vector<uint8_t> converted(size_t(width) * size_t(height) * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4,
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), width * 4);
    SDL_UpdateTexture(sdl, nullptr, converted.data(), width * 4);
}

// Returns the SDL copy of a texture, uploading only when its version differs from the one last
// seen. Null means there is nothing to draw with. Each call marks the copy as used in this frame,
// which keeps it from being released.
SDL_Texture* SdlRenderer::prepare(const Texture& texture) {
    Uploaded& entry = uploaded_[texture.id()];
    entry.lastUsedFrame = frame_;
    if (entry.version == texture.version())
        return entry.sdl;
    // Recorded before the upload is tried, so a failure is logged once and not repeated every
    // frame; the next try comes with a new version or after the entry has been released.
    entry.version = texture.version();
    // An SDL texture can't change size, so the old one goes; with an equal size it is overwritten
    // in place.
    if (entry.sdl && (entry.width != texture.width() || entry.height != texture.height())) {
        SDL_DestroyTexture(entry.sdl);
        entry.sdl = nullptr;
    }
    // Without pixels to send, an existing copy of the same size stays in use.
    if (texture.pixels().empty())
        return entry.sdl;
    if (!entry.sdl) {
        entry.sdl = SDL_CreateTexture(renderer_, textureFormat(), SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!entry.sdl) {
            log("SdlRenderer: cannot upload %s (%d x %d): %s", texture.path().c_str(),
                texture.width(), texture.height(), SDL_GetError());
            return nullptr;
        }
        entry.width = texture.width();
        entry.height = texture.height();
    }
    upload(entry.sdl, texture.pixels().data(), texture.width(), texture.height());
    SDL_SetTextureScaleMode(entry.sdl,
                            texture.isNearest() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Scanned once per upload because drawSoftwareQuad consults both flags for every quad.
    entry.opaque = allAlpha(texture.pixels(), 255);
    entry.invisible = allAlpha(texture.pixels(), 0);
    return entry.sdl;
}

void SdlRenderer::prepareTextures(const std::vector<Texture*>& textures) {
    if (!renderer_)
        return;
    for (const Texture* texture : textures) {
        if (texture)
            prepare(*texture);
    }
}

void SdlRenderer::drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                            int quadCount) {
    if (!renderer_ || quadCount <= 0 || !vertices)
        return;
    // Quads wholly off the picture are dropped and those reaching far past it are cut to it, so
    // a transform of absurd size costs no more than one that fills the picture.
    const Rect target(0, 0, design_.width, design_.height);
    // Usually all quads are near and go on in a single call. At the first that isn't, those before
    // it are sent together and the rest one at a time, which keeps the drawing order: with quad 5
    // distant, quads 0 to 4 go first, then 5 is cut.
    for (int q = 0; q < quadCount; ++q) {
        if (quadReach(vertices + q * 4, target) == QuadReach::Near)
            continue;
        if (q > 0)
            drawNearQuads(texture, blend, vertices, q);
        for (; q < quadCount; ++q) {
            const Vertex* quad = vertices + q * 4;
            switch (quadReach(quad, target)) {
                case QuadReach::Near:
                    drawNearQuads(texture, blend, quad, 1);
                    break;
                case QuadReach::Off:
                    break;
                case QuadReach::Distant: {
                    Vertex cut[kMaxClippedQuads * 4];
                    // Zero pieces come back when nothing is left inside or the quad has no area.
                    if (int n = clipQuad(quad, target, cut))
                        drawNearQuads(texture, blend, cut, n);
                    break;
                }
            }
        }
        return;
    }
    drawNearQuads(texture, blend, vertices, quadCount);
}

void SdlRenderer::drawNearQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                                int quadCount) {
    if (software_) {
        for (int q = 0; q < quadCount; ++q)
            drawSoftwareQuad(texture, blend, vertices + q * 4);
        return;
    }
    // While quads of the same texture and blend are queued, the new ones join them without a
    // lookup. A batch on a transposed copy can't be joined this way, since its coordinates refer
    // to the copy and not the whole texture.
    if (texture != batchTexture_ || blend != batchBlend_ || pendingQuads_ == 0 || batchIsCopy_) {
        SDL_Texture* sdl = texture ? prepare(*texture) : nullptr;
        // A texture that could not be uploaded draws nothing rather than a plain rectangle.
        if (texture && !sdl)
            return;
        startBatch(texture, sdl, blend, false);
    }
    SDL_Vertex* out = appendQuads(quadCount);
    for (int i = 0, n = quadCount * 4; i < n; ++i)
        out[i] = toOutput(vertices[i]);
}

SDL_Vertex SdlRenderer::toOutput(const Vertex& v) const {
    SDL_Vertex o;
    // Flips y, as SDL counts down from the top: with a design height of 960 and a scale of 2, y =
    // 900 becomes 120. Texture coordinates already start at the top left and pass unchanged.
    o.position = {v.position.x * scaleX_, (design_.height - v.position.y) * scaleY_};
    o.color = {v.color.r, v.color.g, v.color.b, v.color.a};
    o.tex_coord = {v.uv.x, v.uv.y};
    return o;
}

// The caller must fill the returned corners before appending again, since growing the vector may
// move them. Call startBatch first: its flush empties the vector.
SDL_Vertex* SdlRenderer::appendQuads(int quadCount) {
    size_t base = vertices_.size();
    vertices_.resize(base + size_t(quadCount) * 4);
    pendingQuads_ += quadCount;
    quads_ += unsigned(quadCount);
    return vertices_.data() + base;
}

void SdlRenderer::startBatch(const Texture* texture, SDL_Texture* sdl, BlendMode blend, bool isCopy,
                             bool replaces) {
    // Quads that end up on the same SDL texture with the same blend still share a call.
    if (pendingQuads_ > 0 && sdl == batchSdl_ && blend == batchBlend_ &&
        replaces == batchReplaces_) {
        // The batch carries on, but drawNearQuads compares against these, so they must describe
        // the latest quads.
        batchTexture_ = texture;
        batchIsCopy_ = isCopy;
        return;
    }
    // Must come before the fields change: flush draws the queued quads with the old texture and
    // blend.
    flush();
    batchTexture_ = texture;
    batchSdl_ = sdl;
    batchBlend_ = blend;
    batchIsCopy_ = isCopy;
    batchReplaces_ = replaces;
}

// Converts one quad to output pixels, skips it if it can't show, and picks the cheapest equivalent
// drawing: a plain copy in place of blending, or a transposed copy of the texels for a turned
// quad.
void SdlRenderer::drawSoftwareQuad(const Texture* texture, BlendMode blend, const Vertex* corners) {
    SDL_Vertex q[4];
    bool seeThrough = true, solid = true;
    for (int i = 0; i < 4; ++i) {
        q[i] = toOutput(corners[i]);
        seeThrough = seeThrough && corners[i].color.a == 0;
        solid = solid && corners[i].color.a == 255;
    }
    // Blended or added at alpha 0, a quad changes no pixel.
    if (seeThrough)
        return;
    SDL_Texture* sdl = nullptr;
    bool isCopy = false, replaces = false;
    if (texture) {
        sdl = prepare(*texture);
        if (!sdl)
            return;
        // Valid only after prepare, which creates the entry and sets its flags.
        const Uploaded& entry = uploaded_[texture->id()];
        if (entry.invisible)
            return;
        const QuadShape shape = arrangeForSoftware(q, texture->width(), texture->height());
        if (shape != QuadShape::Slanted) {
            TexelRegion region = texelRegionOf(q, texture->width(), texture->height());
            // Blending an opaque texel at full alpha gives the texel: a plain copy is the same,
            // as long as it samples the same texels (nearest when the picture is stretched).
            replaces = blend == BlendMode::Normal && solid && entry.opaque &&
                       (texture->isNearest() || isUnscaled(q, shape, region));
            if (shape == QuadShape::Turned && region.width > 0 && region.height > 0) {
                sdl = prepareTransposed(*texture, region);
                if (!sdl)
                    return;
                // The corners still hold coordinates in the whole texture; they have to be
                // remapped to the copy, which holds just this region.
                mapIntoTransposedCopy(q, region, texture->width(), texture->height());
                isCopy = true;
            }
        }
    } else {
        arrangeForSoftware(q, 1, 1);
    }
    startBatch(texture, sdl, blend, isCopy, replaces);
    SDL_Vertex* out = appendQuads(1);
    std::copy(q, q + 4, out);
}

// Keeps one copy per texture and region, with width and height swapped: a region of 30 x 10 texels
// gives a texture of 10 x 30. The size follows from the key, so a new version refills the same SDL
// texture. Unlike in prepare, a failed creation is tried again on the next call.
SDL_Texture* SdlRenderer::prepareTransposed(const Texture& texture, TexelRegion region) {
    TransposedKey key{texture.id(), region};
    Uploaded& entry = transposed_[key];
    entry.lastUsedFrame = frame_;
    if (entry.sdl && entry.version == texture.version())
        return entry.sdl;
    entry.version = texture.version();
    if (!entry.sdl) {
        entry.sdl = SDL_CreateTexture(renderer_, textureFormat(), SDL_TEXTUREACCESS_STATIC,
                                      region.height, region.width);
        if (!entry.sdl)
            return nullptr;
        entry.width = region.height;
        entry.height = region.width;
    }
    std::vector<uint8_t> pixels = transposedPixels(texture, region);
    upload(entry.sdl, pixels.data(), region.height, region.width);
    SDL_SetTextureScaleMode(entry.sdl,
                            texture.isNearest() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return entry.sdl;
}

// Indices depend only on a quad's place in the batch, so the list is kept between flushes and only
// ever extended. Quad 2 starts at corner 8 and gets 11, 8, 9, 11, 9, 10.
void SdlRenderer::growIndices(int quadCount) {
    int have = int(indices_.size() / 6);
    if (have >= quadCount)
        return;
    indices_.reserve(size_t(quadCount) * 6);
    for (int q = have; q < quadCount; ++q) {
        int b = q * 4;
        // Corners are bottom-left, bottom-right, top-right, top-left. Both triangles start at
        // the top-left corner: SDL's software renderer then recognises an upright quad as a
        // rectangle copy and samples it exactly.
        indices_.insert(indices_.end(), {b + 3, b, b + 1, b + 3, b + 1, b + 2});
    }
}

void SdlRenderer::applyClip() {
    // Quads already queued were drawn under the previous clip.
    flush();
    if (!renderer_)
        return;
    const Rect* clip = clipRect();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Design points have y up; SDL's clip has y down from the top.
    SDL_Rect r;
    // Edges round outwards so that partly covered pixels stay visible: at a scale of 1.5, a clip
    // from 3 to 7 spans 4.5 to 10.5 and becomes x = 4, width 7. The upper design edge gives SDL's
    // top because y is flipped.
    r.x = int(std::floor(clip->minX() * scaleX_));
    r.w = int(std::ceil(clip->maxX() * scaleX_)) - r.x;
    r.y = int(std::floor((design_.height - clip->maxY()) * scaleY_));
    r.h = int(std::ceil((design_.height - clip->minY()) * scaleY_)) - r.y;
    if (r.w <= 0 || r.h <= 0) {
        // SDL treats an empty clip as none; an off-view clip must hide everything.
        r = {-1, -1, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::flush() {
    if (pendingQuads_ == 0)
        return;
    growIndices(pendingQuads_);
    // SDL keeps the blend mode on the texture for textured drawing and on the renderer for plain
    // colour. It is set at every flush because an earlier batch may have left the same texture in
    // another mode.
    if (batchSdl_)
        SDL_SetTextureBlendMode(batchSdl_,
                                batchReplaces_ ? SDL_BLENDMODE_NONE : sdlBlend(batchBlend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batchBlend_));
    // The index count comes from the pending quads, as indices_ may be longer after a bigger
    // batch.
    SDL_RenderGeometry(renderer_, batchSdl_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), pendingQuads_ * 6);
    ++drawCalls_;
    vertices_.clear();
    pendingQuads_ = 0;
}

}  // namespace eng
