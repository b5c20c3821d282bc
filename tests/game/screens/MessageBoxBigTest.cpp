/*
 * Opens message boxes by row number over the title scene, presses their buttons and checks the
 * text, the host calls, the saved data and the closing. The path is the same in most tests: open()
 * plays the opening animation, press() taps a button's centre, and stepping the clock lets the box
 * close and remove itself. Button 0 is Cancel and button 1 is OK. Boxes are held by weak
 * references, so an expired one proves that the box is really gone.
 */
#include <cstring>

#include "engine/scene/RenderTexture.h"
#include "game/data/MessageTables.h"
#include "game/screens/MessageBoxBig.h"
#include "tests/game/play/PlayFixture.h"

namespace {

class MessageBoxBigTest : public PlayTest {
  protected:
    // The language flag and the reset time are globals that outlive a test, so they are put back
    // before the next one starts.
    void TearDown() override {
        _gIsKorea = true;
        _gDPResetTime = 0;
        PlayTest::TearDown();
    }
    // A box over the title, its opening animation played.
    eng::WeakRef<MessageBoxBig> open(int row) {
        MessageBoxBig* box = MessageBoxBig::open(play, row);
        EXPECT_NE(box, nullptr);
        h.stepSeconds(0.35f);
        // A weak reference lets a test ask whether the box still exists without being what keeps
        // it alive.
        return eng::WeakRef<MessageBoxBig>(box);
    }
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void press(const eng::WeakRef<MessageBoxBig>& box, int button) {
        // Held only for the length of the press; a longer hold would stop the box from going away
        // after its closing animation.
        eng::Ref<MessageBoxBig> alive = box.lock();
        ASSERT_NE(alive, nullptr);
        ASSERT_NE(alive->buttons[button], nullptr);
        h.tap(centreOf(alive->buttons[button].get()));
    }
};

TEST_F(MessageBoxBigTest, RowsShowTheirButtonsAndTextInTheDeviceLanguage) {
    startTitle();
    struct Case {
        int row;
        bool korean;
        bool cancelShown;
        const char* startsWith;
    };
    const Case cases[] = {
        {14, true, true, "돈푸시 로그인하면"},
        {14, false, true, "돈푸시 로그인하면"},  // the English table holds the Korean text
        {17, false, true, "네트웍"},
        {19, true, true, "돈푸시 로그인 해주세요"},
        {20, false, true, "현재 버전보다"},
        {21, false, false, "필수 업데이트"},
        {22, true, false, "수고 많으셨습니다."},
        {22, false, false, "Thank you for your hard work.\n\nThe scores"},
        {23, true, false, "앱키와"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.korean ? " ko" : " en"));
        _gIsKorea = c.korean;
        eng::WeakRef<MessageBoxBig> weak = open(c.row);
        eng::Ref<MessageBoxBig> box = weak.lock();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parent(), play);
        EXPECT_EQ(box->localZOrder(), 1062);
        ASSERT_NE(box->text, nullptr);
        // A search from the end limited to position 0 can match only there, so this tests the
        // start of the text.
        EXPECT_EQ(box->text->string().rfind(c.startsWith, 0), 0u) << box->text->string();
        EXPECT_FALSE(box->text->lines().empty());
        ASSERT_NE(box->buttons[0], nullptr);
        ASSERT_NE(box->buttons[1], nullptr);
        EXPECT_EQ(box->buttons[0]->isVisible(), c.cancelShown);
        // A row without Cancel still has the button object, but hidden and disabled, so it can be
        // neither seen nor pressed.
        EXPECT_EQ(box->buttons[0]->isEnabled(), c.cancelShown);
        EXPECT_TRUE(box->buttons[1]->isVisible());
        EXPECT_NEAR(box->container->scaleX(), 1, 1e-4);
        ASSERT_NE(box->dimming, nullptr);
        EXPECT_EQ(box->dimming->opacity(), 178);
        box->removeFromParent(true);
    }
}

TEST_F(MessageBoxBigTest, OkStartsTheRowsOperationCancelOnlyCloses) {
    startTitle();
    struct Case {
        int row;
        int button;
        const char* hostCall;  // expected once, or null for none
    };
    const Case cases[] = {
        {14, 1, "loginDonPush"}, {14, 0, nullptr},          {19, 1, "DPStartApplication"},
        {19, 0, nullptr},        {20, 1, "VersionThisApp"}, {21, 1, "VersionThisApp"},
        {17, 1, nullptr},        {23, 1, nullptr},
    };
    const char* watched[] = {"loginDonPush", "DPStartApplication", "VersionThisApp"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " button " << c.button);
        eng::WeakRef<MessageBoxBig> box = open(c.row);
        h.host.clear();
        press(box, c.button);
        // With a null hostCall the comparison is skipped and each watched name is expected 0
        // times, so rows 17 and 23 must only close on OK, and Cancel must not start the operation
        // of rows 14 and 19.
        for (const char* name : watched)
            EXPECT_EQ(h.host.countOf(name), c.hostCall && !std::strcmp(c.hostCall, name) ? 1 : 0)
                << name;
        h.stepSeconds(0.1f);
        EXPECT_NE(box.lock(), nullptr) << "still closing";
        h.stepSeconds(0.2f);
        EXPECT_EQ(box.lock(), nullptr) << "removed once closed";
    }
}

