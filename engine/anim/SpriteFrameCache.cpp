/*
 * Turns a property list and its picture into frames kept by name, and remembers which sheet
 * supplied each name so that sheet can be taken out again. Loading from a file resolves the path,
 * obtains the parsed list, picks the picture, then either builds the frames or reuses those made
 * earlier from the same list and picture. Everything ends in insert, where the first holder of a
 * name wins. Lists read ahead wait by resolved path until a load takes them, while loaded sheets
 * go by normalized path. The maps are not locked; readSheetQuietly touches none of them and so can
 * run on a worker.
 */
#include "engine/anim/SpriteFrameCache.h"

#include <algorithm>

#include "engine/anim/SheetFrameReader.h"
#include "engine/anim/SheetStrings.h"
#include "engine/anim/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Plist.h"

namespace eng {
namespace {

// A picture named by a sheet is relative to the sheet's folder; the search paths are the
// fall-back.
std::string resolveNextToSheet(const std::string& sheetDir, const std::string& name) {
    Files& files = Files::shared();
    if (!name.empty() && name.front() != '/' && !sheetDir.empty()) {
        // The two are joined as they stand, so the folder must end in its separator: "ui/" and
        // "a.png" give "ui/a.png".
        std::string beside = sheetDir + name;
        if (files.exists(beside))
            return beside;
    }
    return files.fullPathFor(name);
}

// Only warns: a differing size does not stop the load, and a missing or malformed size text is
// passed over silently.
void checkSheetSize(const Value& metadata, const Texture& texture, const std::string& plist) {
    const std::string* text = metadata.get("size").getIfString();
    if (!text)
        return;
    std::optional<Size> declared = parseSizeString(*text);
    if (declared && *declared != texture.size()) {
        log("SpriteFrameCache: %s declares a %gx%g sheet but %s is %dx%d", plist.c_str(),
            double(declared->width), double(declared->height), texture.path().c_str(),
            texture.width(), texture.height());
    }
}

// The rect holds the upright size, so a rotated frame swaps its sides here. A rotated 30x50 frame
// at x 100 spans 50 across and ends at 150, outside a picture 140 wide, though 100 + 30 would fit.
// Touching the edge counts as inside.
bool liesInside(const FrameGeometry& g, const Texture& texture) {
    float w = g.rotated ? g.rect.size.height : g.rect.size.width;
    float h = g.rotated ? g.rect.size.width : g.rect.size.height;
    return g.rect.origin.x >= 0 && g.rect.origin.y >= 0 && g.rect.origin.x + w <= texture.width() &&
           g.rect.origin.y + h <= texture.height();
}

Texture* loadSheetTexture(const std::string& plistPath, const Value& metadata,
                          const std::string& textureName) {
    std::vector<std::string> candidates;
    // A given name is the sole candidate; the names in the metadata and the list's own name are
    // then not tried.
    if (!textureName.empty()) {
        candidates.push_back(Files::shared().fullPathFor(textureName));
    } else {
        std::string dir = Files::directoryOf(plistPath);
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            std::string name = metadata.getString(key);
            if (!name.empty())
                candidates.push_back(resolveNextToSheet(dir, name));
        }
        candidates.push_back(Files::withPngExtension(plistPath));
    }
    // The first candidate that exists settles the choice: whatever addImage returns for it is the
    // result, and later ones are not tried.
    for (const std::string& path : candidates) {
        if (!path.empty() && Files::shared().exists(path))
            return TextureCache::shared().addImage(path);
    }
    log("SpriteFrameCache: no picture found for %s", plistPath.c_str());
    return nullptr;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureName) {
    std::string path = Files::shared().fullPathFor(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sheet %s not found", plist.c_str());
        return false;
    }
    // One key per sheet however its path was spelled.
    if (sheets_.contains(Files::normalizedPath(path)))
        return true;
    std::shared_ptr<const Value> read = readSheet(path);
    if (!read) {
        log("SpriteFrameCache: cannot read sheet %s", plist.c_str());
        return false;
    }
    const Value& root = *read;
    if (!root.get("frames").isDict()) {
        log("SpriteFrameCache: sheet %s has no frames", plist.c_str());
        return false;
    }
    Texture* texture = loadSheetTexture(path, root.get("metadata"), textureName);
    if (!texture)
        return false;
    std::string key = Files::normalizedPath(path);
    // Reuse needs the very same root object, not just an equal one; readSheet makes that possible
    // by returning the kept root when the text has not changed. A different texture, or another
    // version of it, also rules reuse out.
    if (auto made = madeFrames_.find(key); made != madeFrames_.end()) {
        const MadeFrames& m = made->second;
        if (m.root == read && m.texture.get() == texture &&
            m.textureVersion == texture->version() && m.plist == plist) {
            std::vector<Added>& added = sheets_[key];
            added.reserve(m.attempts.size());
            // Names go through insert again because another sheet may have taken some meanwhile;
            // just those accepted are recorded, so a later removal takes out no one else's frames.
            for (const Added& a : m.attempts) {
                if (insert(a.name, a.frame, plist))
                    added.push_back(a);
            }
            return true;
        }
        // The stale entry is dropped at once, which also releases its hold on the old picture.
        madeFrames_.erase(made);
    }
    std::vector<Added> attempts;
    std::vector<std::string> lines;
    bool added;
    {
        // Collects what addFrames logs, to learn whether it logged at all. The block ends the
        // capture before the lines are passed on below.
        ThreadLogCapture capture;
        added = addFrames(root, *texture, key, plist, &attempts);
        lines = capture.lines();
    }
    for (const std::string& line : lines)
        logLine(line);
    if (added && lines.empty()) {
        // Frames of sheets no longer kept are let go.
        std::erase_if(madeFrames_, [this](const auto& entry) {
            return std::none_of(readSheets_.begin(), readSheets_.end(),
                                [&](const SheetText& r) { return r.root == entry.second.root; });
        });
        madeFrames_[key] = {read, Ref<Texture>(texture), texture->version(), plist,
                            std::move(attempts)};
    }
    return added;
}

// Tries the cheapest source first: a list read ahead, then one read during this load, then a kept
// one whose text equals the file's, and last a fresh parse.
std::shared_ptr<const Value> SpriteFrameCache::readSheet(const std::string& path) {
    std::string resolved = Files::shared().fullPathFor(path);
    if (auto it = prefetched_.find(resolved); !resolved.empty() && it != prefetched_.end()) {
        // Taken out of the map whatever its outcome, so a list read ahead serves one load at most.
        Job<std::optional<SheetText>> job = std::move(it->second);
        prefetched_.erase(it);
        // Read moments ago, while this load was under way.
        if (std::optional<std::optional<SheetText>> done = job.take(); done && *done) {
            // Copied before the move on the next line empties the struct that holds it.
            std::shared_ptr<const Value> root = (*done)->root;
            readSheets_.keep(std::move(**done));
            return root;
        }
    }
    if (const SheetText* kept = readSheets_.findReadInLoad(resolved))
        return kept->root;
    FileText file = resolved.empty() ? FileText() : Files::readTextAt(resolved);
    if (!file) {
        // Read again the usual way for the usual log lines.
        PlistReadResult read = readPlistFile(path);
        return read ? std::make_shared<const Value>(std::move(*read.value)) : nullptr;
    }
    // The file is read even when a kept list exists, so an edited sheet is noticed; equal text
    // saves the parse.
    if (const SheetText* kept = readSheets_.findSame(resolved, file.text))
        return kept->root;
    PlistReadResult read = readPlist(file.text, resolved);
    if (!read)
        return nullptr;
    auto root = std::make_shared<const Value>(std::move(*read.value));
    if (read.warnings.empty())
        readSheets_.keep({std::move(resolved), std::move(file.text), root});
    return root;
}

std::optional<SpriteFrameCache::SheetText> SpriteFrameCache::readSheetQuietly(
    const std::string& path) {
    // Holds back the log lines of this thread; a single one makes the result empty, so the later
    // ordinary read reports it.
    ThreadLogCapture capture;
    FileText file = Files::readTextAt(path);
    if (!file)
        return std::nullopt;
    PlistReadResult read = readPlist(file.text, path);
    if (!read || !read.warnings.empty() || !capture.empty())
        return std::nullopt;
    return SheetText{path, std::move(file.text),
                     std::make_shared<const Value>(std::move(*read.value))};
}

std::string SpriteFrameCache::prefetchSheet(const std::string& plist) {
    std::string path = Files::shared().fullPathFor(plist);
    // An empty key also tells a second caller that the pending read is not its own to drop.
    if (path.empty() || sheets_.contains(Files::normalizedPath(path)) || prefetched_.contains(path))
        return {};
    // The job gets its own copy of the path and calls a static function, so it does not depend on
    // this object.
    prefetched_.emplace(
        path, Job<std::optional<SheetText>>::start([path] { return readSheetQuietly(path); }));
    return path;
}

std::string SpriteFrameCache::offerSheet(SheetText read) {
    if (read.path.empty() || sheets_.contains(Files::normalizedPath(read.path)) ||
        prefetched_.contains(read.path))
        return {};
    // Copied first, since the struct is moved into the job before the key is returned.
    std::string path = read.path;
    prefetched_.emplace(path, Job<std::optional<SheetText>>::ready(std::move(read)));
    return path;
}

void SpriteFrameCache::dropPrefetched(const std::string& key) {
    prefetched_.erase(key);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const Value& root, Texture* texture,
                                                     const std::string& sheetName) {
    if (!root.get("frames").isDict()) {
        log("SpriteFrameCache: sheet %s has no frames", sheetName.c_str());
        return false;
    }
    if (!texture) {
        log("SpriteFrameCache: no picture for %s", sheetName.c_str());
        return false;
    }
    // The name is normalized but not resolved to a file, so it need not exist on disk.
    std::string key = Files::normalizedPath(sheetName);
    if (sheets_.contains(key))
        return true;
    return addFrames(root, *texture, key, sheetName);
}

bool SpriteFrameCache::addFrames(const Value& root, Texture& texture, const std::string& key,
                                 const std::string& plist, std::vector<Added>* attempts) {
    const Value& metadata = root.get("metadata");
    checkSheetSize(metadata, texture, plist);
    int format = metadata.getInt("format", 0);
    if (format < 0 || format > 3)
        log("SpriteFrameCache: %s has unknown format %d; reading by its keys", plist.c_str(),
            format);

    // Dereferenced unchecked: callers must have made sure that "frames" is a dictionary.
    const ValueDict& frames = *root.get("frames").getIfDict();
    // Creates the entry even if no frame turns out readable, so the sheet counts as loaded from
    // here on.
    std::vector<Added>& added = sheets_[key];
    added.reserve(added.size() + frames.size());
    if (attempts)
        attempts->reserve(attempts->size() + frames.size());
    for (const auto& [name, entry] : frames) {
        const FrameLabel where{name, plist};
        std::optional<SheetFrame> frame = readSheetFrame(entry, format, where);
        if (!frame)
            continue;
        // The frame is added all the same; this only leaves a trace in the log.
        if (!liesInside(frame->geometry, texture))
            log("SpriteFrameCache: frame %s reaches outside its picture", where.text().c_str());
        Ref<SpriteFrame> sprite =
            createWithInit<SpriteFrame>(Ref<Texture>(&texture), frame->geometry);
        if (insert(name, sprite, plist))
            added.push_back({name, sprite});
        if (attempts)
            attempts->push_back({name, sprite});
        // Aliases share the one frame object and are tried even when the main name was refused.
        for (const std::string& alias : frame->aliases) {
            if (insert(alias, sprite, plist))
                added.push_back({alias, sprite});
            if (attempts)
                attempts->push_back({alias, sprite});
        }
    }
    return true;
}

bool SpriteFrameCache::insert(const std::string& name, const Ref<SpriteFrame>& frame,
                              const std::string& source) {
    // try_emplace leaves an existing entry untouched, which is what keeps the first definition.
    auto [it, inserted] = frames_.try_emplace(name, frame);
    if (!inserted) {
        log("SpriteFrameCache: frame %s from %s is already defined; keeping the first",
            name.c_str(), source.c_str());
    }
    return inserted;
}

bool SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name) {
    if (!frame) {
        log("SpriteFrameCache: no frame to add as %s", name.c_str());
        return false;
    }
    // Not recorded under any sheet, so removing a sheet leaves this frame in place.
    return insert(name, frame, "code");
}

// The pointer is borrowed: a caller keeping it past a removal needs its own Ref.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// The sheet still counts as loaded, so adding it again does not bring the name back until the
// sheet itself is removed.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = sheets_.find(Files::normalizedPath(Files::shared().fullPathFor(plist)));
    // A sheet added from its dictionary is known by the name it was given.
    if (it == sheets_.end())
        it = sheets_.find(Files::normalizedPath(plist));
    if (it == sheets_.end())
        return;
    // A name redefined since (after a removal) belongs to its new sheet.
    for (const Added& added : it->second) {
        auto frame = frames_.find(added.name);
        if (frame != frames_.end() && frame->second == added.frame)
            frames_.erase(frame);
    }
    // Lets the sheet be loaded again. The kept list and made frames stay, which makes that reload
    // cheap.
    sheets_.erase(it);
}

// Unlike removing one sheet, this also forgets kept lists, made frames and pending reads, so the
// next load starts from the file.
void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    sheets_.clear();
    readSheets_.clear();
    prefetched_.clear();
    madeFrames_.clear();
}

}  // namespace eng
