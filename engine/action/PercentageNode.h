#pragma once

namespace eng {

// A node whose look is driven by a percentage, 0..100 (a progress bar). Progress actions act on
// targets that implement it; a node class adds it beside its Node base.
class PercentageNode {
  public:
    virtual ~PercentageNode() = default;
    virtual float percentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace eng
