/*
 * Switches textures to nearest-neighbour sampling; the setting belongs to the texture, not the
 * sprite, so other sprites drawing from the same texture object change with it.
 */
#include "game/data/PixelArt.h"

#include "engine/anim/TextureCache.h"
#include "engine/scene/Sprite.h"

void g_alise(eng::Sprite* sprite) {
    if (sprite && sprite->texture())
        sprite->texture()->setAliasTexParameters();
}

void setNearestTexture(const std::string& file) {
    if (eng::Texture* texture = eng::TextureCache::shared().addImage(file))
        texture->setAliasTexParameters();
}

eng::Ref<eng::Sprite> pixelSprite(const std::string& file, float scale) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    if (sprite) {
        g_alise(sprite.get());
        sprite->setScale(scale);
    }
    return sprite;
}
