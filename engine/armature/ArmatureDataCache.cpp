/*
 * Loads ExportJson files and serves their armatures, animations and texture data by name. A file
 * name is resolved to a key, its content comes from a prefetch, a kept reading or the disk, and
 * addContent then enters it in the tables and loads its sheets. Each loaded file gets an id and a
 * record of the names and sheets it brought in, which is what removal works from. Sheets are
 * counted by the files using them. Prefetching does its reading in a job that leaves the tables
 * alone; the results enter them when the file is added.
 */
#include "engine/armature/ArmatureDataCache.h"

#include <algorithm>

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/armature/ExportJsonReader.h"
#include "engine/armature/SheetNamesAhead.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace eng {
namespace {

// A name from the file, relative to the file's folder unless it is absolute.
std::string besideFile(const std::string& folder, const std::string& name) {
    // The empty test comes first because front() on an empty string is undefined.
    return Files::normalizedPath(!name.empty() && name.front() == '/' ? name : folder + name);
}

// A sheet's property list and picture, named relative to the armature file's folder; the
// picture defaults to the list's name with ".png".
struct SheetFiles {
    std::string plist, image;
};
// Reading ahead and adding both get their paths here, so a sheet or picture read early is found
// under the same path when addSheet asks for it.
SheetFiles sheetFiles(const std::string& folder, const ExportJsonSheet& sheet) {
    std::string plist = besideFile(folder, sheet.plist);
    std::string image =
        sheet.image.empty() ? Files::withPngExtension(plist) : besideFile(folder, sheet.image);
    return {std::move(plist), std::move(image)};
}

}  // namespace

ArmatureDataCache& ArmatureDataCache::shared() {
    static ArmatureDataCache instance;
    return instance;
}

std::string ArmatureDataCache::keyFor(const std::string& file) const {
    // Resolved paths are absolute: only their spelling is made one.
    return Files::normalizedPath(Files::shared().fullPathFor(file));
}

// Sources are tried in order: already loaded, prefetched, read earlier in this load, then the
// disk. Adding is not counted, so one removal undoes several adds of the same file.
bool ArmatureDataCache::addArmatureFileInfo(const std::string& file) {
    std::string key = keyFor(file);
    if (key.empty()) {
        log("ArmatureDataCache: %s not found", file.c_str());
        return false;
    }
    if (files_.contains(key)) {
        // The file may have been added under another spelling; noting this one too lets it be
        // removed by either.
        keysByName_[file] = key;
        return true;
    }
    // The job leaves the map before its result is looked at, so a prefetch is used at most once.
    // When readQuietly gave up, the inner optional is empty and the normal reading below takes
    // over, writing whatever there is to log.
    if (auto it = prefetched_.find(key); it != prefetched_.end()) {
        Job<std::optional<Prefetched>> job = std::move(it->second);
        prefetched_.erase(it);
        // Read moments ago, while this load was under way.
        if (std::optional<std::optional<Prefetched>> done = job.take(); done && *done)
            return addPrefetched(key, file, std::move(**done));
    }
    if (const ReadText* kept = readTexts_.findReadInLoad(key))
        return addContent(key, file, kept->content);
    FileText text = Files::shared().readText(key);
    if (!text) {
        log("ArmatureDataCache: cannot read %s: %s", file.c_str(), text.error.c_str());
        return false;
    }
    return addContent(key, file, text.text);
}

bool ArmatureDataCache::addArmatureText(const std::string& file, std::string_view text) {
    // The prefix keeps texts apart from files on disk, whose keys are absolute paths. While a text
    // is loaded under a name, another text given for that name is ignored and the call still
    // returns true.
    std::string key = "text:" + file;
    if (files_.contains(key)) {
        keysByName_[file] = key;
        return true;
    }
    return addContent(key, file, text);
}

// A kept reading is reused only for the same key and text, and then nothing is started in `ahead`.
ExportJsonContent ArmatureDataCache::contentOf(const std::string& key, const std::string& file,
                                               std::string_view text, PartsAhead& ahead) {
    if (const ReadText* kept = readTexts_.findSame(key, text))
        return kept->content;
    // Started before the parse, so the sheets and pictures can be read while this thread works
    // through the text.
    readSheetsAhead(key, text, ahead);
    ExportJsonContent content = readExportJson(text, file);
    // Content that logged problems is not kept, so that parsing it again repeats its log lines.
    if (content.quiet)
        readTexts_.keep({key, std::string(text), content});
    return content;
}

// Runs after addContent has offered the sheets to addSheet, so what is dropped here is what no
// sheet took.
ArmatureDataCache::PartsAhead::~PartsAhead() {
    for (const std::string& sheet : sheets)
        SpriteFrameCache::shared().dropPrefetched(sheet);
    for (const std::string& picture : pictures)
        TextureCache::shared().dropPrefetched(picture);
}

