/*
 * Poses the armature's bones directly for the queue's group motions. freezeMotion copies the
 * scene's freezer armature bone by bone, matched by name, and randomMotion swaps displays; both
 * act only while currentAnim is 0. resetStepMotion puts rotation, scale and display back, and
 * runHeroAnimation calls it before it plays a movement.
 */
#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/actors/Hero.h"
#include "game/actors/HeroScene.h"

namespace {

// Two characters whose art is built differently: they keep their own bone offsets in some
// poses, and never take the freezer's draw order.
bool isOddlyBuilt(const Hero& hero) {
    return (hero.kind == kManKind && hero.subKind == 5) ||
           (hero.kind == kWomanKind && hero.subKind == 15);
}

bool keepsOwnTranslation(std::string_view pose) {
    static constexpr std::string_view kPoses[] = {
        "CS_0",  "CS_1",  "CS_4",    "CS_5",    "CS_6",    "CS_7",     "CS_8",
        "CS_10", "CS_11", "Step1_1", "Step1_0", "Step0_0", "Freeze_8", "Freeze_9"};
    return std::find(std::begin(kPoses), std::end(kPoses), pose) != std::end(kPoses);
}

}  // namespace

void Hero::resetStepMotion() {
    for (const auto& bone : armature->bones()) {
        bone->setRotation(0);
        bone->setScale(1);
        if (bone->displayCount() > 0)
            bone->changeDisplayWithIndex(0, false);
    }
}

void Hero::randomMotion(bool flag) {
    if (currentAnim != 0)
        return;
    for (const auto& bone : armature->bones()) {
        eng::log("%s , %s", bone->name().c_str(), (bone->name() + ".png").c_str());
        // A bone without displays has no look to change.
        const size_t count = bone->displayCount();
        if (count == 0)
            continue;
        bone->changeDisplayWithIndex(int(eng::random32() % count), flag);
    }
}

void Hero::freezeMotion(bool stopOwn, bool flag) {
    const HeroScene* scene = registeredHeroScene();
    if (currentAnim != 0 || !scene)
        return;
    // Stopping sets currentAnim to -1, so a second call returns at the test above until idle is
    // played again or freezeCutScene resets it.
    if (stopOwn)
        stopAnimatino();
    // Set even when there is no freezer to copy; from then on idle is refused until this is
    // cleared.
    isFrozen = stopOwn;
    eng::Armature* freezer = scene->poseFreezer();
    if (!freezer)
        return;
    const bool oddlyBuilt = isOddlyBuilt(*this);
    const bool ownTranslation = oddlyBuilt && keepsOwnTranslation(scene->frozenPose());
    for (const auto& source : freezer->bones()) {
        eng::Bone* bone = armature->getBone(source->name());
        if (!bone)
            continue;
        eng::Affine pose = source->boneToArmatureTransform();
        // The rest of the transform still comes from the freezer; only the offset stays the
        // character's own.
        if (ownTranslation) {
            const eng::Affine& own = bone->boneToArmatureTransform();
            pose.tx = own.tx;
            pose.ty = own.ty;
        } else if (!oddlyBuilt && isPinned) {
            bone->setLocalZOrder(source->localZOrder());
        }
        bone->setBoneToArmatureTransform(pose);
        // The freezer may show a display this bone lacks: index 3 on a bone with two displays
        // becomes 1.
        const int count = int(bone->displayCount());
        if (count > 0)
            bone->changeDisplayWithIndex(std::min(source->displayIndex(), count - 1), flag);
    }
}

void Hero::freezeCutScene() {
    // Lets freezeMotion past its idle test whatever movement is playing.
    currentAnim = 0;
    freezeMotion(true, true);
}
