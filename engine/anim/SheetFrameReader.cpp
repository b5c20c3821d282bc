/*
 * Turns one dictionary entry of a sprite sheet into a SheetFrame, or into nothing when the entry
 * cannot be used. readSheetFrame picks a key set from the keys present, lets the matching reader
 * fill in the geometry, and then checks the numbers and the rectangle's size. The two string-based
 * layouts go through a FormReader, which also remembers whether it met a non-finite number. Each
 * rejection is logged with the caller's description of the entry.
 */
#include "engine/anim/SheetFrameReader.h"

#include <cmath>
#include <utility>

#include "engine/anim/SheetStrings.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Flat spreads the rectangle over separate keys, while Frame and TextureRect hold it in one
// string.
enum class KeySet { Flat, Frame, TextureRect };

// Picks the layout the format number names if its key exists, and otherwise goes by keys alone,
// textureRect before frame before x. So format 0 with both x and frame reads as Flat, while format
// 2 with only textureRect reads as TextureRect.
std::optional<KeySet> keySetOf(const Value& frame, int format) {
    // The metadata's format is trusted when its keys are there.
    if (format == 3 && frame.contains("textureRect"))
        return KeySet::TextureRect;
    if ((format == 1 || format == 2) && frame.contains("frame"))
        return KeySet::Frame;
    if (format == 0 && frame.contains("x"))
        return KeySet::Flat;
    if (frame.contains("textureRect"))
        return KeySet::TextureRect;
    if (frame.contains("frame"))
        return KeySet::Frame;
    if (frame.contains("x"))
        return KeySet::Flat;
    return std::nullopt;
}

// Reads the string forms of one frame entry. A present but malformed value gives zeros and a
// warning; a non-finite number marks the whole frame as unusable.
class FormReader {
  public:
    FormReader(const Value& frame, const std::string& where) : frame_(frame), where_(where) {}

    std::optional<Rect> rect(const char* key) { return read<Rect>(key, parseRectString, "rect"); }
    std::optional<Vec2> point(const char* key) {
        return read<Vec2>(key, parsePointString, "point");
    }
    std::optional<Size> size(const char* key) { return read<Size>(key, parseSizeString, "size"); }

    bool sawNonFinite() const { return nonFinite_; }

  private:
    // Returns nullopt only when the key is absent, which lets callers use value_or for optional
    // keys. A malformed value comes back as an empty T instead, so it does not trigger those
    // defaults.
    template <class T, class Parser>
    std::optional<T> read(const char* key, Parser parse, const char* formName) {
        const Value* v = frame_.find(key);
        if (!v)
            return std::nullopt;
        const std::string* text = v->getIfString();
        bool nonFinite = false;
        // A value that is not a string skips the parser and falls into the malformed case below.
        std::optional<T> parsed = text ? parse(*text, &nonFinite) : std::nullopt;
        if (nonFinite) {
            log("SpriteFrameCache: %s \"%s\" under %s in %s is not finite", formName, text->c_str(),
                key, where_.c_str());
            // Stays set for the reader's lifetime, so one such value condemns the frame whichever
            // key it was under.
            nonFinite_ = true;
            return T{};
        }
        if (!parsed) {
            log("SpriteFrameCache: malformed %s \"%s\" under %s in %s", formName,
                text ? text->c_str() : "(not a string)", key, where_.c_str());
            return T{};
        }
        return parsed;
    }

    // Both references are borrowed, so the reader must not outlive the entry and the text it was
    // built with.
    const Value& frame_;
    const std::string& where_;
    bool nonFinite_ = false;
};

// Far beyond any picture the engine loads (8192 pixels a side), yet small enough that sums and
// products of a frame's numbers stay finite when its quad is built and drawn.
constexpr float kMaxSheetNumber = 1 << 20;

enum class Numbers { Usable, NonFinite, OutOfRange };

// A non-finite number returns at once and so outranks an out-of-range one found earlier; the
// latter only sets the result and lets the scan go on.
Numbers checkNumbers(const FrameGeometry& g) {
    Numbers result = Numbers::Usable;
    for (float v : {g.rect.origin.x, g.rect.origin.y, g.rect.size.width, g.rect.size.height,
                    g.offset.x, g.offset.y, g.originalSize.width, g.originalSize.height}) {
        if (!std::isfinite(v))
            return Numbers::NonFinite;
        if (std::fabs(v) > kMaxSheetNumber)
            result = Numbers::OutOfRange;
    }
    return result;
}

// Both sides must fit, so for 40 x 100 and 100 x 40 neither fits in the other.
bool fitsIn(Size a, Size b) {
    return a.width <= b.width && a.height <= b.height;
}

