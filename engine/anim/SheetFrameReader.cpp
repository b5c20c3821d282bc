/*
 * Turns one frame entry of a sprite sheet's dictionary into a SheetFrame, whichever of three key
 * layouts the entry uses. readSheetFrame gathers the known entries in one pass, lets keySetOf
 * choose the layout, and hands both to the reader for that layout. Two of the readers parse string
 * forms through a FormReader, which remembers whether a number was non-finite; the flat one reads
 * plain numbers. All three results then pass the same checks on range and rectangle size, and a
 * frame that fails is logged and dropped as a whole.
 */
#include "engine/anim/SheetFrameReader.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/anim/SheetStrings.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// The layout a frame is read by. Each is recognised by the one entry that holds its rectangle: x,
// frame or textureRect.
enum class KeySet { Flat, Frame, TextureRect };

// The entries a frame may have, found in one pass over its dictionary rather than one look-up
// each.
struct FrameEntries {
    const Value* x = nullptr;
    const Value* y = nullptr;
    const Value* width = nullptr;
    const Value* height = nullptr;
    const Value* offsetX = nullptr;
    const Value* offsetY = nullptr;
    const Value* originalWidth = nullptr;
    const Value* originalHeight = nullptr;
    const Value* frame = nullptr;
    const Value* rotated = nullptr;
    const Value* offset = nullptr;
    const Value* sourceSize = nullptr;
    const Value* textureRect = nullptr;
    const Value* textureRotated = nullptr;
    const Value* spriteOffset = nullptr;
    const Value* spriteSize = nullptr;
    const Value* spriteSourceSize = nullptr;
    const Value* aliases = nullptr;

    // Keeps pointers into the dictionary rather than copies, so the dictionary must stay alive and
    // unchanged while the entries are in use. A key that is absent leaves its pointer null, and a
    // key not in the table is ignored.
    explicit FrameEntries(const ValueDict& dict) {
        using Slot = const Value* FrameEntries::*;
        static constexpr std::pair<std::string_view, Slot> kKeys[] = {
            {"frame", &FrameEntries::frame},
            {"offset", &FrameEntries::offset},
            {"rotated", &FrameEntries::rotated},
            {"sourceSize", &FrameEntries::sourceSize},
            {"textureRect", &FrameEntries::textureRect},
            {"textureRotated", &FrameEntries::textureRotated},
            {"spriteOffset", &FrameEntries::spriteOffset},
            {"spriteSize", &FrameEntries::spriteSize},
            {"spriteSourceSize", &FrameEntries::spriteSourceSize},
            {"aliases", &FrameEntries::aliases},
            {"x", &FrameEntries::x},
            {"y", &FrameEntries::y},
            {"width", &FrameEntries::width},
            {"height", &FrameEntries::height},
            {"offsetX", &FrameEntries::offsetX},
            {"offsetY", &FrameEntries::offsetY},
            {"originalWidth", &FrameEntries::originalWidth},
            {"originalHeight", &FrameEntries::originalHeight},
        };
        for (const ValueDict::Entry& entry : dict) {
            for (const auto& [key, slot] : kKeys) {
                if (entry.key == key) {
                    this->*slot = &entry.value;
                    break;
                }
            }
        }
    }
};

const Value& valueOr(const Value* v) {
    return v ? *v : Value::null();
}

// When the format's own key is missing, the keys present decide, textureRect first. Format 3 with
// only a frame entry is read as Frame. A result guarantees that the layout's rectangle entry is
// not null, which the readers rely on.
std::optional<KeySet> keySetOf(const FrameEntries& f, int format) {
    // The metadata's format is trusted when its keys are there.
    if (format == 3 && f.textureRect)
        return KeySet::TextureRect;
    if ((format == 1 || format == 2) && f.frame)
        return KeySet::Frame;
    if (format == 0 && f.x)
        return KeySet::Flat;
    if (f.textureRect)
        return KeySet::TextureRect;
    if (f.frame)
        return KeySet::Frame;
    if (f.x)
        return KeySet::Flat;
    return std::nullopt;
}

// Reads the string forms of one frame entry. A present but malformed value gives zeros and a
// warning; a non-finite number marks the whole frame as unusable.
class FormReader {
  public:
    // Holds the label by reference, so the label must outlive the reader.
    explicit FormReader(const FrameLabel& where) : where_(where) {}

    std::optional<Rect> rect(const Value* v, const char* key) {
        return read<Rect>(v, key, parseRectString, "rect");
    }
    std::optional<Vec2> point(const Value* v, const char* key) {
        return read<Vec2>(v, key, parsePointString, "point");
    }
    std::optional<Size> size(const Value* v, const char* key) {
        return read<Size>(v, key, parseSizeString, "size");
    }

    bool sawNonFinite() const { return nonFinite_; }

  private:
    // Returns nothing only when the key is absent, so a caller's value_or default replaces a
    // missing value but not a malformed one. A missing sourceSize thus falls back to the
    // rectangle's size, while an unreadable one gives 0 x 0.
    template <class T, class Parser>
    std::optional<T> read(const Value* v, const char* key, Parser parse, const char* formName) {
        if (!v)
            return std::nullopt;
        const std::string* text = v->getIfString();
        bool nonFinite = false;
        std::optional<T> parsed = text ? parse(*text, &nonFinite) : std::nullopt;
        // Only a parser sets this flag, so text is not null here.
        if (nonFinite) {
            log("SpriteFrameCache: %s \"%s\" under %s in %s is not finite", formName, text->c_str(),
                key, where_.text().c_str());
            nonFinite_ = true;
            return T{};
        }
        if (!parsed) {
            log("SpriteFrameCache: malformed %s \"%s\" under %s in %s", formName,
                text ? text->c_str() : "(not a string)", key, where_.text().c_str());
            return T{};
        }
        return parsed;
    }

