#include "game/data/PixelArt.h"

#include "engine/scene/Sprite.h"

void g_alise(eng::Sprite* sprite) {
    if (sprite && sprite->texture())
        sprite->texture()->setAliasTexParameters();
}
