/*
 * Turns lines of text into an RGBA picture in floating-point coverage planes. render() first gets
 * a glyph run for each line and derives the picture size from the widest run, the line height, the
 * box and the shadow's margin. It then blits the runs into one plane, derives the shadow plane
 * from that, and composites the two pixel by pixel.
 */
#include "engine/scene/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Font.h"

namespace eng {
namespace {

// Coverage of the whole picture, 0..1 a pixel.
struct Plane {
    int width = 0, height = 0;
    std::vector<float> a;
    Plane(int w, int h) : width(w), height(h), a(size_t(w) * h, 0.0f) {}
    // Reads outside the plane give 0, so the shift and blur below can sample past the edges.
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return a[size_t(y) * width + x];
    }
};

void blit(Plane& plane, const GlyphRun& run, int left, int top) {
    for (int y = 0; y < run.height; ++y) {
        int py = top + y;
        if (py < 0 || py >= plane.height)
            continue;
        for (int x = 0; x < run.width; ++x) {
            int px = left + x;
            if (px < 0 || px >= plane.width)
                continue;
            float& dst = plane.a[size_t(py) * plane.width + px];
            // The larger coverage wins where runs overlap, which keeps the plane within 0..1;
            // adding could exceed it.
            dst = std::max(dst, run.coverage[size_t(y) * run.width + x] / 255.0f);
        }
    }
}

// The text plane moved by a fractional offset (bilinear), then softened by a small Gaussian.
Plane shadowPlane(const Plane& text, float dx, float dy, float blur) {
    Plane moved(text.width, text.height);
    // Floor, not truncation, keeps the fractions in 0..1 for negative offsets too: dx = -1.5 gives
    // ix = -2 and tx = 0.5, an even mix of the source pixels at x + 2 and x + 1.
    float fx = std::floor(dx), fy = std::floor(dy);
    float tx = dx - fx, ty = dy - fy;
    int ix = int(fx), iy = int(fy);
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            int sx = x - ix, sy = y - iy;
            // Sample the source at (x - dx, y - dy).
            float v = text.at(sx, sy) * (1 - tx) * (1 - ty) + text.at(sx - 1, sy) * tx * (1 - ty) +
                      text.at(sx, sy - 1) * (1 - tx) * ty + text.at(sx - 1, sy - 1) * tx * ty;
            moved.a[size_t(y) * text.width + x] = v;
        }
    }
    // Returning here also keeps a zero blur out of the division in the kernel.
    if (blur <= 0)
        return moved;
    // The kernel reaches two standard deviations each way: blur 1.5 gives radius 3 and seven
    // weights.
    int radius = int(std::ceil(blur * 2));
    std::vector<float> kernel(size_t(radius) * 2 + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        float w = std::exp(-(i * i) / (2 * blur * blur));
        kernel[size_t(i + radius)] = w;
        sum += w;
    }
    // Weights are scaled to sum to 1, so the inside of a solid area keeps its coverage.
    for (float& w : kernel)
        w /= sum;
    // The blur runs along rows, then down columns, which equals the full two-dimensional Gaussian
    // at less cost. Each pass writes to its own plane, because it still needs its unblurred
    // neighbours.
    Plane across(text.width, text.height), result(text.width, text.height);
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            float v = 0;
            for (int i = -radius; i <= radius; ++i)
                v += moved.at(x + i, y) * kernel[size_t(i + radius)];
            across.a[size_t(y) * text.width + x] = v;
        }
    }
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            float v = 0;
            for (int i = -radius; i <= radius; ++i)
                v += across.at(x, y + i) * kernel[size_t(i + radius)];
            result.a[size_t(y) * text.width + x] = v;
        }
    }
    return result;
}

}  // namespace

