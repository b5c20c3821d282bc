#pragma once

#include <string>
#include <vector>

namespace eng {

// Files a scene is about to load, read and decoded on worker threads while it is being built:
// the scene then waits for the slowest of them instead of for all in a row. The loads
// themselves stay where they are and give what they gave; they only find their files read.
// Whatever was read ahead and not asked for by the time the prefetch ends is forgotten, so
// nothing read ahead outlives the load it was for.
//
// While it exists the load is taken as one moment: a name is looked up in the search paths
// once, and an armature file or sheet read once is not read again when it is added again
// (characters made one after another from one file, each removing it after).
class AssetPrefetch {
  public:
    AssetPrefetch();
    ~AssetPrefetch();
    AssetPrefetch(const AssetPrefetch&) = delete;
    AssetPrefetch& operator=(const AssetPrefetch&) = delete;

    // An ExportJson file, with its sprite sheets and their pictures.
    void armatureFile(const std::string& file);
    void image(const std::string& name);

  private:
    std::vector<std::string> armatureKeys_, imageKeys_;
};

}  // namespace eng
