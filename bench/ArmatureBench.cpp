// Skeletal armatures: advancing, posing, drawing and loading them. The armature files are
// generated (tests/engine/armature/SyntheticArmature.h): chains of bones, each bone showing a
// 16 x 16 picture of one sheet, playing a looping movement that moves, turns and scales every
// bone with varied easing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ColdCaches.h"
#include "engine/anim/SpriteFrameCache.h"
#include "engine/anim/TextureCache.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/ExportJsonReader.h"
#include "engine/data/Files.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/armature/SyntheticArmature.h"

namespace {

using namespace eng;

constexpr int kArmatures = 50;
constexpr int kBonesEach = 20;

// A folder of generated armature files, made once for the whole program.
class GeneratedFiles {
  public:
    GeneratedFiles() {
        // The caches the destructor empties are made first, so they are destroyed after it at
        // exit (statics go in the reverse order of their making).
        ArmatureDataCache::shared();
        SpriteFrameCache::shared();
        TextureCache::shared();
        std::string tmpl = (std::filesystem::temp_directory_path() / "armature-bench-XXXXXX");
        if (::mkdtemp(tmpl.data()))
            folder_ = tmpl;
        test::writeSyntheticArmature(folder_, "Walker", 1, kBonesEach, 4);
        test::writeSyntheticArmature(folder_, "Crowd", 50, 20, 8);
    }
    ~GeneratedFiles() {
        ArmatureDataCache::shared().removeAll();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool ok() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

GeneratedFiles& generated() {
    static GeneratedFiles files;
    return files;
}

// The asset search paths of one benchmark while it runs, whatever ran before it (benchmarks may
// run in any order, interleaved).
class SearchPaths {
  public:
    explicit SearchPaths(std::vector<std::string> paths) : saved_(Files::shared().searchPaths()) {
        Files::shared().setSearchPaths(std::move(paths));
    }
    ~SearchPaths() { Files::shared().setSearchPaths(saved_); }
    SearchPaths(const SearchPaths&) = delete;
    SearchPaths& operator=(const SearchPaths&) = delete;

  private:
    std::vector<std::string> saved_;
};

// The generated files first in the search paths while it lives.
struct GeneratedFilesInUse {
    SearchPaths paths{{generated().folder()}};
    bool ok() const { return generated().ok(); }
};

// `count` armatures of the file, playing "run", each a frame further on than the one before,
// spread over the design area.
std::vector<Ref<Armature>> makeArmatures(const std::string& name, int count) {
    GeneratedFilesInUse files;
    std::vector<Ref<Armature>> out;
    if (!files.ok() || !ArmatureDataCache::shared().addArmatureFileInfo(name + ".ExportJson"))
        return out;
    for (int i = 0; i < count; ++i) {
        Ref<Armature> a = Armature::create(name);
        if (!a)
            return {};
        a->getAnimation()->play("run");
        a->update(float(i) / 60);
        a->setPosition(float(60 + i % 10 * 55), float(100 + i / 10 * 170));
        out.push_back(std::move(a));
    }
    return out;
}

void BM_Armatures50x20_Advance(benchmark::State& state) {
    std::vector<Ref<Armature>> armatures = makeArmatures("Walker", kArmatures);
    if (armatures.empty()) {
        state.SkipWithError("cannot make the armatures");
        return;
    }
    for (auto _ : state) {
        for (const Ref<Armature>& a : armatures)
            a->update(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * kArmatures * kBonesEach);
}
BENCHMARK(BM_Armatures50x20_Advance)->Unit(benchmark::kMicrosecond);

void BM_Armatures50x20_AdvanceAndDraw_NullRenderer(benchmark::State& state) {
    std::vector<Ref<Armature>> armatures = makeArmatures("Walker", kArmatures);
    if (armatures.empty()) {
        state.SkipWithError("cannot make the armatures");
        return;
    }
    Ref<Scene> scene = Scene::create();
    for (const Ref<Armature>& a : armatures)
        scene->addChild(a);
    NullRenderer renderer;
    for (auto _ : state) {
        for (const Ref<Armature>& a : armatures)
            a->update(1.0f / 60);
        renderer.beginFrame();
        scene->visit(renderer, Affine::identity(), 255, Color3::white());
        renderer.endFrame();
    }
    state.counters["quads"] = double(renderer.quads()) / double(renderer.frames());
    state.SetItemsProcessed(state.iterations() * kArmatures * kBonesEach);
}
BENCHMARK(BM_Armatures50x20_AdvanceAndDraw_NullRenderer)->Unit(benchmark::kMicrosecond);

void BM_Armatures50x20_AdvanceAndDraw_Software(benchmark::State& state) {
    std::vector<Ref<Armature>> armatures = makeArmatures("Walker", kArmatures);
    Ref<OffscreenTarget> target = OffscreenTarget::create(640, 960);
    if (armatures.empty() || !target) {
        state.SkipWithError("cannot make the armatures or the off-screen target");
        return;
    }
    Ref<Scene> scene = Scene::create();
    for (const Ref<Armature>& a : armatures)
        scene->addChild(a);
    SdlRenderer renderer(target->renderer());
    auto frame = [&] {
        for (const Ref<Armature>& a : armatures)
            a->update(1.0f / 60);
        renderer.beginFrame();
        scene->visit(renderer, Affine::identity(), 255, Color3::white());
        renderer.endFrame();
    };
    frame();  // uploads the sheet before timing
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    state.counters["quads"] = renderer.quadsLastFrame();
}
BENCHMARK(BM_Armatures50x20_AdvanceAndDraw_Software)->Unit(benchmark::kMillisecond);

// One armature of 1,000 bones (50 chains of 20): the keys of every bone tweened and every
// bone's armature-space transform rebuilt, parents first.
void BM_Pose1000Bones(benchmark::State& state) {
    std::vector<Ref<Armature>> one = makeArmatures("Crowd", 1);
    if (one.empty()) {
        state.SkipWithError("cannot make the armature");
        return;
    }
    Armature& a = *one.front();
    for (auto _ : state) {
        a.update(1.0f / 60);
        benchmark::DoNotOptimize(a.getBone("c49b19")->boneToArmatureTransform());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Pose1000Bones)->Unit(benchmark::kMicrosecond);

// Reading a file that is not loaded: the ExportJson, its sheet's property list and picture,
// then making one armature from it.
void loadCold(benchmark::State& state, const std::string& name) {
    GeneratedFilesInUse files;
    if (!files.ok()) {
        state.SkipWithError("no generated files");
        return;
    }
    const std::string file = name + ".ExportJson";
    for (auto _ : state) {
        emptyAssetCaches(state);
        if (!ArmatureDataCache::shared().addArmatureFileInfo(file)) {
            state.SkipWithError("cannot load the file");
            return;
        }
        benchmark::DoNotOptimize(Armature::create(name));
    }
    ArmatureDataCache::shared().removeAll();
}

void BM_LoadCold_20Bones(benchmark::State& state) {
    loadCold(state, "Walker");
}
BENCHMARK(BM_LoadCold_20Bones)->Unit(benchmark::kMicrosecond);

void BM_LoadCold_1000Bones(benchmark::State& state) {
    loadCold(state, "Crowd");
}
BENCHMARK(BM_LoadCold_1000Bones)->Unit(benchmark::kMillisecond);

// The names (without extension) of every armature file of the generated asset pack.
std::vector<std::string> packArmatureNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_DEFAULT_ASSETS)) {
        if (entry.path().extension() == ".ExportJson")
            names.push_back(entry.path().stem().string());
    }
    return names;
}

// Every armature file of the generated asset pack read cold, with its sheet, and one armature
// made of each: what the game pays at most when it builds its characters and cut-scenes.
void BM_LoadCold_WholePack(benchmark::State& state) {
    const std::vector<std::string> names = packArmatureNames();
    if (names.empty()) {
        state.SkipWithError("no armature files in the pack");
        return;
    }
    SearchPaths paths({QUORVEL_DEFAULT_ASSETS});
    for (auto _ : state) {
        emptyAssetCaches(state);
        for (const std::string& name : names) {
            ArmatureDataCache::shared().addArmatureFileInfo(name + ".ExportJson");
            benchmark::DoNotOptimize(Armature::create(name));
        }
    }
    emptyAssetCaches();
    state.counters["files"] = double(names.size());
}
BENCHMARK(BM_LoadCold_WholePack)->Unit(benchmark::kMillisecond);

// One character of the pack made from its loaded file and let go again, as a new character
// pool does for each of its characters: bones, displays, movement tracks, rest pose and bounds.
void BM_ArmatureCreate_Character(benchmark::State& state) {
    SearchPaths paths({QUORVEL_DEFAULT_ASSETS});
    emptyAssetCaches();
    if (!ArmatureDataCache::shared().addArmatureFileInfo("char_2_3.ExportJson")) {
        state.SkipWithError("no character file in the pack");
        return;
    }
    size_t bones = 0;
    for (auto _ : state) {
        Ref<Armature> armature = Armature::create("char_2_3");
        if (!armature) {
            state.SkipWithError("cannot make the armature");
            break;
        }
        bones = armature->bones().size();
        benchmark::DoNotOptimize(armature.get());
    }
    emptyAssetCaches();
    state.counters["bones"] = double(bones);
}
BENCHMARK(BM_ArmatureCreate_Character)->Unit(benchmark::kMicrosecond);

// One character file of the pack (74 KB, mostly keys) parsed and read from memory: the ExportJson
// reader alone, without the file system, the sheets or the caches.
void BM_ReadExportJson_CharacterFile(benchmark::State& state) {
    SearchPaths paths({QUORVEL_DEFAULT_ASSETS});
    const FileText file = Files::shared().readText("char_0_0.ExportJson");
    if (!file) {
        state.SkipWithError("no character file in the pack");
        return;
    }
    for (auto _ : state) {
        ExportJsonContent content = readExportJson(file.text, "char_0_0.ExportJson");
        benchmark::DoNotOptimize(content.animations.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.text.size()));
}
BENCHMARK(BM_ReadExportJson_CharacterFile)->Unit(benchmark::kMicrosecond);

// The reference of the one above: the bytes of the same files read into memory, unparsed.
void BM_ReadPackBytes(benchmark::State& state) {
    const std::vector<std::string> names = packArmatureNames();
    if (names.empty()) {
        state.SkipWithError("no armature files in the pack");
        return;
    }
    SearchPaths paths({QUORVEL_DEFAULT_ASSETS});
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& name : names) {
            FileText text = Files::shared().readText(name + ".ExportJson");
            bytes += text.text.size();
            benchmark::DoNotOptimize(text.text.data());
        }
    }
    state.counters["files"] = double(names.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_ReadPackBytes)->Unit(benchmark::kMillisecond);

}  // namespace