TextImage TextRasterizer::render(const std::vector<std::string>& lines) const {
    std::vector<GlyphRun> runs;
    int blockWidth = 0;
    for (const std::string& line : lines) {
        runs.push_back(font.render(line));
        blockWidth = std::max(blockWidth, runs.back().width);
    }
    int lineHeight = font.lineHeight();
    int blockHeight = lineHeight * int(lines.size());

    // Shadow in picture coordinates (y down) and the margin it needs around the text.
    float dx = shadow.enabled ? shadow.offset.x : 0;
    // The offset has y up and the picture y down, hence the sign change. Offset (1.5, -1) with
    // blur 1 gives dx 1.5, dy 1 and spread 2, so the padding is left 2, right 4, top 2, bottom 3.
    float dy = shadow.enabled ? -shadow.offset.y : 0;
    float spread = shadow.enabled ? std::ceil(shadow.blur * 2) : 0;
    int padLeft = int(std::ceil(std::max(0.0f, -dx) + spread));
    int padRight = int(std::ceil(std::max(0.0f, dx) + spread));
    int padTop = int(std::ceil(std::max(0.0f, -dy) + spread));
    int padBottom = int(std::ceil(std::max(0.0f, dy) + spread));

    // Each side is decided separately: a box of 200 by 0 gives a fixed width and a height that
    // follows the lines.
    bool boxWidth = box.width > 0, boxHeight = box.height > 0;
    int width = boxWidth ? int(std::ceil(box.width)) : blockWidth + padLeft + padRight;
    int height = boxHeight ? int(std::ceil(box.height)) : blockHeight + padTop + padBottom;
    TextImage image;
    if (width <= 0 || height <= 0 || blockWidth == 0)
        return image;

    // On a boxed side the text is aligned to the box itself without padding, so shadow that falls
    // outside is cut.
    int innerLeft = boxWidth ? 0 : padLeft;
    int innerWidth = boxWidth ? width : blockWidth;
    int top = padTop;
    if (boxHeight) {
        switch (verticalAlign) {
            case VerticalTextAlignment::Top:
                top = 0;
                break;
            case VerticalTextAlignment::Center:
                // A block taller than the box gives a negative top, and blit() drops the rows
                // outside: height 40 with a block of 60 starts at -10 and loses 10 rows at each
                // end.
                top = (height - blockHeight) / 2;
                break;
            case VerticalTextAlignment::Bottom:
                top = height - blockHeight;
                break;
        }
    }

    Plane text(width, height);
    for (size_t i = 0; i < runs.size(); ++i) {
        const GlyphRun& run = runs[i];
        int left = innerLeft;
        if (align == TextAlignment::Center)
            left += (innerWidth - run.width) / 2;
        else if (align == TextAlignment::Right)
            left += innerWidth - run.width;
        blit(text, run, left, top + int(i) * lineHeight);
    }

    image.width = width;
    image.height = height;
    image.rgba.assign(size_t(width) * height * 4, 0);
    // Without a shadow the empty plane is never read.
    Plane dark = shadow.enabled ? shadowPlane(text, dx, dy, shadow.blur) : Plane(0, 0);
    float shadowAlpha = std::clamp(shadow.opacity, 0.0f, 255.0f) / 255.0f;
    for (size_t p = 0; p < text.a.size(); ++p) {
        float at = text.a[p];
        float as = shadow.enabled ? std::min(1.0f, dark.a[p]) * shadowAlpha : 0;
        // Text over shadow. With text 0.5 and shadow 0.5, out is 0.75; the colour is 255 * 0.5 /
        // 0.75 = 170, and alpha rounds to 191. Dividing by out is what makes the alpha straight.
        float out = at + as * (1 - at);
        uint8_t* px = &image.rgba[p * 4];
        // Skipping empty pixels avoids dividing by zero; they are already transparent black.
        if (out <= 0)
            continue;
        auto white = static_cast<uint8_t>(std::lround(255 * at / out));
        px[0] = px[1] = px[2] = white;
        px[3] = static_cast<uint8_t>(std::lround(255 * out));
    }
    return image;
}

}  // namespace eng