void ArmatureDataCache::readSheetsAhead(const std::string& key, std::string_view text,
                                        PartsAhead& ahead) const {
    std::string folder = Files::directoryOf(key);
    for (const ExportJsonSheet& sheet : sheetNamesAhead(text)) {
        SheetFiles files = sheetFiles(folder, sheet);
        // A sheet in use by a loaded file will just be counted again by addSheet, so reading it
        // ahead would be wasted.
        if (sheetUsers_.contains(files.plist))
            continue;
        ahead.sheets.push_back(SpriteFrameCache::shared().prefetchSheet(files.plist));
        ahead.pictures.push_back(TextureCache::shared().prefetchImage(files.image));
    }
}

bool ArmatureDataCache::addContent(const std::string& key, const std::string& file,
                                   std::string_view text) {
    // Must live until the inner addContent returns: its destructor drops the sheets and pictures
    // read ahead, which addSheet still needs.
    PartsAhead ahead;
    return addContent(key, file, contentOf(key, file, text, ahead));
}

// Callers have checked that the key is not loaded; a second call for a loaded key would replace
// its id and leave the earlier entries impossible to remove.
bool ArmatureDataCache::addContent(const std::string& key, const std::string& file,
                                   ExportJsonContent content) {
    // Leaves before anything is recorded, so an unreadable file does not count as loaded and can
    // be tried again.
    if (!content.readable)
        return false;

    LoadedFile& loaded = files_[key];
    // Ids are not reused, so a file that is removed and added again cannot be confused with its
    // earlier self.
    loaded.id = ++lastFileId_;
    keysByName_[file] = key;
    for (Ref<ArmatureData>& a : content.armatures)
        add(armatures_, loaded.id, std::move(a), loaded.armatures, "armature", file);
    for (Ref<AnimationData>& a : content.animations)
        add(animations_, loaded.id, std::move(a), loaded.animations, "animation", file);
    for (Ref<TextureData>& t : content.textures)
        add(textures_, loaded.id, std::move(t), loaded.textures, "texture", file);
    // Sheets are named relative to the armature file's own folder.
    std::string folder = Files::directoryOf(key);
    for (const ExportJsonSheet& sheet : content.sheets) {
        SheetFiles files = sheetFiles(folder, sheet);
        // A sheet that fails to load is logged but does not undo the file: its data stays and the
        // call returns true.
        if (!addSheet(files.plist, files.image, loaded))
            log("ArmatureDataCache: %s: its sheet %s is not loaded", file.c_str(),
                sheet.plist.c_str());
    }
    return true;
}

// Definitions of one name are kept in load order and lookups take the front one. If files 1 and 2
// both define "hero", file 1's is served; once file 1 is removed, file 2's moves to the front.
// `names` grows only when an entry is stored, so it matches what remove has to take out.
template <class T>
void ArmatureDataCache::add(Table<T>& table, uint64_t fileId, Ref<T> data,
                            std::vector<std::string>& names, const char* what,
                            const std::string& file) {
    std::vector<Entry<T>>& entries = table[data->name];
    for (const Entry<T>& e : entries) {
        if (e.file == fileId) {
            log("ArmatureDataCache: %s defines the %s %s twice; the first is used", file.c_str(),
                what, data->name.c_str());
            return;
        }
    }
    if (!entries.empty()) {
        log("ArmatureDataCache: %s defines the %s %s again; the one loaded first is used",
            file.c_str(), what, data->name.c_str());
    }
    names.push_back(data->name);
    entries.push_back({fileId, std::move(data)});
}

// A name whose last entry goes is erased from the table, because the lookups call front() on
// whatever list they find.
template <class T>
void ArmatureDataCache::remove(Table<T>& table, uint64_t fileId,
                               const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = table.find(name);
        if (it == table.end())
            continue;
        std::erase_if(it->second, [&](const Entry<T>& e) { return e.file == fileId; });
        if (it->second.empty())
            table.erase(it);
    }
}

bool ArmatureDataCache::addSheet(const std::string& plist, const std::string& image,
                                 LoadedFile& into) {
    // A file that lists a sheet twice counts as one user, matching the single release it makes on
    // removal.
    for (const std::string& s : into.sheets) {
        if (s == plist)
            return true;
    }
    auto it = sheetUsers_.find(plist);
    // Only the first user loads the sheet, and a failed load leaves no count behind. Later users
    // share it by its list's path, so an `image` they name differently has no effect.
    if (it == sheetUsers_.end()) {
        if (!SpriteFrameCache::shared().addSpriteFramesWithFile(plist, image))
            return false;
        it = sheetUsers_.emplace(plist, 0).first;
    }
    ++it->second;
    into.sheets.push_back(plist);
    return true;
}

// With two files using a sheet, the first release takes the count from 2 to 1 and stops; the
// second reaches 0 and removes the frames.
void ArmatureDataCache::releaseSheet(const std::string& plist) {
    auto it = sheetUsers_.find(plist);
    if (it == sheetUsers_.end() || --it->second > 0)
        return;
    sheetUsers_.erase(it);
    SpriteFrameCache::shared().removeSpriteFramesFromFile(plist);
}

