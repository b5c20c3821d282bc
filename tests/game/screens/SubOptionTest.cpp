#include <optional>
#include <string>

#include "engine/director/Director.h"
#include "game/data/GameSound.h"
#include "game/data/SelectTable.h"
#include "game/screens/QuorvelSel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using SubOptionTest = ScreenTest;

TEST_F(SubOptionTest, SitsAtTheRightEdgeWithBothMenusOnTheTitle) {
    startTitle();
    SubOption* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), play);
    EXPECT_EQ(p->localZOrder(), 32);
    EXPECT_EQ(p->position(), eng::Vec2(640 - 70, 350));
    EXPECT_TRUE(p->isVisible());
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(p->mainItems[i], nullptr) << i;
    EXPECT_EQ(pictureOf(p->mainItems[SubOption::kRankButton].get()), "btn_rank_0.png");
    EXPECT_EQ(pictureOf(p->mainItems[SubOption::kRankButton].get(), true), "btn_rank_1.png");
    // A column from the top: ranking, effects, music, all over the panel's x.
    const float x = p->mainItems[0]->convertToWorldSpace({0, 0}).x;
    EXPECT_GT(p->mainItems[0]->position().y, p->mainItems[1]->position().y);
    EXPECT_GT(p->mainItems[1]->position().y, p->mainItems[2]->position().y);
    EXPECT_EQ(p->mainItems[2]->convertToWorldSpace({0, 0}).x, x);
    // The second column is on the left side of the screen.
    ASSERT_NE(p->newItems[0], nullptr);
    ASSERT_NE(p->newItems[1], nullptr);
    EXPECT_EQ(pictureOf(p->newItems[0].get()), "btn_new_0.png");
    EXPECT_EQ(pictureOf(p->newItems[1].get(), true), "btn_new_1.png");
    EXPECT_LT(p->newItems[0]->convertToWorldSpace({0, 0}).x, 200);

    // Leaving the title slides the panel out and hides it.
    h.tap({320, 700});
    h.stepSeconds(0.3f);
    EXPECT_EQ(p->position(), eng::Vec2(640 + 70, 350));
    EXPECT_FALSE(p->isVisible());
}

TEST_F(SubOptionTest, TogglePicturesNameTheSavedStateWhateverTheOptionText) {
    startTitle();
    struct Case {
        std::optional<std::string> text;
        const char* effects;
        const char* music;
        // The option text saved once the panel has read it.
        const char* saved;
    };
    const Case cases[] = {
        {"1111111111", "btn_0_1_0.png", "btn_1_1_0.png", "1111111111"},
        {"0111111111", "btn_0_0_0.png", "btn_1_1_0.png", "0111111111"},
        {"1011111111", "btn_0_1_0.png", "btn_1_0_0.png", "1011111111"},
        // Anything but "0" is on.
        {"x7", "btn_0_1_0.png", "btn_1_1_0.png", "x71111111"},
        // Short or missing texts are made whole, every missing option on.
        {"0", "btn_0_0_0.png", "btn_1_1_0.png", "011111111"},
        {"", "btn_0_1_0.png", "btn_1_1_0.png", "111111111"},
        {std::nullopt, "btn_0_1_0.png", "btn_1_1_0.png", "111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(no ControlType)"));
        GNUserInfo* user = play->userInfo;
        if (c.text)
            user->dictionary.set("ControlType", *c.text);
        else
            user->dictionary.erase("ControlType");
        user->writeFile();
        reloadedStore();
        h.clearLog();
        eng::Ref<SubOption> p = SubOption::create();
        ASSERT_NE(p, nullptr);
        // Only a text that had to be made whole is written.
        EXPECT_EQ(h.countLogged(h.savePath()), c.text && c.text->size() >= 9 ? 0 : 1);
        EXPECT_EQ(pictureOf(p->mainItems[SubOption::kEffectsButton].get()), c.effects);
        EXPECT_EQ(pictureOf(p->mainItems[SubOption::kMusicButton].get()), c.music);
        std::string pressed = c.music;
        pressed.replace(pressed.size() - 5, 1, "1");
        EXPECT_EQ(pictureOf(p->mainItems[SubOption::kMusicButton].get(), true), pressed);
        EXPECT_EQ(reloadedStore()->dictionary.getString("ControlType"), c.saved);
    }
}

