#pragma once

#include "engine/action/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace eng {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    void update(float t) override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
  public:
    void update(float t) override;
};

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
  public:
    void update(float t) override;
};

// Puts the target at a position.
class Place : public ActionInstant {
  public:
    explicit Place(Vec2 position) : position_(position) {}
    void update(float t) override;

  private:
    Vec2 position_;
};

// Removes the target from its parent with clean-up, which stops the target's actions (this one
// and the sequence it ends among them).
class RemoveSelf : public ActionInstant {
  public:
    void update(float t) override;
};

namespace act {
Ref<Show> show();
Ref<Hide> hide();
Ref<ToggleVisibility> toggleVisibility();
Ref<Place> place(Vec2 position);
Ref<RemoveSelf> removeSelf();
}  // namespace act

}  // namespace eng
