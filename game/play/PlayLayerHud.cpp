/*
 * Builds the fixed picture of the play scene: walls and door, then counters, bars, signs, warning,
 * option panel and push effects. Small helpers create a node, hand it to its parent and return a
 * plain pointer, or null when it could not be made. The scene graph owns the nodes, and the
 * members only point at them. Later pieces are placed by the measured size of earlier ones, so the
 * order of creation matters. Many nodes start transparent or hidden and are there for other code
 * to reveal.
 */
#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "game/actors/GNAnimation.h"
#include "game/actors/Sign.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/play/PlayLayer.h"
#include "game/screens/SubOption.h"

namespace {
// The HUD's pixel art is shown at four times its size unless a node says otherwise.
constexpr float kArtScale = 4;

// The parent keeps the sprite alive after the local reference ends, so the returned pointer is
// good only while the sprite stays in the tree.
eng::Sprite* addPicture(eng::Node* parent, eng::Ref<eng::Sprite> sprite, eng::Vec2 anchor, int z,
                        float scale = kArtScale) {
    if (!sprite)
        return nullptr;
    g_alise(sprite.get());
    sprite->setScale(scale);
    sprite->setAnchorPoint(anchor);
    parent->addChild(sprite, z);
    return sprite.get();
}

eng::Sprite* addPicture(eng::Node* parent, const std::string& file, eng::Vec2 anchor, int z,
                        float scale = kArtScale) {
    return addPicture(parent, eng::Sprite::create(file), anchor, z, scale);
}

// The bounding box includes the node's scale, so this is the size as laid out in the parent. A
// missing node counts as 0, which lets the layout carry on without it.
float heightOf(const eng::Node* node) {
    return node ? node->boundingBox().size.height : 0;
}
float widthOf(const eng::Node* node) {
    return node ? node->boundingBox().size.width : 0;
}

eng::ProgressBar* addBar(eng::Node* parent, const std::string& file, int z, float scale) {
    eng::Ref<eng::ProgressBar> bar = eng::ProgressBar::create(file);
    if (!bar)
        return nullptr;
    if (bar->sprite())
        g_alise(bar->sprite());
    bar->setAnchorPoint({0.5f, 0.5f});
    // A midpoint at the left edge with a change rate on x alone makes the bar grow and shrink from
    // its right end at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setScale(scale);
    parent->addChild(bar, z);
    bar->run(eng::act::easeIn(eng::act::progressFromTo(0.01f, 0, 100), 2));
    return bar.get();
}

eng::AtlasLabel* addScoreFont(eng::Node* parent, const std::string& text, int z) {
    // The atlas is cut into cells of 8 by 13 starting at '0', so the text passed here should hold
    // digits only.
    eng::Ref<eng::AtlasLabel> label = eng::AtlasLabel::create(text, "toilet_font.png", 8, 13, '0');
    if (!label)
        return nullptr;
    // Pixel digits: the countdown shows them up to 12 times their size.
    if (label->texture())
        label->texture()->setAliasTexParameters();
    label->setScale(kArtScale);
    parent->addChild(label, z);
    return label.get();
}
}  // namespace

// The back wall hangs from the top edge and the front wall stands on the bottom one. The door and
// its shadow stand on the front wall's upper edge, but are drawn behind it: 1 and 18 against 19.
void PlayLayer::initBackground() {
    const float h = gameInfo->designHeight;
    const float cx = gameInfo->center.x;
    char name[32];
    std::snprintf(name, sizeof name, "bg_%d_base_0.png", 0);
    backWall = addPicture(this, name, {0.5f, 1}, 0);
    if (backWall)
        backWall->setPosition(cx, h);
    frontWall = addPicture(this, "bg_0_base_1.png", {0.5f, 0}, 19);
    if (frontWall)
        frontWall->setPosition(cx, 0);
    const float wallTop = heightOf(frontWall);
    door = addPicture(this, animation ? animation->spriteFromAnimation("CEF-Door") : nullptr,
                      {0.5f, 0}, 1);
    if (door)
        door->setPosition(cx, wallTop);
    doorShadow = addPicture(this, "ef_pc_shadow.png", {0.5f, 0}, 18);
    if (doorShadow) {
        doorShadow->setPosition(cx, wallTop);
        doorShadow->setOpacity(0);
    }
}