TEST_F(SubOptionTest, EachToggleIsSavedAtOnceAndReachesTheFlagsAndTheAudio) {
    startTitle();
    SubOption* p = panel();
    ASSERT_NE(p, nullptr);
    eng::Audio& audio = eng::Director::shared().audio();
    struct Step {
        int button;
        const char* saved;
        bool effects, music;
        const char* picture;
        float effectsVolume, musicVolume;
    };
    const Step steps[] = {
        {SubOption::kEffectsButton, "011111111", false, true, "btn_0_0_0.png", 0, -1},
        {SubOption::kMusicButton, "001111111", false, false, "btn_1_0_0.png", 0, 0},
        {SubOption::kEffectsButton, "101111111", true, false, "btn_0_1_0.png", 0.67f, 0},
        {SubOption::kMusicButton, "111111111", true, true, "btn_1_1_0.png", 0.67f, 1},
    };
    // The store keeps nine option characters; the saved text is those nine.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.saved);
        h.clearLog();
        press(p->mainItems[s.button].get());
        // Saved at once: the file written once, as the next start reads it.
        EXPECT_EQ(h.countLogged(h.savePath()), 1);
        EXPECT_EQ(_gIsOption[0], s.effects);
        EXPECT_EQ(_gIsOption[1], s.music);
        EXPECT_EQ(pictureOf(p->mainItems[s.button].get()), s.picture);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), s.effectsVolume);
        if (s.musicVolume >= 0) {
            EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), s.musicVolume);
        }
        GNUserInfo* reread = reloadedStore();
        EXPECT_EQ(reread->dictionary.getString("ControlType"), s.saved);
        EXPECT_EQ(reread->optionChars[0] != '0', s.effects);
        EXPECT_EQ(reread->optionChars[1] != '0', s.music);
    }
    // The taps went to the panel, not to the title below it.
    EXPECT_FALSE(play->isTitleLeaving);
    EXPECT_FALSE(play->isTitleGone);
}

// With both off a run is silent: effects start at volume 0, and the run's music starts and is
// paused at once, so that turning music on resumes it.
TEST_F(SubOptionTest, WithSoundOffARunIsSilent) {
    startTitle(true, 40);
    SubOption* p = panel();
    ASSERT_NE(p, nullptr);
    press(p->mainItems[SubOption::kEffectsButton].get());
    press(p->mainItems[SubOption::kMusicButton].get());
    EXPECT_FALSE(h.audio->isBackgroundMusicPlaying());
    h.audio->clearEvents();

    // Title, a run of right calls, a wrong call and its cut-scene.
    h.tap({320, 700});
    h.stepSeconds(0.3f);
    for (int i = 0; i < 5; ++i) {
        tapRight();
        h.stepSeconds(0.4f);
    }
    tapWrong();
    h.stepSeconds(4);
    ASSERT_TRUE(play->isFailing);
    EXPECT_GT(soundStarts(), 1);
    EXPECT_FLOAT_EQ(eng::Director::shared().audio().effectsVolume(), 0);
    std::vector<std::string> music;
    for (const std::string& e : h.audio->events()) {
        if (e.rfind("music ", 0) == 0)
            music.push_back(e);
    }
    EXPECT_EQ(music,
              (std::vector<std::string>{"music stop", "music Music.mp3 loop", "music pause"}));
    EXPECT_FALSE(h.audio->isBackgroundMusicPlaying());
}

TEST_F(SubOptionTest, MusicTurnedOnStartsTheTrackHeldBackWhileItWasOff) {
    startTitleWithOptions("1011111111");
    EXPECT_FALSE(_gIsOption[1]);
    EXPECT_EQ(h.audio->backgroundMusicFile(), "");
    EXPECT_EQ(heldBackMusic(), "Main.mp3");
    h.audio->clearEvents();
    _gTargetVolume = 0;
    press(panel()->mainItems[SubOption::kMusicButton].get());
    EXPECT_EQ(h.audio->events().front(), "music Main.mp3 loop");
    EXPECT_TRUE(h.audio->isBackgroundMusicPlaying());
    EXPECT_EQ(heldBackMusic(), "");
    // The frame loop's glide keeps the music up.
    h.step(30);
    EXPECT_FLOAT_EQ(eng::Director::shared().audio().backgroundMusicVolume(), 1);

    // Off and on again resumes the same music instead of starting it anew.
    press(panel()->mainItems[SubOption::kMusicButton].get());
    press(panel()->mainItems[SubOption::kMusicButton].get());
    std::vector<std::string> music;
    for (const std::string& e : h.audio->events()) {
        if (e.rfind("music ", 0) == 0)
            music.push_back(e);
    }
    EXPECT_EQ(music,
              (std::vector<std::string>{"music Main.mp3 loop", "music pause", "music resume"}));
    EXPECT_TRUE(h.audio->isBackgroundMusicPlaying());
}

