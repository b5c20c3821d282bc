#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of what the director shows; sized to the design resolution.
class Scene : public Node {
  public:
    static Ref<Scene> create();
    bool init() override;
};

}  // namespace eng
