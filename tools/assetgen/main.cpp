// Generates the placeholder asset pack: `assetgen <output-dir>`.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assetgen/AssetPack.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output-dir>\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    // create_directories reports no error when the directory already exists, so a rerun into the
    // same place goes on; ec is the test for failure.
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    AssetPack pack(argv[1]);
    int failed = 0;
    // A failed writer does not stop the loop, so one run names each writer that failed before
    // exiting with 1.
    for (const AssetWriter& writer : AssetWriters::all()) {
        if (!writer.write(pack)) {
            std::fprintf(stderr, "assetgen: %s failed\n", writer.name.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