TEST_F(SubOptionTest, RankingButtonSendsItsEventThenAsksTheHost) {
    startTitle();
    struct Case {
        bool rankUsable, loggedIn;
    };
    // Without a usable weekly ranking and a login, the host shows its leaderboards.
    const Case cases[] = {{false, false}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rankUsable << c.loggedIn);
        _gIsDPRankUsable = c.rankUsable;
        _gIsDonPush = c.loggedIn;
        h.host.clear();
        h.audio->clearEvents();
        press(panel()->mainItems[SubOption::kRankButton].get());
        ASSERT_EQ(h.host.calls().size(), 2u);
        EXPECT_EQ(formatHostCall(h.host.calls()[0]), "JavaSendGoogleAnalystics (I)V 8");
        EXPECT_EQ(formatHostCall(h.host.calls()[1]), "ShowGameCenter (I)V 0");
        EXPECT_EQ(effectsPlayed("ButtonSub.mp3"), 1);
    }
}

TEST_F(SubOptionTest, NewOneStartsAFreshSceneWithEveryCharacterMixedIn) {
    startTitle();
    PlayLayer* old = play;
    press(panel()->newItems[1].get());
    ASSERT_NE(_gPlayLayer, nullptr);
    ASSERT_NE(_gPlayLayer, old);
    h.step(2);
    play = _gPlayLayer;
    // Not a restart: the new scene shows the title.
    EXPECT_FALSE(play->isTitleGone);
    EXPECT_NE(play->title, nullptr);
    for (int i = 0; i < GNGameInfo::kLineSize; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(play->heroLineA[i], nullptr);
        EXPECT_EQ(play->heroLineA[i]->createdKind, _gSelWho[i % 6][0]);
        EXPECT_EQ(play->heroLineA[i]->subKind, _gSelWho[i % 6][1]);
        const int row = kSelWhoRowsPerLine + i % 7;
        ASSERT_NE(play->heroLineB[i], nullptr);
        EXPECT_EQ(play->heroLineB[i]->createdKind, _gSelWho[row][0]);
        EXPECT_EQ(play->heroLineB[i]->subKind, _gSelWho[row][1]);
    }
    // The mix is for one scene: the next one rebuilds the pool with the chosen pair.
    EXPECT_EQ(_gHeroResetState, 1);
}

TEST_F(SubOptionTest, NewZeroOpensOneSelectScreenOverTheScene) {
    startTitle();
    press(panel()->newItems[0].get());
    ASSERT_NE(play->selectLayer.get(), nullptr);
    EXPECT_NE(dynamic_cast<QuorvelSel*>(play->selectLayer.get()), nullptr);
    EXPECT_EQ(play->selectLayer.get()->parent(), play);
    EXPECT_EQ(play->selectLayer.get()->localZOrder(), 62);
    EXPECT_EQ(play->selectLayer.get()->position(), eng::Vec2(320, 480));
    eng::Node* first = play->selectLayer.get();
    panel()->newMenuCallBack(panel()->newItems[0].get());
    EXPECT_EQ(play->selectLayer.get(), first);
    int screens = 0;
    for (const eng::Ref<eng::Node>& child : play->children())
        screens += dynamic_cast<QuorvelSel*>(child.get()) ? 1 : 0;
    EXPECT_EQ(screens, 1);
}

}  // namespace

namespace {

// Pauses a subtree as a paused run does: every node's own updates and actions.
void pauseTree(eng::Node* node, const eng::Node* except) {
    if (node == except)
        return;
    node->pause();
    for (const eng::Ref<eng::Node>& child : node->children())
        pauseTree(child.get(), except);
}

TEST_F(SubOptionTest, KeepsWorkingOverAPausedScene) {
    startTitle();
    SubOption* p = panel();
    pauseTree(play, p);
    ASSERT_TRUE(play->eng::Node::isPaused());
    press(p->mainItems[SubOption::kEffectsButton].get());
    EXPECT_FALSE(_gIsOption[0]);
    EXPECT_EQ(reloadedStore()->optionChars[0], '0');
    // The select screen opened over the frozen scene runs its own opening.
    press(p->newItems[0].get());
    auto* select = dynamic_cast<QuorvelSel*>(play->selectLayer.get());
    ASSERT_NE(select, nullptr);
    h.stepSeconds(1.7f);
    EXPECT_TRUE(select->isStarted);
    ASSERT_NE(select->shown[0], nullptr);
    h.tap({150, 500});
    EXPECT_EQ(select->chosen[0], 1);
}

}  // namespace
