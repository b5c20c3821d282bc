#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "tests/engine/input/TouchProbes.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

class TouchDispatcherClaim : public ::testing::Test {
  protected:
    CallLog log;
    TouchDispatcher dispatcher;
    Ref<Touch> one = makeRef<Touch>(1, Vec2{0, 0});
    Ref<Touch> two = makeRef<Touch>(2, Vec2{5, 5});
};

TEST_F(TouchDispatcherClaim, SwallowedTouchGoesToItsClaimerOnly) {
    TargetedProbe modal("modal", log), later("later", log);
    StandardProbe layer("layer", log);
    modal.claim = [&](Touch* t) { return t == one.get(); };
    later.claim = claimAll;
    dispatcher.addTargetedDelegate(&modal, -128, true);
    dispatcher.addTargetedDelegate(&later, 0, false);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get(), two.get()});
    EXPECT_THAT(log.take(),
                ElementsAre("modal began 1", "modal began 2", "later began 2", "layer began 2"));

    one->moveTo({3, 3});
    dispatcher.touchesMoved({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("modal moved 1", "later moved 2", "layer moved 2"));

    dispatcher.touchesEnded({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("modal ended 1", "later ended 2", "layer ended 2"));

    // The claims ended with the touches: a stray late move reaches only the standard delegate.
    dispatcher.touchesMoved({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("layer moved 1"));
}

TEST_F(TouchDispatcherClaim, SwallowingEveryTouchLeavesStandardDelegatesUncalled) {
    TargetedProbe modal("modal", log);
    StandardProbe layer("layer", log);
    modal.claim = claimAll;
    dispatcher.addTargetedDelegate(&modal, -1, true);
    dispatcher.addStandardDelegate(&layer, -100);  // a lower number does not put it first

    dispatcher.touchesBegan({one.get(), two.get()});
    dispatcher.touchesCancelled({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("modal began 1", "modal began 2", "modal cancelled 1",
                                        "modal cancelled 2"));
}

TEST_F(TouchDispatcherClaim, NonSwallowingClaimPassesTheTouchOn) {
    TargetedProbe first("first", log), second("second", log);
    StandardProbe layer("layer", log);
    first.claim = claimAll;
    second.claim = claimAll;
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get()});
    dispatcher.touchesEnded({one.get()});
    // Both claimed; the second swallows, so the layer never hears of the touch.
    EXPECT_THAT(log.take(),
                ElementsAre("first began 1", "second began 1", "first ended 1", "second ended 1"));
}

TEST_F(TouchDispatcherClaim, ATouchThatBeginsAgainIsNotHeldByAnOldClaim) {
    // The platform lost the end of touch 1; the same touch object begins again and is no longer
    // wanted by the old claimer.
    TargetedProbe modal("modal", log);
    StandardProbe layer("layer", log);
    int calls = 0;
    modal.claim = [&](Touch*) { return ++calls == 1; };
    dispatcher.addTargetedDelegate(&modal, 0, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get()});
    dispatcher.touchesBegan({one.get()});
    dispatcher.touchesEnded({one.get()});
    EXPECT_THAT(log.take(),
                ElementsAre("modal began 1", "modal began 1", "layer began 1", "layer ended 1"));
}

TEST_F(TouchDispatcherClaim, RemovingAClaimerForgetsItsTouchesButKeepsThemSwallowed) {
    TargetedProbe modal("modal", log);
    StandardProbe layer("layer", log);
    modal.claim = claimAll;
    dispatcher.addTargetedDelegate(&modal, 0, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get()});
    dispatcher.removeDelegate(&modal);
    dispatcher.addTargetedDelegate(&modal, 0, true);
    dispatcher.touchesEnded({one.get()});
    // The re-added delegate has no claim on the touch, and the layer never saw it begin.
    EXPECT_THAT(log.take(), ElementsAre("modal began 1"));
}

}  // namespace
}  // namespace eng::test
