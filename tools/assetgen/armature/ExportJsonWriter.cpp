#include "tools/assetgen/armature/ExportJsonWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace armature {

namespace {

using Json = nlohmann::ordered_json;

// Rounded so that the files stay short and the same on every machine; reals keep their point.
double real(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;
}

double radians(double degreesClockwise) {
    return real(degreesClockwise * std::numbers::pi / 180.0);
}

void putTransform(Json& j, const Transform& t) {
    j["x"] = real(t.x);
    j["y"] = real(t.y);
}

void putScaleAndAngles(Json& j, const Transform& t) {
    j["cX"] = real(t.sx);
    j["cY"] = real(t.sy);
    j["kX"] = radians(t.rot);
    j["kY"] = radians(-t.rot);
}

Json boneJson(const BoneData& b) {
    Json j;
    j["name"] = b.name;
    j["parent"] = b.parent;
    j["dI"] = b.setupDisplay;
    putTransform(j, b.setup);
    j["z"] = b.z;
    putScaleAndAngles(j, b.setup);
    Json displays = Json::array();
    for (const Display& d : b.displays) {
        Json skin;
        putTransform(skin, d.skin);
        putScaleAndAngles(skin, d.skin);
        displays.push_back(
            {{"name", d.frame}, {"displayType", 0}, {"skin_data", Json::array({skin})}});
    }
    j["display_data"] = displays;
    return j;
}

Json keyJson(const KeyFrame& k) {
    Json j;
    j["fi"] = k.fi;
    j["dI"] = k.display;
    putTransform(j, k.t);
    j["z"] = k.z;
    putScaleAndAngles(j, k.t);
    j["twE"] = k.ease;
    j["tweenFrame"] = k.tween;
    if (k.tint)
        j["color"] = {{"a", k.tint->a}, {"r", k.tint->r}, {"g", k.tint->g}, {"b", k.tint->b}};
    if (!k.event.empty())
        j["evt"] = k.event;
    return j;
}

Json movementJson(const MovementData& m) {
    Json j;
    j["name"] = m.name;
    j["dr"] = m.frames;
    j["lp"] = m.loop;
    j["to"] = m.blendFrames;
    j["drTW"] = m.frames;
    j["twE"] = 0;
    j["sc"] = real(m.speed);
    Json tracks = Json::array();
    for (const Track& t : m.tracks) {
        Json keys = Json::array();
        for (const KeyFrame& k : t.keys)
            keys.push_back(keyJson(k));
        tracks.push_back({{"name", t.bone}, {"dl", 0.0}, {"frame_data", keys}});
    }
    j["mov_bone_data"] = tracks;
    return j;
}

Json textureJson(const TextureData& t) {
    Json j;
    j["name"] = t.name;
    j["width"] = static_cast<double>(t.width);
    j["height"] = static_cast<double>(t.height);
    j["pX"] = real(t.pivotX);
    j["pY"] = real(t.pivotY);
    j["plistFile"] = "";
    if (!t.contours.empty()) {
        Json contours = Json::array();
        for (const std::vector<Vertex>& c : t.contours) {
            Json vertices = Json::array();
            for (const Vertex& v : c)
                vertices.push_back({{"x", real(v.x)}, {"y", real(v.y)}});
            contours.push_back({{"vertex", vertices}});
        }
        j["contour_data"] = contours;
    }
    return j;
}

bool flat(const Json& j) {
    for (const Json& child : j)
        if (child.is_structured())
            return false;
    return true;
}

// Pretty-printed, except that a list or an object of plain values (a key, a skin, a vertex)
// stays on one line: the files are long lists of those.
void print(const Json& j, int depth, std::string& out) {
    if (!j.is_structured() || j.empty() || flat(j)) {
        out += j.dump();
        return;
    }
    const std::string inner(static_cast<size_t>(depth + 1), ' ');
    out += j.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += inner;
        if (j.is_object()) {
            out += Json(it.key()).dump();
            out += ": ";
        }
        print(*it, depth + 1, out);
    }
    out += "\n";
    out += std::string(static_cast<size_t>(depth), ' ');
    out += j.is_object() ? "}" : "]";
}

}  // namespace

std::string exportJson(const ArmatureFile& file, const std::string& sheetBase) {
    Json bones = Json::array();
    for (const BoneData& b : file.bones)
        bones.push_back(boneJson(b));
    Json movements = Json::array();
    for (const MovementData& m : file.movements)
        movements.push_back(movementJson(m));
    Json textures = Json::array();
    for (const TextureData& t : file.textures)
        textures.push_back(textureJson(t));

    Json root;
    root["content_scale"] = 1.0;
    Json armature;
    armature["name"] = file.name;
    armature["strVersion"] = "1.6.0.0";
    armature["version"] = 1.6;
    armature["bone_data"] = bones;
    Json animation;
    animation["name"] = file.name;
    animation["mov_data"] = movements;
    root["armature_data"] = Json::array({armature});
    root["animation_data"] = Json::array({animation});
    root["texture_data"] = textures;
    root["config_file_path"] = Json::array({sheetBase + ".plist"});
    root["config_png_path"] = Json::array({sheetBase + ".png"});
    std::string out;
    print(root, 0, out);
    out += "\n";
    return out;
}

}  // namespace armature