TEST_F(MessageBoxBigTest, SwallowsTouchesUntilPressedAndIgnoresASecondPress) {
    startTitle();
    eng::WeakRef<MessageBoxBig> box = open(14);
    // A tap beside the buttons reaches nothing below: the title stays.
    h.tap({320, 800});
    h.step(2);
    EXPECT_FALSE(play->isTitleLeaving);
    ASSERT_NE(box.lock(), nullptr);

    h.host.clear();
    // The place is taken while the box is open, so that the second tap lands on the same spot
    // during the closing animation.
    const eng::Vec2 ok = centreOf(box.lock()->buttons[1].get());
    h.tap(ok);
    EXPECT_FALSE(box.lock()->buttons[0]->isEnabled());
    EXPECT_FALSE(box.lock()->buttons[1]->isEnabled());
    // A second press during the closing animation does nothing more.
    h.tap(ok);
    h.stepSeconds(0.5f);
    EXPECT_EQ(h.host.countOf("loginDonPush"), 1);
    EXPECT_EQ(box.lock(), nullptr);
}

TEST_F(MessageBoxBigTest, WeeklyResetNoticeClearsTheWeeklyBestOnOk) {
    startTitle(true, 80);
    // The starting values 42, 7 and -1 all differ from the expected 0, 0 and 1234567, so a box
    // that saved nothing would fail the test.
    play->userInfo->env[kEnvWeeklyBest] = 42;
    play->userInfo->env[kEnvWeeklyResetMark] = 7;
    play->userInfo->enr[kEnrWeeklyResetTime] = -1;
    play->userInfo->updateENV();
    play->userInfo->updateENR();
    _gDPResetTime = 1234567;
    eng::WeakRef<MessageBoxBig> box = open(22);
    press(box, 1);
    h.stepSeconds(0.3f);
    GameHarness::forgetUserStore();
    GNUserInfo* saved = GNUserInfo::sharedUserInfo();
    EXPECT_EQ(saved->env[kEnvWeeklyBest], 0);
    EXPECT_EQ(saved->env[kEnvWeeklyResetMark], 0);
    EXPECT_EQ(saved->env[kEnvBest], 80) << "the all-time best stays";
    EXPECT_EQ(saved->enr[kEnrWeeklyResetTime], 1234567);
}

TEST_F(MessageBoxBigTest, APressReachesOnlyTheBoxOnTop) {
    startTitle();
    // Row 21 calls VersionThisApp on OK and row 22 does not, so the count tells which of the two
    // boxes took the press.
    eng::WeakRef<MessageBoxBig> below = open(21);
    eng::WeakRef<MessageBoxBig> above = open(22);
    ASSERT_NE(below.lock(), nullptr);
    ASSERT_NE(above.lock(), nullptr);
    h.host.clear();
    // Both OK buttons lie at the same place; the box drawn on top answers.
    press(above, 1);
    h.stepSeconds(0.3f);
    EXPECT_EQ(above.lock(), nullptr);
    ASSERT_NE(below.lock(), nullptr);
    EXPECT_EQ(h.host.countOf("VersionThisApp"), 0);
    press(below, 1);
    h.stepSeconds(0.3f);
    EXPECT_EQ(below.lock(), nullptr);
    EXPECT_EQ(h.host.countOf("VersionThisApp"), 1);
}

TEST_F(MessageBoxBigTest, AStackOfBoxesDrawsOnlyTheOnesThatShow) {
    startTitle();
    std::vector<eng::WeakRef<MessageBoxBig>> boxes;
    for (int i = 0; i < 12; ++i)
        boxes.push_back(eng::WeakRef<MessageBoxBig>(MessageBoxBig::open(play, 17)));
    // While the dimming fades in, each box still shows through the ones above it.
    h.step(2);
    for (const auto& box : boxes)
        EXPECT_TRUE(box.lock()->isVisible());
    h.stepSeconds(0.4f);
    int drawn = 0;
    for (const auto& box : boxes)
        drawn += box.lock()->isVisible();
    // A full dimming of 178 out of 255 lets about 0.3 of the light through. Under five of them 0.3
    // to the fifth of 255 is about 0.6 of a colour level, so the lowest boxes can be left out,
    // while at least the top six must stay.
    EXPECT_LT(drawn, 12);
    EXPECT_GE(drawn, 6);
    EXPECT_TRUE(boxes.back().lock()->isVisible());
    EXPECT_FALSE(boxes.front().lock()->isVisible());

    // What is left out changes no pixel of the picture.
    eng::Ref<eng::RenderTexture> some = eng::RenderTexture::create(640, 960);
    // The scene is not stepped between the two pictures: a step could move an animation on or hide
    // the lower boxes again, and the comparison would lose its meaning.
    ASSERT_TRUE(some->drawRunningScene());
    for (const auto& box : boxes)
        box.lock()->setVisible(true);
    eng::Ref<eng::RenderTexture> all = eng::RenderTexture::create(640, 960);
    ASSERT_TRUE(all->drawRunningScene());
    EXPECT_EQ(some->texture()->pixels(), all->texture()->pixels());

    // Closing the boxes on top brings the ones under them back.
    h.step(1);
    // From the top down, because a press lands on the uppermost box. Pressing 11 to 6 leaves boxes
    // 0 to 5, few enough for all of them to be drawn again.
    for (int i = 11; i >= 6; --i)
        press(boxes[size_t(i)], 1);
    h.stepSeconds(0.5f);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(boxes[size_t(i)].lock()->isVisible()) << i;
}

}  // namespace
