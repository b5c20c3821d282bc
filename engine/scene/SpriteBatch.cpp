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

void SpriteBatch::checkTexture(const Node* child) const {
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (sprite && sprite->texture() != texture_.get()) {
        log("SpriteBatch: a sprite of another texture joins the batch of %s",
            texture_->path().c_str());
    }
}

void SpriteBatch::addChild(Ref<Node> child) {
    checkTexture(child.get());
    Node::addChild(std::move(child));
}

void SpriteBatch::addChild(Ref<Node> child, int localZOrder) {
    checkTexture(child.get());
    Node::addChild(std::move(child), localZOrder);
}

void SpriteBatch::addChild(Ref<Node> child, int localZOrder, int tag) {
    checkTexture(child.get());
    Node::addChild(std::move(child), localZOrder, tag);
}

}  // namespace eng