    const FrameLabel& where_;
    bool nonFinite_ = false;
};

// Far beyond any picture the engine loads (8192 pixels a side), yet small enough that sums and
// products of a frame's numbers stay finite when its quad is built and drawn.
constexpr float kMaxSheetNumber = 1 << 20;

enum class Numbers { Usable, NonFinite, OutOfRange };

// Goes on after a number out of range, because a non-finite one later in the list outranks it. The
// limit itself, 1048576, still passes.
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

// Equal sizes fit. Two sizes may fit neither way round, such as 40 x 10 and 30 x 20.
bool fitsIn(Size a, Size b) {
    return a.width <= b.width && a.height <= b.height;
}

SheetFrame readFlat(const FrameEntries& f) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    g.rect = Rect(valueOr(f.x).asFloat(), valueOr(f.y).asFloat(), valueOr(f.width).asFloat(),
                  valueOr(f.height).asFloat());
    g.offset = {valueOr(f.offsetX).asFloat(), valueOr(f.offsetY).asFloat()};
    // Old exporters wrote negative original sizes.
    g.originalSize = {std::fabs(valueOr(f.originalWidth).asFloat()),
                      std::fabs(valueOr(f.originalHeight).asFloat())};
    // A size that was left out means an untrimmed picture. The test is on the entry and not on its
    // value, so an original width written as 0 stays 0.
    if (!f.originalWidth)
        g.originalSize.width = g.rect.size.width;
    if (!f.originalHeight)
        g.originalSize.height = g.rect.size.height;
    return out;
}

SheetFrame readFrameKeys(const FrameEntries& f, FormReader& forms) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    // The dereference relies on keySetOf having found the entry: for a present key the reader
    // always returns a value, zeros if it is malformed.
    g.rect = *forms.rect(f.frame, "frame");
    g.rotated = valueOr(f.rotated).asBool();
    g.offset = forms.point(f.offset, "offset").value_or(Vec2());
    g.originalSize = forms.size(f.sourceSize, "sourceSize").value_or(g.rect.size);
    return out;
}

SheetFrame readTextureRectKeys(const FrameEntries& f, FormReader& forms) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    Rect textureRect = *forms.rect(f.textureRect, "textureRect");
    g.rotated = valueOr(f.textureRotated).asBool();
    g.offset = forms.point(f.spriteOffset, "spriteOffset").value_or(Vec2());
    Size trimmed = forms.size(f.spriteSize, "spriteSize").value_or(textureRect.size);
    Size source = forms.size(f.spriteSourceSize, "spriteSourceSize").value_or(trimmed);
    // Some exporters swap the two sizes: the trimmed one is the one that fits in the other and,
    // when the frame is upright, the one the texture rectangle has.
    if (!fitsIn(trimmed, source) &&
        (fitsIn(source, trimmed) || (!g.rotated && source == textureRect.size)))
        std::swap(trimmed, source);
    // Only the origin comes from the texture rectangle. Its size has served as the default for
    // spriteSize and in the swap test above.
    g.rect = Rect(textureRect.origin, trimmed);
    g.originalSize = source;
    if (const ValueArray* aliases = valueOr(f.aliases).getIfArray()) {
        for (const Value& alias : *aliases) {
            // Entries that are not strings, and empty names, are passed over without a log line.
            if (const std::string* name = alias.getIfString(); name && !name->empty())
                out.aliases.push_back(*name);
        }
    }
    return out;
}

}  // namespace

std::string FrameLabel::text() const {
    std::string out;
    // The 4 is the length of " of ".
    out.reserve(name.size() + 4 + sheet.size());
    out.append(name).append(" of ").append(sheet);
    return out;
}

std::optional<SheetFrame> readSheetFrame(const Value& frame, int format, const FrameLabel& where) {
    if (!frame.isDict()) {
        log("SpriteFrameCache: %s is not a dictionary; skipped", where.text().c_str());
        return std::nullopt;
    }
    FrameEntries entries(*frame.getIfDict());
    std::optional<KeySet> keys = keySetOf(entries, format);
    if (!keys) {
        log("SpriteFrameCache: %s has no rectangle; skipped", where.text().c_str());
        return std::nullopt;
    }
    FormReader forms(where);
    SheetFrame read;
    switch (*keys) {
        case KeySet::Flat:
            read = readFlat(entries);
            break;
        case KeySet::Frame:
            read = readFrameKeys(entries, forms);
            break;
        case KeySet::TextureRect:
            read = readTextureRectKeys(entries, forms);
            break;
    }
    const FrameGeometry& g = read.geometry;
    // The reader's flag has to be asked first: it replaced the non-finite value with zeros, which
    // checkNumbers would accept. An infinite offset would otherwise pass as 0, 0. The flat layout
    // bypasses the reader, so there checkNumbers finds such numbers itself.
    Numbers numbers = forms.sawNonFinite() ? Numbers::NonFinite : checkNumbers(g);
    if (numbers == Numbers::NonFinite) {
        log("SpriteFrameCache: %s has a non-finite number; skipped", where.text().c_str());
        return std::nullopt;
    }
    if (numbers == Numbers::OutOfRange) {
        log("SpriteFrameCache: %s has a number beyond %g; skipped", where.text().c_str(),
            double(kMaxSheetNumber));
        return std::nullopt;
    }
    // Also drops negative sizes and a malformed rectangle, which was read as zeros.
    if (!(g.rect.size.width > 0 && g.rect.size.height > 0)) {
        log("SpriteFrameCache: %s has an empty rectangle (%g x %g); skipped", where.text().c_str(),
            double(g.rect.size.width), double(g.rect.size.height));
        return std::nullopt;
    }
    return read;
}

}  // namespace eng
