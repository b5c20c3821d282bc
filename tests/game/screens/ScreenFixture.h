#pragma once

#include <optional>
#include <string>

#include "engine/anim/Texture.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/screens/SubOption.h"
#include "tests/game/play/PlayFixture.h"

// A play scene with its option panel, and helpers to press buttons as a finger would and to
// read which picture a button shows.
class ScreenTest : public PlayTest {
  protected:
    void SetUp() override {
        _gIsDPRankUsable = false;
        _gIsDonPush = false;
    }
    void TearDown() override {
        _gIsDPRankUsable = false;
        _gIsDonPush = false;
        PlayTest::TearDown();
    }

    // The save file's option text before the title scene starts; nullopt removes the key.
    void startTitleWithOptions(std::optional<std::string> text) {
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->env[kEnvGuideSeen] = 1;
        user->updateENV();
        if (text)
            user->dictionary.set("ControlType", *text);
        else
            user->dictionary.erase("ControlType");
        user->writeFile();
        GameHarness::forgetUserStore();
        h.startApp();
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
    }

    SubOption* panel() const { return static_cast<SubOption*>(play->optionPanel); }

    // A tap on the middle of a node, wherever it is on the screen.
    void press(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Size s = node->contentSize();
        h.tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }

    // The file name of the picture a button shows when not pressed, or when pressed.
    static std::string pictureOf(const eng::MenuItem* item, bool pressed = false) {
        if (!item)
            return "no button";
        auto* sprite =
            dynamic_cast<eng::Sprite*>(pressed ? item->pressedImage() : item->normalImage());
        if (!sprite || !sprite->texture())
            return "no picture";
        const std::string& path = sprite->texture()->path();
        return path.substr(path.find_last_of('/') + 1);
    }

    // The store as the next start of the program would read it.
    GNUserInfo* reloadedStore() {
        GameHarness::forgetUserStore();
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        play->userInfo = user;
        return user;
    }

    int soundStarts() const {
        int n = 0;
        for (const std::string& e : h.audio->events()) {
            const bool musicStart = e.rfind("music ", 0) == 0 && e != "music stop" &&
                                    e != "music pause" && e != "music resume";
            n += e.rfind("effect ", 0) == 0 && e.rfind("effect stop", 0) != 0 ? 1 : 0;
            n += musicStart ? 1 : 0;
        }
        return n;
    }
};
