#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

// A button as large as the screen added to `scene` now, so registered before any overlay opened
// later: what an overlay covers must not act on a tap that lands on the overlay. It counts its
// presses; null when its picture is missing.
inline eng::Ref<eng::MenuItem> addButtonUnder(eng::Node* scene, int& presses) {
    eng::Ref<eng::Sprite> up = eng::Sprite::create("fadeout.png");
    eng::Ref<eng::Sprite> down = eng::Sprite::create("fadeout.png");
    if (!up || !down)
        return nullptr;
    eng::Ref<eng::MenuItem> button =
        eng::MenuItem::create(up, down, [&presses](eng::MenuItem*) { ++presses; });
    const eng::Size screen = eng::Director::shared().designSize();
    button->setScale(2 * screen.width / up->contentSize().width,
                     2 * screen.height / up->contentSize().height);
    button->setOpacity(0);
    scene->addChild(eng::Menu::create({button}), 1);
    return button;
}

// A point on the node, a fraction of its size from its lower left corner.
inline eng::Vec2 pointOn(const eng::Node* node, float fx, float fy) {
    const eng::Size s = node->contentSize();
    return node->convertToWorldSpace({s.width * fx, s.height * fy});
}
