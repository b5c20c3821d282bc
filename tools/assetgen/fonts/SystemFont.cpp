// "Helvetica-Bold.ttf": the game's system-font labels (nicknames, messages in Korean) need a
// bold font with Hangul. The build finds one (fonts-nanum, OFL) and the pack carries a copy.
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "tools/assetgen/AssetPack.h"

#ifndef QUORVEL_HANGUL_FONT
#define QUORVEL_HANGUL_FONT ""
#endif

namespace {

bool copySystemFont(const AssetPack& pack) {
    const std::string source = QUORVEL_HANGUL_FONT;
    if (source.empty()) {
        eng::log(
            "assetgen: Helvetica-Bold.ttf: no bold Hangul font was found when the build was "
            "configured; install the fonts-nanum package (or set QUORVEL_HANGUL_FONT) and "
            "configure again");
        return false;
    }
    std::ifstream in(source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        eng::log("assetgen: Helvetica-Bold.ttf: cannot read %s", source.c_str());
        return false;
    }
    // A TrueType file starts with the version 0x00010000 (or "true" / "OTTO").
    if (bytes.size() < 12 ||
        (bytes.compare(0, 4, std::string("\0\1\0\0", 4)) != 0 && bytes.compare(0, 4, "true") != 0 &&
         bytes.compare(0, 4, "OTTO") != 0)) {
        eng::log("assetgen: Helvetica-Bold.ttf: %s is missing or not a font file", source.c_str());
        return false;
    }
    return pack.writeBytes("Helvetica-Bold.ttf", bytes);
}

const RegisterAssetWriter registration("Helvetica-Bold.ttf", &copySystemFont);

}  // namespace
