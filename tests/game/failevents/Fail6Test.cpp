/*
 * Exercises the box2d scene that Fail6 builds from a bone description, by stepping real game
 * frames and reading the physics world directly. Each test starts from a play scene, makes the
 * actor through makeActor and then finds bodies by their place and pictures through the bodies'
 * user data. Box2d works in metres and the scene in points, 32 to the metre, so the 640 point wide
 * screen is 20 m. A test that wants its own description has to install it before makeActor,
 * because the factory reads the file while it builds the world.
 */
#include "game/failevents/Fail6.h"

#include <box2d/box2d.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using Json = nlohmann::json;

// Holds one actor at a time. A test that makes several in a row takes the last one out of the
// scene first, since makeActor just overwrites the reference.
class Fail6Test : public PlayTest {
  protected:
    void SetUp() override { startTitle(); }
    // The search paths are shared by the whole process, so they are put back before the base class
    // tears down; otherwise later tests would look for assets in this test's directories.
    void TearDown() override {
        eng::Files::shared().setSearchPaths({GameHarness::assetDir()});
        PlayTest::TearDown();
    }

    // The actor joins the scene so that frames drive it. The fixture's own reference keeps it
    // alive after removeFromParent. Returns null when the factory fails, and then adds nothing to
    // the scene.
    Fail6* makeActor() {
        actor = Fail6::create(0);
        if (actor)
            play->addChild(actor, 30);
        return actor.get();
    }

    // The user data is a pointer-sized integer, so nothing checks this cast. Bodies without a
    // picture, such as the walls, give null.
    static eng::Sprite* spriteOf(b2Body* body) {
        return reinterpret_cast<eng::Sprite*>(body->GetUserData().pointer);
    }
    // The bodies by their place in points, rounded: the bone bodies start where the file puts
    // them.
    b2Body* bodyAt(eng::Vec2 points) const {
        // Works for dynamic bodies only before the first frame, as gravity moves them from then
        // on. Gives null when no body lies within 0.01 points of the place.
        for (b2Body* b = actor->world->GetBodyList(); b; b = b->GetNext()) {
            const b2Vec2 p = b->GetPosition();
            if (std::abs(p.x * 32 - points.x) < 0.01f && std::abs(p.y * 32 - points.y) < 0.01f)
                return b;
        }
        return nullptr;
    }
    // The four walls are counted too, hence the 4 + in the expectations.
    int bodyCount() const {
        int n = 0;
        for (b2Body* b = actor->world->GetBodyList(); b; b = b->GetNext())
            ++n;
        return n;
    }
    // Each contour that was accepted is one fixture, so this tells how many of a bone's contours
    // survived.
    static int fixtureCount(const b2Body* body) {
        int n = 0;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            ++n;
        return n;
    }

    // A body description of our own, found before the generated one; its pictures come from the
    // generated sheet of the physics scene.
    void useDescription(const Json& bones, const Json& textures) {
        // The nested braces matter: a list of string-keyed pairs becomes a JSON object, and the
        // extra pair around it makes armature_data a list holding that one object.
        Json file = {{"content_scale", 1.0},
                     {"armature_data", {{{"name", "fes_6_0_2"}, {"bone_data", bones}}}},
                     {"animation_data", Json::array()},
                     {"texture_data", textures},
                     {"config_file_path", {"fes_6_0_20.plist"}},
                     {"config_png_path", {"fes_6_0_20.png"}}};
        const std::filesystem::path dir = std::filesystem::path(h.dataDir()) / "bodies";
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the factory opens it.
        std::ofstream(dir / "fes_6_0_2.ExportJson") << file.dump();
        // The sheet is looked for beside the description.
        for (const char* sheet : {"fes_6_0_20.plist", "fes_6_0_20.png"})
            std::filesystem::copy_file(std::filesystem::path(GameHarness::assetDir()) / sheet,
                                       dir / sheet,
                                       std::filesystem::copy_options::overwrite_existing);
        // The call replaces the whole list, so the asset directory is named again. Our directory
        // comes first and therefore wins for files that exist in both.
        eng::Files::shared().setSearchPaths({dir.string(), GameHarness::assetDir()});
    }
    // Places are in the file's own units: x 0, y 300 ends up at (0 + 160) * 2 = 320 and 300 * 2 =
    // 600 points. A null display gives a bone without a picture.
    static Json bone(const std::string& name, double x, double y, const char* display) {
        Json b = {{"name", name}, {"x", x},    {"y", y},    {"cX", 2.0},
                  {"cY", 2.0},    {"kX", 0.0}, {"kY", 0.0}, {"z", 0}};
        // An explicit array, because an empty pair of braces would be stored as null rather than
        // as an empty list.
        b["display_data"] = Json::array();
        if (display)
            b["display_data"].push_back({{"name", display}, {"displayType", 0}});
        return b;
    }
    static Json contour(std::initializer_list<std::pair<double, double>> points) {
        Json vertices = Json::array();
        for (auto [x, y] : points)
            vertices.push_back({{"x", x}, {"y", y}});
        return {{"vertex", vertices}};
    }

