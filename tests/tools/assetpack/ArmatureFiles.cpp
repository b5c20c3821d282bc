/*
 * Turns one armature file into the plain structs the pack's checks read. The text goes through the
 * engine's reader while a log capture listens, and an unreadable result or a single logged line
 * ends the read with a reason. Otherwise the first armature's bones, the movements of the
 * animation sharing its name, and the textures and sheets are copied out, so the result no longer
 * depends on the reader's data. The lookups then search those copies by name.
 */
#include "tests/tools/assetpack/ArmatureFiles.h"

#include <fstream>
#include <sstream>

#include "engine/armature/ExportJsonReader.h"
#include "tests/support/LogCapture.h"

namespace {

// The first match wins and null means none. The pointer leads into the vector itself, so it lasts
// only while that vector is alive and unchanged.
template <class T>
const T* byName(const std::vector<T>& items, const std::string& name) {
    for (const T& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

}  // namespace

// Tracks are identified by their bone and have no name member, so byName cannot serve here.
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
    std::stringstream text;
    text << in.rdbuf();
    // The engine's own reader: a pack file must read without a single complaint.
    LogCapture log;
    const eng::ExportJsonContent content = eng::readExportJson(text.str(), name);
    // A complaint fails the file even when the reader still produced an armature. The first logged
    // line becomes the reason; with a silent log it is "no armature", also for unreadable content.
    // Passing this test is what makes front() below valid.
    if (!log.lines().empty() || !content.readable || content.armatures.empty()) {
        error = log.lines().empty() ? "no armature" : log.lines().front();
        return std::nullopt;
    }
    ArmatureFile f;
    const eng::ArmatureData& armature = *content.armatures.front();
    f.armatureName = armature.name;
    f.version = armature.dataVersion;
    for (const eng::BoneData& b : armature.bones()) {
        ArmatureFile::Bone bone{b.name,         b.parentName,   b.setup.x, b.setup.y,
                                b.setup.scaleX, b.setup.scaleY, {}};
        // The order must stay as read, because a key's display number is an index into this list.
        for (const eng::DisplayData& d : b.displays)
            bone.displays.push_back(d.name);
        f.bones.push_back(std::move(bone));
    }
    for (const auto& animation : content.animations) {
        // Animations under another name are skipped. If none matches, animationName and movements
        // stay empty and the file is still returned, leaving the caller to notice.
        if (animation->name != f.armatureName)
            continue;
        f.animationName = animation->name;
        for (const eng::MovementData& m : animation->movements) {
            // These values are matched to the struct's members by position: duration fills frames
            // and scale fills speed.
            ArmatureFile::Movement mov{m.name, m.duration, m.loop, m.scale, {}};
            for (const eng::MovementBoneData& t : m.tracks) {
                ArmatureFile::Track track{t.name, {}};
                for (const eng::FrameData& k : t.frames) {
                    const eng::BoneValues& v = k.values;
                    track.keys.push_back({k.frameIndex, k.displayIndex, v.x, v.y, v.scaleX,
                                          v.scaleY, v.skewX, v.skewY});
                }
                mov.tracks.push_back(std::move(track));
            }
            f.movements.push_back(std::move(mov));
        }
    }
    for (const auto& t : content.textures) {
        ArmatureFile::Texture tex{t->name, t->width, t->height, t->pivotX, t->pivotY, {}};
        for (const eng::ContourData& c : t->contours) {
            // The reader hands a contour's points in the reverse of the file's order;
            // the checks speak of the file's order.
            std::vector<ArmatureFile::Vertex> vertices;
            // Points read as C, B, A are stored as A, B, C. This also flips the winding, on which
            // a counter-clockwise check depends.
            for (auto v = c.vertices.rbegin(); v != c.vertices.rend(); ++v)
                vertices.push_back({v->x, v->y});
            tex.contours.push_back(std::move(vertices));
        }
        f.textures.push_back(std::move(tex));
    }
    for (const eng::ExportJsonSheet& sheet : content.sheets) {
        // Both lists grow together, so the same index in each means the same sheet.
        f.sheets.push_back(sheet.plist);
        f.sheetPictures.push_back(sheet.image);
    }
    return f;
}
