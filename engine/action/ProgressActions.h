#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class PercentageNode;

// Moves the percentage of a PercentageNode target from one value to another. The values are
// clamped to 0..100. ProgressTo starts from the target's current percentage. A target that is
// no PercentageNode is left alone (with a log line when the action starts).
class ProgressFromTo : public ActionInterval {
  public:
    ProgressFromTo(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    PercentageNode* bar_ = nullptr;
    float from_, to_;
};

class ProgressTo : public ProgressFromTo {
  public:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
    void startWithTarget(Node* target) override;
};

namespace act {
Ref<ProgressTo> progressTo(float duration, float percent);
Ref<ProgressFromTo> progressFromTo(float duration, float from, float to);
}  // namespace act

}  // namespace eng