    eng::Ref<Fail6> actor;
};

TEST_F(Fail6Test, BuildsWallsAndOneBodyPerBoneOfTheGeneratedScene) {
    // A value other than 1 is set first, so the check below proves that making the actor resets
    // the time scale.
    eng::Director::shared().scheduler().setTimeScale(0.5f);
    ASSERT_NE(makeActor(), nullptr);
    EXPECT_FLOAT_EQ(eng::Director::shared().scheduler().timeScale(), 1.0f);
    EXPECT_EQ(actor->world->GetGravity(), b2Vec2(0, -100));
    EXPECT_FALSE(actor->world->GetAllowSleeping());

    // The walls: centre and half size in metres.
    struct Wall {
        float x, y, hx, hy;
    };
    // In points, the side walls cover x 0 to 30 and 610 to 640, and the floor is centred at 6.5625
    // * 32 = 210 with half height 15, so its top is at 225. Later tests rely on these edges.
    const Wall walls[4] = {{0.46875f, 15, 0.46875f, 14.6875f},
                           {19.53125f, 15, 0.46875f, 14.6875f},
                           {10, 29.21875f, 8.59375f, 0.46875f},
                           {10, 6.5625f, 8.59375f, 0.46875f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        b2Body* wall = actor->walls[i];
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->GetType(), b2_staticBody);
        EXPECT_FLOAT_EQ(wall->GetPosition().x, walls[i].x);
        EXPECT_FLOAT_EQ(wall->GetPosition().y, walls[i].y);
        EXPECT_EQ(spriteOf(wall), nullptr);
        const b2Fixture* f = wall->GetFixtureList();
        ASSERT_NE(f, nullptr);
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, wall->GetTransform(), 0);
        // Box2d gives polygons a skin of 0.01 m and includes it in the bounding box, so each half
        // size comes out that much larger.
        EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) / 2, walls[i].hx + 0.01f, 1e-4f);
        EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) / 2, walls[i].hy + 0.01f, 1e-4f);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.85f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.15f);
        EXPECT_FLOAT_EQ(f->GetDensity(), 10);
    }

    // The bones of the file, each at twice its place shifted 160 right, with its contours.
    struct Bone {
        const char* name;
        float x, y;
        int contours;
    };
    const Bone bones[] = {{"s_r_shelf", 60, 220, 1}, {"s_ledge", 126, 304, 1},
                          {"d_b_crate", 48, 242, 1}, {"d_crate", 86, 238, 1},
                          {"d_pail", 18, 236, 1},    {"d_plunger", 108, 240, 2},
                          {"d_roll_1", 44, 269, 1},  {"d_roll_2", 18, 257, 1},
                          {"d_duck", 86, 257, 2},    {"d_rubber_ball", 126, 318, 1}};
    // No frame has been stepped yet, so the bodies are still exactly where the file puts them and
    // bodyAt can find them.
    EXPECT_EQ(bodyCount(), 4 + int(std::size(bones)));
    for (const Bone& b : bones) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(h.logged(std::string("bone : ") + b.name));
        b2Body* body = bodyAt({(b.x + 160) * 2, b.y * 2});
        ASSERT_NE(body, nullptr);
        // The first letter of the bone's name decides the body type: s for static, d for dynamic.
        const bool isStatic = b.name[0] == 's';
        EXPECT_EQ(body->GetType(), isStatic ? b2_staticBody : b2_dynamicBody);
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.5f);
        EXPECT_FLOAT_EQ(body->GetAngularDamping(), 0.5f);
        EXPECT_EQ(fixtureCount(body), b.contours);
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            EXPECT_FLOAT_EQ(f->GetDensity(), 0.5f);
            // Box2d combines friction as the root of the product and restitution as the larger
            // value. A dynamic body on a static bone thus slides without friction, whatever its
            // own 0.9, and bounces with 0.8.
            EXPECT_FLOAT_EQ(f->GetFriction(), isStatic ? 0.0f : 0.9f);
            EXPECT_FLOAT_EQ(f->GetRestitution(), isStatic ? 0.8f : 0.45f);
            // Counter-clockwise whatever order the file's points were read in.
            const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            // The mass is the signed area times the density, here 1, so clockwise points would not
            // give a positive value.
            b2MassData mass;
            polygon->ComputeMass(&mass, 1);
            EXPECT_GT(mass.mass, 0);
        }
        eng::Sprite* sprite = spriteOf(body);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->parent(), actor.get());
        EXPECT_EQ(sprite->localZOrder(), 4);
        EXPECT_FLOAT_EQ(sprite->scaleX(), 4);
        // Static bones collide but are not drawn.
        EXPECT_EQ(sprite->isVisible(), !isStatic);
    }
    // The two bodies the actor keeps for later are s_r_shelf, at (60 + 160) * 2 = 440 and 220 * 2
    // = 440, and d_b_crate, at (48 + 160) * 2 = 416 and 242 * 2 = 484.
    EXPECT_EQ(actor->staticBottom, bodyAt({440, 440}));
    EXPECT_EQ(actor->dynamicBottom, bodyAt({416, 484}));
}