SheetFrame readFlat(const Value& f) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    g.rect = Rect(f.get("x").asFloat(), f.get("y").asFloat(), f.get("width").asFloat(),
                  f.get("height").asFloat());
    g.offset = {f.get("offsetX").asFloat(), f.get("offsetY").asFloat()};
    // Old exporters wrote negative original sizes.
    g.originalSize = {std::fabs(f.get("originalWidth").asFloat()),
                      std::fabs(f.get("originalHeight").asFloat())};
    // Tests for the key rather than the value, so only a missing size falls back to the
    // rectangle's and a stored 0 stays 0.
    if (!f.contains("originalWidth"))
        g.originalSize.width = g.rect.size.width;
    if (!f.contains("originalHeight"))
        g.originalSize.height = g.rect.size.height;
    return out;
}

SheetFrame readFrameKeys(const Value& f, FormReader& forms) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    // Dereferencing needs no check: this layout is chosen only when the key exists, and rect() is
    // empty only for a missing key.
    g.rect = *forms.rect("frame");
    g.rotated = f.getBool("rotated");
    g.offset = forms.point("offset").value_or(Vec2());
    g.originalSize = forms.size("sourceSize").value_or(g.rect.size);
    return out;
}

SheetFrame readTextureRectKeys(const Value& f, FormReader& forms) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    Rect textureRect = *forms.rect("textureRect");
    g.rotated = f.getBool("textureRotated");
    g.offset = forms.point("spriteOffset").value_or(Vec2());
    // The sizes default in a chain: a missing trimmed size takes the rectangle's, and a missing
    // source size takes the trimmed one, giving an untrimmed frame.
    Size trimmed = forms.size("spriteSize").value_or(textureRect.size);
    Size source = forms.size("spriteSourceSize").value_or(trimmed);
    // Some exporters swap the two sizes: the trimmed one is the one that fits in the other and,
    // when the frame is upright, the one the texture rectangle has.
    if (!fitsIn(trimmed, source) &&
        (fitsIn(source, trimmed) || (!g.rotated && source == textureRect.size)))
        std::swap(trimmed, source);
    // Takes only the origin from the texture rectangle; the size is the trimmed one after any
    // swap. A spriteSize of 100 x 100 with a spriteSourceSize of 40 x 30 is swapped, giving a 40 x
    // 30 rectangle in a 100 x 100 original.
    g.rect = Rect(textureRect.origin, trimmed);
    g.originalSize = source;
    if (const ValueArray* aliases = f.get("aliases").getIfArray()) {
        for (const Value& alias : *aliases) {
            // Aliases that are empty or not strings are left out without rejecting the frame.
            if (const std::string* name = alias.getIfString(); name && !name->empty())
                out.aliases.push_back(*name);
        }
    }
    return out;
}

}  // namespace

std::optional<SheetFrame> readSheetFrame(const Value& frame, int format, const std::string& where) {
    if (!frame.isDict()) {
        log("SpriteFrameCache: %s is not a dictionary; skipped", where.c_str());
        return std::nullopt;
    }
    std::optional<KeySet> keys = keySetOf(frame, format);
    if (!keys) {
        log("SpriteFrameCache: %s has no rectangle; skipped", where.c_str());
        return std::nullopt;
    }
    FormReader forms(frame, where);
    SheetFrame read;
    switch (*keys) {
        case KeySet::Flat:
            read = readFlat(frame);
            break;
        case KeySet::Frame:
            read = readFrameKeys(frame, forms);
            break;
        case KeySet::TextureRect:
            read = readTextureRectKeys(frame, forms);
            break;
    }
    const FrameGeometry& g = read.geometry;
    // The reader has to be asked first, because it replaced the non-finite value with an empty one
    // that checkNumbers would accept.
    Numbers numbers = forms.sawNonFinite() ? Numbers::NonFinite : checkNumbers(g);
    if (numbers == Numbers::NonFinite) {
        log("SpriteFrameCache: %s has a non-finite number; skipped", where.c_str());
        return std::nullopt;
    }
    if (numbers == Numbers::OutOfRange) {
        log("SpriteFrameCache: %s has a number beyond %g; skipped", where.c_str(),
            double(kMaxSheetNumber));
        return std::nullopt;
    }
    // Zero and negative sizes both end here, as does a malformed "frame" string, which was read as
    // zeros.
    if (!(g.rect.size.width > 0 && g.rect.size.height > 0)) {
        log("SpriteFrameCache: %s has an empty rectangle (%g x %g); skipped", where.c_str(),
            double(g.rect.size.width), double(g.rect.size.height));
        return std::nullopt;
    }
    return read;
}

}  // namespace eng
