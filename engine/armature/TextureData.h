#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

// A collision polygon of an image: 3 to 8 points in the image's unscaled pixels, relative to
// its pivot, y up. The file does not fix the winding; signedArea tells it.
struct ContourData {
    std::vector<Vec2> vertices;

    // Positive when the points run counter-clockwise.
    float signedArea() const;
};

// Size, pivot and contours of one image, named like the image without its extension.
class TextureData : public Object {
  public:
    static constexpr size_t kMinContourVertices = 3;
    static constexpr size_t kMaxContourVertices = 8;

    std::string name;
    float width = 0, height = 0;  // the untrimmed image's size in pixels
    // The pivot as a fraction of the size from the bottom-left corner (0.5, 0.5 is the centre).
    float pivotX = 0, pivotY = 0;
    std::string plistFile;
    std::vector<ContourData> contours;
};

}  // namespace eng
