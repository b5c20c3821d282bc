#include "tests/tools/assetpack/ArmatureFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

template <class T>
const T* byName(const std::vector<T>& items, const std::string& name) {
    for (const T& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

std::vector<std::string> strings(const Json& j) {
    std::vector<std::string> out;
    for (const Json& s : j)
        out.push_back(s.get<std::string>());
    return out;
}

}  // namespace

const ArmatureFile::Track* ArmatureFile::Movement::track(const std::string& bone) const {
    for (const Track& t : tracks)
        if (t.bone == bone)
            return &t;
    return nullptr;
}

const ArmatureFile::Bone* ArmatureFile::bone(const std::string& name) const {
    return byName(bones, name);
}

const ArmatureFile::Movement* ArmatureFile::movement(const std::string& name) const {
    return byName(movements, name);
}

const ArmatureFile::Texture* ArmatureFile::texture(const std::string& name) const {
    return byName(textures, name);
}

std::optional<ArmatureFile> readArmatureFile(const std::string& dir, const std::string& name,
                                             std::string& error) {
    std::ifstream in(dir + "/" + name + ".ExportJson", std::ios::binary);
    if (!in) {
        error = "no file";
        return std::nullopt;
    }
    try {
        const Json root = Json::parse(in);
        ArmatureFile f;
        const Json& armature = root.at("armature_data").at(0);
        f.armatureName = armature.at("name").get<std::string>();
        f.version = armature.at("version").get<double>();
        f.strVersion = armature.at("strVersion").get<std::string>();
        for (const Json& b : armature.at("bone_data")) {
            ArmatureFile::Bone bone{b.at("name"),
                                    b.value("parent", ""),
                                    b.value("x", 0.0),
                                    b.value("y", 0.0),
                                    b.value("cX", 1.0),
                                    b.value("cY", 1.0),
                                    {}};
            for (const Json& d : b.value("display_data", Json::array()))
                bone.displays.push_back(d.at("name").get<std::string>());
            f.bones.push_back(std::move(bone));
        }
        for (const Json& a : root.at("animation_data")) {
            if (a.at("name") != f.armatureName)
                continue;
            f.animationName = a.at("name").get<std::string>();
            for (const Json& m : a.at("mov_data")) {
                ArmatureFile::Movement mov{
                    m.at("name"), m.at("dr"), m.value("lp", true), m.value("sc", 1.0), {}};
                for (const Json& t : m.value("mov_bone_data", Json::array())) {
                    ArmatureFile::Track track{t.at("name"), {}};
                    for (const Json& k : t.at("frame_data"))
                        track.keys.push_back({k.at("fi"), k.at("dI"), k.value("x", 0.0),
                                              k.value("y", 0.0), k.value("cX", 1.0),
                                              k.value("cY", 1.0), k.value("kX", 0.0),
                                              k.value("kY", 0.0)});
                    mov.tracks.push_back(std::move(track));
                }
                f.movements.push_back(std::move(mov));
            }
        }
        for (const Json& t : root.value("texture_data", Json::array())) {
            ArmatureFile::Texture tex{t.at("name"),       t.at("width"),      t.at("height"),
                                      t.value("pX", 0.0), t.value("pY", 0.0), {}};
            for (const Json& c : t.value("contour_data", Json::array())) {
                std::vector<ArmatureFile::Vertex> vertices;
                for (const Json& v : c.at("vertex"))
                    vertices.push_back({v.at("x"), v.at("y")});
                tex.contours.push_back(std::move(vertices));
            }
            f.textures.push_back(std::move(tex));
        }
        f.sheets = strings(root.value("config_file_path", Json::array()));
        f.sheetPictures = strings(root.value("config_png_path", Json::array()));
        return f;
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}