// The impulse acts at the world origin, far from the body, so it spins the body as well as pushing
// it. The three cases fit a sideways part of draw % 10 - 5: 19 gives 9 - 5 = 4.
TEST_F(Fail6Test, KickIsUpwardAtTheWorldOriginWithTheDrawnSideways) {
    struct Case {
        uint32_t draw;
        float x;
    };
    for (Case c : {Case{5, 0}, Case{0, -5}, Case{19, 4}}) {
        SCOPED_TRACE(c.draw);
        ASSERT_NE(makeActor(), nullptr);
        b2Body* body = actor->dynamicBottom;
        ASSERT_NE(body, nullptr);
        const b2Vec2 centre = body->GetWorldCenter();
        const float mass = body->GetMass();
        const b2Vec2 local = body->GetLocalCenter();
        // GetInertia is about the body's origin. The parallel axis term is taken off to get the
        // inertia about the centre of mass, which is what an impulse turns against.
        const float inertia = body->GetInertia() - mass * b2Dot(local, local);
        eng::scriptRandom32({c.draw});
        actor->impulseBottomDynamic();
        const b2Vec2 impulse(c.x, 10);
        // No frame runs between the kick and these checks, so gravity and damping have not yet
        // changed the velocities.
        EXPECT_NEAR(body->GetLinearVelocity().x, c.x / mass, 1e-3f);
        EXPECT_NEAR(body->GetLinearVelocity().y, 10 / mass, 1e-3f);
        // The lever arm runs from the centre of mass to the world origin, which is -centre.
        EXPECT_NEAR(body->GetAngularVelocity(), b2Cross(-centre, impulse) / inertia, 1e-2f);
        actor->removeFromParent(true);
    }
}

TEST_F(Fail6Test, SwitchingTheShelfOffDropsWhatStoodOnItOntoTheFloor) {
    ASSERT_NE(makeActor(), nullptr);
    // Gives the bodies time to drop onto the shelf and come to rest, so that the heights recorded
    // next are resting heights.
    h.stepSeconds(1.0f);
    // Settled on the shelf (its top at 445 points) and its neighbours; the ball on the ledge.
    std::map<b2Body*, float> before;
    for (b2Body* b = actor->world->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody)
            before[b] = b->GetPosition().y * 32;
    for (auto [body, y] : before)
        EXPECT_GT(y, 445) << spriteOf(body);
    actor->disableBottomStatic();
    EXPECT_FALSE(actor->staticBottom->IsEnabled());
    h.stepSeconds(1.5f);
    int fallen = 0;
    for (auto [body, y] : before) {
        const float now = body->GetPosition().y * 32;
        // Everything comes to rest above the floor's top at 225; only the ball keeps its ledge.
        EXPECT_GT(now, 225);
        // Before the switch every dynamic body was above 445, so a place below 440 means it has
        // dropped past the shelf.
        fallen += now < 440;
    }
    // Of the eight dynamic bones seven fall. The ball rests on s_ledge, a separate static body
    // that stays enabled.
    EXPECT_EQ(fallen, int(before.size()) - 1);
}

