#include "engine/anim/SheetFrameReader.h"

#include <cmath>
#include <utility>

#include "engine/anim/SheetStrings.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

enum class KeySet { Flat, Frame, TextureRect };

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

// Reads a string form of the frame; a present but malformed value gives zeros and a warning.
template <class T, class Parser>
std::optional<T> readForm(const Value& frame, const char* key, Parser parse, const char* formName,
                          const std::string& where) {
    const Value* v = frame.find(key);
    if (!v)
        return std::nullopt;
    const std::string* text = v->getIfString();
    std::optional<T> parsed = text ? parse(*text) : std::nullopt;
    if (!parsed) {
        log("SpriteFrameCache: malformed %s \"%s\" under %s in %s", formName,
            text ? text->c_str() : "(not a string)", key, where.c_str());
        return T{};
    }
    return parsed;
}

std::optional<Rect> readRect(const Value& f, const char* key, const std::string& where) {
    return readForm<Rect>(f, key, parseRectString, "rect", where);
}
std::optional<Vec2> readPoint(const Value& f, const char* key, const std::string& where) {
    return readForm<Vec2>(f, key, parsePointString, "point", where);
}
std::optional<Size> readSize(const Value& f, const char* key, const std::string& where) {
    return readForm<Size>(f, key, parseSizeString, "size", where);
}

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
    if (!f.contains("originalWidth"))
        g.originalSize.width = g.rect.size.width;
    if (!f.contains("originalHeight"))
        g.originalSize.height = g.rect.size.height;
    return out;
}

SheetFrame readFrameKeys(const Value& f, const std::string& where) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    g.rect = *readRect(f, "frame", where);
    g.rotated = f.getBool("rotated");
    g.offset = readPoint(f, "offset", where).value_or(Vec2());
    g.originalSize = readSize(f, "sourceSize", where).value_or(g.rect.size);
    return out;
}

SheetFrame readTextureRectKeys(const Value& f, const std::string& where) {
    SheetFrame out;
    FrameGeometry& g = out.geometry;
    Rect textureRect = *readRect(f, "textureRect", where);
    g.rotated = f.getBool("textureRotated");
    g.offset = readPoint(f, "spriteOffset", where).value_or(Vec2());
    Size trimmed = readSize(f, "spriteSize", where).value_or(textureRect.size);
    Size source = readSize(f, "spriteSourceSize", where).value_or(trimmed);
    // Some exporters swap the two sizes: the trimmed one is the one that fits in the other and,
    // when the frame is upright, the one the texture rectangle has.
    if (!fitsIn(trimmed, source) &&
        (fitsIn(source, trimmed) || (!g.rotated && source == textureRect.size)))
        std::swap(trimmed, source);
    g.rect = Rect(textureRect.origin, trimmed);
    g.originalSize = source;
    if (const ValueArray* aliases = f.get("aliases").getIfArray()) {
        for (const Value& alias : *aliases) {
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
    switch (*keys) {
        case KeySet::Flat:
            return readFlat(frame);
        case KeySet::Frame:
            return readFrameKeys(frame, where);
        case KeySet::TextureRect:
            return readTextureRectKeys(frame, where);
    }
    return std::nullopt;
}

}  // namespace eng
