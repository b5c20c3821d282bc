#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/RenderTexture.h"
#include "tests/game/failevents/CutSceneFixture.h"

namespace {

// Pictures of the special cut-scenes caught mid-way, checked for what they add to the scene.
// With QUORVEL_SHOTS naming a folder, each is also written there to be looked at.
class CutScenePictureTest : public CutSceneTest {
  protected:
    eng::Ref<eng::RenderTexture> draw(const std::string& name) {
        eng::Ref<eng::RenderTexture> rt = eng::RenderTexture::create(640, 960);
        EXPECT_TRUE(rt && rt->drawRunningScene());
        if (const char* dir = std::getenv("QUORVEL_SHOTS"); dir && rt && !name.empty())
            rt->saveToFile((std::filesystem::absolute(dir) / (name + ".png")).string());
        return rt;
    }
    // How many pixels of the box (design points, y up) differ between two pictures.
    static int changed(const eng::RenderTexture& a, const eng::RenderTexture& b, eng::Rect box) {
        const auto& pa = a.texture()->pixels();
        const auto& pb = b.texture()->pixels();
        const int w = a.pixelWidth(), hgt = a.pixelHeight();
        int count = 0;
        for (int y = std::max(0, int(box.minY())); y < std::min(hgt, int(box.maxY())); ++y) {
            for (int x = std::max(0, int(box.minX())); x < std::min(w, int(box.maxX())); ++x) {
                const size_t at = (size_t(hgt - 1 - y) * size_t(w) + size_t(x)) * 4;
                count += pa[at] != pb[at] || pa[at + 1] != pb[at + 1] || pa[at + 2] != pb[at + 2];
            }
        }
        return count;
    }
};

TEST_F(CutScenePictureTest, SpecialCutScenesMidWay) {
    struct Case {
        const char* name;
        int group, type, variant;
        int kind, direction;          // the failing character and its wrong direction
        std::vector<uint32_t> draws;  // the script's draws
        float at;                     // seconds into the event
        std::vector<eng::Rect> busy;  // boxes where the cut-scene must show something
    };
    const Case cases[] = {
        {"yanus_woman_left", 1, 0, 3, 1, 0, {0}, 1.4f, {{110, 250, 80, 120}, {450, 250, 80, 120}}},
        {"yanus_man_right", 0, 1, 3, 0, 1, {5}, 1.4f, {{110, 250, 80, 120}, {450, 250, 80, 120}}},
        {"fortune_cookie_distress_call",
         6,
         0,
         1,
         0,
         2,
         {6},
         3.2f,
         {{110, 670, 420, 30}, {280, 240, 80, 120}}},
        {"themed_2_tumbling", 6, 0, 2, 0, 1, {5, 5}, 2.8f, {{130, 250, 80, 120}}},
        {"themed_3_undo", 6, 0, 3, 0, 1, {}, 1.2f, {{130, 250, 80, 120}}},
        {"themed_4_floating", 6, 0, 4, 1, 0, {}, 3.2f, {{125, 380, 80, 120}}},
        {"themed_5_map", 6, 0, 5, 0, 2, {2}, 2.0f, {{125, 250, 80, 120}}},
        {"themed_6_black_figures", 6, 0, 6, 1, 0, {}, 1.62f, {{280, 250, 80, 120}}},
    };
    // Past the title: the first scene shows it, the restarted ones do not.
    h.tap({320, 700});
    h.stepSeconds(1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failedFront(c.kind);
        play->isStarted = play->isFailing = true;
        h.step();
        eng::Ref<eng::RenderTexture> before = draw("");
        play->wrongDirection = c.direction;
        eng::scriptRandom32(c.draws);
        play->forceFailEvent(c.group, c.type, c.variant);
        eng::clearRandom32Script();
        ASSERT_NE(play->failArmature, nullptr);
        h.stepSeconds(c.at);
        eng::Ref<eng::RenderTexture> during = draw(c.name);
        ASSERT_TRUE(before && during);
        for (const eng::Rect& box : c.busy) {
            SCOPED_TRACE(testing::Message() << box.minX() << "," << box.minY());
            EXPECT_GT(changed(*before, *during, box), int(box.size.width * box.size.height / 8));
        }
        // Back to a fresh scene for the next one.
        _gIsRestart = true;
        PlayLayer::restartScene();
        h.step(2);
        play = _gPlayLayer;
        ASSERT_NE(play, nullptr);
    }
}

}  // namespace
