// The animation catalogue's frame-list splitter on any text: pieces are never empty, ranges stay
// within their limit, and a list yields at most what its cut length allows.
#include "fuzz/FuzzSupport.h"
#include "game/actors/GNAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view input = fuzz::text(data, size);
    std::vector<std::string> pieces = GNAnimation::componentsSeparatedByCharactersInSet(input, ";");
    // Every character of the cut list is at most one piece, or one range of limited length.
    FUZZ_CHECK(pieces.size() <= GNAnimation::kMaxListLength * size_t(GNAnimation::kMaxRangeFrames));
    for (const std::string& piece : pieces) {
        FUZZ_CHECK(!piece.empty());
        FUZZ_CHECK(piece.find(';') == std::string::npos);
    }
    // The frames of the pieces, as the catalogue looks them up (none is in the cache here).
    FUZZ_CHECK(GNAnimation::getAniFrame(pieces, "fuzz").empty());
    return 0;
}
