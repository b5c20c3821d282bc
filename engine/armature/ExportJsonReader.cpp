/*
 * Turns the text of an ExportJson file into armatures, animations, textures and sheet names. The
 * text is parsed once, then walked by templates that work alike on the parser's document and on
 * the tree. A silent walk of the document is kept only if it found nothing to report; otherwise
 * the tree is walked with the real report. Armatures are read before animations, which need their
 * data version and bones. A ReadContext carries the report and the content scale down through the
 * readers, and a damaged entry is reported and then skipped or given defaults, so the rest of the
 * file survives.
 */
#include "engine/armature/ExportJsonReader.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/armature/ExportJsonParts.h"
#include "engine/base/Log.h"

namespace eng {
namespace exportjson {
namespace {

// Paths written with backslashes come out with forward ones: "art\hero.plist" becomes
// "art/hero.plist".
std::string slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// An array of strings; a bare string counts as an array of one.
template <class Value>
std::vector<std::string> readPathList(const Fields<Value>& f, std::string_view key) {
    std::vector<std::string> out;
    const Value* v = f.find(key);
    if (!v)
        return out;
    JsonPath at(f.path(), key);
    if (v->isString()) {
        out.push_back(slashes(std::string(v->string())));
        return out;
    }
    if (!v->isArray()) {
        f.report().problem(at, std::string("expected file names, found ") + v->typeName());
        return out;
    }
    size_t i = 0;
    for (const Value& item : *v) {
        if (item.isString())
            out.push_back(slashes(std::string(item.string())));
        else
            f.report().problem(JsonPath(at, i), "expected a file name");
        // Bad entries are counted too, so a reported path gives the entry's place in the file.
        ++i;
    }
    return out;
}

template <class Value>
DisplayData readDisplay(const Value& entry, const JsonPath& at, ReadContext& cx,
                        const std::string& boneName) {
    DisplayData d;
    if (!entry.isObject()) {
        // The entry keeps its place: keys choose displays by position.
        cx.report.problem(at, "expected a display object; it shows nothing");
        d.type = DisplayType::Empty;
        return d;
    }
    Fields<Value> f(entry, at, cx.report);
    d.name = f.string("name");
    // A display without a type counts as 0, a sprite.
    int type = f.integer("displayType", 0);
    switch (type) {
        case 0:
            d.type = DisplayType::Sprite;
            break;
        case 1:
            d.type = DisplayType::Armature;
            break;
        case 2:
            d.type = DisplayType::Particle;
            // The flag lives in the context of one reading, so a file with many particle displays
            // gives a single note, naming the first bone that has one.
            if (!cx.particlesNoted) {
                cx.particlesNoted = true;
                cx.report.note(
                    format("bone %s shows a particle system; particle systems are "
                           "not drawn",
                           boneName.c_str()));
            }
            break;
        default:
            d.type = DisplayType::Empty;
            cx.report.problem(at, format("unknown display type %d; it shows nothing", type));
            break;
    }
    // Only the first skin of the list is used; a missing or empty list leaves the display's
    // default skin.
    if (const Value* skins = f.array("skin_data"); skins && !skins->empty()) {
        // Each step of a path must outlive the steps below it.
        const JsonPath skinsAt(at, "skin_data");
        const JsonPath skinAt(skinsAt, size_t(0));
        const Value skin = skins->front();
        if (skin.isObject())
            d.skin = readValues(Fields<Value>(skin, skinAt, cx.report), cx.contentScale, boneName);
        else
            cx.report.problem(skinAt, "expected a skin object");
    }
    d.plist = slashes(f.string("plist"));
    return d;
}

// False means the bone is to be left out. A name is required because parents and animation tracks
// refer to bones by name. It is read before the setup values so that readValues can name the bone
// in its reports.
template <class Value>
bool readBone(const Value& entry, const JsonPath& at, ReadContext& cx, BoneData& b) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected a bone object");
        return false;
    }
    Fields<Value> f(entry, at, cx.report);
    b.name = f.string("name");
    if (b.name.empty()) {
        cx.report.problem(at, "a bone without a name is ignored");
        return false;
    }
    b.parentName = f.string("parent");
    b.setup = readValues(f, cx.contentScale, b.name);
    b.z = f.integer("z", 0);
    b.setupDisplay = f.integer("dI", 0);
    if (const Value* list = f.array("display_data")) {
        JsonPath listAt(at, "display_data");
        size_t i = 0;
        // Each entry adds exactly one display, even an unusable one, so a key's display index
        // keeps pointing at the same entry.
        for (const Value& item : *list)
            b.displays.push_back(readDisplay(item, JsonPath(listAt, i++), cx, b.name));
    }
    return true;
}

// A point {x, y} of a contour; false (and reported) when it is not one.
template <class Value>
bool readPoint(const Value& p, const JsonPath& at, LoadReport& report, Vec2& out) {
    if (!p.isObject()) {
        report.problem(at, "expected a point {x, y}");
        return false;
    }
    Fields<Value> f(p, at, report);
    const Value* px = f.member("x");
    const Value* py = f.member("y");
    double x = 0, y = 0;
    // A missing coordinate refuses the point instead of standing for 0, and `out` is written only
    // when both numbers are good.
    if (!px || !py || !readNumber(*px, JsonPath(at, "x"), report, x) ||
        !readNumber(*py, JsonPath(at, "y"), report, y))
        return false;
    out = Vec2(float(x), float(y));
    return true;
}

// Reads the outlines of a texture. Each contour is taken whole or not at all: one bad point, or a
// count outside the limits, drops that contour, and the others are kept.
template <class Value>
std::vector<ContourData> readContours(const Fields<Value>& f) {
    std::vector<ContourData> out;
    const Value* list = f.array("contour_data");
    if (!list)
        return out;
    JsonPath listAt(f.path(), "contour_data");
    size_t i = 0;
    for (const Value& entry : *list) {
        JsonPath at(listAt, i++);
        if (!entry.isObject()) {
            f.report().problem(at, "expected a contour object");
            continue;
        }
        Fields<Value> cf(entry, at, f.report());
        const Value* vertices = cf.array("vertex");
        JsonPath vertAt(at, "vertex");
        ContourData contour;
        // Starts true so that a contour without a vertex list is judged by the count check below,
        // as one of 0 points, and not reported as having a bad point.
        bool whole = true;
        if (vertices) {
            size_t k = 0;
            for (const Value& p : *vertices) {
                Vec2 point;
                whole = readPoint(p, JsonPath(vertAt, k++), f.report(), point);
                if (!whole)
                    break;
                contour.vertices.push_back(point);
            }
        }
        size_t n = contour.vertices.size();
        if (!whole) {
            f.report().problem(at, "a contour with a bad point is dropped");
            continue;
        }
        if (n < TextureData::kMinContourVertices || n > TextureData::kMaxContourVertices) {
            f.report().problem(
                at, format("a contour of %zu points is dropped; contours have "
                           "%zu to %zu",
                           n, TextureData::kMinContourVertices, TextureData::kMaxContourVertices));
            continue;
        }
        // The editor lists the points in the opposite order to the one they are used in.
        std::reverse(contour.vertices.begin(), contour.vertices.end());
        out.push_back(std::move(contour));
    }
    return out;
}

// Unusable armatures are left out, so a position in out.armatures may be lower than the one in the
// file; the paths in reports keep the file's numbering.
template <class Value>
void readArmatures(const Fields<Value>& root, ExportJsonContent& out, ReadContext& cx) {
    const Value* list = root.array("armature_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "armature_data");
    size_t i = 0;
    for (const Value& entry : *list) {
        if (Ref<ArmatureData> a = readArmature(entry, JsonPath(listAt, i++), cx))
            out.armatures.push_back(std::move(a));
    }
}

// An animation is read with the data version of the armature of the same name, or of the
// last armature of the file when none has its name.
double versionFor(const std::string& animationName, const ExportJsonContent& content) {
    for (const Ref<ArmatureData>& a : content.armatures) {
        if (a->name == animationName)
            return a->dataVersion;
    }
    // With no armature to go by, 0.1 selects the oldest layout: readTrack then places keys by
    // adding up their lengths, as it does for all data below 0.3.
    return content.armatures.empty() ? 0.1 : content.armatures.back()->dataVersion;
}

template <class Value>
void readAnimations(const Fields<Value>& root, ExportJsonContent& out, ReadContext& cx) {
    const Value* list = root.array("animation_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "animation_data");
    size_t i = 0;
    for (const Value& entry : *list) {
        JsonPath at(listAt, i++);
        // The name is peeked at here because the data version must be known before the animation
        // is read. An entry that is not an object leaves it empty and still goes to readAnimation,
        // which reports it and returns null.
        std::string name;
        if (entry.isObject()) {
            Fields<Value> f(entry, at, cx.report);
            const Value* named = f.member("name");
            if (named && named->isString())
                name = std::string(named->string());
        }
        Ref<AnimationData> a = readAnimation(entry, at, versionFor(name, out), cx);
        if (!a)
            continue;
        // The first armature of that name is used, the same choice as in versionFor, so the keys
        // are read and checked against one armature. An animation that matches none is kept as
        // read.
        for (const Ref<ArmatureData>& armature : out.armatures) {
            if (armature->name == a->name) {
                checkAgainstArmature(*a, *armature, cx.report);
                break;
            }
        }
        out.animations.push_back(std::move(a));
    }
}

// Textures without a name or of the wrong type come back null and are passed over.
template <class Value>
void readTextures(const Fields<Value>& root, ExportJsonContent& out, ReadContext& cx) {
    const Value* list = root.array("texture_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "texture_data");
    size_t i = 0;
    for (const Value& entry : *list) {
        if (Ref<TextureData> t = readTexture(entry, JsonPath(listAt, i++), cx))
            out.textures.push_back(std::move(t));
    }
}

template <class Value>
void readSheets(const Fields<Value>& root, ExportJsonContent& out) {
    std::vector<std::string> plists = readPathList(root, "config_file_path");
    std::vector<std::string> images = readPathList(root, "config_png_path");
    // Plists and pictures are paired by position: with three plists and two pictures, the third
    // sheet gets an empty picture name. Pictures beyond the last plist are not used.
    for (size_t i = 0; i < plists.size(); ++i)
        out.sheets.push_back({plists[i], i < images.size() ? images[i] : std::string()});
}

template <class Value>
void readRoot(const Value& root, LoadReport& report, ExportJsonContent& out) {
    if (!root.isObject()) {
        report.problem(std::string("expected a JSON object, found ") + root.typeName());
        return;
    }
    // Set as soon as the root is an object: a file with damaged parts still counts as readable,
    // and only the report tells of the damage.
    out.readable = true;
    ReadContext cx{report};
    JsonPath top;
    Fields<Value> f(root, top, report);
    double scale = f.number("content_scale", out.contentScale);
    // A scale of 0 would put every bone on one point and a negative one would mirror the
    // positions, so both fall back to 1.
    if (scale <= 0) {
        report.problem(JsonPath(top, "content_scale"),
                       format("content scale %g is not positive; using 1", scale));
        scale = 1;
    }
    out.contentScale = float(scale);
    // Must be set before the readers run, since readValues multiplies the positions of bones,
    // skins and keys by it. Texture sizes and contours are not scaled.
    cx.contentScale = scale;
    readArmatures(f, out, cx);
    readAnimations(f, out, cx);
    readTextures(f, out, cx);
    readSheets(f, out);
}

void readContent(std::string_view text, ExportJsonWay way, LoadReport& report,
                 ExportJsonContent& out) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark is not part of the JSON grammar, so it is cut off before parsing.
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());
    // One parser and tree for every text this thread reads: their buffers are allocated once,
    // not again for each file.
    thread_local JsonTree tree;
    std::string error;
    if (!tree.parse(text, error)) {
        // QuickOnly says nothing about a text that does not parse; `out` is simply left as it
        // came.
        if (way != ExportJsonWay::QuickOnly)
            report.problem(format("not JSON (%s)", error.c_str()));
        return;
    }
    if (way != ExportJsonWay::Checked) {
        // Most texts are clean: they are read straight from the parser's document, without a
        // tree, with a report that only counts. At the first word it would say, that reading is
        // thrown away and the tree's, which logs, is done instead.
        if (const DomValue* document = tree.document()) {
            LoadReport counted{LoadReport::Silent()};
            // Filled apart from `out`, so a rejected quick reading leaves nothing behind for the
            // tree's reading to add to. One refused value is enough for that: a bone scale of 100
            // sends the whole text to the tree.
            ExportJsonContent quick;
            readRoot(*document, counted, quick);
            if (!counted.saidAnything()) {
                out = std::move(quick);
                return;
            }
        }
        if (way == ExportJsonWay::QuickOnly)
            return;
    }
    // Reached with Checked, or when the quick reading was not kept. This is the reading whose
    // problems go to the caller's report.
    readRoot(tree.root(), report, out);
}

}  // namespace

// Missing fields keep the defaults of BoneValues. The offset limit applies after scaling: x =
// 40000 with a content scale of 2 gives 80000, beyond 61440, and becomes 0. Each value is refused
// on its own, so a bad x leaves y and the scales alone. Skews have no limit here.
template <class Value>
BoneValues readValues(const Fields<Value>& f, double positionScale, const std::string& boneName) {
    BoneValues v;
    v.x = float(f.number("x", v.x) * positionScale);
    v.y = float(f.number("y", v.y) * positionScale);
    v.scaleX = f.real("cX", v.scaleX);
    v.scaleY = f.real("cY", v.scaleY);
    v.skewX = f.real("kX", v.skewX);
    v.skewY = f.real("kY", v.skewY);
    // A transform of absurd size is refused here, where the file and the bone are known: drawn,
    // it would cover the picture many thousand times over.
    auto refuse = [&](std::string_view key, float& value, float fallback, float limit) {
        // The size is tested without its sign and the limit itself is allowed: a scale of -64
        // passes, 64.5 becomes 1. NaN fails the comparison too, so it is reported and replaced.
        if (std::fabs(value) <= limit)
            return;
        f.report().problem(JsonPath(f.path(), key),
                           format("bone %s: %g is beyond %g; using %g", boneName.c_str(),
                                  double(value), double(limit), double(fallback)));
        value = fallback;
    };
    refuse("x", v.x, 0, kMaxBoneOffset);
    refuse("y", v.y, 0, kMaxBoneOffset);
    refuse("cX", v.scaleX, 1, kMaxBoneScale);
    refuse("cY", v.scaleY, 1, kMaxBoneScale);
    return v;
}

template <class Value>
Ref<ArmatureData> readArmature(const Value& entry, const JsonPath& at, ReadContext& cx) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected an armature object");
        return nullptr;
    }
    Fields<Value> f(entry, at, cx.report);
    Ref<ArmatureData> data = makeRef<ArmatureData>();
    data->name = f.string("name");
    data->dataVersion = f.number("version", data->dataVersion);
    std::vector<BoneData> bones;
    if (const Value* list = f.array("bone_data")) {
        JsonPath listAt(at, "bone_data");
        size_t i = 0;
        for (const Value& item : *list) {
            BoneData b;
            // A refused bone is skipped and the reading goes on with the next one.
            if (readBone(item, JsonPath(listAt, i++), cx, b))
                bones.push_back(std::move(b));
        }
    }
    std::vector<std::string> problems;
    // The bones are handed over together once all are read. Problems may come back even when
    // linking succeeds, so they are reported either way; only a false result loses the armature.
    bool linked = data->setBones(std::move(bones), problems);
    for (const std::string& p : problems)
        cx.report.problem(at, p);
    if (!linked) {
        cx.report.problem(at, format("armature \"%s\" is left out", data->name.c_str()));
        return nullptr;
    }
    return data;
}

