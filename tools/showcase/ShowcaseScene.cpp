/*
 * Assembles a fixed scene by creating each part, styling and placing it, then adding it to the
 * root node. The sheets are loaded before sprites are made from their frames. The result owns the
 * scene through a reference, while its bar, menu and beam are raw pointers into the node tree, to
 * be used only while those nodes live. The bar and beam pointers stay null if their image could
 * not be loaded.
 */
#include "tools/showcase/ShowcaseScene.h"

#include "engine/anim/SpriteFrameCache.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

namespace {

// Alias filtering keeps the enlarged pixels hard-edged instead of blurred. It is set on the
// texture, so other sprites sharing that texture are affected too. A null sprite is ignored, which
// lets callers pass the result of a create call straight in.
void addPixelArt(eng::Node* parent, eng::Ref<eng::Sprite> sprite, eng::Vec2 at, float scale,
                 int z = 0) {
    if (!sprite)
        return;
    if (sprite->texture())
        sprite->texture()->setAliasTexParameters();
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
}

// "home" gives btn_home_0.png for the normal look and btn_home_1.png for the pressed one. If
// either is missing the result is null, and the caller leaves that button out.
eng::Ref<eng::MenuItem> button(const char* name) {
    std::string base = std::string("btn_") + name;
    eng::Ref<eng::Sprite> normal = eng::Sprite::create(base + "_0.png");
    eng::Ref<eng::Sprite> pressed = eng::Sprite::create(base + "_1.png");
    if (!normal || !pressed)
        return nullptr;
    normal->texture()->setAliasTexParameters();
    pressed->texture()->setAliasTexParameters();
    eng::Ref<eng::MenuItem> item = eng::MenuItem::create(normal, pressed);
    item->setScale(2);
    return item;
}

}  // namespace

Showcase makeShowcaseScene() {
    Showcase s;
    s.scene = eng::Scene::create();
    eng::Node* root = s.scene.get();

    eng::Ref<eng::Sprite> wall = eng::Sprite::create("bg_0_base_0.png");
    addPixelArt(root, wall, {320, 480}, 4, -10);

    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile("cef_0.plist");
    frames.addSpriteFramesWithFile("def_0.plist");
    // Turned and trimmed push effects, turned coins, trimmed piggy banks.
    const char* sheetFrames[] = {"ef_pc_40.png", "ef_pc_20.png", "dp_coin_6.png", "dp_piggy_1.png"};
    float x = 110;
    for (const char* name : sheetFrames) {
        addPixelArt(root, eng::Sprite::createWithSpriteFrameName(name), {x, 400}, 3);
        // Advances even when a frame is missing, so the other sprites keep their places at 110,
        // 250, 390 and 530.
        x += 140;
    }

    if (eng::Ref<eng::AtlasLabel> score =
            eng::AtlasLabel::create("0123456789", "font_score.png", 11, 15, '0')) {
        score->texture()->setAliasTexParameters();
        score->setAnchorPoint({0.5f, 0.5f});
        score->setPosition(320, Showcase::kAtlasY);
        score->setScale(3);
        root->addChild(score);
    }

    eng::Ref<eng::TextLabel> text = eng::TextLabel::create(
        "화장실 앞에 줄을 서세요!\nQueue up for the toilet!", "Helvetica-Bold", 30, {560, 100},
        eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    text->setPosition(320, Showcase::kTextY);
    text->setColor({255, 240, 120});
    text->enableShadow({2, -2}, 200, 1);
    root->addChild(text);

    if (eng::Ref<eng::ProgressBar> bar = eng::ProgressBar::create("time_bar.png")) {
        if (bar->sprite() && bar->sprite()->texture())
            bar->sprite()->texture()->setAliasTexParameters();
        bar->setPercentage(40);
        bar->setPosition(320, Showcase::kBarY);
        bar->setScale(4);
        s.bar = bar.get();
        root->addChild(bar);
    }

    // Holds just the buttons that loaded; the menu is created from it even when it is empty, so
    // s.menu is set without a check.
    std::vector<eng::Ref<eng::MenuItem>> items;
    for (const char* name : {"home", "share"}) {
        if (eng::Ref<eng::MenuItem> item = button(name))
            items.push_back(item);
    }
    eng::Ref<eng::Menu> menu = eng::Menu::create(items);
    menu->alignItemsHorizontallyWithPadding(40);
    menu->setPosition(320, Showcase::kMenuY);
    s.menu = menu.get();
    root->addChild(menu, 5);

    eng::Ref<eng::Sprite> beam = eng::Sprite::create("ufo_beam_0.png");
    if (beam) {
        beam->setBlendMode(eng::BlendMode::Additive);
        beam->setRotation(-30);
        beam->setSkewX(15);
        beam->setOpacity(200);
        beam->setColor({120, 255, 255});
        s.beam = beam.get();
        // Depth 8 puts the beam above the menu at 5, so its additive colour brightens what is
        // already drawn there.
        addPixelArt(root, beam, {470, 270}, 3, 8);
    }
    return s;
}
