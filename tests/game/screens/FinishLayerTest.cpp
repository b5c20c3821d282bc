#include <filesystem>

#include "engine/base/Random.h"
#include "game/screens/FinishLayer.h"
#include "tests/game/play/PlayFixture.h"

namespace {

class FinishLayerTest : public PlayTest {
  protected:
    // A results screen over the play scene for a run of `score` points.
    FinishLayer* open(int score) {
        play->score = score;
        eng::Ref<FinishLayer> layer = FinishLayer::create();
        EXPECT_NE(layer, nullptr);
        if (!layer)
            return nullptr;
        play->addChild(layer, 32);
        return layer.get();
    }
    void setBests(int weekly, int allTime) {
        play->userInfo->env[kEnvWeeklyBest] = weekly;
        play->userInfo->env[kEnvBest] = allTime;
        play->userInfo->updateENV();
    }
    GNUserInfo* reloaded() {
        GameHarness::forgetUserStore();
        return GNUserInfo::sharedUserInfo();
    }
};

TEST_F(FinishLayerTest, RecordStampAndSavedBests) {
    startTitle(true, 40);
    struct Case {
        int weekly, allTime, score;
        bool stamp;
        int savedWeekly, savedAllTime;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0, 0},     // a run of 0 never stamps, even on a fresh store
        {5, 40, 5, true, 5, 40},    // a tie stamps
        {5, 40, 6, true, 6, 40},    // above the weekly best only
        {5, 40, 41, true, 41, 41},  // above both
        {9, 40, 3, false, 9, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << " weekly " << c.weekly);
        setBests(c.weekly, c.allTime);
        h.audio->clearEvents();
        h.clearLog();
        FinishLayer* layer = open(c.score);
        ASSERT_NE(layer, nullptr);
        h.stepSeconds(0.3f);
        ASSERT_NE(layer->stamp, nullptr);
        EXPECT_EQ(layer->stamp->opacity() > 0, c.stamp);
        EXPECT_EQ(effectsPlayed("NewRecord.mp3"), c.stamp ? 1 : 0);
        GNUserInfo* saved = reloaded();
        EXPECT_EQ(saved->env[kEnvWeeklyBest], c.savedWeekly);
        EXPECT_EQ(saved->env[kEnvBest], c.savedAllTime);
        // The runs played are saved every time, the bests only when beaten.
        EXPECT_EQ(h.countLogged(h.savePath()), c.score > c.weekly ? 2 : 1);
        play->userInfo = saved;
        layer->removeFromParent(true);
    }
}

TEST_F(FinishLayerTest, FullScreenAdvertAtMostEveryThirdScreenAfterFiveRuns) {
    startTitle(true, 40);
    for (int runs : {0, 10}) {
        SCOPED_TRACE(runs);
        play->userInfo->enr[kEnrRunsPlayed] = runs;
        play->gameInfo->resultsCounter = 0;
        h.host.clear();
        std::vector<int> requested;
        for (int i = 1; i <= 6; ++i) {
            // A score above 120 makes every run a candidate.
            FinishLayer* layer = open(130);
            ASSERT_NE(layer, nullptr);
            if (h.host.countOf("showAdmobPopup") > int(requested.size()))
                requested.push_back(i);
            layer->removeFromParent(true);
        }
        if (runs == 0)
            EXPECT_EQ(requested, std::vector<int>{5});  // never while 4 or fewer runs are played
        else
            EXPECT_EQ(requested, (std::vector<int>{3, 6}));
    }
}

TEST_F(FinishLayerTest, RateThenSocialPageAcrossARestart) {
    startTitle(true, 40);
    FinishLayer* layer = open(3);
    ASSERT_NE(layer->rateButton, nullptr);
    EXPECT_FALSE(layer->isRatedAtCreation);
    layer->menuCallBack(layer->rateButton.get());
    EXPECT_EQ(h.host.countOf("RateThisApp"), 1);
    layer->removeFromParent(true);

    play->userInfo = reloaded();
    EXPECT_EQ(play->userInfo->env[kEnvRated], 1);
    layer = open(3);
    EXPECT_TRUE(layer->isRatedAtCreation);
    layer->menuCallBack(layer->rateButton.get());
    EXPECT_EQ(h.host.countOf("RateThisApp"), 1);
    EXPECT_EQ(h.host.countOf("OpenUrl"), 1);
}

// Home takes the 33 pooled characters out of the old scene with a line each: the two lines side
// by side, then the others, with their reference counts as they leave.
TEST_F(FinishLayerTest, HomeLogsThePooledCharactersAsTheyLeave) {
    startTitle(true, 40);
    FinishLayer* layer = open(3);
    h.stepSeconds(0.5f);
    const size_t before = h.log().size();
    layer->menuCallBack(layer->homeButton.get());
    std::vector<std::string> basic, other;
    for (size_t i = before; i < h.log().size(); ++i) {
        const std::string& line = h.log()[i];
        if (line.rfind("Fin BASIC ", 0) == 0)
            basic.push_back(line);
        else if (line.rfind("Fin OTHER ", 0) == 0)
            other.push_back(line);
    }
    ASSERT_EQ(basic.size(), 8u);
    ASSERT_EQ(other.size(), 17u);
    // Pooled, in no scene, with the extra reference the restart took.
    EXPECT_EQ(basic[0], "Fin BASIC 0 retainCount : 2 2 ");
    EXPECT_EQ(other[16], "Fin OTHER 16 retainCount : 2  ");
}

TEST_F(FinishLayerTest, ShareSavesThePictureOnceAndAlwaysAsksTheHost) {
    startTitle(true, 40);
    const std::filesystem::path picture = std::filesystem::path(h.dataDir()) / "QuorvelSave.png";
    FinishLayer* layer = open(3);
    h.stepSeconds(0.5f);
    layer->menuCallBack(layer->shareButton.get());
    layer->menuCallBack(layer->shareButton.get());
    int written = 0;
    // Searching back from position 0 can match only at the start of the line, so each line that
    // begins with the success text adds 1.
    for (const std::string& line : h.log())
        written += line.rfind("FILE WRITE Finish : YES [", 0) == 0;
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(h.host.countOf("JavaShareGame"), 2);
    EXPECT_EQ(h.host.countOf("JavaShareReady"), 2);
}

TEST_F(FinishLayerTest, ButtonsDoNothingOffTheScene) {
    startTitle(true, 40);
    eng::Ref<FinishLayer> layer = FinishLayer::create();
    // The layer is created but never attached to a parent. Clearing the host calls after creation
    // leaves only those the button itself would make.
    h.host.clear();
    layer->menuCallBack(layer->rateButton.get());
    EXPECT_EQ(h.host.countOf("RateThisApp"), 0);
}

}  // namespace
