/*
 * Builds two timed effects of the play scene: a door that opens and may close again together with
 * its shadow, and a beam that shoots to the marked hero. Both stop what their nodes are running
 * and start afresh. The beam records its hero in ufoTarget and sets isUfoActive before it moves.
 */
#include "engine/action/Actions.h"
#include "game/actors/GNAnimation.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUtil.h"
#include "game/play/PlayLayer.h"

void PlayLayer::underDoorAction(bool closeAfter) {
    using namespace eng::act;
    if (door && animation) {
        std::vector<eng::Ref<eng::FiniteTimeAction>> steps;
        steps.push_back(call([this] { PlayEfSound("EffectDoorOpen.mp3"); }));
        // A missing animation is left out of the sequence, while its sound and the delay still
        // play.
        if (eng::Ref<eng::Animate> open = animation->getAnimate("CEF-DoorOpen", 1))
            steps.push_back(open);
        steps.push_back(delay(0.1f));
        if (closeAfter) {
            steps.push_back(call([this] { PlayEfSound("EffectDoorClose.mp3"); }));
            if (eng::Ref<eng::Animate> close = animation->getAnimate("CEF-DoorClose", 1))
                steps.push_back(close);
        }
        door->stopAllActions();
        door->run(sequence(steps));
    }
    if (doorShadow) {
        doorShadow->stopAllActions();
        if (closeAfter)
            doorShadow->run(sequence(delay(0.1f), fadeTo(0.15f, 255), fadeTo(0.05f, 0)));
        else
            doorShadow->run(sequence(delay(0.1f), fadeTo(0.15f, 255)));
    }
}

void PlayLayer::UfoBeamAction() {
    using namespace eng::act;
    if (!ufoBeam || !warningHero || !warningSprite)
        return;
    ufoTarget = warningHero;
    isUfoActive = true;

    const eng::Vec2 from{gameInfo->center.x, 280};
    ufoBeam->stopAllActions();
    ufoBeam->setPosition(from);
    ufoBeam->setScale(3, 0);
    ufoBeam->setOpacity(255);
    ufoBeam->setVisible(true);
    ufoBeam->setBlendMode(eng::BlendMode::Additive);
    // Copied before the actions start, so the path no longer depends on the marker when
    // ClearWarning runs, at 0.2 s, as the longer of the first two actions ends.
    const eng::Vec2 marker = warningSprite->position();
    ufoBeam->setRotation(GetAngleFrom(from, marker) + 90);
    ufoBeam->run(sequence(
        spawn(scaleTo(0.1f, 3), easeSineOut(moveTo(0.2f, {marker.x + 35, marker.y + 17.5f}))),
        spawn(call([this] { ClearWarning(); }), fadeTo(0.1f, 0), scaleTo(0.1f, 0))));
    PlayEfSound("UFOLaser.mp3");
}
