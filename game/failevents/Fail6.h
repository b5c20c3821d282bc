#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"

class b2Body;
class b2World;
class GNGameInfo;

// The tumbling things of one themed cut-scene: a small rigid-body world whose bodies are the
// bones of the description "fes_6_0_2", each shown by a sprite that follows its body every
// frame. The owner adds it to the play scene at the origin, so body places are screen points.
class Fail6 : public eng::Node {
  public:
    // Design points per metre of the physics world.
    static constexpr float kPointsPerMetre = 32;

    // Null when the body description cannot be loaded.
    static eng::Ref<Fail6> create(int mode);
    Fail6();
    ~Fail6() override;

    // Steps the world on the frame clock and moves each body's sprite to it.
    void update(float dt) override;
    // Draws nothing of its own; its children are the body sprites.
    void draw(eng::Renderer& renderer, const eng::Affine& world, uint8_t opacity,
              eng::Color3 color) const override;
    bool init(int mode);

    // Switches the body the others stand on off: it no longer collides or moves.
    void disableBottomStatic();
    // An upward kick, a little to one side by a random draw, at the world's origin.
    void impulseBottomDynamic();
    // Destroys every body and the world, and removes the sprites. Harmless when done already.
    void destroyWorld();

    GNGameInfo* gameInfo = nullptr;
    std::unique_ptr<b2World> world;
    b2Body* walls[4] = {};
    b2Body* staticBottom = nullptr;
    b2Body* dynamicBottom = nullptr;

  private:
    void initWorld();
    // False when the description file or its armature is missing.
    bool initPhysicFromCCO();
    int mode_ = 0;
};
