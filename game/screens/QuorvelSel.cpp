/*
 * Lets the player step through two rows of characters and start a new game with the pair on show.
 * init() reads the saved pair and builds the screen, then a timed chain runs startScene(),
 * loadInitCharacter() and makeStarted(). From then on touchBegan() turns taps into loadCharacter()
 * calls, which change chosen[] in memory only. menuCallBack() either writes the pair to the saved
 * data and restarts the play scene, or closes the screen and lets the changes go.
 */
#include "game/screens/QuorvelSel.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/data/SelectTable.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

constexpr const char* kArmatureName = "quorvel_sel";
constexpr eng::Color3 kPressedTint = {166, 166, 166};
// Characters stand a third of the half-width to either side, 150 points below the middle.
constexpr float kSlotX = 320.0f / 3;
constexpr float kSlotY = -150;
constexpr int kCharacterDrawOrder = 63;
// The box of the screen, in design points, where taps step a slot.
constexpr float kTapLeft = 90, kTapRight = 550, kTapBottom = 230, kTapTop = 850;

// _gSelWho holds the rows of the two slots one after the other: with seven places a slot, index 3
// of slot 1 is entry 10. A negative first value marks an empty place.
bool isEmptyPlace(int slot, int index) {
    return _gSelWho[slot * kSelWhoRowsPerLine + index][0] < 0;
}

// A saved index outside its row, or on the empty place, shows the slot's first character.
int validIndex(int slot, int index) {
    if (index < 0 || index >= kSelWhoRowsPerLine || isEmptyPlace(slot, index))
        return 0;
    return index;
}

}  // namespace

eng::Ref<QuorvelSel> QuorvelSel::create() {
    return eng::createWithInit<QuorvelSel>();
}

QuorvelSel::~QuorvelSel() {
    removeAllChildren(true);
}

bool QuorvelSel::init() {
    if (!eng::Layer::init())
        return false;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    isStarted = false;
    chosen[0] = validIndex(0, userInfo->enr[kEnrLeftChoice]);
    chosen[1] = validIndex(1, userInfo->enr[kEnrRightChoice]);

    dimming = eng::Sprite::create("fadeout.png");
    if (dimming) {
        dimming->setOpacity(0);
        addChild(dimming);
    }
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    initAnimation();
    initMenu();
    run(sequence(delay(0.1f), call([this] { startScene(); })));
    return true;
}

void QuorvelSel::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

void QuorvelSel::initAnimation() {
    const std::string file = std::string(kArmatureName) + ".ExportJson";
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    // The file's data has to be in the cache before create() can find the armature by name.
    cache.addArmatureFileInfo(file);
    setNearestTexture(std::string(kArmatureName) + "0.png");
    armature = eng::Armature::create(kArmatureName);
    if (armature) {
        armature->setScale(2);
        armature->setPosition({0, -480});
        addChild(armature, 31);
    }
    // The armature keeps what it needs of the file's data.
    cache.removeArmatureFileInfo(file);
}

void QuorvelSel::initMenu() {
    auto button = [this](const std::string& name) {
        eng::Ref<eng::Sprite> up = pixelSprite("btn_" + name + "_0.png");
        eng::Ref<eng::Sprite> down = pixelSprite("btn_" + name + "_1.png");
        // A button needs its normal picture; without it the item stays null and the loop below
        // leaves it out of the menu.
        if (!up)
            return eng::Ref<eng::MenuItem>();
        if (down)
            down->setColor(kPressedTint);
        eng::Ref<eng::MenuItem> item = eng::MenuItem::create(
            up, down, [this](eng::MenuItem* sender) { menuCallBack(sender); });
        if (item) {
            item->setScale(4);
            // The menu's opacity has to pass through the item to reach its pictures, so both
            // levels cascade.
            item->setCascadeOpacityEnabled(true);
        }
        return item;
    };
    closeButton = button("sel_0");
    startButton = button("sel_1");
    menu = eng::Menu::create();
    for (const eng::Ref<eng::MenuItem>& item : {closeButton, startButton}) {
        if (item)
            menu->addItem(item);
    }
    menu->alignItemsHorizontallyWithPadding(30);
    menu->setPosition({0, -320});
    // The menu fades in as a whole: its opacity reaches the buttons' pictures.
    menu->setCascadeOpacityEnabled(true);
    menu->setOpacity(0);
    // Ahead of the layer's own touch handling, which swallows everything.
    menu->setTouchPriority(kMenuTouchPriority);
    addChild(menu);
}

