/*
 * Draws the play scene into an off-screen picture and checks that characters and signs leave
 * visible pixels where they stand. Each test fills the scene, steps the game so poses and
 * placement take effect, calls draw, then counts pixels in a box around each figure. The count
 * only shows that something other than the background is there, not that it looks right. Both
 * tests share the play layer set up by the base fixture.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/scene/RenderTexture.h"
#include "game/actors/Sign.h"
#include "tests/game/actors/HeroFixture.h"

namespace {

// Pictures of the cast, checked for what they show. With QUORVEL_SHOTS naming a folder, each
// picture is also written there to be looked at.
class HeroPictureTest : public HeroTest {
  protected:
    // Renders whatever the running scene shows at this moment, so the game has to be stepped
    // beforehand.
    eng::Ref<eng::RenderTexture> draw(const std::string& name) {
        eng::Ref<eng::RenderTexture> rt = eng::RenderTexture::create(640, 960);
        EXPECT_TRUE(rt && rt->drawRunningScene());
        if (const char* dir = std::getenv("QUORVEL_SHOTS"); dir && rt)
            rt->saveToFile((std::filesystem::absolute(dir) / (name + ".png")).string());
        return rt;
    }
    // How many pixels of the box (design points, y up) differ from the picture's corner.
    static int drawnPixels(const eng::RenderTexture& rt, eng::Rect box) {
        // The first stored pixel stands for the background; only its three colour bytes are
        // compared, not alpha.
        const auto& px = rt.texture()->pixels();
        const int w = rt.pixelWidth(), hgt = rt.pixelHeight();
        const uint8_t* corner = &px[0];
        int count = 0;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
            for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
                // Parts of a box outside the picture are skipped and so count as not drawn.
                if (x < 0 || y < 0 || x >= w || y >= hgt)
                    continue;
                // Rows are stored from the top while y counts upwards, hence the flip: in a
                // picture 960 high, y 0 reads row 959.
                const uint8_t* p = &px[(size_t(hgt - 1 - y) * size_t(w) + size_t(x)) * 4];
                if (p[0] != corner[0] || p[1] != corner[1] || p[2] != corner[2])
                    ++count;
            }
        }
        return count;
    }
};

TEST_F(HeroPictureTest, EightPlacesOfTheQueueShowTheirCharacters) {
    _gWideValue = 20;
    const int cast[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 13}, {2, 5}, {0, 0}, {2, 16}, {1, 0}};
    std::vector<eng::Ref<Hero>> queue;
    for (int p = 0; p < 8; ++p) {
        eng::Ref<Hero> hero = addHero(0, cast[p][0], cast[p][1]);
        hero->queueIndex = p;
        hero->isPoolHero = true;
        queue.push_back(hero);
    }
    // Two seconds of frames let the limited steps of the front places reach their targets.
    for (int i = 0; i < 120; ++i) {
        for (auto& hero : queue)
            hero->update(1.0f / 60);
        h.step();
    }
    // The one in front turns to the door on the left, caught half-way.
    queue[0]->runHeroAnimation(3, 0);
    h.stepSeconds(0.2f);
    eng::Ref<eng::RenderTexture> rt = draw("queue");
    ASSERT_TRUE(rt);
    for (const auto& hero : queue) {
        SCOPED_TRACE(hero->queueIndex);
        const eng::Vec2 at = hero->convertToWorldSpace({0, 0});
        // The box holds 40 x 60 = 2400 pixels, of which more than 200 must differ from the
        // background.
        EXPECT_GT(drawnPixels(*rt, eng::Rect(at.x - 20, at.y, 40, 60)), 200);
    }
}

TEST_F(HeroPictureTest, EveryCharacterAndSignStandsInTheSheet) {
    std::vector<eng::Ref<eng::Node>> cast;
    cast.push_back(addHero(0, 0, 0));
    cast.push_back(addHero(0, 1, 0));
    for (int s = 0; s <= 16; ++s)
        cast.push_back(addHero(0, 2, s));
    for (int maker = 0; maker < 4; ++maker)
        cast.push_back(addHero(1, maker, 0));
    for (int kind = 0; kind < 2; ++kind) {
        eng::Ref<Sign> sign = Sign::create(kind);
        ASSERT_TRUE(sign);
        _gPlayLayer->addChild(sign);
        sign->armature->setScale(8);  // the door shows it larger
        cast.push_back(sign);
    }
    for (size_t i = 0; i < cast.size(); ++i) {
        ASSERT_TRUE(cast[i]);
        cast[i]->setScale(0.5f);
        // Five to a row, 128 apart, with rows 190 lower each time: entry 7 lands at x 64 + 2 * 128
        // = 320, y 820 - 190 = 630.
        cast[i]->setPosition(64 + float(i % 5) * 128, 820 - float(i / 5) * 190);
        _gPlayLayer->reorderChild(cast[i].get(), 50);
    }
    h.stepSeconds(0.5f);
    eng::Ref<eng::RenderTexture> rt = draw("cast");
    ASSERT_TRUE(rt);
    for (size_t i = 0; i < cast.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::Vec2 at = cast[i]->position();
        EXPECT_GT(drawnPixels(*rt, eng::Rect(at.x - 40, at.y - 10, 80, 120)), 100);
    }
}

}  // namespace
