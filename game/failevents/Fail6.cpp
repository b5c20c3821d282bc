/*
 * Runs a small Box2D scene built from an exported armature, whose bones become static or dynamic
 * bodies, most often paired with a sprite. Creation makes the world and its walls, then the
 * bodies, then schedules the frame update, which steps the world and copies each body's place and
 * angle to its sprite. Physics works in metres and the screen in points, so values are converted
 * on the way in and out. Bodies hold plain pointers to sprites, so teardown destroys the bodies
 * before the sprites. Two bodies picked out by name during loading can later be switched off or
 * pushed.
 */
#include "game/failevents/Fail6.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/data/GNGameInfo.h"
#include "game/data/PixelArt.h"
#include "game/failevents/BodyContour.h"

namespace {

constexpr const char* kDescription = "fes_6_0_2";
constexpr float kMetresPerPoint = 1 / Fail6::kPointsPerMetre;
constexpr float kDegreesPerRadian = 57.29578f;
// The file's own limits: bone names of 19 characters, display names of 49.
constexpr size_t kBoneNameSize = 20;
constexpr size_t kDisplayNameSize = 50;

// Takes points and half sizes: a half width of 15 makes a wall 30 points wide. The world owns the
// returned body, and Box2D copies the shape and definitions, so the locals may go out of scope.
b2Body* addWall(b2World& world, eng::Vec2 centre, eng::Vec2 halfExtents) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(centre.x * kMetresPerPoint, centre.y * kMetresPerPoint);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(halfExtents.x * kMetresPerPoint, halfExtents.y * kMetresPerPoint);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.85f;
    fixture.restitution = 0.15f;
    fixture.density = 10;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.isSensor = false;
    body->CreateFixture(&fixture);
    return body;
}

// The picture a bone shows, when its first display is one.
std::string displayName(const eng::BoneData& bone) {
    // An empty name leaves the bone without sprite or contours, but it still gets a body.
    if (bone.displays.empty() || bone.displays[0].type != eng::DisplayType::Sprite)
        return {};
    char name[kDisplayNameSize];
    std::snprintf(name, sizeof name, "%s", bone.displays[0].name.c_str());
    return name;
}

}  // namespace

eng::Ref<Fail6> Fail6::create(int mode) {
    return eng::createWithInit<Fail6>(mode);
}

Fail6::Fail6() = default;

Fail6::~Fail6() {
    eng::log("Terminate Fail6");
    unscheduleUpdate();
    destroyWorld();
}

bool Fail6::init(int mode) {
    mode_ = mode;
    gameInfo = GNGameInfo::sharedGameInfo();
    staticBottom = nullptr;
    dynamicBottom = nullptr;
    initWorld();
    // Bodies need the world, so it is built first; a failed load takes it down again, and the
    // update is scheduled only after success.
    if (!initPhysicFromCCO()) {
        destroyWorld();
        return false;
    }
    scheduleUpdate();
    return true;
}

void Fail6::initWorld() {
    // This is the director's shared scheduler, so the normal speed returns for everything it
    // drives, not just this node.
    eng::Director::shared().scheduler().setTimeScale(1.0f);
    world = std::make_unique<b2World>(b2Vec2(0, -100));
    // The world-wide switch wins over the allowSleep set on each body below, so no body dozes off.
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);

    const float w = gameInfo->designWidth, h = gameInfo->designHeight;
    const float cx = w / 2, cy = h / 2;
    // For a 640 by 960 design the side walls cover x 0 to 30 and 610 to 640, the level ones x 45
    // to 595, and the lower one y 195 to 225.
    const eng::Vec2 side{15, cy - 10}, level{cx - 45, 15};
    walls[0] = addWall(*world, {15, cy}, side);
    walls[1] = addWall(*world, {w - 15, cy}, side);
    walls[2] = addWall(*world, {cx, h - 25}, level);
    walls[3] = addWall(*world, {cx, 210}, level);
}

