/*
 * Groups sprites that share one texture and reports those that do not. The batch draws nothing
 * itself: it holds the texture that acceptsChild() compares each joining sprite with, so a
 * successful initWithTexture() has to come first.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/anim/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

Ref<SpriteBatch> SpriteBatch::create(const std::string& file, int capacity) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, capacity);
}

Ref<SpriteBatch> SpriteBatch::createWithTexture(Ref<Texture> texture, int capacity) {
    Ref<SpriteBatch> batch = makeRef<SpriteBatch>();
    if (!batch->initWithTexture(std::move(texture), capacity))
        return nullptr;
    return batch;
}

bool SpriteBatch::initWithTexture(Ref<Texture> texture, int /*capacity*/) {
    if (!texture)
        return false;
    texture_ = std::move(texture);
    return true;
}

// Compares texture objects, not file names. Children that are not sprites pass without a log line,
// and the answer is yes in either case.
bool SpriteBatch::acceptsChild(const Node& child) const {
    const auto* sprite = dynamic_cast<const Sprite*>(&child);
    if (sprite && sprite->texture() != texture_.get()) {
        log("SpriteBatch: a sprite of another texture joins the batch of %s",
            texture_->path().c_str());
    }
    return true;
}

}  // namespace eng
