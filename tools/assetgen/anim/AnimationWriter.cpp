// Writes "Animations.plist" and the sprite sheets it names.
#include <set>

#include "engine/base/Log.h"
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/anim/AnimationCatalogue.h"
#include "tools/assetgen/art/PngEncoder.h"
#include "tools/assetgen/sheets/SheetPacker.h"
#include "tools/assetgen/sheets/SheetPlist.h"

namespace {

// Paints the frames in layout order, each on its own canvas, then packs them. An empty frame ends
// the work before anything is written, so no half-filled sheet comes from it.
bool writeSheet(const AssetPack& pack, const anim::SheetLayout& layout) {
    std::vector<sheets::SheetInput> inputs;
    for (const anim::FrameEntry& f : layout.frames) {
        art::Canvas canvas(f.width, f.height);
        f.draw(canvas);
        if (canvas.opaqueBounds().empty()) {
            eng::log("assetgen: frame %s of %s is empty", f.name.c_str(), layout.name.c_str());
            return false;
        }
        inputs.push_back({f.name, std::move(canvas)});
    }
    sheets::PackedSheet sheet = sheets::packSheet(inputs);
    std::string png = layout.name + ".png";
    // The image goes first, and && skips the plist when it cannot be written. The plist is given
    // the same file name, which ties the two together.
    return pack.writeBytes(png, art::encodePng(sheet.image)) &&
           pack.writePlist(layout.name + ".plist", sheets::sheetPlist(sheet, png));
}

// Every frame an animation names must be in the sheet its entry loads.
bool framesExist(const anim::AnimationGroup& group) {
    std::set<std::string> names;
    // Kept apart from the name set, so that a known sheet without frames is reported frame by
    // frame and not as an unknown sheet.
    bool sheetFound = false;
    for (const anim::SheetLayout& s : anim::sheetLayouts()) {
        if (s.name != group.sheet)
            continue;
        sheetFound = true;
        for (const anim::FrameEntry& f : s.frames)
            names.insert(f.name);
    }
    if (!sheetFound) {
        eng::log("assetgen: animation entry %s names the unknown sheet %s", group.entry.c_str(),
                 group.sheet.c_str());
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : group.data) {
        std::vector<std::string> complaints;
        std::vector<std::string> frames = anim::framesOf(group.imageName, value, complaints);
        // A complaint alone fails the group, even when each frame that was read exists in the
        // sheet.
        for (const std::string& complaint : complaints) {
            eng::log("assetgen: %s-%s: the game would not read the whole frame list: %s",
                     group.groupName.c_str(), key.c_str(), complaint.c_str());
            ok = false;
        }
        for (const std::string& frame : frames) {
            if (!names.count(frame)) {
                eng::log("assetgen: %s-%s needs the missing frame %s", group.groupName.c_str(),
                         key.c_str(), frame.c_str());
                ok = false;
            }
        }
    }
    return ok;
}

bool writeAnimations(const AssetPack& pack) {
    eng::Value entries = eng::Value::dict();
    bool ok = true;
    for (const anim::AnimationGroup& group : anim::animationGroups()) {
        // The check stands left of && so that it still runs after an earlier group failed; one run
        // then logs the problems of all groups.
        ok = framesExist(group) && ok;
        eng::Value data = eng::Value::dict();
        for (const auto& [key, value] : group.data)
            data.set(key, value);
        entries.set(group.entry,
                    eng::Value::dict({
                        {"SheetName", group.sheet},
                        {"ImageName", group.imageName},
                        {"AniInfo", eng::Value::dict({{"Name", group.groupName}, {"Data", data}})},
                    }));
    }
    // Nothing has been written up to here, so a bad frame list leaves the existing output as it
    // was.
    if (!ok)
        return false;
    for (const anim::SheetLayout& sheet : anim::sheetLayouts())
        ok = writeSheet(pack, sheet) && ok;
    // Written even when a sheet failed; the trailing ok still turns the result into false.
    return pack.writePlist("Animations.plist", eng::Value::dict({{"Animation", entries}})) && ok;
}

// Constructing this object at static initialisation hands the writer over; nothing in this file
// calls writeAnimations directly.
const RegisterAssetWriter registration("Animations.plist", &writeAnimations);

}  // namespace
