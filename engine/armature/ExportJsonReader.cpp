#include "engine/armature/ExportJsonReader.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/armature/ExportJsonParts.h"
#include "engine/base/Log.h"

namespace eng {
namespace exportjson {
namespace {

std::string slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// An array of strings; a bare string counts as an array of one.
std::vector<std::string> readPathList(const Fields& f, const char* key) {
    std::vector<std::string> out;
    const Json* v = f.find(key);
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
    for (size_t i = 0; i < v->size(); ++i) {
        const Json& item = (*v)[i];
        if (item.isString())
            out.push_back(slashes(std::string(item.string())));
        else
            f.report().problem(JsonPath(at, i), "expected a file name");
    }
    return out;
}

DisplayData readDisplay(const Json& entry, const JsonPath& at, ReadContext& cx,
                        const std::string& boneName) {
    DisplayData d;
    if (!entry.isObject()) {
        // The entry keeps its place: keys choose displays by position.
        cx.report.problem(at, "expected a display object; it shows nothing");
        d.type = DisplayType::Empty;
        return d;
    }
    Fields f(entry, at, cx.report);
    d.name = f.string("name");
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
            if (!cx.particlesNoted) {
                cx.particlesNoted = true;
                log("ExportJson %s: bone %s shows a particle system; particle systems are not "
                    "drawn",
                    cx.report.file().c_str(), boneName.c_str());
            }
            break;
        default:
            d.type = DisplayType::Empty;
            cx.report.problem(at, format("unknown display type %d; it shows nothing", type));
            break;
    }
    if (const Json* skins = f.array("skin_data"); skins && !skins->empty()) {
        // Each step of a path must outlive the steps below it.
        const JsonPath skinsAt(at, "skin_data");
        const JsonPath skinAt(skinsAt, size_t(0));
        const Json& skin = skins->front();
        if (skin.isObject())
            d.skin = readValues(Fields(skin, skinAt, cx.report), cx.contentScale, boneName);
        else
            cx.report.problem(skinAt, "expected a skin object");
    }
    d.plist = slashes(f.string("plist"));
    return d;
}

bool readBone(const Json& entry, const JsonPath& at, ReadContext& cx, BoneData& b) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected a bone object");
        return false;
    }
    Fields f(entry, at, cx.report);
    b.name = f.string("name");
    if (b.name.empty()) {
        cx.report.problem(at, "a bone without a name is ignored");
        return false;
    }
    b.parentName = f.string("parent");
    b.setup = readValues(f, cx.contentScale, b.name);
    b.z = f.integer("z", 0);
    b.setupDisplay = f.integer("dI", 0);
    if (const Json* list = f.array("display_data")) {
        JsonPath listAt(at, "display_data");
        for (size_t i = 0; i < list->size(); ++i)
            b.displays.push_back(readDisplay((*list)[i], JsonPath(listAt, i), cx, b.name));
    }
    return true;
}

