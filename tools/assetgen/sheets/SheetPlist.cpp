/*
 * Turns a packed sheet into the property list that describes it. Geometry is written as strings in
 * braces, built from sheetNumber through point and rect, while the rotated flag and format number
 * stay typed values. Frames are keyed by name, so names need to be distinct.
 */
#include "tools/assetgen/sheets/SheetPlist.h"

#include <cmath>
#include <cstdio>

namespace sheets {

std::string sheetNumber(double v) {
    // Whole values skip the floating format: 12.0 gives "12", while -7.5 falls through to %g and
    // gives "-7.5". %g keeps six significant digits, enough for the half-pixel offsets of ordinary
    // sheets.
    if (v == std::floor(v))
        return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

namespace {

// Built by appending: chains of operator+ trip a false -Wrestrict in GCC 12.
std::string point(double x, double y) {
    std::string s(1, '{');
    s += sheetNumber(x);
    s += ',';
    s += sheetNumber(y);
    s += '}';
    return s;
}

// Nests two points, for example "{{2,2},{30,18}}".
std::string rect(const art::PixelRect& r) {
    std::string s(1, '{');
    s += point(r.x, r.y);
    s += ',';
    s += point(r.w, r.h);
    s += '}';
    return s;
}

}  // namespace

eng::Value sheetPlist(const PackedSheet& sheet, const std::string& textureFileName) {
    eng::Value frames = eng::Value::dict();
    for (const PackedFrame& f : sheet.frames) {
        frames.set(f.name, eng::Value::dict({
                               {"frame", rect(f.frame)},
                               {"offset", point(f.offsetX(), f.offsetY())},
                               {"rotated", f.rotated},
                               {"sourceColorRect", rect(f.colorRect)},
                               {"sourceSize", point(f.sourceW, f.sourceH)},
                           }));
    }
    eng::Value metadata = eng::Value::dict({
        {"format", 2},
        {"realTextureFileName", textureFileName},
        {"size", point(sheet.image.width(), sheet.image.height())},
        {"textureFileName", textureFileName},
    });
    return eng::Value::dict({{"frames", frames}, {"metadata", metadata}});
}

}  // namespace sheets
