/*
 * Shows a modal dialog that pops up over a dimmed parent and closes itself after one press. open()
 * builds a box, gives it touch priorities ahead of the boxes already in that parent, adds it and
 * starts the pop-up. A press runs menuCallBack(), which calls confirm() for OK and starts the
 * closing animation; that ends in FreeMe(), which takes the box out of its parent. The boxes share
 * one static list, filled by onEnter() and emptied by onExit(), from which the newest box works
 * out on each update which boxes are worth drawing.
 */
#include "game/screens/MessageBoxBig.h"

#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "game/data/GNGameInfo.h"
#include "game/data/GNUserInfo.h"
#include "game/data/Globals.h"
#include "game/data/MessageTables.h"
#include "game/data/PixelArt.h"
#include "game/host/Host.h"
#include "game/play/PlayLayer.h"

namespace {

using namespace eng::act;

constexpr eng::Color3 kTextColour{91, 34, 26};

}  // namespace

eng::Ref<MessageBoxBig> MessageBoxBig::create(int row) {
    return eng::createWithInit<MessageBoxBig>(row);
}

MessageBoxBig* MessageBoxBig::open(eng::Node* parent, int row) {
    if (!parent)
        return nullptr;
    eng::Ref<MessageBoxBig> box = create(row);
    if (!box)
        return nullptr;
    // A box opened over another one takes the touches first: the covered box's buttons (which
    // lie under the new box's) must not answer a press meant for the box on top.
    int covered = 0;
    for (const auto& child : parent->children()) {
        if (dynamic_cast<MessageBoxBig*>(child.get()))
            ++covered;
    }
    // The step is 2 because a box uses two priorities. The first box gets -138 and its menu -139;
    // one opened over it gets -140 and -141, so even its background comes ahead of the covered
    // menu. A step of 1 would put the new background level with the old buttons.
    box->setTouchPriority(kTouchPriority - 2 * covered);
    box->menu->setTouchPriority(kMenuTouchPriority - 2 * covered);
    box->setPosition({0, 0});
    parent->addChild(box, kZOrder);
    box->showPannel(true);
    return box.get();
}

MessageBoxBig::~MessageBoxBig() {
    stopAllActions();
    if (container)
        container->removeAllChildren(true);
    removeAllChildren(true);
}

bool MessageBoxBig::init(int rowNumber) {
    if (!eng::Layer::init())
        return false;
    // The row has to be stored before initPannel() and initMenu() run: the first looks up the text
    // by it, the second decides whether cancel is shown.
    row = rowNumber;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    container = eng::Node::create();
    addChild(container, 1);
    initPannel();
    initMenu();
    scheduleUpdate();
    return true;
}

// The list does not own its boxes; onExit() has to take each one out, or update() would follow a
// pointer to a destroyed box.
std::vector<MessageBoxBig*>& MessageBoxBig::openBoxes() {
    static std::vector<MessageBoxBig*> boxes;
    return boxes;
}

void MessageBoxBig::onEnter() {
    eng::Layer::onEnter();
    openBoxes().push_back(this);
}

void MessageBoxBig::onExit() {
    std::erase(openBoxes(), this);
    // A box above may have hidden this one, and once off the list no update() would show it again.
    setVisible(true);
    eng::Layer::onExit();
}

void MessageBoxBig::update(float) {
    const std::vector<MessageBoxBig*>& boxes = openBoxes();
    if (boxes.empty() || boxes.back() != this)
        return;
    // What share of a box's picture reaches the screen through the dimming sheets (opaque black,
    // the whole screen) of the boxes above it. Under a few fully dimmed boxes it is less than
    // half a colour step: the box would draw hundreds of thousands of pixels nobody sees.
    constexpr float kUnseen = 1.0f / 512;
    float seen = 1;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        MessageBoxBig* box = *it;
        if (box->parent() != parent())
            continue;
        // A box is judged by the sheets above it, before its own is multiplied in. At full dimming
        // (178 of 255) a sheet lets through about 0.302, so five of them leave 0.0025 and the box
        // below is still drawn, while six leave 0.00076, under the limit of 0.00195, and it is
        // hidden.
        box->setVisible(seen >= kUnseen);
        if (!box->isClosing && box->dimming)
            seen *= 1 - float(box->dimming->opacity()) / 255;
    }
}

void MessageBoxBig::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, touchPriority(), true);
}

bool MessageBoxBig::touchBegan(eng::Touch*) {
    return true;
}

void MessageBoxBig::touchEnded(eng::Touch*) {}