bool Fail6::initPhysicFromCCO() {
    const std::string file = std::string(kDescription) + ".ExportJson";
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    if (!cache.addArmatureFileInfo(file)) {
        eng::log("Fail6 : no body description %s", file.c_str());
        return false;
    }
    // The data stays alive while the bodies are built, whatever the cache does meanwhile.
    eng::Ref<eng::ArmatureData> data(cache.armatureData(kDescription));
    if (!data) {
        eng::log("Fail6 : no armature %s in %s", kDescription, file.c_str());
        // The description was registered above, so this exit has to drop it too.
        cache.removeArmatureFileInfo(file);
        return false;
    }

    for (const eng::BoneData& entry : data->bones()) {
        char name[kBoneNameSize];
        std::snprintf(name, sizeof name, "%s", entry.name.c_str());
        if (name[0] != 'd' && name[0] != 's')
            continue;
        eng::log("bone : %s", name);
        // The lookup uses the shortened name, so a bone with a longer one may not be found and
        // then gets no body.
        const eng::BoneData* bone = data->bone(name);
        if (!bone) {
            eng::log("Bone is nil : %s %p", name, static_cast<const void*>(bone));
            continue;
        }
        const bool isStatic = name[0] == 's';
        const eng::BoneValues& at = bone->setup;
        const std::string display = displayName(*bone);

        eng::Ref<eng::Sprite> sprite;
        if (!display.empty())
            sprite = eng::Sprite::createWithSpriteFrameName(display);
        if (sprite) {
            addChild(sprite, 4);
            g_alise(sprite.get());
            // The factor 2 matches the doubling of positions and contours below.
            sprite->setScale(at.scaleX * 2);
            sprite->setVisible(!isStatic);
        }

        b2BodyDef def;
        def.type = isStatic ? b2_staticBody : b2_dynamicBody;
        // The description is at half size with its x origin shifted: x = 0 lands at point 320, x =
        // -160 at point 0.
        def.position.Set((at.x + 160) * 2 * kMetresPerPoint, at.y * 2 * kMetresPerPoint);
        def.angle = at.skewY;
        def.allowSleep = true;
        def.awake = true;
        def.fixedRotation = false;
        def.bullet = false;
        def.enabled = true;
        def.gravityScale = 1;
        // Zero when there is no sprite, which the update skips. The body does not own the sprite.
        def.userData.pointer = reinterpret_cast<uintptr_t>(sprite.get());
        b2Body* body = world->CreateBody(&def);
        body->SetLinearDamping(0.5f);
        body->SetAngularDamping(0.5f);

        // Texture data is looked up without the four-character extension, "arm.png" as "arm".
        const eng::TextureData* texture =
            display.size() >= 4 ? cache.textureData(display.substr(0, display.size() - 4))
                                : nullptr;
        const size_t contours = texture ? texture->contours.size() : 0;
        for (size_t c = 0; c < contours; ++c) {
            std::vector<eng::Vec2> points;
            for (const eng::Vec2& v : texture->contours[c].vertices)
                points.push_back(
                    {v.x * kMetresPerPoint * at.scaleX * 2, v.y * kMetresPerPoint * at.scaleY * 2});
            std::string why;
            // Checked after scaling, so the limits in metres apply to the final size. A single
            // negative scale factor mirrors the points and flips their winding, which the check
            // turns back. A rejected contour costs only its own fixture.
            points = BodyContour::checked(std::move(points), why);
            if (points.empty()) {
                eng::log("Fail6 : contour %zu of %s skipped: %s", c, name, why.c_str());
                continue;
            }
            std::vector<b2Vec2> vertices;
            for (const eng::Vec2& p : points)
                vertices.emplace_back(p.x, p.y);
            b2PolygonShape polygon;
            polygon.Set(vertices.data(), int32(vertices.size()));
            polygon.m_radius = 0.01f;
            b2FixtureDef fixture;
            fixture.shape = &polygon;
            fixture.density = 0.5f;
            fixture.filter.categoryBits = 1;
            fixture.filter.maskBits = 0xFFFF;
            fixture.isSensor = false;
            // Box2D combines friction as a geometric mean and restitution as the larger value: a
            // dynamic part slides on a static one without friction and bounces at 0.8, but grips a
            // wall with about 0.87.
            fixture.friction = isStatic ? 0.0f : 0.9f;
            fixture.restitution = isStatic ? 0.8f : 0.45f;
            body->CreateFixture(&fixture);
        }
        // A dynamic body without any shape still falls through everything: it gets a mass of
        // one, since this physics engine's gravity moves nothing massless.
        if (!isStatic && !body->GetFixtureList()) {
            const b2MassData unit{1, b2Vec2(0, 0), 0};
            body->SetMassData(&unit);
        }

        // The third letter marks the two special bodies, as in "s_r" and "d_b". The last match
        // wins; with none the pointer stays null and its trigger method does nothing.
        if (std::strlen(name) > 2) {
            if (isStatic && name[2] == 'r')
                staticBottom = body;
            else if (!isStatic && name[2] == 'b')
                dynamicBottom = body;
        }
    }
    // The texture pointers used in the loop come from the cache, so the entry is dropped only
    // after the last body is built.
    cache.removeArmatureFileInfo(file);
    return true;
}

void Fail6::update(float dt) {
    if (!world)
        return;
    world->Step(dt, 8, 5);
    // The list includes the walls, whose user data is zero.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        auto* sprite = reinterpret_cast<eng::Sprite*>(body->GetUserData().pointer);
        if (!sprite)
            continue;
        const b2Vec2 p = body->GetPosition();
        sprite->setPosition({p.x * kPointsPerMetre, p.y * kPointsPerMetre});
        // Box2D angles are counter-clockwise radians, sprite rotation clockwise degrees: pi / 2
        // becomes -90.
        sprite->setRotation(-(body->GetAngle() * kDegreesPerRadian));
    }
}

void Fail6::draw(eng::Renderer&, const eng::Affine&, uint8_t, eng::Color3) const {}

void Fail6::disableBottomStatic() {
    // A disabled body stays in the world but no longer collides, so whatever rested on it falls.
    // Box2D does not allow this during a step.
    if (staticBottom)
        staticBottom->SetEnabled(false);
}

void Fail6::impulseBottomDynamic() {
    if (!dynamicBottom)
        return;
    // 0 to 9, which gives a sideways impulse of -5 to 4 beside the fixed upward 10.
    const int r = int(eng::random32() % 10);
    if (dynamicBottom->GetType() != b2_dynamicBody)
        return;
    dynamicBottom->SetAwake(true);
    dynamicBottom->ApplyLinearImpulse(b2Vec2(float(r - 5), 10), b2Vec2(0, 0), true);
}

void Fail6::destroyWorld() {
    if (world) {
        for (b2Body* body = world->GetBodyList(); body;) {
            // Read before the body is destroyed, since its link goes with it.
            b2Body* next = body->GetNext();
            world->DestroyBody(body);
            body = next;
        }
        world.reset();
    }
    for (b2Body*& wall : walls)
        wall = nullptr;
    // The world freed these bodies, so the pointers would dangle. With them and the world null, a
    // second call, as from the destructor after a failed start, is harmless.
    staticBottom = nullptr;
    dynamicBottom = nullptr;
    removeAllChildren(true);
}
