/*
 * Draws textured, coloured quads through GL in batches. Between beginFrame and endFrame, drawQuads
 * turns corners from design points into clip space and queues them in vertices_; flush sends the
 * queue as one draw call. A flush comes when the texture or blend changes, the queue is full, the
 * clip changes, a texture's picture is uploaded or the frame ends, so quads keep their order and
 * the state they were drawn with. Textures are uploaded on use, again when their version changes,
 * and released after lying idle. Without a linked program, program_ stays unset and drawing does
 * nothing.
 */
#include "engine/render/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/anim/Texture.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Sixteen-bit indices (all that WebGL 1 guarantees) reach 65536 corners.
constexpr int kMaxQuadsPerCall = 16384;

const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position, 0.0, 1.0);
})";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(picture, vUv) * vColor;
})";

// Returns 0 on failure, which GL never gives as the name of a shader, so callers can test the
// result.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("GlesRenderer: shader not compiled: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlesRenderer::GlesRenderer(Size designSize) : design_(designSize) {
    if (!buildProgram())
        return;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<uint16_t> indices;
    indices.reserve(size_t(kMaxQuadsPerCall) * 6);
    for (int q = 0; q < kMaxQuadsPerCall; ++q) {
        // Each quad is two triangles, 3-0-1 and 3-1-2, over its four corners; quad 1 has b = 4 and
        // gives 7, 4, 5, 7, 5, 6. The last quad has b = 65532, so its highest index, 65535, just
        // fits sixteen bits.
        const uint16_t b = uint16_t(q * 4);
        indices.insert(indices.end(), {uint16_t(b + 3), b, uint16_t(b + 1), uint16_t(b + 3),
                                       uint16_t(b + 1), uint16_t(b + 2)});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Plain colour is drawn with a white texel.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlesRenderer::~GlesRenderer() {
    for (auto& [id, entry] : uploaded_)
        glDeleteTextures(1, &entry.gl);
    if (white_)
        glDeleteTextures(1, &white_);
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    if (program_)
        glDeleteProgram(program_);
}

bool GlesRenderer::buildProgram() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs)
        return false;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program keeps attached shaders alive; these calls only mark them, and they go
    // when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("GlesRenderer: shaders not linked");
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    positionAt_ = glGetAttribLocation(program, "position");
    uvAt_ = glGetAttribLocation(program, "uv");
    colorAt_ = glGetAttribLocation(program, "color");
    samplerAt_ = glGetUniformLocation(program, "picture");
    return true;
}

// Only stores the target, which beginFrame and flush then bind. Quads still queued would go to the
// new one, so change it between frames.
void GlesRenderer::setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight) {
    framebuffer_ = framebuffer;
    width_ = std::max(1, pixelWidth);
    height_ = std::max(1, pixelHeight);
}

void GlesRenderer::beginFrame() {
    drawCalls_ = 0;
    vertices_.clear();
    if (!program_)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor, so a clip left from the last frame would keep part of the target
    // from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glUniform1i(samplerAt_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(positionAt_);
    glEnableVertexAttribArray(uvAt_);
    glEnableVertexAttribArray(colorAt_);
}

void GlesRenderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
    ++frame_;
    // Idle textures are looked for only once in 120 frames, so one may outlive its limit by up to
    // 119 frames.
    if (frame_ % 120 == 0)
        releaseIdleTextures();
}

void GlesRenderer::releaseIdleTextures() {
    std::erase_if(uploaded_, [this](auto& item) {
        if (frame_ - item.second.lastUsedFrame < kIdleFramesBeforeRelease)
            return false;
        glDeleteTextures(1, &item.second.gl);
        return true;
    });
}

// Returns the GL name for the texture, uploading only when its version differs from the one noted.
// Without usable pixels it returns the name from an earlier upload, or 0 if there was none. The
// frame is stamped before the early returns, so a texture that is used but unchanged does not
// count as idle.
unsigned GlesRenderer::prepare(const Texture& texture) {
    Uploaded& entry = uploaded_[texture.id()];
    entry.lastUsedFrame = frame_;
    if (entry.version == texture.version())
        return entry.gl;
    entry.version = texture.version();
    if (texture.pixels().empty() || texture.width() <= 0 || texture.height() <= 0)
        return entry.gl;
    // A new picture of the texture goes out with the quads drawn before it.
    flush();
    if (!entry.gl)
        glGenTextures(1, &entry.gl);
    glBindTexture(GL_TEXTURE_2D, entry.gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    const GLint filter = texture.isNearest() ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Pictures of any size (WebGL 1 repeats only powers of two).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.gl;
}

// Uploads ahead of drawing, so that the first drawQuads with these textures need not; null
// pointers are skipped.
void GlesRenderer::prepareTextures(const std::vector<Texture*>& textures) {
    if (!program_)
        return;
    for (const Texture* texture : textures) {
        if (texture)
            prepare(*texture);
    }
}

void GlesRenderer::drawQuads(const Texture* texture, BlendMode blend, const Vertex* vertices,
                             int quadCount) {
    if (!program_ || quadCount <= 0 || !vertices)
        return;
    // This comes before the batch is compared and changed, because prepare may flush, and the
    // queued quads must still go out with their own texture and blend.
    unsigned gl = texture ? prepare(*texture) : white_;
    // A texture that could not be uploaded draws nothing rather than a plain rectangle.
    if (!gl)
        return;
    if (gl != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = gl;
        batchBlend_ = blend;
    }
    // Maps 0 to the design size onto -1 to 1: with a design width of 960, x = 240 becomes 240 * 2
    // / 960 - 1 = -0.5.
    const float sx = 2.0f / design_.width, sy = 2.0f / design_.height;
    for (int i = 0, n = quadCount * 4; i < n; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back({v.position.x * sx - 1.0f, v.position.y * sy - 1.0f, v.uv.x, v.uv.y,
                             v.color.r, v.color.g, v.color.b, v.color.a});
        if (vertices_.size() == size_t(kMaxQuadsPerCall) * 4)
            flush();
    }
}

void GlesRenderer::flush() {
    if (vertices_.empty() || !program_)
        return;
    // Another renderer (an off-screen picture) may have drawn in between.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    // Additive adds the colour scaled by its alpha and leaves the target's alpha alone. The normal
    // blend weights the source colour by its alpha but adds alpha at full weight: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    if (batchBlend_ == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    const GLsizei stride = sizeof(GpuVertex);
    // These calls record the buffer bound at the time, so vertexBuffer_ must already be bound; the
    // pointers are byte offsets into it.
    glVertexAttribPointer(positionAt_, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, x)));
    glVertexAttribPointer(uvAt_, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, u)));
    // Normalised: colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(colorAt_, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, r)));
    // Four corners make six indices, so 40 queued corners draw 60, read from the start of the
    // index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

void GlesRenderer::applyClip() {
    // Quads already queued were drawn under the previous clip.
    flush();
    if (!program_)
        return;
    const Rect* clip = clipRect();
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const float sx = float(width_) / design_.width, sy = float(height_) / design_.height;
    // Design points and GL's scissor both have y up from the bottom.
    const int x = int(std::floor(clip->minX() * sx)), y = int(std::floor(clip->minY() * sy));
    // Rounding outwards keeps pixels the clip only partly covers: at a scale of 1.5, a clip from 1
    // to 3 spans 1.5 to 4.5 and becomes x = 1, w = 4. An inverted clip gets size 0, since
    // glScissor rejects negative sizes.
    const int w = std::max(0, int(std::ceil(clip->maxX() * sx)) - x);
    const int h = std::max(0, int(std::ceil(clip->maxY() * sy)) - y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

}  // namespace eng