template <class Value>
Ref<TextureData> readTexture(const Value& entry, const JsonPath& at, ReadContext& cx) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected a texture object");
        return nullptr;
    }
    Fields<Value> f(entry, at, cx.report);
    Ref<TextureData> t = makeRef<TextureData>();
    t->name = f.string("name");
    // Displays look up their texture data by name, so an entry without one could not be found.
    if (t->name.empty()) {
        cx.report.problem(at, "a texture without a name is ignored");
        return nullptr;
    }
    t->width = f.real("width", t->width);
    t->height = f.real("height", t->height);
    t->pivotX = f.real("pX", t->pivotX);
    t->pivotY = f.real("pY", t->pivotY);
    t->plistFile = f.string("plistFile");
    // Bad contours are dropped one by one inside; the texture keeps its size and pivot regardless.
    t->contours = readContours(f);
    return t;
}

// The templates are defined in this source file but declared in a shared header. Without these
// instantiations, other sources that use them, such as the movement reader with readValues, would
// not link.
template BoneValues readValues(const Fields<Json>&, double, const std::string&);
template BoneValues readValues(const Fields<DomValue>&, double, const std::string&);
template Ref<ArmatureData> readArmature(const Json&, const JsonPath&, ReadContext&);
template Ref<ArmatureData> readArmature(const DomValue&, const JsonPath&, ReadContext&);
template Ref<TextureData> readTexture(const Json&, const JsonPath&, ReadContext&);
template Ref<TextureData> readTexture(const DomValue&, const JsonPath&, ReadContext&);

}  // namespace exportjson

// Failures are not thrown to the caller for standard exceptions: they show in the returned
// content's `readable` and `quiet` and in the report.
ExportJsonContent readExportJson(std::string_view text, const std::string& fileLabel,
                                 ExportJsonWay way) {
    ExportJsonContent out;
    exportjson::LoadReport report(fileLabel);
    try {
        exportjson::readContent(text, way, report, out);
    } catch (const std::exception& e) {
        // Nothing above is expected to throw; should it, the file counts as unreadable.
        report.problem(format("cannot be read (%s)", e.what()));
        // The exception may come when `out` is half filled, so it is emptied: the caller never
        // gets armatures from a reading that broke off.
        out = ExportJsonContent();
    }
    // Worked out after the catch so that an exception counts as well. QuickOnly adds nothing to
    // this report when the text does not parse, so `quiet` alone does not mean the file was read;
    // `readable` has to be looked at too.
    out.quiet = !report.saidAnything();
    return out;
}

}  // namespace eng
