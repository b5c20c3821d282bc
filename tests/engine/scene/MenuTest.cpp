/*
 * Drives a menu with simulated touches and checks which item is selected, which picture shows and
 * when the callback runs. The fixture puts one 100 x 50 item in a menu inside the running scene,
 * and the tests send presses, moves and lifts that pass through the touch dispatcher. A Probe
 * registered beside the menu shows whether a touch was swallowed or passed on, which depends on
 * priority and on what the menu claims. Further tests cover a menu destroyed from its own
 * callback, registration on entering and leaving the scene, and item layout.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Menu;
using eng::MenuItem;
using eng::Node;
using eng::Ref;
using eng::Vec2;

namespace {

// A bare node with a size is enough as a picture here, since the tests look at its size,
// visibility and tint and not at drawn pixels.
Ref<Node> picture(float w, float h) {
    Ref<Node> n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// Records the touches that reach it; claims them when told to.
struct Probe : eng::Object, eng::TargetedTouchDelegate {
    std::vector<std::string> seen;
    bool claims = true;
    eng::Object* touchOwner() override { return this; }
    bool touchBegan(eng::Touch*) override {
        seen.push_back("began");
        // The probe's claim makes the later "ended" reach it as well, which is why the tests
        // expect the pair.
        return claims;
    }
    void touchEnded(eng::Touch*) override { seen.push_back("ended"); }
};

// A menu that reports its destruction.
struct WatchedMenu : Menu {
    // Points at a flag owned by the test, which must outlive the menu; null means the destruction
    // goes unreported.
    bool* destroyed = nullptr;
    ~WatchedMenu() override {
        if (destroyed)
            *destroyed = true;
    }
};

class MenuTest : public eng::test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        normal = picture(100, 50);
        pressed = picture(100, 50);
        // The callback reads the item member when it is pressed, not when it is created, so the
        // assignment has finished by then and the sender can be compared with it.
        item = MenuItem::create(normal, pressed, [this](MenuItem* sender) {
            EXPECT_EQ(sender, item.get());
            ++presses;
        });
        menu = Menu::create({item});
        menu->setPosition(320, 480);  // the item covers (270..370, 455..505)
        scene->addChild(menu);
    }
    // The dispatcher belongs to the shared director, so the probe is taken off it while the Ref
    // still holds the object and before the scene is torn down.
    void TearDown() override {
        if (probe)
            eng::Director::shared().touchDispatcher().removeDelegate(probe.get());
        SceneTest::TearDown();
    }
    // The fixture holds one probe at a time. A second call releases the first, so that one must be
    // removed from the dispatcher beforehand, and references returned earlier must not be used
    // afterwards.
    Probe& addProbe(int priority, bool swallows) {
        probe = eng::makeRef<Probe>();
        eng::Director::shared().touchDispatcher().addTargetedDelegate(probe.get(), priority,
                                                                      swallows);
        return *probe;
    }

    Ref<Node> normal, pressed;
    Ref<MenuItem> item;
    Ref<Menu> menu;
    Ref<Probe> probe;
    int presses = 0;
};

TEST_F(MenuTest, PressShowsThePressedPictureUntilTheFingerLeavesAndActivatesOnRelease) {
    press({300, 480});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());

    move({500, 480});  // off the item
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());

    move({360, 500});  // back on
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(presses, 0);

    lift({360, 500});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuTest, ReleaseOffTheItemActivatesNothing) {
    press({300, 480});
    move({300, 600});
    lift({300, 600});
    // The end may also arrive without a move before it.
    press({300, 480});
    // The release point itself has to be tested: 700 is above the item's top edge at 505, yet no
    // move has told the menu that the finger left.
    lift({300, 700});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(menu->selectedItem(), nullptr);
    eng::Director::shared().handleTouches(eng::TouchPhase::Began, {{1, {300, 480}}});
    // The cancel arrives while the touch is still over the item, so it must be told apart from a
    // release, which would activate it.
    eng::Director::shared().handleTouches(eng::TouchPhase::Cancelled, {{1, {300, 480}}});
    EXPECT_EQ(presses, 0);
}

TEST_F(MenuTest, UnclaimableTouchesPassToLaterDelegates) {
    Probe& later = addProbe(0, true);
    struct Case {
        // setUp makes the item unable to take the touch, and undo restores it so that the cases do
        // not add up.
        const char* name;
        std::function<void()> setUp, undo;
    };
    const Case cases[] = {
        {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
        {"parent hidden", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        later.seen.clear();
        // The probe at priority 0 swallows but comes after the menu, so seeing both phases proves
        // that the menu did not claim the touch.
        tap({320, 480});
        EXPECT_EQ(later.seen, (std::vector<std::string>{"began", "ended"}));
        EXPECT_FALSE(item->isSelected());
        c.undo();
    }
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(normal->isVisible());  // a disabled item never showed its pressed picture
}

TEST_F(MenuTest, ClaimedTouchesAreSwallowedAndPriorityDecidesWhoGoesFirst) {
    // This probe does not swallow, so its empty record after the first tap can only be the menu's
    // doing.
    Probe& later = addProbe(0, false);
    tap({320, 480});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(later.seen.empty());
    tap({100, 100});  // misses the item
    EXPECT_EQ(later.seen, (std::vector<std::string>{"began", "ended"}));

    // A swallowing delegate ahead of the menu takes the touch first...
    eng::Director::shared().touchDispatcher().removeDelegate(probe.get());
    // Lower numbers go first: -200 comes ahead of the menu's default priority, so the press count
    // stays at 1. The earlier reference to the first probe is dead from here on.
    Probe& earlier = addProbe(-200, true);
    tap({320, 480});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(earlier.seen.size(), 2u);
    // ...until the menu moves ahead of it.
    menu->setTouchPriority(-300);
    // At -300 the menu precedes -200 and swallows the tap, so the probe's count stays at the two
    // entries of the previous one.
    tap({320, 480});
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(earlier.seen.size(), 2u);
}

TEST_F(MenuTest, MenuRemovedByItsOwnCallbackLivesUntilTheCallbackReturns) {
    bool destroyed = false;
    Ref<WatchedMenu> own = eng::createWithInit<WatchedMenu>(std::vector<Ref<MenuItem>>{});
    own->destroyed = &destroyed;
    Ref<MenuItem> closer = MenuItem::create(picture(60, 60), picture(60, 60));
    // The callback drops the references the test holds and the ones from the tree, including the
    // item whose callback is running. Until it returns, the menu and the item live only through
    // references kept by the code that delivers the touch.
    closer->setCallback([&](MenuItem* sender) {
        sender->removeFromParent();
        own->removeFromParent();
        own.reset();
        closer.reset();
        // Both are still alive here; the sanitizer would catch a use after free.
        sender->setEnabled(false);
        EXPECT_FALSE(destroyed);
        EXPECT_FALSE(sender->parent());
    });
    own->addItem(closer);
    // The 60 x 60 item covers 70..130 on both axes, well clear of the fixture's item, so the tap
    // can only reach this menu.
    own->setPosition(100, 100);
    scene->addChild(own);

    tap({100, 100});
    // Once the tap has returned nothing may still hold the menu; a leaked reference would show
    // here.
    EXPECT_TRUE(destroyed);
}

TEST_F(MenuTest, RegistersOnlyWhileInTheRunningScene) {
    auto& dispatcher = eng::Director::shared().touchDispatcher();
    EXPECT_TRUE(dispatcher.hasDelegate(menu.get()));
    EXPECT_EQ(dispatcher.priority(menu.get()), Menu::kDefaultTouchPriority);
    menu->removeFromParent(false);
    EXPECT_FALSE(dispatcher.hasDelegate(menu.get()));
    tap({320, 480});
    EXPECT_EQ(presses, 0);
    // Set while the menu is not registered, the priority must be remembered and used when it
    // enters the scene again.
    menu->setTouchPriority(-139);
    scene->addChild(menu);
    EXPECT_EQ(dispatcher.priority(menu.get()), -139);
    tap({320, 480});
    EXPECT_EQ(presses, 1);

    // A menu leaving mid-press lets go of its item.
    press({320, 480});
    EXPECT_TRUE(item->isSelected());
    menu->removeFromParent(false);
    EXPECT_FALSE(item->isSelected());
    // The menu is out of the scene by now, so the end of the touch must not activate the item it
    // had selected.
    lift({320, 480});
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, AlignsItemsInARowOrAColumnAroundItsOrigin) {
    Ref<MenuItem> wide = MenuItem::create(picture(60, 40), nullptr);
    wide->setScale(2);  // 120 x 80 on screen
    menu->addItem(wide);

    // The row spans -125 to 125. The item's centre is -125 + 50 = -75 and the wide one's is -125 +
    // 100 + 30 + 60 = 65, so the layout has to use scaled sizes.
    menu->alignItemsHorizontallyWithPadding(30);
    // 100 + 30 + 120 = 250 wide, centred on 0.
    eng::test::expectNear(item->position(), {-75, 0});
    eng::test::expectNear(wide->position(), {65, 0});

    // The column spans 70 down to -70: the centres are 70 - 25 = 45 and 70 - 50 - 10 - 40 = -30.
    menu->alignItemsVerticallyWithPadding(10);
    // 50 + 10 + 80 = 140 high, first item on top.
    eng::test::expectNear(item->position(), {0, 45});
    eng::test::expectNear(wide->position(), {0, -30});

    // The scaled item is hit over its whole scaled area.
    tap({320 + 55, 480 - 30 + 35});
    EXPECT_EQ(presses, 0);
    int wides = 0;
    wide->setCallback([&](MenuItem*) { ++wides; });
    tap({320 + 55, 480 - 30 + 35});
    EXPECT_EQ(wides, 1);
}

TEST_F(MenuTest, ItemOpacityAndColourReachBothPictures) {
    item->setOpacity(0);
    // Both pictures take the tint at once, so switching between them on a press does not change
    // the look.
    item->setColor({1, 2, 3});
    EXPECT_EQ(normal->opacity(), 0);
    EXPECT_EQ(pressed->opacity(), 0);
    EXPECT_EQ(pressed->color(), (eng::Color3{1, 2, 3}));
    EXPECT_EQ(item->contentSize(), eng::Size(100, 50));
}

}  // namespace
