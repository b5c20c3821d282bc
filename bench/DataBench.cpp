// Property-list reading and writing at the size of a large catalogue: 10,000 dictionary entries
// of mixed kinds; one character's sprite sheet of the asset pack read into frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/anim/SheetFrameReader.h"
#include "engine/data/Files.h"
#include "engine/data/Plist.h"

namespace {

constexpr int kEntries = 10000;

// Builds the same tree on every call, so the write, read and round-trip benchmarks all work on
// equal data. The remainder of i by 4 picks the kind, giving 2,500 each of strings, integers,
// fractions and nested dictionaries.
eng::Value catalogue() {
    eng::Value root = eng::Value::dict();
    for (int i = 0; i < kEntries; ++i) {
        std::string key = "entry_" + std::to_string(i);
        switch (i % 4) {
            case 0:
                // The ampersand has to be escaped in an XML property list, so these entries
                // exercise more than plain text copying.
                root.set(key, "frame_" + std::to_string(i) + ".png & more");
                break;
            case 1:
                root.set(key, i * 37);
                break;
            case 2:
                // Here i is 4k + 2, so the value always ends in .25 or .75 (2 gives 0.25, 6 gives
                // 0.75): never a whole number, and exact in binary.
                root.set(key, i * 0.125);
                break;
            default:
                root.set(key, eng::Value::dict({{"x", i}, {"rotated", i % 2 == 0}}));
        }
    }
    return root;
}

void BM_PlistWrite(benchmark::State& state) {
    eng::Value root = catalogue();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = eng::writePlist(root);
        // The tree does not change between iterations, so the last length stands for all of them
        // in the byte total below.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_PlistWrite)->Unit(benchmark::kMillisecond);

void BM_PlistRead(benchmark::State& state) {
    // Written once before the loop, so only parsing is timed.
    std::string text = eng::writePlist(catalogue());
    for (auto _ : state) {
        eng::PlistReadResult r = eng::readPlist(text);
        if (!r || r.value->size() != kEntries)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(r.value->size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_PlistRead)->Unit(benchmark::kMillisecond);

// The save path: written atomically (temporary file, fsync, rename), then read back.
void BM_PlistFileRoundTrip(benchmark::State& state) {
    eng::Value root = catalogue();
    // One fixed path for all iterations: after the first successful write, each later one replaces
    // an existing file.
    std::string path = (std::filesystem::temp_directory_path() / "quorvel-bench.plist").string();
    for (auto _ : state) {
        if (!eng::writePlistFile(path, root))
            state.SkipWithError("write failed");
        eng::PlistReadResult r = eng::readPlistFile(path);
        benchmark::DoNotOptimize(r.value);
    }
    std::filesystem::remove(path);
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_PlistFileRoundTrip)->Unit(benchmark::kMillisecond);

// What loading a character's armature costs for its sheet, textures aside: the property list
// read from memory and every frame entry read into geometry.
void BM_ReadSheet_CharacterSheet(benchmark::State& state) {
    const std::string path = std::string(QUORVEL_DEFAULT_ASSETS) + "/char_2_160.plist";
    eng::FileText file = eng::Files::readTextAt(path);
    if (!file) {
        state.SkipWithError("cannot read the character sheet");
        return;
    }
    size_t frames = 0;
    for (auto _ : state) {
        eng::PlistReadResult r = eng::readPlist(file.text, path);
        // The result is tested before its value is touched; entries is null when parsing fails or
        // "frames" is not a dictionary. It points into r, which must outlive the loop over the
        // frames.
        const eng::ValueDict* entries = r ? r.value->get("frames").getIfDict() : nullptr;
        if (!entries) {
            state.SkipWithError("read failed");
            // SkipWithError does not leave the loop by itself; without the break the null entries
            // would be dereferenced below.
            break;
        }
        int format = r.value->get("metadata").getInt("format", 0);
        // Reset for each pass, so the counter reports the frames of one sheet and not a sum over
        // iterations.
        frames = 0;
        for (const auto& [name, entry] : *entries) {
            std::optional<eng::SheetFrame> frame =
                eng::readSheetFrame(entry, format, eng::FrameLabel{name, path});
            // Adds 1 for a frame that was read and 0 for an entry the reader gave no frame for.
            frames += frame.has_value();
            benchmark::DoNotOptimize(frame);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text.size()));
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_ReadSheet_CharacterSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
