// The picture reader on any bytes: the header is checked before decoding, a picture larger than
// the limit is refused before its pixels are allocated, and a decoded one has all its pixels.
#include "engine/anim/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    eng::Ref<eng::Texture> picture = eng::Texture::createFromMemory(data, size, "fuzz.png");
    if (!picture)
        return 0;
    FUZZ_CHECK(picture->width() > 0 && picture->height() > 0);
    FUZZ_CHECK(picture->width() <= 8192 && picture->height() <= 8192);
    FUZZ_CHECK(picture->pixels().size() == size_t(picture->width()) * picture->height() * 4);
    return 0;
}
