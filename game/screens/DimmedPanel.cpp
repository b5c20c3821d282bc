/*
 * Adds the dimming sprite and then the base panel to a screen, in that order so that the panel is
 * drawn over the dimming.
 */
#include "game/screens/DimmedPanel.h"

#include "engine/scene/Node.h"
#include "game/data/PixelArt.h"

DimmedPanel addDimmedPanel(eng::Node* screen) {
    DimmedPanel ground;
    ground.dimming = eng::Sprite::create("fadeout.png");
    if (ground.dimming) {
        ground.dimming->setOpacity(0);
        screen->addChild(ground.dimming);
    }
    ground.panel = pixelSprite("pause_base.png", 4);
    if (ground.panel) {
        ground.panel->setPosition({0, 55});
        screen->addChild(ground.panel);
    }
    return ground;
}