TEST_F(Fail6Test, ABodyThrownAtASideWallBouncesBack) {
    for (float speed : {-20.0f, 20.0f}) {
        SCOPED_TRACE(speed);
        ASSERT_NE(makeActor(), nullptr);
        // The crate, weightless and lifted clear of the others, thrown sideways.
        b2Body* crate = actor->dynamicBottom;
        // This is (320, 704) in points: midway between the side walls and well below the ceiling's
        // underside at 920.
        crate->SetTransform(b2Vec2(10, 22), 0);
        // Without gravity the crate keeps its height, so it meets nothing but the side wall. At 20
        // m/s it gets there in about half a second, which leaves time to come back.
        crate->SetGravityScale(0);
        crate->SetLinearVelocity(b2Vec2(speed, 0));
        h.stepSeconds(1.0f);
        const b2Vec2 v = crate->GetLinearVelocity();
        // Back the other way, slowed by the bounce (the larger restitution, 0.45) and damping.
        EXPECT_LT(v.x * speed, 0);
        EXPECT_LT(std::abs(v.x), 0.45f * std::abs(speed));
        const float x = crate->GetPosition().x * 32;
        // The inner faces of the side walls are at 30 and 610; the crate's centre must be at least
        // a metre, 32 points, clear of both.
        EXPECT_GT(x, 30 + 32);
        EXPECT_LT(x, 610 - 32);
        actor->removeFromParent(true);
    }
}

TEST_F(Fail6Test, SpritesFollowTheirBodiesEveryFrame) {
    ASSERT_NE(makeActor(), nullptr);
    // A draw of 0 gives the strongest push to the left, -5.
    eng::scriptRandom32({0});
    actor->impulseBottomDynamic();
    eng::Sprite* kicked = spriteOf(actor->dynamicBottom);
    const eng::Vec2 start = kicked->position();
    float turned = 0, rose = 0;
    for (int frame = 0; frame < 40; ++frame) {
        h.step();
        for (b2Body* b = actor->world->GetBodyList(); b; b = b->GetNext()) {
            eng::Sprite* sprite = spriteOf(b);
            if (!sprite)
                continue;
            // Fatal checks, so a mismatch stops at the first bad frame instead of repeating for
            // each body and frame.
            ASSERT_FLOAT_EQ(sprite->position().x, b->GetPosition().x * 32);
            ASSERT_FLOAT_EQ(sprite->position().y, b->GetPosition().y * 32);
            // Box2d angles are radians counter-clockwise and sprite rotation is degrees clockwise,
            // hence the factor and the minus sign.
            ASSERT_FLOAT_EQ(sprite->rotation(), -(b->GetAngle() * 57.29578f));
        }
        // The peaks are kept because the crate may have fallen back by the last frame.
        turned = std::max(turned, std::abs(kicked->rotation()));
        rose = std::max(rose, kicked->position().y - start.y);
    }
    // The kick lifted and spun it, so the copies above were of changing values.
    EXPECT_GT(rose, 1);
    EXPECT_GT(turned, 5);
}

TEST_F(Fail6Test, TearDownTwiceLeavesNothingAndTheActorInert) {
    ASSERT_NE(makeActor(), nullptr);
    actor->destroyWorld();
    // The second call has to cope with the pointers the first one cleared.
    actor->destroyWorld();
    EXPECT_EQ(actor->world, nullptr);
    EXPECT_EQ(actor->staticBottom, nullptr);
    EXPECT_EQ(actor->dynamicBottom, nullptr);
    for (b2Body* wall : actor->walls)
        EXPECT_EQ(wall, nullptr);
    EXPECT_TRUE(actor->children().empty());
    // Still scheduled: the frames go on without a world.
    h.step(3);
    // Both calls reach for bodies that are gone and must do nothing.
    actor->impulseBottomDynamic();
    actor->disableBottomStatic();
    actor->removeFromParent(true);
    // The log is emptied after the removal, so the line checked below can only come from letting
    // go of the last reference.
    h.clearLog();
    actor = nullptr;
    EXPECT_TRUE(h.logged("Terminate Fail6"));
}

