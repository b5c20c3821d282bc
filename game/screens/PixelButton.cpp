/*
 * Builds the two-picture buttons shared by the screens and gathers them into menus, where a button
 * that could not be made is simply absent.
 */
#include "game/screens/PixelButton.h"

#include <utility>

#include "engine/scene/Sprite.h"
#include "game/data/PixelArt.h"

eng::Ref<eng::MenuItem> pixelButton(const std::string& name, float scale,
                                    eng::MenuItem::Callback handler) {
    eng::Ref<eng::Sprite> up = pixelSprite("btn_" + name + "_0.png");
    eng::Ref<eng::Sprite> down = pixelSprite("btn_" + name + "_1.png");
    if (!up || !down)
        return nullptr;
    eng::Ref<eng::MenuItem> item = eng::MenuItem::create(up, down, std::move(handler));
    if (item)
        item->setScale(scale);
    return item;
}

eng::Ref<eng::Menu> menuOfPresent(std::vector<eng::Ref<eng::MenuItem>> items) {
    // Nulls go before the menu is created, so callers can pass pixelButton() results unchecked.
    std::erase(items, nullptr);
    return eng::Menu::create(std::move(items));
}
