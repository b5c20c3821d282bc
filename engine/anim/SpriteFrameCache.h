#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/SpriteFrame.h"
#include "engine/base/WorkerPool.h"
#include "engine/data/RecentReads.h"
#include "engine/data/Value.h"

namespace eng {

// Sprite frames by name, fed from sheet property lists (formats 0 to 3). A name keeps its first
// definition: a later sheet defining it again is logged and ignored. Frames handed out stay
// alive while used, even after they are removed from the cache.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Adds every frame of the sheet. The sheet's picture is `textureName` when given (resolved
    // through the asset search paths), else the metadata's realTextureFileName or
    // textureFileName (next to the property list), else the property list's name with ".png".
    // Loading a sheet that is already loaded does nothing. False with a log line when the list
    // or its picture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureName = "");
    // Adds every frame of a sheet already read (the root dictionary of its property list) on
    // the given picture; `sheetName` names the sheet in log lines and in
    // removeSpriteFramesFromFile. False with a log line when the sheet has no frames.
    bool addSpriteFramesWithDictionary(const Value& root, Texture* texture,
                                       const std::string& sheetName);
    // Adds one frame under a name; false (logged) when the name is taken or the frame is null.
    bool addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name);

    // Null when there is no frame of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames (and aliases) the sheet defined, so it may be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeAllSpriteFrames();
    size_t count() const { return frames_.size(); }

    // A sheet's property list read ahead: its text and what it holds.
    struct SheetText {
        std::string path, text;
        std::shared_ptr<const Value> root;
    };
    // Reads and parses the property list at the resolved path; empty when anything was logged.
    // Touches no cache, so any thread may do it.
    static std::optional<SheetText> readSheetQuietly(const std::string& path);
    // Starts reading the sheet's property list on a worker thread, so a later
    // addSpriteFramesWithFile of it does not parse it; returns the key to drop it by, empty when
    // the sheet is loaded or on its way already, or cannot be found. A list whose reading had
    // anything to log is read again when the sheet is added, which logs it.
    std::string prefetchSheet(const std::string& plist);
    // Hands over a property list read ahead (at the resolved path `read.path`), so a later
    // addSpriteFramesWithFile of that sheet does not read it again; returns the key to drop it
    // by, empty when the sheet is loaded or offered already.
    std::string offerSheet(SheetText read);
    // Forgets a list offered and not used since.
    void dropPrefetched(const std::string& key);

    // Between these a scene is being loaded: a property list read once in the load is not read
    // again when its sheet is added again; what its reading gave is used. Calls nest.
    void beginLoad() { readSheets_.beginLoad(); }
    void endLoad() { readSheets_.endLoad(); }

  private:
    // The root of the sheet's property list at `path` (resolved), read, or kept from an earlier
    // read of the same text; null (logged) when it cannot be read.
    std::shared_ptr<const Value> readSheet(const std::string& path);
    struct Added;
    // Adds the frames the sheet defines; `attempts` gets every name with its frame, taken or not.
    bool addFrames(const Value& root, Texture& texture, const std::string& key,
                   const std::string& plist, std::vector<Added>* attempts = nullptr);
    // Adds a frame defined by `source`; false when the name is already taken.
    bool insert(const std::string& name, const Ref<SpriteFrame>& frame, const std::string& source);

    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    // Resolved path of each loaded sheet -> the names it added, with the frame under each.
    struct Added {
        std::string name;
        Ref<SpriteFrame> frame;
    };
    std::unordered_map<std::string, std::vector<Added>> sheets_;
    // What the last few sheets read gave, so a sheet loaded again (characters made one after
    // another from one file, each removing its file after) is not parsed again. Only reads
    // that logged nothing are kept, so a damaged sheet logs its lines each time.
    RecentReads<SheetText, &SheetText::path> readSheets_;
    // The frames last made from a kept sheet's list on its picture, by sheet key, so the sheet
    // loaded again unchanged (same list, same picture) takes them again instead of reading its
    // frames anew. Only frames whose making logged nothing are kept; kept frames hold their
    // picture, as long as their list is among the kept ones.
    struct MadeFrames {
        std::shared_ptr<const Value> root;
        Ref<Texture> texture;
        uint64_t textureVersion = 0;
        std::string plist;
        std::vector<Added> attempts;
    };
    std::unordered_map<std::string, MadeFrames> madeFrames_;
    // By resolved path.
    std::unordered_map<std::string, Job<std::optional<SheetText>>> prefetched_;
};

}  // namespace eng
