// The sprite-sheet reader, all formats: a sheet property list read from any text and added to
// the sprite-frame cache on a fixed picture; every frame it accepts must give a usable quad.
#include <cmath>

#include "engine/anim/SheetStrings.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/Texture.h"
#include "engine/data/Plist.h"
#include "fuzz/FuzzSupport.h"

namespace {

eng::Texture* sheetPicture() {
    static eng::Ref<eng::Texture> picture =
        eng::Texture::createFromPixels(64, 128, std::vector<uint8_t>(64 * 128 * 4, 0xff));
    return picture.get();
}

bool finite(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view input = fuzz::text(data, size);
    // The string forms on their own, as a sheet's values are read.
    bool nonFinite = false;
    (void)eng::parsePointString(input, &nonFinite);
    (void)eng::parseSizeString(input, &nonFinite);
    (void)eng::parseRectString(input, &nonFinite);

    eng::PlistReadResult read = eng::readPlist(input, "fuzz");
    if (!read)
        return 0;
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    cache.addSpriteFramesWithDictionary(*read.value, sheetPicture(), "fuzz.plist");
    if (const eng::ValueDict* frames = read.value->get("frames").getIfDict()) {
        for (const eng::ValueDict::Entry& e : *frames) {
            const eng::SpriteFrame* frame = cache.spriteFrameByName(e.key);
            if (!frame)
                continue;
            FUZZ_CHECK(frame->rect().size.width > 0 && frame->rect().size.height > 0);
            eng::FrameQuad quad = frame->quad();
            for (int i = 0; i < 4; ++i)
                FUZZ_CHECK(finite(quad.corners[i]) && finite(quad.uvs[i]));
        }
    }
    cache.removeSpriteFramesFromFile("fuzz.plist");
    FUZZ_CHECK(cache.count() == 0);
    return 0;
}
