#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "tests/engine/input/TouchProbes.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Delegates that add or remove delegates, themselves included, while touches are dispatched.
class TouchDispatcherChange : public ::testing::Test {
  protected:
    CallLog log;
    TouchDispatcher dispatcher;
    Ref<Touch> one = makeRef<Touch>(1, Vec2{0, 0});
    Ref<Touch> two = makeRef<Touch>(2, Vec2{5, 5});
};

TEST_F(TouchDispatcherChange, RemovedDelegatesAreNotCalledLaterInTheSameDispatch) {
    TargetedProbe first("first", log), second("second", log);
    StandardProbe layerA("layerA", log), layerB("layerB", log);
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    dispatcher.addStandardDelegate(&layerA, 0);
    dispatcher.addStandardDelegate(&layerB, 1);
    // On touch 1 the first delegate removes itself and the second; the first standard delegate
    // removes the other one.
    first.onCall = [&] {
        dispatcher.removeDelegate(&first);
        dispatcher.removeDelegate(&second);
    };
    layerA.onCall = [&] { dispatcher.removeDelegate(&layerB); };

    dispatcher.touchesBegan({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("first began 1", "layerA began 1,2"));
    EXPECT_FALSE(dispatcher.hasDelegate(&second));
    EXPECT_FALSE(dispatcher.hasDelegate(&layerB));
}

TEST_F(TouchDispatcherChange, DelegatesAddedDuringADispatchStartWithTheNextEvent) {
    TargetedProbe adder("adder", log), added("added", log);
    StandardProbe layer("layer", log), before("before", log), after("after", log);
    dispatcher.addTargetedDelegate(&adder, 0, false);
    dispatcher.addStandardDelegate(&layer, 0);
    adder.onCall = [&] {
        if (!dispatcher.hasDelegate(&added))
            dispatcher.addTargetedDelegate(&added, -1, false);
    };
    layer.onCall = [&] {
        if (!dispatcher.hasDelegate(&before))
            dispatcher.addStandardDelegate(&before, -1);
        if (!dispatcher.hasDelegate(&after))
            dispatcher.addStandardDelegate(&after, 1);
    };

    // The targeted delegate added on touch 1 does not see touch 2 of the same event.
    dispatcher.touchesBegan({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("adder began 1", "adder began 2", "layer began 1,2"));

    dispatcher.touchesEnded({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("before ended 1,2", "layer ended 1,2", "after ended 1,2"));
}

TEST_F(TouchDispatcherChange, DelegateRemovedAndAddedAgainWaitsForTheNextEvent) {
    StandardProbe a("a", log), b("b", log);
    dispatcher.addStandardDelegate(&a, 0);
    dispatcher.addStandardDelegate(&b, 1);
    a.onCall = [&] {
        dispatcher.removeDelegate(&b);
        dispatcher.addStandardDelegate(&b, 1);
    };
    dispatcher.touchesBegan({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("a began 1"));
    a.onCall = nullptr;
    dispatcher.touchesEnded({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("a ended 1", "b ended 1"));
}

TEST_F(TouchDispatcherChange, TargetedDelegateFreedByItsOwnCallLivesUntilTheCallReturns) {
    Ref<TargetedProbe> owner = makeRef<TargetedProbe>("modal", log);
    TargetedProbe* modal = owner.get();
    StandardProbe layer("layer", log);
    modal->claim = claimAll;
    // Like a dialog closing itself: unregister, then drop the only reference to it.
    modal->onCall = [&] {
        dispatcher.removeDelegate(modal);
        owner.reset();
    };
    dispatcher.addTargetedDelegate(modal, -10, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get()});
    // Its answer still swallowed the touch; it was destroyed only after returning.
    EXPECT_THAT(log.take(), ElementsAre("modal began 1", "modal destroyed"));

    // No claim outlives it: the end goes to the standard delegate.
    dispatcher.touchesEnded({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("layer ended 1"));
}

TEST_F(TouchDispatcherChange, StandardDelegateFreedByItsOwnCallLivesUntilTheCallReturns) {
    Ref<StandardProbe> owner = makeRef<StandardProbe>("screen", log);
    StandardProbe* screen = owner.get();
    StandardProbe layer("layer", log);
    screen->onCall = [&] {
        dispatcher.removeDelegate(screen);
        owner.reset();
    };
    dispatcher.addStandardDelegate(screen, 0);
    dispatcher.addStandardDelegate(&layer, 1);

    dispatcher.touchesBegan({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("screen began 1,2", "screen destroyed", "layer began 1,2"));
    EXPECT_EQ(dispatcher.delegateCount(), 1u);
}

TEST_F(TouchDispatcherChange, RemovedClaimerKeepsItsTouchSwallowedUntilItEnds) {
    TargetedProbe watcher("watcher", log), modal("modal", log);
    StandardProbe layer("layer", log);
    watcher.claim = claimAll;
    modal.claim = claimAll;
    dispatcher.addTargetedDelegate(&watcher, -5, false);
    dispatcher.addTargetedDelegate(&modal, 0, true);
    dispatcher.addStandardDelegate(&layer, 0);

    dispatcher.touchesBegan({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("watcher began 1", "modal began 1"));

    // The watcher removes the swallowing claimer while the move is on its way to it.
    watcher.onCall = [&] { dispatcher.removeDelegate(&modal); };
    dispatcher.touchesMoved({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("watcher moved 1"));
    // The layer never saw the touch begin, so it sees neither its moves nor its end.
    watcher.onCall = nullptr;
    dispatcher.touchesEnded({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("watcher ended 1"));
    // The next touch is the layer's again.
    dispatcher.touchesBegan({two.get()});
    dispatcher.touchesEnded({two.get()});
    EXPECT_THAT(log.take(), ElementsAre("watcher began 2", "layer began 2", "watcher ended 2",
                                        "layer ended 2"));
}

TEST_F(TouchDispatcherChange, RemoveAllDuringDispatchStopsEveryLaterCall) {
    TargetedProbe first("first", log), second("second", log);
    StandardProbe layer("layer", log);
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 1, false);
    dispatcher.addStandardDelegate(&layer, 0);
    first.onCall = [&] { dispatcher.removeAllDelegates(); };

    dispatcher.touchesBegan({one.get(), two.get()});
    EXPECT_THAT(log.take(), ElementsAre("first began 1"));
    EXPECT_EQ(dispatcher.delegateCount(), 0u);
    dispatcher.touchesEnded({one.get(), two.get()});
    EXPECT_THAT(log.take(), IsEmpty());
}

// A finger claimed by a watcher that passes it on and by a button that swallows it: moving the
// watcher behind the button while the finger is down must not cost the watcher its end.
TEST_F(TouchDispatcherChange, AClaimEndsAtEveryClaimerWhateverTheirOrderBecameMeanwhile) {
    TargetedProbe watcher("watcher", log), button("button", log);
    StandardProbe layer("layer", log);
    watcher.claim = claimAll;
    button.claim = claimAll;
    dispatcher.addTargetedDelegate(&watcher, 0, false);
    dispatcher.addTargetedDelegate(&button, 5, true);
    dispatcher.addStandardDelegate(&layer, 0);
    dispatcher.touchesBegan({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("watcher began 1", "button began 1"));

    dispatcher.setPriority(&watcher, 10);
    dispatcher.touchesMoved({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("button moved 1", "watcher moved 1"));
    dispatcher.touchesEnded({one.get()});
    EXPECT_THAT(log.take(), ElementsAre("button ended 1", "watcher ended 1"));

    // A new finger now meets the button first, which swallows it.
    dispatcher.touchesBegan({two.get()});
    EXPECT_THAT(log.take(), ElementsAre("button began 2"));
}

}  // namespace
}  // namespace eng::test
