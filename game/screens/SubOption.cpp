/*
 * Builds two columns of buttons, one for the ranking and the sound options, one for the character
 * select and a fresh play scene, and carries out their presses. The option characters in
 * GNUserInfo are what counts: toggleOption() flips one, saves it, copies it to _gIsOption, then
 * applies it to the audio and redraws the button. The second column acts on the play scene through
 * _gPlayLayer and the restart globals.
 */
#include "game/screens/SubOption.h"

#include <cstdio>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/GameSound.h"
#include "game/data/Globals.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/play/PlayLayer.h"
#include "game/screens/QuorvelSel.h"

namespace {

constexpr float kButtonScale = 4;
constexpr float kPadding = 25;
constexpr eng::Color3 kPressedTint = {166, 166, 166};
constexpr float kPressedShrink = 0.95f;
// Draw order and place of the character select screen over the play scene.
constexpr int kSelectDrawOrder = 62;

// Option 1, switched off and pressed, gives btn_1_0_1.png.
std::string toggleFile(int option, int state, int pressed) {
    char file[32];
    std::snprintf(file, sizeof file, "btn_%d_%d_%d.png", option, state, pressed);
    return file;
}

}  // namespace

eng::Ref<SubOption> SubOption::create() {
    return eng::createWithInit<SubOption>();
}

SubOption::~SubOption() {
    removeAllChildren(true);
}

bool SubOption::init() {
    if (!eng::Node::init())
        return false;
    gameInfo = GNGameInfo::sharedGameInfo();
    // A missing or short option text would leave characters that name no picture; it is made
    // whole (missing options on) before the toggles read it.
    store()->repairOptionText();
    initMenu();
    initNewMenu();
    return true;
}

GNUserInfo* SubOption::store() const {
    return GNUserInfo::sharedUserInfo();
}

// Only '0' counts as off; any other character reads as on, the same rule toggleOption() uses.
int SubOption::optionState(int index) const {
    return store()->optionChars[index] == '0' ? 0 : 1;
}

void SubOption::initMenu() {
    auto item = [this](const std::string& normal, const std::string& pressed) {
        // Without its normal picture a button stays null and is left out of the menu;
        // changeMenuImage() tests for that too.
        eng::Ref<eng::Sprite> up = pixelSprite(normal);
        if (!up)
            return eng::Ref<eng::MenuItem>();
        // The item carries the scale, so its touch area is the picture as drawn.
        eng::Ref<eng::MenuItem> button = eng::MenuItem::create(
            up, pixelSprite(pressed), [this](eng::MenuItem* sender) { menuCallBack(sender); });
        if (button)
            button->setScale(kButtonScale);
        return button;
    };
    mainItems[kRankButton] = item("btn_rank_0.png", "btn_rank_1.png");
    for (int option = 0; option < 2; ++option) {
        const int state = optionState(option);
        mainItems[kEffectsButton + option] =
            item(toggleFile(option, state, 0), toggleFile(option, state, 1));
    }
    mainMenu = eng::Menu::create();
    for (const eng::Ref<eng::MenuItem>& button : mainItems) {
        if (button)
            mainMenu->addItem(button);
    }
    mainMenu->alignItemsVerticallyWithPadding(kPadding);
    mainMenu->setPosition({0, 0});
    addChild(mainMenu);
}

void SubOption::initNewMenu() {
    newMenu = eng::Menu::create();
    for (int i = 0; i < 2; ++i) {
        const std::string file = "btn_new_" + std::to_string(i) + ".png";
        eng::Ref<eng::Sprite> up = pixelSprite(file);
        // The same file serves both states, but the pressed one needs a sprite of its own: the
        // tint and the shrink must not touch the normal picture.
        eng::Ref<eng::Sprite> down = pixelSprite(file);
        if (!up || !down)
            continue;
        down->setColor(kPressedTint);
        newItems[i] = eng::MenuItem::create(
            up, down, [this](eng::MenuItem* sender) { newMenuCallBack(sender); });
        if (!newItems[i])
            continue;
        newItems[i]->setScale(kButtonScale);
        // The pressed picture shrinks about the button's centre.
        const eng::Size size = down->contentSize();
        down->setScale(kPressedShrink);
        // The shrink frees 5% of the size, and half of that goes on each side: a picture 40 wide
        // moves by 40 * 0.05 / 2 = 1.
        down->setPosition(size.width * (1 - kPressedShrink) / 2,
                          size.height * (1 - kPressedShrink) / 2);
        newMenu->addItem(newItems[i]);
    }
    newMenu->alignItemsVerticallyWithPadding(kPadding);
    // On the left side of the screen while the panel sits at the right edge.
    newMenu->setPosition({150 - 640, -50});
    addChild(newMenu);
}