TEST_F(Fail6Test, DescriptionFileFaultsAreLoggedAndSkipped) {
    // Each bone tests one case: a normal one, a picture without a texture entry, no picture, a
    // name that is too long, and a prefix that is neither s nor d.
    const Json bones = {
        bone("d_good", 0, 300, "fes_6_0_2/crate.png"),
        bone("d_hollow", -100, 300, "fes_6_0_2/roll.png"),
        bone("d_empty", 100, 300, nullptr),
        bone("d_name_far_too_long_for_it", 50, 300, "fes_6_0_2/crate.png"),
        bone("x_other", 0, 250, "fes_6_0_2/crate.png"),
    };
    // The contours are a square, a dart with its notch at (0, 0), one with too few points for a
    // polygon and one with 9, above box2d's usual limit of 8.
    const Json textures = {
        {{"name", "fes_6_0_2/crate"},
         {"width", 16},
         {"height", 16},
         {"pX", 0.5},
         {"pY", 0.5},
         {"contour_data",
          {contour({{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}),
           contour({{-8, -8}, {8, 0}, {-8, 8}, {0, 0}}), contour({{-8, -8}, {8, 8}}),
           contour({{8, 0},
                    {6, 5},
                    {2, 8},
                    {-3, 7},
                    {-7, 4},
                    {-8, -1},
                    {-6, -5},
                    {-2, -8},
                    {4, -7}})}}},
    };
    useDescription(bones, textures);
    ASSERT_NE(makeActor(), nullptr);

    // The reader drops the 2- and 9-point contours, the actor the concave one.
    EXPECT_TRUE(h.logged("Fail6 : contour 1 of d_good skipped: not convex"));
    int dropped = 0;
    for (const std::string& line : h.log())
        dropped += line.find("points is dropped") != std::string::npos;
    EXPECT_EQ(dropped, 2);
    // The name is cut to its first 19 characters, and the shortened name then matches no bone, so
    // this bone gets no body.
    EXPECT_TRUE(h.logged("bone : d_name_far_too_long"));
    EXPECT_TRUE(h.logged("Bone is nil : d_name_far_too_long (nil)"));
    EXPECT_FALSE(h.logged("bone : x_other"));
    // The walls plus d_good, d_hollow and d_empty.
    EXPECT_EQ(bodyCount(), 4 + 3);
    EXPECT_EQ(actor->staticBottom, nullptr);
    EXPECT_EQ(actor->dynamicBottom, nullptr);

    b2Body* good = bodyAt({320, 600});
    b2Body* hollow = bodyAt({120, 600});
    b2Body* blank = bodyAt({520, 600});
    ASSERT_TRUE(good && hollow && blank);
    EXPECT_EQ(fixtureCount(good), 1);
    // A missing texture entry costs the body its contours but not its sprite; a missing picture
    // costs it both.
    EXPECT_EQ(fixtureCount(hollow), 0);
    EXPECT_NE(spriteOf(hollow), nullptr);
    EXPECT_EQ(spriteOf(blank), nullptr);

    // No shelf to switch off; a body without contours falls through the floor.
    actor->disableBottomStatic();
    h.stepSeconds(1.5f);
    // The square reaches 8 below its centre, 32 points at the scale of 4, so it rests that far
    // above the floor's top.
    EXPECT_NEAR(spriteOf(good)->position().y, 225 + 32, 2);
    EXPECT_LT(spriteOf(hollow)->position().y, -200);
    // This body has no sprite, so its height is read from the world and converted to points.
    EXPECT_LT(blank->GetPosition().y * 32, -200);
}

// With only an empty directory to search, the factory must report the missing file and return null
// instead of a half-built actor. TearDown restores the paths.
TEST_F(Fail6Test, MissingDescriptionFailsTheFactory) {
    const std::filesystem::path empty = std::filesystem::path(h.dataDir()) / "nothing";
    std::filesystem::create_directories(empty);
    eng::Files::shared().setSearchPaths({empty.string()});
    EXPECT_EQ(Fail6::create(0), nullptr);
    EXPECT_TRUE(h.logged("Fail6 : no body description fes_6_0_2.ExportJson"));
}

}  // namespace
