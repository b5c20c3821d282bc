/*
 * Scales a picture pixel back to the 640 x 960 design space and tests it, edges included, against
 * kAdvertSkip.
 */
#include "desktop/AdvertLayout.h"

bool isOnAdvertSkip(eng::Vec2 pixel, eng::Size pictureSize) {
    if (pictureSize.width <= 0 || pictureSize.height <= 0)
        return false;
    const float x = pixel.x / pictureSize.width * 640;
    const float y = pixel.y / pictureSize.height * 960;
    const AdvertBox& b = kAdvertSkip;
    return x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h;
}
