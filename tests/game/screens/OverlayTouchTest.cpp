#include <string>

#include "game/screens/FinishLayer.h"
#include "game/screens/PauseLayer.h"
#include "tests/game/screens/ButtonUnder.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// Overlays over a button as large as the screen (ButtonUnder.h).
class OverlayTouchTest : public ScreenTest {
  protected:
    void addButtonUnderEverything() {
        under = addButtonUnder(play, underPresses);
        ASSERT_NE(under, nullptr);
    }
    FinishLayer* openResults() {
        eng::Ref<FinishLayer> layer = FinishLayer::create();
        layer->setPosition(play->gameInfo->center);
        play->addChild(layer, 32);
        h.stepSeconds(0.6f);
        return layer.get();
    }
    static eng::Vec2 on(const eng::Node* node, float fx, float fy) { return pointOn(node, fx, fy); }
    eng::Ref<eng::MenuItem> under;
    int underPresses = 0;
};

}  // namespace

// With the drawer open, its buttons act where they are drawn, over the results' own buttons, and
// the rest of the drawer takes the tap; closed again, the results' buttons act.
TEST_F(OverlayTouchTest, OpenDrawerTakesTheTapsOverTheResults) {
    startTitle(true, 40);
    FinishLayer* results = openResults();
    ASSERT_NE(results->rollButton, nullptr);
    press(results->rollButton.get());
    h.stepSeconds(0.4f);
    ASSERT_TRUE(results->isRollOpen);
    // The middle of RATE lies over Home.
    const eng::Vec2 rate = on(results->rateButton.get(), 0.5f, 0.5f);
    ASSERT_TRUE(results->homeButton->containsWorldPoint(rate));
    h.tap(rate);
    EXPECT_EQ(h.host.countOf("RateThisApp"), 1);
    EXPECT_EQ(_gPlayLayer, play);
    // The drawer's picture between its buttons.
    const eng::Vec2 between = (on(results->moreButton.get(), 1, 0.5f) + rate) * 0.5f;
    ASSERT_FALSE(results->moreButton->containsWorldPoint(between));
    h.tap(between);
    EXPECT_EQ(_gPlayLayer, play);
    EXPECT_EQ(h.host.countOf("GetAllGame"), 0);

    press(results->rollButton.get());
    h.stepSeconds(0.4f);
    ASSERT_FALSE(results->isRollOpen);
    h.tap(rate);
    h.step(2);
    EXPECT_NE(_gPlayLayer, play);
}

// A tap on a panel away from its buttons reaches nothing under it; beside the panel it does.
TEST_F(OverlayTouchTest, PanelsTakeTheTapsThatMissTheirButtons) {
    struct Case {
        const char* what;
        bool pause;
    };
    for (const Case c : {Case{"results board", false}, Case{"pause board", true}}) {
        SCOPED_TRACE(c.what);
        startTitle(true, 40);
        underPresses = 0;
        const eng::Node* board = nullptr;
        if (c.pause) {
            h.tap({320, 700});
            h.stepSeconds(0.5f);
            addButtonUnderEverything();
            play->openPauseScreen();
            h.stepSeconds(0.5f);
            ASSERT_NE(play->pauseLayer, nullptr);
            board = play->pauseLayer->panel.get();
        } else {
            addButtonUnderEverything();
            board = openResults()->content->children().front().get();
        }
        ASSERT_NE(board, nullptr);
        // The board's top edge holds no button on either screen.
        h.tap(on(board, 0.5f, 0.97f));
        EXPECT_EQ(underPresses, 0);
        h.tap({4, 4});
        EXPECT_EQ(underPresses, 1);
    }
}
