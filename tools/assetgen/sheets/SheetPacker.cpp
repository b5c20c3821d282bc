/*
 * Trims pictures, turns the tall ones and lays them out on one sheet in rows. Pieces and places
 * share the index of the inputs, and only a separate list of indices is sorted, so the frames come
 * out in input order. The sheet width is settled before placing, the height afterwards from the
 * rows used. With no inputs the result is a clear 64 by 4 sheet without frames.
 */
#include "tools/assetgen/sheets/SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace sheets {

namespace {

constexpr int kGap = 2;  // clear pixels between pieces and around the border

// A power of two stays as it is, 65 becomes 128, and zero or less gives 1.
int roundUpPow2(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

struct Piece {
    size_t input;
    art::Canvas stored;  // trimmed, possibly turned
    art::PixelRect trim;
    bool rotated;
};

}  // namespace

// A 40 wide trim at x = 10 in a 100 wide source gives 10 + 20 - 50 = -20, left of centre.
double PackedFrame::offsetX() const {
    return colorRect.x + colorRect.w / 2.0 - sourceW / 2.0;
}

double PackedFrame::offsetY() const {
    return sourceH / 2.0 - (colorRect.y + colorRect.h / 2.0);
}

PackedSheet packSheet(const std::vector<SheetInput>& inputs) {
    std::vector<Piece> pieces;
    pieces.reserve(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i) {
        const art::Canvas& img = inputs[i].image;
        art::PixelRect trim = img.opaqueBounds();
        // A clear picture keeps one clear pixel so that the frame still exists.
        if (trim.empty())
            trim = {0, 0, 1, 1};
        art::Canvas cut = img.cropped(trim);
        bool rotate = trim.h > trim.w;
        // The trim stays in upright source coordinates even when the stored pixels are turned.
        pieces.push_back({i, rotate ? cut.rotatedClockwise() : cut, trim, rotate});
    }

    // Tallest first, then by name: stable and tight enough for a handful of frames.
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int ha = pieces[a].stored.height(), hb = pieces[b].stored.height();
        if (ha != hb)
            return ha > hb;
        return inputs[pieces[a].input].name < inputs[pieces[b].input].name;
    });

    int widest = 0, area = 0;
    for (const Piece& p : pieces) {
        widest = std::max(widest, p.stored.width());
        area += (p.stored.width() + kGap) * (p.stored.height() + kGap);
    }
    // Leaving a gap on both sides of the widest piece guarantees that a piece always fits on a
    // fresh shelf.
    int sheetW = std::max(roundUpPow2(widest + 2 * kGap), 64);
    while (sheetW * sheetW < area)
        sheetW *= 2;

    std::vector<art::PixelRect> places(pieces.size());
    int x = kGap, y = kGap, shelf = 0;
    for (size_t idx : order) {
        const art::Canvas& s = pieces[idx].stored;
        // At width 64, a second 30 wide piece would start at 34 and need 66, so it moves down to a
        // new shelf.
        if (x + s.width() + kGap > sheetW) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        places[idx] = {x, y, s.width(), s.height()};
        x += s.width() + kGap;
        shelf = std::max(shelf, s.height());
    }
    int sheetH = roundUpPow2(y + shelf + kGap);

    PackedSheet out;
    out.image = art::Canvas(sheetW, sheetH);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        out.image.blit(p.stored, places[i].x, places[i].y);
        PackedFrame f;
        f.name = inputs[p.input].name;
        // Width and height come from the upright trim, so for a rotated frame they are swapped
        // against the area covered in the sheet.
        f.frame = {places[i].x, places[i].y, p.trim.w, p.trim.h};
        f.rotated = p.rotated;
        f.colorRect = p.trim;
        f.sourceW = inputs[p.input].image.width();
        f.sourceH = inputs[p.input].image.height();
        out.frames.push_back(f);
    }
    return out;
}

}  // namespace sheets
