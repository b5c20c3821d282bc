/*
 * Brackets a scene's loading: the constructor opens a load on the file, armature and sheet caches,
 * and the destructor drops the keys gathered in between, then closes the loads in reverse order.
 */
#include "engine/armature/AssetPrefetch.h"

#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/data/Files.h"

namespace eng {

AssetPrefetch::AssetPrefetch() {
    Files::shared().beginLoad();
    ArmatureDataCache::shared().beginLoad();
    SpriteFrameCache::shared().beginLoad();
}

AssetPrefetch::~AssetPrefetch() {
    // Keys are dropped while the loads are still open; endLoad comes after.
    for (const std::string& key : armatureKeys_)
        ArmatureDataCache::shared().dropPrefetched(key);
    for (const std::string& key : imageKeys_)
        TextureCache::shared().dropPrefetched(key);
    SpriteFrameCache::shared().endLoad();
    ArmatureDataCache::shared().endLoad();
    Files::shared().endLoad();
}

void AssetPrefetch::armatureFile(const std::string& file) {
    // An empty key leaves nothing to drop later, so it is not kept.
    if (std::string key = ArmatureDataCache::shared().prefetchArmatureFileInfo(file); !key.empty())
        armatureKeys_.push_back(std::move(key));
}

void AssetPrefetch::image(const std::string& name) {
    if (std::string key = TextureCache::shared().prefetchImage(name); !key.empty())
        imageKeys_.push_back(std::move(key));
}

}  // namespace eng
