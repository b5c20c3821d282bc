// Synthesises and encodes every effect and music file. Files are independent, so they are made
// on a few threads; each is written by the main thread in table order, which keeps the run
// deterministic.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/sound/EffectTable.h"
#include "tools/assetgen/sound/Mp3Encoder.h"
#include "tools/assetgen/sound/MusicTable.h"

namespace {

constexpr int kEffectKbps = 48;
constexpr int kMusicKbps = 64;

struct Job {
    const char* file;
    sound::Samples (*make)();
    int kbps;
    std::string bytes;
    std::string error;
};

bool writeSounds(const AssetPack& pack) {
    std::vector<Job> jobs;
    for (const sound::EffectEntry& e : sound::effectTable())
        jobs.push_back({e.file, e.make, kEffectKbps, {}, {}});
    for (const sound::MusicEntry& m : sound::musicTable())
        jobs.push_back({m.file, m.make, kMusicKbps, {}, {}});

    runInParallel(jobs.size(), [&](size_t i) {
        sound::Samples samples = jobs[i].make();
        jobs[i].bytes = sound::encodeMp3(samples, jobs[i].kbps, jobs[i].error);
    });

    bool ok = true;
    for (const Job& job : jobs) {
        if (job.bytes.empty()) {
            eng::log("assetgen: %s: %s", job.file,
                     job.error.empty() ? "no sound was made" : job.error.c_str());
            ok = false;
            continue;
        }
        ok = pack.writeBytes(job.file, job.bytes) && ok;
    }
    return ok;
}

const RegisterAssetWriter registration("sounds", &writeSounds);

}  // namespace