std::vector<ContourData> readContours(const Fields& f) {
    std::vector<ContourData> out;
    const Json* list = f.array("contour_data");
    if (!list)
        return out;
    JsonPath listAt(f.path(), "contour_data");
    for (size_t i = 0; i < list->size(); ++i) {
        JsonPath at(listAt, i);
        const Json& entry = (*list)[i];
        if (!entry.isObject()) {
            f.report().problem(at, "expected a contour object");
            continue;
        }
        Fields cf(entry, at, f.report());
        const Json* vertices = cf.array("vertex");
        JsonPath vertAt(at, "vertex");
        ContourData contour;
        bool whole = true;
        for (size_t k = 0; vertices && k < vertices->size() && whole; ++k) {
            JsonPath pointAt(vertAt, k);
            const Json& p = (*vertices)[k];
            double x = 0, y = 0;
            const Json* px = p.find("x");
            const Json* py = p.find("y");
            whole = px && py && readNumber(*px, JsonPath(pointAt, "x"), f.report(), x) &&
                    readNumber(*py, JsonPath(pointAt, "y"), f.report(), y);
            if (!whole && !p.isObject())
                f.report().problem(pointAt, "expected a point {x, y}");
            contour.vertices.push_back(Vec2(float(x), float(y)));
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

void readArmatures(const Fields& root, ExportJsonContent& out, ReadContext& cx) {
    const Json* list = root.array("armature_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "armature_data");
    for (size_t i = 0; i < list->size(); ++i) {
        if (Ref<ArmatureData> a = readArmature((*list)[i], JsonPath(listAt, i), cx))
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
    return content.armatures.empty() ? 0.1 : content.armatures.back()->dataVersion;
}

void readAnimations(const Fields& root, ExportJsonContent& out, ReadContext& cx) {
    const Json* list = root.array("animation_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "animation_data");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string name;
        if (const Json* named = entry.find("name"); named && named->isString())
            name = std::string(named->string());
        Ref<AnimationData> a = readAnimation(entry, JsonPath(listAt, i), versionFor(name, out), cx);
        if (!a)
            continue;
        for (const Ref<ArmatureData>& armature : out.armatures) {
            if (armature->name == a->name) {
                checkAgainstArmature(*a, *armature, cx.report);
                break;
            }
        }
        out.animations.push_back(std::move(a));
    }
}

void readTextures(const Fields& root, ExportJsonContent& out, ReadContext& cx) {
    const Json* list = root.array("texture_data");
    if (!list)
        return;
    JsonPath listAt(root.path(), "texture_data");
    for (size_t i = 0; i < list->size(); ++i) {
        if (Ref<TextureData> t = readTexture((*list)[i], JsonPath(listAt, i), cx))
            out.textures.push_back(std::move(t));
    }
}

void readSheets(const Fields& root, ExportJsonContent& out) {
    std::vector<std::string> plists = readPathList(root, "config_file_path");
    std::vector<std::string> images = readPathList(root, "config_png_path");
    for (size_t i = 0; i < plists.size(); ++i)
        out.sheets.push_back({plists[i], i < images.size() ? images[i] : std::string()});
}

void readContent(std::string_view text, ReadContext& cx, ExportJsonContent& out) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom))
        text.remove_prefix(kBom.size());
    // One tree for every text this thread reads: its parser's buffers and its nodes are
    // allocated once, not again for each file.
    thread_local JsonTree tree;
    std::string error;
    if (!tree.parse(text, error)) {
        cx.report.problem(format("not JSON (%s)", error.c_str()));
        return;
    }
    const Json& root = tree.root();
    if (!root.isObject()) {
        cx.report.problem(std::string("expected a JSON object, found ") + root.typeName());
        return;
    }
    out.readable = true;
    JsonPath top;
    Fields f(root, top, cx.report);
    double scale = f.number("content_scale", 1);
    if (scale <= 0) {
        cx.report.problem(JsonPath(top, "content_scale"),
                          format("content scale %g is not positive; using 1", scale));
        scale = 1;
    }
    out.contentScale = float(scale);
    cx.contentScale = scale;
    readArmatures(f, out, cx);
    readAnimations(f, out, cx);
    readTextures(f, out, cx);
    readSheets(f, out);
}

}  // namespace

BoneValues readValues(const Fields& f, double positionScale, const std::string& boneName) {
    BoneValues v;
    v.x = float(f.number("x", 0) * positionScale);
    v.y = float(f.number("y", 0) * positionScale);
    v.scaleX = f.real("cX", 1);
    v.scaleY = f.real("cY", 1);
    v.skewX = f.real("kX", 0);
    v.skewY = f.real("kY", 0);
    // A transform of absurd size is refused here, where the file and the bone are known: drawn,
    // it would cover the picture many thousand times over.
    auto refuse = [&](const char* key, float& value, float fallback, float limit) {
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

Ref<ArmatureData> readArmature(const Json& entry, const JsonPath& at, ReadContext& cx) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected an armature object");
        return nullptr;
    }
    Fields f(entry, at, cx.report);
    Ref<ArmatureData> data = makeRef<ArmatureData>();
    data->name = f.string("name");
    data->dataVersion = f.number("version", 0.1);
    std::vector<BoneData> bones;
    if (const Json* list = f.array("bone_data")) {
        JsonPath listAt(at, "bone_data");
        for (size_t i = 0; i < list->size(); ++i) {
            BoneData b;
            if (readBone((*list)[i], JsonPath(listAt, i), cx, b))
                bones.push_back(std::move(b));
        }
    }
    std::vector<std::string> problems;
    bool linked = data->setBones(std::move(bones), problems);
    for (const std::string& p : problems)
        cx.report.problem(at, p);
    if (!linked) {
        cx.report.problem(at, format("armature \"%s\" is left out", data->name.c_str()));
        return nullptr;
    }
    return data;
}

Ref<TextureData> readTexture(const Json& entry, const JsonPath& at, ReadContext& cx) {
    if (!entry.isObject()) {
        cx.report.problem(at, "expected a texture object");
        return nullptr;
    }
    Fields f(entry, at, cx.report);
    Ref<TextureData> t = makeRef<TextureData>();
    t->name = f.string("name");
    if (t->name.empty()) {
        cx.report.problem(at, "a texture without a name is ignored");
        return nullptr;
    }
    t->width = f.real("width", 0);
    t->height = f.real("height", 0);
    t->pivotX = f.real("pX", 0);
    t->pivotY = f.real("pY", 0);
    t->plistFile = f.string("plistFile");
    t->contours = readContours(f);
    return t;
}

}  // namespace exportjson

ExportJsonContent readExportJson(std::string_view text, const std::string& fileLabel) {
    ExportJsonContent out;
    exportjson::LoadReport report(fileLabel);
    exportjson::ReadContext cx{report};
    try {
        exportjson::readContent(text, cx, out);
    } catch (const std::exception& e) {
        // Nothing above is expected to throw; should it, the file counts as unreadable.
        report.problem(format("cannot be read (%s)", e.what()));
        out = ExportJsonContent();
    }
    out.quiet = report.count() == 0 && !cx.particlesNoted;
    return out;
}

}  // namespace eng