void SubOption::menuCallBack(eng::Object* sender) {
    if (sender == mainItems[kRankButton].get()) {
        hostCall("JavaSendGoogleAnalystics", "(I)V", {8});
        // The game's own table needs both flags set and has to open; failing any of these, the
        // request goes to the host.
        if (!(_gIsDPRankUsable && _gIsDonPush && openRankingTable()))
            hostCall("ShowGameCenter", "(I)V", {0});
    } else if (sender == mainItems[kEffectsButton].get()) {
        toggleOption(0);
    } else if (sender == mainItems[kMusicButton].get()) {
        toggleOption(1);
    } else {
        return;
    }
    // Played after the toggle, so switching the effects on is heard and switching them off is
    // already silent.
    playGameEffect("ButtonSub.mp3");
}

bool SubOption::openRankingTable() {
    PlayLayer* play = _gPlayLayer;
    if (!play)
        return false;
    // A table that is already open counts as success, so a second press neither opens another nor
    // falls through to the host.
    return play->rankTable.get() || play->openRankTable();
}

void SubOption::toggleOption(int index) {
    char& c = store()->optionChars[index];
    c = c == '0' ? '1' : '0';
    store()->dictionary.set("ControlType", store()->optionText());
    store()->writeFile();
    // The flag follows the saved character, so the two can never disagree.
    _gIsOption[index] = c != '0';
    // These come last because affectOption() reads the flag set above and changeMenuImage() the
    // flipped character. index + 1 is the button's place in mainItems, which changeMenuImage()
    // turns back into the option with position - 1.
    affectOption(index);
    changeMenuImage(index + 1);
}

void SubOption::affectOption(int index) {
    eng::Audio& audio = eng::Director::shared().audio();
    if (index == 0) {
        audio.setEffectsVolume(_gIsOption[0] ? 0.67f : 0.0f);
    } else if (index == 1) {
        applyMusicOption();
        // The frame loop's glide must not take the music back down after it was turned on.
        if (_gIsOption[1])
            _gTargetVolume = 1;
    }
}

void SubOption::changeMenuImage(int position) {
    if (position < 1 || position > 2 || !mainItems[position])
        return;
    const int option = position - 1;
    const int state = optionState(option);
    eng::Ref<eng::Sprite> up = pixelSprite(toggleFile(option, state, 0));
    // A missing normal picture leaves the old one in place.
    if (up)
        mainItems[position]->setNormalImage(up);
    mainItems[position]->setPressedImage(pixelSprite(toggleFile(option, state, 1)));
}

void SubOption::newMenuCallBack(eng::Object* sender) {
    PlayLayer* play = _gPlayLayer;
    if (!play)
        return;
    if (sender == newItems[0].get()) {
        // While a select screen is open a press only makes the sound; QuorvelSel clears the
        // pointer when its close button is pressed.
        if (!play->selectLayer.get()) {
            if (eng::Ref<QuorvelSel> select = QuorvelSel::create()) {
                select->setPosition(gameInfo->center);
                play->addChild(select, kSelectDrawOrder);
                play->selectLayer = select.get();
            }
        }
    } else if (sender == newItems[1].get()) {
        // The globals carry the request over to the new scene, so they are set before the restart.
        // The character select's start button sets 1 and true here instead.
        _gHeroResetState = 2;
        _gIsRestart = false;
        PlayLayer::restartScene();
    } else {
        return;
    }
    playGameEffect("ButtonSub.mp3");
}
