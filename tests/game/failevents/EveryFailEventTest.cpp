#include <string>
#include <vector>

#include "game/failevents/FailEventCatalogue.h"
#include "tests/game/failevents/CutSceneFixture.h"

namespace {

struct Event {
    int group, type, variant;
};

// Every event the choice can end on: the rows of the fail-event table.
std::vector<Event> everyEvent() {
    std::vector<Event> all;
    for (const FailEventRow& row : kFailEvents)
        all.push_back({row.group, row.type, row.variant});
    return all;
}

using EveryFailEventTest = CutSceneTest;

// Each event in turn on a fresh play scene: the run fails, the cut-scene plays to its hand-over
// (the continue offer or the results, alternately; the undo event's own return to play), the
// scene is restarted, and nothing the cut-scene made outlives the old scene.
TEST_F(EveryFailEventTest, PlaysToItsHandOverAndLeavesNothingAfterTheRestart) {
    const std::vector<Event> events = everyEvent();
    for (size_t i = 0; i < events.size(); ++i) {
        const Event e = events[i];
        SCOPED_TRACE(testing::Message() << e.group << "_" << e.type << "_" << e.variant);
        play->gameInfo->sceneCounter = 5;
        _gIsAD = i % 2 == 0;
        _gADContinueCount = 0;
        _gIsOption[1] = true;
        play->makerType = e.group == 5 ? e.type : 0;
        // The failing character of the event's kind, sent the wrong way.
        failedFront(e.group <= 2 ? e.group : int(i % 3));
        play->isStarted = play->isFailing = true;
        play->wrongDirection = e.group == 6 ? int(i % 3) : e.type;
        eng::scriptRandom32({uint32_t(i), uint32_t(i / 2), uint32_t(i / 3), 7, 1, 2});
        play->forceFailEvent(e.group, e.type, e.variant);
        eng::clearRandom32Script();
        ASSERT_NE(play->failArmature, nullptr);
        const char expected[] = "failevent_";
        EXPECT_EQ(play->failArmature->armatureName(), expected + std::to_string(e.group) + "_" +
                                                          std::to_string(e.type) + "_" +
                                                          std::to_string(e.variant));

        // Everything the cut-scene shows, to be sure it goes with the old scene.
        std::vector<eng::WeakRef<eng::Node>> made;
        auto collect = [&] {
            made.emplace_back(play->failArmature.get());
            made.emplace_back(play->failHero.get());
            made.emplace_back(play->failShadow.get());
            made.emplace_back(play->failProp.get());
            made.emplace_back(play->failPhysics.get());
            for (auto& n : play->failExtras)
                made.emplace_back(n.get());
            for (auto& n : play->failProps)
                made.emplace_back(n.get());
            for (auto& n : play->failMarks)
                made.emplace_back(n.get());
        };
        collect();
        const bool undone = e.group == 6 && e.variant == 3;
        int frames = 0;
        h.step();
        collect();
        while (!play->continueMenu && !play->finishLayer && play->isFailing && frames < 600) {
            h.step(1, 1.0f / 30);
            ++frames;
        }
        if (undone) {
            EXPECT_FALSE(play->isFailing);
            EXPECT_EQ(play->continueMenu, nullptr);
            EXPECT_EQ(play->finishLayer, nullptr);
        } else if (_gIsAD) {
            EXPECT_NE(play->continueMenu, nullptr);
        } else {
            EXPECT_NE(play->finishLayer, nullptr);
        }
        // The fade-out and unload of the cut-scene; then home, to a new play scene.
        h.stepSeconds(0.6f, 1.0f / 30);
        if (!_gIsAD || undone) {
            EXPECT_EQ(play->failArmature, nullptr);
        }
        const eng::WeakRef<PlayLayer> old(play);
        _gIsRestart = true;
        PlayLayer::restartScene();
        h.step(2);
        EXPECT_FALSE(old.lock());
        for (const auto& node : made)
            EXPECT_FALSE(node.lock());
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
    }
}

}  // namespace
