// Writes every picture of the picture table as a PNG file.
#include <cstdio>

#include "engine/base/Log.h"
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/art/PngEncoder.h"
#include "tools/assetgen/pictures/PictureTable.h"

namespace {

bool writePictures(const AssetPack& pack) {
    bool ok = true;
    for (const pictures::PictureEntry& entry : pictures::pictureTable()) {
        art::Canvas canvas(entry.width, entry.height);
        entry.draw(canvas);
        // The painter holds the canvas by reference and could leave it another size, so a mismatch
        // is logged and not written.
        if (canvas.width() != entry.width || canvas.height() != entry.height) {
            eng::log("assetgen: %s was painted at the wrong size", entry.name);
            ok = false;
            continue;
        }
        // The write stands left of && so it still runs after an earlier failure.
        ok = pack.writeBytes(entry.name, art::encodePng(canvas)) && ok;
    }
    return ok;
}

// Constructed during static initialization, with no explicit call here.
const RegisterAssetWriter registration("pictures", &writePictures);

}  // namespace
