#include "game/host/Notifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/data/Globals.h"
#include "game/host/RecordingHost.h"
#include "tests/support/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The notifications only log (and ADEnable marks the advertisement ready); none needs a play
// scene or calls the host, and those that act on the play scene do nothing without one.
TEST(NotificationsTest, WriteTheirLogLinesWithoutAPlayScene) {
    ASSERT_EQ(_gPlayLayer, nullptr);
    struct Case {
        const char* what;
        std::function<void()> deliver;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"EveryPlaySupport", [] { EveryPlaySupport(); }, {"EveryPlaySupport"}},
        {"EveryPlayRecordSupport", [] { EveryPlayRecordSupport(); }, {"EveryPlayRecordSupport"}},
        {"SetADHeight", [] { SetADHeight(480); }, {"SetADHeight"}},
        {"TakeSnapShot", [] { TakeSnapShot(); }, {}},
        {"CloudLoadFinished", [] { CloudLoadFinished(1); }, {"CloudLoadFinished : 1"}},
        {"CloudSaveFinished", [] { CloudSaveFinished(-5); }, {"CloudSaveFinished : -5"}},
        {"PauseNative", [] { PauseNative(); }, {}},
        {"ResumeNative", [] { ResumeNative(); }, {}},
        {"BackKeyPushed", [] { BackKeyPushed(); }, {}},
    };
    RecordingHost host;
    ScopedHost scope(&host);
    LogCapture log;
    for (const Case& c : cases) {
        c.deliver();
        EXPECT_EQ(log.take(), c.lines) << c.what;
    }
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST(NotificationsTest, ADEnableMarksARewardedAdvertisementReady) {
    ASSERT_EQ(_gPlayLayer, nullptr);
    const bool saved = _gIsAD;
    _gIsAD = false;
    LogCapture log;
    ADEnable();
    EXPECT_TRUE(_gIsAD);
    ADEnable();  // a repeated report changes nothing more
    EXPECT_TRUE(_gIsAD);
    EXPECT_THAT(log.lines(), ElementsAre("AAAAA : CAN0-1", "AAAAA : CAN0-1"));
    _gIsAD = saved;
}

}  // namespace
