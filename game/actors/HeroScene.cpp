/*
 * Holds one unowned pointer, which a later registration, null included, simply replaces.
 */
#include "game/actors/HeroScene.h"

namespace {

HeroScene* registered = nullptr;

}  // namespace

void registerHeroScene(HeroScene* scene) {
    registered = scene;
}

HeroScene* registeredHeroScene() {
    return registered;
}
