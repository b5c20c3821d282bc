/*
 * Sets the window size and language on the shared director, then creates the game info and checks
 * the scales and language globals that result. The design size stays 640 by 960, so a 1280 by 1920
 * window scales by 2.
 */
#include "game/data/GNGameInfo.h"

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "game/data/Globals.h"

namespace {

TEST(GameInfo, ScaleFactorsFollowTheWindowAndTheDesignSizeStays) {
    eng::Director& d = eng::Director::shared();
    d.setWindowSize({1280, 1920});
    d.setLanguage(eng::Language::Korean);
    eng::Ref<GNGameInfo> info = GNGameInfo::create();
    EXPECT_FLOAT_EQ(info->scaleX, 2);
    EXPECT_FLOAT_EQ(info->scaleY, 2);
    EXPECT_FLOAT_EQ(info->designWidth, 640);
    EXPECT_FLOAT_EQ(info->designHeight, 960);
    EXPECT_EQ(info->center, eng::Vec2(320, 480));
    EXPECT_EQ(info->sceneCounter, -1);
    EXPECT_TRUE(_gIsKorea);
    EXPECT_EQ(_gGameLanguage, static_cast<int>(eng::Language::Korean));
    EXPECT_EQ(info->failRecency[7][4][9], 10);

    d.setWindowSize({480, 720});
    d.setLanguage(eng::Language::English);
    info = GNGameInfo::create();
    EXPECT_FLOAT_EQ(info->scaleX, 0.75f);
    EXPECT_FALSE(_gIsKorea);
    // The director is shared, so the window goes back to the design size for whatever runs next.
    d.setWindowSize({640, 960});
}

}  // namespace
