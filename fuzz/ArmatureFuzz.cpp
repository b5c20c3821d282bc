// The armature (ExportJson) reader and the runtime on what it read: any text is read the best
// way and the checked way, which must give the same content and log lines; it is added to the
// armature data cache, every armature it defines is made, plays each of its movements for a few
// frames of varied length, and is drawn; then the cache is emptied again.
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/armature/ExportJsonReader.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "fuzz/FuzzSupport.h"
#include "tests/engine/armature/ExportJsonCompare.h"

namespace {
constexpr size_t kMaxArmatures = 4;
constexpr size_t kMaxMovements = 8;
constexpr float kFrameTimes[] = {0, 1.0f / 60, 0.5f, 3};

// The log lines of one reading.
std::vector<std::string>& readingLines() {
    static std::vector<std::string> lines;
    static int sink = eng::addLogSink([](std::string_view line) { lines.emplace_back(line); });
    (void)sink;
    return lines;
}

eng::ExportJsonContent readLogged(std::string_view input, eng::ExportJsonWay way,
                                  std::vector<std::string>& lines) {
    readingLines().clear();
    eng::ExportJsonContent content = eng::readExportJson(input, "fuzz", way);
    lines = readingLines();
    readingLines().clear();
    return content;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string_view input = fuzz::text(data, size);
    std::vector<std::string> bestLines, checkedLines, quickLines;
    const eng::ExportJsonContent best = readLogged(input, eng::ExportJsonWay::Best, bestLines);
    const eng::ExportJsonContent checked =
        readLogged(input, eng::ExportJsonWay::Checked, checkedLines);
    FUZZ_CHECK(exportjsontest::difference(best, checked).empty());
    FUZZ_CHECK(bestLines == checkedLines);
    // Where the quick way takes a text, the checked way finds nothing to say about it.
    const eng::ExportJsonContent quick =
        readLogged(input, eng::ExportJsonWay::QuickOnly, quickLines);
    FUZZ_CHECK(quickLines.empty());
    FUZZ_CHECK(!quick.readable ||
               (checked.quiet && exportjsontest::difference(quick, best).empty()));
    readingLines().clear();
    eng::ArmatureDataCache& cache = eng::ArmatureDataCache::shared();
    if (!cache.addArmatureText("fuzz.ExportJson", input))
        return 0;
    // The names come from a second reading; the cache keeps the first definition of each.
    const eng::ExportJsonContent content = eng::readExportJson(input, "fuzz");
    eng::NullRenderer renderer;
    for (size_t i = 0; i < content.armatures.size() && i < kMaxArmatures; ++i) {
        eng::Ref<eng::Armature> armature = eng::Armature::create(content.armatures[i]->name);
        if (!armature)
            continue;
        eng::ArmatureAnimation* animation = armature->getAnimation();
        FUZZ_CHECK(animation != nullptr);
        const std::vector<std::string> names = animation->movementNames();
        for (size_t m = 0; m < names.size() && m < kMaxMovements; ++m) {
            animation->play(names[m]);
            for (float dt : kFrameTimes)
                armature->update(dt);
            armature->visit(renderer, eng::Affine::identity(), 255, eng::Color3::white());
        }
        const eng::Rect box = armature->displayBounds();
        FUZZ_CHECK(!(box.size.width < 0) && !(box.size.height < 0));
    }
    cache.removeArmatureFileInfo("fuzz.ExportJson");
    FUZZ_CHECK(cache.fileCount() == 0);
    return 0;
}