void PlayLayer::initUI() {
    const float w = gameInfo->designWidth, h = gameInfo->designHeight;
    const eng::Vec2 c = gameInfo->center;

    if (eng::Sprite* placeholder = addPicture(this, "adplaceholder.png", {0.5f, 0}, 22))
        placeholder->setPosition(c.x, 0);

    diaperIcon = addPicture(this, "diaper_icon.png", {0.5f, 0.5f}, 25, 2);
    const float diaperHeight = heightOf(diaperIcon);
    if (diaperIcon) {
        diaperIcon->setPosition(c.x, h - diaperHeight);
        diaperIcon->setOpacity(0);
    }
    slowIcon = addPicture(this, "time_slow.png", {0.5f, 0.5f}, 25, 1.5f);
    if (slowIcon) {
        slowIcon->setPosition(c.x, h - 1.7f * diaperHeight);
        slowIcon->setOpacity(0);
    }

    counter = addPicture(this, "toilet_counter.png", {0, 0.5f}, 25);
    const float counterWidth = widthOf(counter), counterHeight = heightOf(counter);
    if (counter) {
        counter->setPosition(counterWidth * 0.5f, h - counterHeight);
        counter->setOpacity(0);
    }
    // Must follow the counter, whose width and height place the label.
    RemakeScoreLabel();

    // The index is the order of showing. The last label, "0", is the one whose action resumes the
    // scene in startResumeCountdown.
    const char* digits[4] = {"3", "2", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        countdownLabels[i] = addScoreFont(this, digits[i], 24);
        if (!countdownLabels[i])
            continue;
        countdownLabels[i]->setScale(1);
        countdownLabels[i]->setAnchorPoint({0.5f, 0.5f});
        countdownLabels[i]->setPosition(c.x, c.y + 77);
        countdownLabels[i]->setVisible(false);
    }

    signPanel = addPicture(this, "sign_pannel.png", {0.5f, 0.5f}, 16);
    if (signPanel)
        signPanel->setPosition(c.x, c.y * 1.45f);
    for (int k = 0; k < 2; ++k) {
        eng::Ref<Sign> sign = Sign::create(k);
        // Stored before the null test, so a sign that could not be made leaves a null entry that
        // decisionSignAnimation can check.
        signs[k] = sign.get();
        if (!sign)
            continue;
        sign->setScale(2);
        // The second sign is mirrored by a negative x scale, which has to come after setScale
        // because that sets both axes.
        if (k == 1)
            sign->setScaleX(-2);
        sign->setPosition(k == 0 ? 65 : w - 65, c.y * 1.37f);
        addChild(sign, 17);
    }

    timeBase = addPicture(this, "time_base.png", {0, 0.5f}, 25);
    if (timeBase) {
        timeBase->setPosition(counterWidth * 0.5f - 2, h - 135);
        timeBase->setOpacity(0);
    }
    timeBar = addBar(this, "time_bar.png", 25, kArtScale);
    if (timeBar) {
        timeBar->setPosition(180, h - 135);
        timeBar->setOpacity(0);
    }
    if (makerType == 1) {
        makerSlowIcon = addPicture(this, "time_slow.png", {0, 0.5f}, 25, 2.5f);
        if (makerSlowIcon) {
            makerSlowIcon->setPosition(15, h - 133);
            makerSlowIcon->setOpacity(0);
        }
    }

    warningSprite =
        addPicture(this, makerType == 2 ? "urgent_base_cat.png" : "urgent_base.png", {0.1f, 0}, 24);
    if (warningSprite) {
        warningSprite->setPosition(c);
        warningSprite->setVisible(false);
        if (makerType == 2) {
            // Children of the warning sprite move, hide and scale with it, and their positions are
            // in its own unscaled coordinates. The icon's 0.4 is therefore 0.4 * 4 = 1.6 on the
            // scene.
            warningSlowIcon = addPicture(warningSprite, "time_slow.png", {0.5f, 0.5f}, 25, 0.4f);
            if (warningSlowIcon)
                warningSlowIcon->setPosition(17, 20);
        }
        warningBar = addBar(warningSprite, "urgent_bar.png", 25, 1);
        if (warningBar)
            warningBar->setPosition(16.2f, 13.25f);
    }

    if (eng::Ref<SubOption> panel = SubOption::create()) {
        // After a restart the panel waits beyond the right edge, where resuming also leaves it.
        // Otherwise it starts at the place the pause screen slides it to.
        panel->setPosition(gameInfo->designWidth + (_gIsRestart ? 70 : -70), 350);
        addChild(panel, 32);
        optionPanel = panel.get();
    }

    const int best = userInfo->env[kEnvBest];
    // Experienced players get fainter effects: a best of 30 keeps 150, 31 gives 119, 100 gives 50,
    // and from 150 on nothing shows. checkDecision takes the running score off this base.
    pushEffectAlpha = best > 30 ? std::max(150 - best, 0) : 150;
    const eng::Vec2 effectAt[3] = {{c.x * 0.5f - 70, 350}, {c.x * 1.5f + 70, 350}, {c.x, 350}};
    for (int e = 0; e < 3; ++e) {
        char frame[32];
        // Gives frames 20, 30 and 40 for left, right and down, the same order playPushEffect uses
        // for its index.
        std::snprintf(frame, sizeof frame, "ef_pc_%d.png", 20 + 10 * e);
        pushEffects[e] =
            addPicture(this, eng::Sprite::createWithSpriteFrameName(frame), {0.5f, 0.5f}, 6);
        if (!pushEffects[e])
            continue;
        pushEffects[e]->setPosition(effectAt[e]);
        pushEffects[e]->setOpacity(static_cast<uint8_t>(pushEffectAlpha));
    }
}

// Can be called again during a run: the new label takes over the old one's opacity, while the very
// first one starts transparent.
void PlayLayer::RemakeScoreLabel() {
    const bool existed = scoreLabel != nullptr;
    uint8_t opacity = 0;
    if (existed) {
        // Read before the removal, which may free the label.
        opacity = scoreLabel->opacity();
        scoreLabel->removeFromParent(true);
        scoreLabel = nullptr;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", score);
    scoreLabel = addScoreFont(this, text, 25);
    if (!scoreLabel)
        return;
    scoreLabel->setAnchorPoint({0, 0.5f});
    scoreLabel->setPosition(widthOf(counter) + 30, gameInfo->designHeight - heightOf(counter));
    scoreLabel->setOpacity(existed ? opacity : 0);
}
