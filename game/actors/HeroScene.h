#pragma once

#include <string>

namespace eng {
class Armature;
}

// What the characters read of the play scene they stand in. The running play scene registers
// itself (registerHeroScene); while none is registered the characters keep their places and take
// no pose.
class HeroScene {
  public:
    // A fail cut-scene is running.
    virtual bool failing() const = 0;
    // The opening walk-in is running: the characters do not step to their places.
    virtual bool showingIntro() const = 0;
    // The armature whose pose the characters copy, and the name of that pose; null when none.
    virtual eng::Armature* poseFreezer() const = 0;
    virtual const std::string& frozenPose() const = 0;

  protected:
    ~HeroScene() = default;
};

// The scene the characters stand in; null for none.
void registerHeroScene(HeroScene* scene);
HeroScene* registeredHeroScene();
