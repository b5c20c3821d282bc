/*
 * Draws node trees into an off-screen canvas, then copies the pixels into a texture that the node
 * shows as one quad. Drawing goes to canvas_, while draw() and saveToFile() read texture_, so a
 * drawing reaches them only through end(). drawing_ marks the stretch between begin() and end():
 * visitNode() opens it when needed, and end() does nothing outside it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/director/Director.h"
#include "engine/render/PngFile.h"
#include "engine/scene/QuadGeometry.h"

namespace eng {

Ref<RenderTexture> RenderTexture::create(int width, int height) {
    Ref<RenderTexture> rt = makeRef<RenderTexture>();
    if (!rt->initWithSize(width, height))
        return nullptr;
    return rt;
}

bool RenderTexture::initWithSize(int width, int height) {
    canvas_ = makeOffscreenCanvas(width, height, Director::shared().designSize());
    if (!canvas_) {
        log("RenderTexture: cannot make a %d x %d picture", width, height);
        return false;
    }
    // Zero bytes, four a pixel, give the node a texture of the right size before the first end();
    // a 2 x 3 picture takes 24. The factors are widened first so that the product is not computed
    // in int.
    texture_ = Texture::createFromPixels(width, height,
                                         std::vector<uint8_t>(size_t(width) * size_t(height) * 4));
    if (!texture_)
        return false;
    setContentSize({float(width), float(height)});
    return true;
}

void RenderTexture::begin() {
    // The design size is read again for each picture, since it may differ from the one at
    // creation.
    canvas_->setDesignSize(Director::shared().designSize());
    canvas_->renderer().beginFrame();
    drawing_ = true;
}

void RenderTexture::visitNode(const Node& node) {
    if (!drawing_)
        begin();
    node.visit(canvas_->renderer(), Affine::identity(), 255, Color3::white());
}

void RenderTexture::end() {
    if (!drawing_)
        return;
    drawing_ = false;
    canvas_->renderer().endFrame();
    RendererPixels pixels = canvas_->readPixels();
    // When the pixels cannot be read back, texture() keeps its previous picture.
    if (pixels)
        texture_->setPixels(pixels.width, pixels.height, std::move(pixels.rgba));
}

bool RenderTexture::drawRunningScene() {
    Scene* scene = Director::shared().runningScene();
    if (!scene) {
        log("RenderTexture: no running scene to draw");
        return false;
    }
    begin();
    visitNode(*scene);
    end();
    return true;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    std::string full = path;
    if (full.empty() || full.front() != '/') {
        const std::string& dir = Files::shared().writablePath();
        // Without a writable directory a relative name would land in the working directory.
        if (dir.empty()) {
            log("RenderTexture: no writable directory to save %s in", path.c_str());
            return false;
        }
        full = dir + path;
    }
    return writePng(full, texture_->width(), texture_->height(), texture_->pixels());
}

void RenderTexture::draw(Renderer& renderer, const Affine& world, uint8_t opacity,
                         Color3 color) const {
    const Size s = contentSize();
    Vertex v[4];
    writeQuad(v, world, rectQuad(Rect(0, 0, s.width, s.height), UvRect{}),
              vertexColor(color, opacity));
    renderer.drawQuads(texture_.get(), BlendMode::Normal, v, 1);
}

}  // namespace eng
