#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

// One finger (or the mouse). Locations are in design points, origin at the bottom left.
class Touch : public Object {
  public:
    Touch(int id, Vec2 location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 location_, previous_, start_;
};

}  // namespace eng
