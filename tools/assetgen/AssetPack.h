#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

// The output folder of the generator. Asset names may contain subfolders, which are created.
class AssetPack {
  public:
    explicit AssetPack(std::string dir);

    const std::string& dir() const { return dir_; }
    std::string pathOf(std::string_view name) const;

    // Each write logs its failure and returns false.
    bool writeBytes(std::string_view name, std::string_view bytes) const;
    bool writePlist(std::string_view name, const eng::Value& root) const;

  private:
    std::string dir_;
};

// One generator of one or more assets; false when an asset could not be written.
using AssetWriterFn = bool (*)(const AssetPack& pack);

struct AssetWriter {
    std::string name;
    AssetWriterFn write;
};

// Every asset writer of the program, in name order so that a run is always the same. A writer
// file registers itself with a static `RegisterAssetWriter`.
class AssetWriters {
  public:
    static void add(std::string name, AssetWriterFn write);
    static std::vector<AssetWriter> all();
};

struct RegisterAssetWriter {
    RegisterAssetWriter(const char* name, AssetWriterFn write) { AssetWriters::add(name, write); }
};
