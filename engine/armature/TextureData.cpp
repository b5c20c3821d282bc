/*
 * Computes a polygon's area from the cross products of neighbouring points.
 */
#include "engine/armature/TextureData.h"

namespace eng {

float ContourData::signedArea() const {
    double twice = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2& p = vertices[i];
        // The modulo joins the last point to the first and closes the polygon.
        const Vec2& q = vertices[(i + 1) % vertices.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    // (0,0), (1,0), (1,1), (0,1) sum to 2 and give +1; reversed, -1.
    return float(twice / 2);
}

}  // namespace eng
