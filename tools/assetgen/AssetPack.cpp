#include "tools/assetgen/AssetPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/Plist.h"

namespace {

std::vector<AssetWriter>& registry() {
    static std::vector<AssetWriter> writers;
    return writers;
}

}  // namespace

AssetPack::AssetPack(std::string dir) : dir_(std::move(dir)) {
    if (dir_.empty() || dir_.back() != '/')
        dir_ += '/';
}

std::string AssetPack::pathOf(std::string_view name) const {
    return dir_ + std::string(name);
}

bool AssetPack::writeBytes(std::string_view name, std::string_view bytes) const {
    std::string path = pathOf(name);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        eng::log("assetgen: cannot create the folder of %s: %s", path.c_str(),
                 ec.message().c_str());
        return false;
    }
    // A file is replaced whole through a temporary one, but not synced to disk: the pack is
    // build output that a failed run writes again (the build's stamp is only touched when every
    // writer succeeded), and syncing each of its hundreds of files took most of the run.
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            eng::log("assetgen: cannot write %s", temp.c_str());
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        eng::log("assetgen: cannot replace %s: %s", path.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool AssetPack::writePlist(std::string_view name, const eng::Value& root) const {
    return writeBytes(name, eng::writePlist(root));
}

void AssetWriters::add(std::string name, AssetWriterFn write) {
    registry().push_back({std::move(name), write});
}

std::vector<AssetWriter> AssetWriters::all() {
    std::vector<AssetWriter> writers = registry();
    std::sort(writers.begin(), writers.end(),
              [](const AssetWriter& a, const AssetWriter& b) { return a.name < b.name; });
    return writers;
}
