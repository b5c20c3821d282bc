// Writes every picture of the picture table as a PNG file.
#include <cstdio>

#include "engine/base/Log.h"
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/art/PngEncoder.h"
#include "tools/assetgen/pictures/PictureTable.h"

namespace {

bool writePictures(const AssetPack& pack) {
    bool ok = true;
    for (const pictures::PictureSpec& spec : pictures::pictureTable()) {
        art::Canvas canvas(spec.width, spec.height);
        spec.draw(canvas);
        if (canvas.width() != spec.width || canvas.height() != spec.height) {
            eng::log("assetgen: %s was painted at the wrong size", spec.name);
            ok = false;
            continue;
        }
        ok = pack.writeBytes(spec.name, art::encodePng(canvas)) && ok;
    }
    return ok;
}

const RegisterAssetWriter registration("pictures", &writePictures);

}  // namespace
