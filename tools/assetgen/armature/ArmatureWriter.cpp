// Writes every armature of the catalogue as "<name>.ExportJson" with its sheet "<name>0.plist" and
// "<name>0.png". Armatures are independent, so they are built on a few threads; the files are
// written by the main thread in catalogue order, which keeps the run deterministic.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Plist.h"
#include "tools/assetgen/AssetPack.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/armature/ArmatureCatalogue.h"
#include "tools/assetgen/armature/ExportJsonWriter.h"
#include "tools/assetgen/art/PngEncoder.h"
#include "tools/assetgen/sheets/SheetPacker.h"
#include "tools/assetgen/sheets/SheetPlist.h"

namespace {

// The work of one armature: its recipe, the contents of its three files and the problems found.
// Each index of the parallel run has its own job, so the threads need no lock here. The recipe
// pointer refers into the catalogue's vector, which has to outlive the job.
struct Job {
    const armature::ArmatureRecipe* recipe;
    std::string json, plist, png;
    std::vector<std::string> errors;
};

void make(Job& job) {
    armature::ArmatureBuilder builder = job.recipe->make();
    // A differing name is recorded without returning, so the build and the pictures still run and
    // one pass reports more problems. The names have to agree because the JSON refers to its sheet
    // by the builder's name, while the files are saved under the recipe's.
    if (builder.name() != job.recipe->name)
        job.errors.push_back(job.recipe->name + ": built as " + builder.name());
    std::optional<armature::ArmatureFile> file = builder.build(job.errors);
    if (!file)
        return;
    std::vector<sheets::SheetInput> inputs;
    for (const armature::FrameArt& p : builder.pictures()) {
        art::Canvas canvas(p.width, p.height);
        p.draw(canvas);
        if (canvas.opaqueBounds().empty())
            job.errors.push_back(builder.name() + ": picture " + p.frame + " is clear");
        inputs.push_back({p.frame, std::move(canvas)});
    }
    // After any error nothing is packed or encoded, and json stays empty.
    if (!job.errors.empty())
        return;
    const std::string base = builder.name() + "0";
    sheets::PackedSheet sheet = sheets::packSheet(inputs);
    job.png = art::encodePng(sheet.image);
    job.plist = eng::writePlist(sheets::sheetPlist(sheet, base + ".png"));
    job.json = armature::exportJson(*file, base);
}

bool writeArmatures(const AssetPack& pack) {
    std::vector<Job> jobs;
    for (const armature::ArmatureRecipe& r : armature::armatureCatalogue())
        jobs.push_back({&r, {}, {}, {}, {}});

    // The vector is complete by now: growing it during the run would move jobs that make holds by
    // reference.
    runInParallel(jobs.size(), [&](size_t i) { make(jobs[i]); });

    bool ok = true;
    for (const Job& job : jobs) {
        for (const std::string& e : job.errors)
            eng::log("assetgen: %s", e.c_str());
        if (!job.errors.empty() || job.json.empty()) {
            ok = false;
            continue;
        }
        const std::string& name = job.recipe->name;
        // ok stands last, so an earlier failure does not keep this armature from being written.
        // Within the armature, a failed write skips the files after it.
        ok = pack.writeBytes(name + ".ExportJson", job.json) &&
             pack.writeBytes(name + "0.plist", job.plist) &&
             pack.writeBytes(name + "0.png", job.png) && ok;
    }
    return ok;
}

const RegisterAssetWriter registration("armatures", &writeArmatures);

}  // namespace