void MessageBoxBig::initPannel() {
    const eng::Vec2 centre = gameInfo->center;
    dimming = eng::Sprite::create("fadeout.png");
    if (dimming) {
        dimming->setOpacity(0);
        dimming->setPosition(centre);
        addChild(dimming, 0);
    }
    // Panel, text and buttons hang on the container, so the pop-up scales them together about the
    // centre while the dimming keeps its size.
    container->setPosition(centre);
    eng::Size box{0, 0};
    panel = pixelSprite("popup_base_chest.png");
    if (panel) {
        panel->setScale(4);
        container->addChild(panel, 1);
        const eng::Rect bounds = panel->boundingBox();
        box = bounds.size;
        setContentSize(box);
    }
    // A missing panel picture still leaves a readable text over the dimmed screen.
    const eng::Size textBox{std::max(box.width - 70, 1.0f), std::max(box.height - 30, 0.0f)};
    text = eng::TextLabel::create(messageBoxText(row), "Helvetica-Bold", 35, textBox,
                                  eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    if (text) {
        text->setAnchorPoint({0.5f, 0.5f});
        text->enableShadow({1.5f, -1}, 200, 0.5f);
        text->setColor(kTextColour);
        container->addChild(text, 3);
    }
}

void MessageBoxBig::initMenu() {
    std::vector<eng::Ref<eng::MenuItem>> items;
    for (int i = 0; i < 2; ++i) {
        char normal[32], pressed[32];
        std::snprintf(normal, sizeof normal, "check_%d_0.png", i);
        std::snprintf(pressed, sizeof pressed, "check_%d_1.png", i);
        eng::Ref<eng::Sprite> up = pixelSprite(normal);
        eng::Ref<eng::Sprite> down = pixelSprite(pressed);
        if (!up || !down)
            continue;
        buttons[i] = eng::MenuItem::create(up, down,
                                           [this](eng::MenuItem* sender) { menuCallBack(sender); });
        buttons[i]->setScale(3.4f);
        items.push_back(buttons[i]);
    }
    menu = eng::Menu::create(items);
    menu->alignItemsHorizontallyWithPadding(205);
    menu->setPosition({0, -250});
    menu->setTouchPriority(kMenuTouchPriority);
    container->addChild(menu, 30);
    // Done after the alignment, so OK keeps the place it has beside a cancel button.
    if (isOkOnly(row) && buttons[0]) {
        buttons[0]->setEnabled(false);
        buttons[0]->setVisible(false);
    }
}

void MessageBoxBig::showPannel(bool show) {
    stopAllActions();
    container->stopAllActions();
    if (show) {
        container->setScale(0);
        container->run(sequence({scaleTo(0.1f, 1.05f), scaleTo(0.05f, 0.95f), scaleTo(0.05f, 1)}));
        if (dimming)
            dimming->run(fadeTo(0.3f, 178));
        return;
    }
    isClosing = true;
    if (dimming) {
        // A press can come before the 0.3 s fade-in is over; the two fades would otherwise compete
        // for the opacity.
        dimming->stopAllActions();
        dimming->run(fadeTo(0.15f, 0));
    }
    container->run(sequence({easeBackIn(scaleTo(0.15f, 0)), call([this] { FreeMe(); })}));
}

void MessageBoxBig::menuCallBack(eng::Object* sender) {
    setTouchEnabled(false);
    // With the buttons off, a second press during the 0.15 s closing animation cannot run
    // confirm() again.
    for (auto& button : buttons) {
        if (button)
            button->setEnabled(false);
    }
    // The null test matters when the OK pictures are missing: buttons[1] is then null and a null
    // sender would match it.
    if (sender && sender == buttons[1].get())
        confirm();
    showPannel(false);
}

void MessageBoxBig::confirm() {
    switch (row) {
        case 14:
            if (_gPlayLayer)
                _gPlayLayer->DP_login();
            break;
        case 19:
            hostCall("DPStartApplication", "()V");
            break;
        case 20:
        case 21:
            if (_gPlayLayer)
                _gPlayLayer->DP_VersionUp();
            break;
        case 22:
            userInfo->env[kEnvWeeklyBest] = 0;
            userInfo->env[kEnvWeeklyResetMark] = 0;
            userInfo->updateENV();
            userInfo->enr[kEnrWeeklyResetTime] = _gDPResetTime;
            userInfo->updateENR();
            break;
        default:
            break;
    }
}

void MessageBoxBig::FreeMe() {
    removeFromParent(true);
}
