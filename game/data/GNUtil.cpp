/*
 * Splits text through string views, copying out only the finished pieces, and turns two points
 * into a sprite rotation.
 */
#include "game/data/GNUtil.h"

#include <cmath>

namespace {

constexpr size_t kWorkBufferSize = 1024;

}  // namespace

std::vector<std::string> GNUtil::StringToArray(std::string_view text, const char* delimiters) {
    std::string_view work = text.substr(0, kWorkBufferSize - 1);
    work = work.substr(0, work.find('\0'));
    std::string_view delims = delimiters ? std::string_view(delimiters) : std::string_view();

    std::vector<std::string> pieces;
    size_t pos = 0;
    // With "," as the set, "a,,b" gives "a", then the search from index 1 skips both commas and
    // finds "b". An empty or null set never matches, so the whole text comes back as one piece.
    while (pos < work.size()) {
        size_t start = work.find_first_not_of(delims, pos);
        if (start == std::string_view::npos)
            break;
        size_t end = work.find_first_of(delims, start);
        if (end == std::string_view::npos)
            end = work.size();
        pieces.emplace_back(work.substr(start, end - start));
        pos = end;
    }
    return pieces;
}

float GetAngleFrom(eng::Vec2 from, eng::Vec2 to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    // 0 - dy rather than -dy: for equal points the ordinate must be +0, for which atan2(0, +0)
    // is 0 (atan2(0, -0) would be pi).
    return 90.0f - std::atan2(dx, 0.0f - dy) * 57.29578f;
}