void QuorvelSel::startScene() {
    if (dimming)
        dimming->run(fadeTo(0.5f, 200));
    if (armature && armature->getAnimation()->movementData("Run"))
        armature->getAnimation()->play("Run", -1, -1, 0);
    if (menu)
        menu->run(sequence(delay(0.7f), fadeTo(0.5f, 255)));
    // The characters appear after 1.2 s, just as the menu's fade ends (0.7 + 0.5), and taps count
    // 0.3 s later. With the 0.1 s delay in init() the whole opening takes 1.6 s.
    run(sequence(delay(1.2f), call([this] { loadInitCharacter(); }), delay(0.3f),
                 call([this] { makeStarted(); })));
}

int QuorvelSel::nextIndex(int slot, int index) {
    // Every row holds at least one character, so this ends within one round.
    for (int step = 0; step < kSelWhoRowsPerLine; ++step) {
        // Stepping before the test leaves the current place for last: with seven places, index 6
        // goes on to 0, and a row with a single character comes back to the same index.
        index = (index + 1) % kSelWhoRowsPerLine;
        if (!isEmptyPlace(slot, index))
            break;
    }
    return index;
}

void QuorvelSel::loadCharacter(int slot, bool next) {
    if (slot < 0 || slot > 1)
        return;
    if (shown[slot]) {
        shown[slot]->removeFromParent(true);
        shown[slot] = nullptr;
    }
    if (next)
        chosen[slot] = nextIndex(slot, chosen[slot]);
    const int* entry = _gSelWho[slot * kSelWhoRowsPerLine + chosen[slot]];
    // If this fails the slot stays empty, but chosen[] has already moved, so the next tap goes on
    // from there.
    shown[slot] = Hero::create(0, entry[0], entry[1]);
    if (!shown[slot])
        return;
    addChild(shown[slot], kCharacterDrawOrder);
    shown[slot]->setPosition({slot == 0 ? -kSlotX : kSlotX, kSlotY});
}

void QuorvelSel::loadInitCharacter() {
    loadCharacter(0, false);
    loadCharacter(1, false);
}

void QuorvelSel::makeStarted() {
    isStarted = true;
}

bool QuorvelSel::touchBegan(eng::Touch* touch) {
    // Every touch is taken, so none reaches the play scene below.
    if (!isStarted || !touch)
        return true;
    const eng::Vec2 p = touch->location();
    if (kTapLeft < p.x && p.x < kTapRight && kTapBottom < p.y && p.y < kTapTop) {
        // The location is in screen coordinates, unlike the positions of this layer's children,
        // hence the comparison with the design centre and not with 0.
        loadCharacter(p.x < gameInfo->center.x ? 0 : 1, true);
        eng::log("PTPT %f , %f", p.x, p.y);
    }
    return true;
}

void QuorvelSel::menuCallBack(eng::Object* sender) {
    // Once a button has taken the screen out of the scene, further presses are ignored.
    if (!parent())
        return;
    // Closing removes the screen from the scene, which may drop its last owner.
    eng::Ref<QuorvelSel> keep = eng::retainIfOwned(this);
    if (sender == startButton.get()) {
        // The pair is saved and the globals are set before the restart, so the fresh scene finds
        // them in place.
        userInfo->enr[kEnrLeftChoice] = chosen[0];
        userInfo->enr[kEnrRightChoice] = chosen[1];
        userInfo->updateENR();
        _gHeroResetState = 1;
        _gIsRestart = true;
        PlayLayer::restartScene();
    } else if (sender == closeButton.get()) {
        // The pointer is cleared only if it still names this screen. SubOption opens a new select
        // screen only while it is null, so a stale value would block the next one.
        if (_gPlayLayer && _gPlayLayer->selectLayer.get() == this)
            _gPlayLayer->selectLayer = nullptr;
        removeFromParent(true);
    } else {
        return;
    }
    playGameEffect("ButtonMinor.mp3");
}