void ArmatureDataCache::removeArmatureFileInfo(const std::string& file) {
    auto named = keysByName_.find(file);
    // The conditional yields a copy of the key, not a reference into keysByName_. That matters
    // because removeByKey erases the very entry it came from. A name that cannot be resolved gives
    // an empty key, which matches no file.
    removeByKey(named != keysByName_.end() ? named->second : keyFor(file));
}

void ArmatureDataCache::removeByKey(const std::string& key) {
    auto it = files_.find(key);
    if (it == files_.end())
        return;
    // The record is moved out before the erase destroys it, since its id and lists drive the rest
    // of the removal.
    LoadedFile loaded = std::move(it->second);
    files_.erase(it);
    // Drops every name the file was added under; a leftover one would make isFileLoaded answer
    // true.
    std::erase_if(keysByName_, [&](const auto& entry) { return entry.second == key; });
    remove(armatures_, loaded.id, loaded.armatures);
    remove(animations_, loaded.id, loaded.animations);
    remove(textures_, loaded.id, loaded.textures);
    for (const std::string& plist : loaded.sheets)
        releaseSheet(plist);
}

// A recorded name is answered without resolving a path; another spelling of a loaded file is found
// by its key.
bool ArmatureDataCache::isFileLoaded(const std::string& file) const {
    auto named = keysByName_.find(file);
    if (named != keysByName_.end())
        return true;
    std::string key = keyFor(file);
    return !key.empty() && files_.contains(key);
}

// Runs in a prefetch job, so it is static and uses no members of the cache. An empty result means
// the file has to be read the normal way.
std::optional<ArmatureDataCache::Prefetched> ArmatureDataCache::readQuietly(
    const std::string& key, const std::string& file) {
    ThreadLogCapture capture;
    FileText text = Files::readTextAt(key);
    if (!text)
        return std::nullopt;
    Prefetched out;
    out.content = readExportJson(text.text, file);
    // Anything logged or unreadable discards the result, so that the normal reading reports it
    // where the file is added.
    if (!out.content.readable || !out.content.quiet || !capture.empty())
        return std::nullopt;
    std::string folder = Files::directoryOf(key);
    for (const ExportJsonSheet& sheet : out.content.sheets) {
        SheetFiles files = sheetFiles(folder, sheet);
        // A list or picture that cannot be read is left out without failing the file; addSheet
        // still asks for that sheet later.
        if (std::optional<SpriteFrameCache::SheetText> read =
                SpriteFrameCache::readSheetQuietly(files.plist))
            out.sheets.push_back(std::move(*read));
        if (std::optional<DecodedPicture> picture = TextureCache::decodeQuietly(files.image))
            out.pictures.emplace_back(files.image, std::move(*picture));
    }
    out.text = std::move(text.text);
    return out;
}

// The parts are offered before addContent runs, because addSheet is where they are picked up.
bool ArmatureDataCache::addPrefetched(const std::string& key, const std::string& file,
                                      Prefetched read) {
    // What the sheets do not take (a sheet another file had loaded) is not kept.
    PartsAhead offered;
    for (SpriteFrameCache::SheetText& sheet : read.sheets)
        offered.sheets.push_back(SpriteFrameCache::shared().offerSheet(std::move(sheet)));
    for (auto& [path, picture] : read.pictures)
        offered.pictures.push_back(TextureCache::shared().offerDecoded(path, std::move(picture)));
    // Stores a copy of the content, so it has to come before the move below. No check for quiet is
    // needed, since readQuietly returns nothing else.
    readTexts_.keep({key, std::move(read.text), read.content});
    return addContent(key, file, std::move(read.content));
}

std::string ArmatureDataCache::prefetchArmatureFileInfo(const std::string& file) {
    std::string key = keyFor(file);
    if (key.empty() || files_.contains(key) || prefetched_.contains(key) ||
        readTexts_.contains(key))
        return {};
    // The path is resolved before the job starts, and the job holds its own copies of both strings
    // because it can outlast this call.
    prefetched_.emplace(
        key, Job<std::optional<Prefetched>>::start([key, file] { return readQuietly(key, file); }));
    return key;
}

// A key that is not there is ignored, so the empty key returned when nothing was started may be
// passed too.
void ArmatureDataCache::dropPrefetched(const std::string& key) {
    prefetched_.erase(key);
}

void ArmatureDataCache::removeAll() {
    // The keys are copied first because removeByKey erases from files_, which would break a loop
    // running over it.
    std::vector<std::string> names;
    for (const auto& [key, file] : files_)
        names.push_back(key);
    for (const std::string& key : names)
        removeByKey(key);
    readTexts_.clear();
    prefetched_.clear();
}

// The front entry exists because remove leaves no empty lists. The pointer does not own the data:
// a caller that needs it after the file is removed must hold a Ref.
ArmatureData* ArmatureDataCache::armatureData(std::string_view name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.front().data.get();
}

AnimationData* ArmatureDataCache::animationData(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.front().data.get();
}

// DisplayData::textureName gives a display's image name in the form expected here.
TextureData* ArmatureDataCache::textureData(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.front().data.get();
}

}  // namespace eng
