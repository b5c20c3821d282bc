#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/Texture.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ExportJsonReader.h"
#include "engine/armature/MovementData.h"
#include "engine/armature/NameIndex.h"
#include "engine/armature/TextureData.h"
#include "engine/base/WorkerPool.h"
#include "engine/data/RecentReads.h"

namespace eng {

// The armatures, animations and texture data of the loaded ExportJson files, by name, shared by
// the whole program. Adding a file also loads the sprite sheets it lists into the sprite-frame
// cache; removing it takes its entries and those sheets' frames away again. Armatures already
// made keep everything they use, so a file may be removed as soon as its armatures exist.
//
// A name keeps its first definition while that file is loaded; a later file defining it again
// is logged. A sheet listed by several loaded files stays until the last of them is removed.
//
// What the last few files read gave is kept after they are removed: a file added again with the
// same text (characters made one after another from one file) is not parsed again. A text that
// logged problems is always read again, so its lines are written each time.
class ArmatureDataCache {
  public:
    static ArmatureDataCache& shared();

    // Reads the file (found through the asset search paths) and adds what it holds. A file
    // already added is not read again. False with a log line when the file is missing or not
    // JSON; a file with damaged parts adds the parts that could be read (see readExportJson).
    bool addArmatureFileInfo(const std::string& file);
    // The same for a file's text already in memory, added under the name `file`; the sheets
    // it lists are looked up through the search paths.
    bool addArmatureText(const std::string& file, std::string_view text);
    // Removes the file's entries and the sprite frames of the sheets only it listed.
    void removeArmatureFileInfo(const std::string& file);
    bool isFileLoaded(const std::string& file) const;
    // Removes every file, and forgets the texts read before.
    void removeAll();

    // Starts reading the file, its sprite sheets and their pictures on a worker thread, so a
    // later addArmatureFileInfo of it finds them read: a scene that names its files first waits
    // for the slowest of them, not for all in a row. Does nothing when the file is loaded, kept
    // from before or on its way already, or cannot be found. A file whose reading had anything
    // to log is read again when it is added, which logs it.
    // Returns the key to drop it by; empty when nothing was started.
    std::string prefetchArmatureFileInfo(const std::string& file);
    // Forgets a file prefetched and not added since.
    void dropPrefetched(const std::string& key);

    // Between these a scene is being loaded: a file read once in the load is not read again
    // when it is added again (characters made one after another from one file, each removing
    // it after); what its reading gave is added. Calls nest.
    void beginLoad() { readTexts_.beginLoad(); }
    void endLoad() { readTexts_.endLoad(); }

    // Null when no loaded file defines the name.
    ArmatureData* armatureData(std::string_view name) const;
    AnimationData* animationData(std::string_view name) const;
    // By image name without extension ("arm" for the display "arm.png").
    TextureData* textureData(std::string_view name) const;

    size_t fileCount() const { return files_.size(); }

  private:
    template <class T>
    struct Entry {
        uint64_t file;  // id of the loaded file that defined it
        Ref<T> data;
    };
    template <class T>
    using Table = NameIndex<std::vector<Entry<T>>>;

    struct LoadedFile {
        uint64_t id = 0;  // unique while the cache lives
        std::vector<std::string> armatures, animations, textures;
        std::vector<std::string> sheets;  // resolved property-list paths
    };

    // The key of a file name: its resolved, normalised path; empty when it cannot be found.
    std::string keyFor(const std::string& file) const;
    template <class T>
    void add(Table<T>& table, uint64_t fileId, Ref<T> data, std::vector<std::string>& names,
             const char* what, const std::string& file);
    template <class T>
    static void remove(Table<T>& table, uint64_t fileId, const std::vector<std::string>& names);
    bool addContent(const std::string& key, const std::string& file, std::string_view text);
    bool addContent(const std::string& key, const std::string& file, ExportJsonContent content);
    struct PartsAhead;
    // What the text holds: read, or the same text's content kept from before. When it is read,
    // the sheets it names are read meanwhile; `ahead` gets what was started.
    ExportJsonContent contentOf(const std::string& key, const std::string& file,
                                std::string_view text, PartsAhead& ahead);
    void removeByKey(const std::string& key);
    // False when the sheet cannot be loaded.
    bool addSheet(const std::string& plist, const std::string& image, LoadedFile& into);
    void releaseSheet(const std::string& plist);

    std::unordered_map<std::string, LoadedFile> files_;
    uint64_t lastFileId_ = 0;
    // The name each file was added under, so it can be removed by that name even if it has
    // since disappeared from the search paths.
    std::unordered_map<std::string, std::string> keysByName_;
    Table<ArmatureData> armatures_;
    Table<AnimationData> animations_;
    Table<TextureData> textures_;
    // Loaded sheets and how many loaded files list each.
    std::unordered_map<std::string, int> sheetUsers_;

    struct ReadText {
        std::string key, text;
        ExportJsonContent content;
    };
    RecentReads<ReadText, &ReadText::key> readTexts_;

    // A file read ahead, with its sheets' lists and pictures.
    struct Prefetched {
        std::string text;
        ExportJsonContent content;
        std::vector<SpriteFrameCache::SheetText> sheets;
        std::vector<std::pair<std::string, DecodedPicture>> pictures;  // by resolved path
    };
    static std::optional<Prefetched> readQuietly(const std::string& key, const std::string& file);
    std::unordered_map<std::string, Job<std::optional<Prefetched>>> prefetched_;  // by key
    // The keys of sheets and pictures read ahead for a file, dropped once the file is added so
    // none outlives its load.
    struct PartsAhead {
        std::vector<std::string> sheets, pictures;
        ~PartsAhead();
    };
    void readSheetsAhead(const std::string& key, std::string_view text, PartsAhead& ahead) const;
    // Adds a prefetched file, its sheets and pictures handed to their caches to be found there.
    bool addPrefetched(const std::string& key, const std::string& file, Prefetched read);
};

}  // namespace eng
