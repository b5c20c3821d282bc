// The save file survives a run that dies or runs out of room in the middle of saving: the file
// on disk is always the old save or the new one, whole, and the next start reads it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "game/data/GNUserInfo.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOldBest = 12;
constexpr int kNewBest = 345;

std::string templatePath() {
    return GameHarness::assetDir() + "/UserGame.plist";
}

enum class Limit { KillsTheWriter, FailsTheWrite };

struct Outcome {
    bool killedBySizeLimit = false;
    bool exitedCleanly = false;
};

// A child process opens the store on `dir` and saves a new best score, its files limited to
// `bytes`: past the limit it is killed by SIGXFSZ, or, with the signal ignored, its write fails.
Outcome saveInChild(const std::string& dir, rlim_t bytes, Limit limit) {
    pid_t pid = ::fork();
    if (pid == 0) {
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        struct rlimit size = {bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &size);
        ::signal(SIGXFSZ, limit == Limit::FailsTheWrite ? SIG_IGN : SIG_DFL);
        eng::setDefaultLogSinkEnabled(false);
        eng::Ref<GNUserInfo> u = GNUserInfo::create(dir, templatePath());
        u->env[kEnvWeeklyBest] = kNewBest;
        u->updateENV();
        u->writePending();
        ::_exit(0);
    }
    Outcome out;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "cannot run the saving child";
        return out;
    }
    out.killedBySizeLimit = WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
    out.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

std::string readFile(const std::string& path) {
    TempDir unused;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveCrashSafety, ASaveCutShortAnywhereLeavesTheOldOrTheNewFileWhole) {
    TempDir dir;
    std::string save = dir.file("GameData.plist");
    {
        LogCapture quiet;
        eng::Ref<GNUserInfo> u = GNUserInfo::create(dir.path(), templatePath());
        u->env[kEnvWeeklyBest] = kOldBest;
        u->updateENV();
    }
    const std::string oldSave = readFile(save);
    ASSERT_TRUE(saveInChild(dir.path(), RLIM_INFINITY, Limit::KillsTheWriter).exitedCleanly);
    const std::string newSave = readFile(save);
    ASSERT_NE(oldSave, newSave);

    int killed = 0, failed = 0, saved = 0;
    for (Limit limit : {Limit::KillsTheWriter, Limit::FailsTheWrite}) {
        for (rlim_t bytes = 0; bytes <= newSave.size() + 8; bytes += 7) {
            SCOPED_TRACE(std::to_string(bytes) +
                         (limit == Limit::KillsTheWriter ? " bytes, killed" : " bytes, failed"));
            fs::remove_all(dir.path());
            dir.write("GameData.plist", oldSave);
            Outcome out = saveInChild(dir.path(), bytes, limit);
            std::string onDisk = readFile(save);
            bool isNew = onDisk == newSave;
            ASSERT_TRUE(isNew || onDisk == oldSave) << "a save cut at " << bytes << " bytes";
            if (limit == Limit::KillsTheWriter) {
                EXPECT_TRUE(out.killedBySizeLimit || (out.exitedCleanly && isNew));
            } else {
                EXPECT_TRUE(out.exitedCleanly);
            }
            killed += out.killedBySizeLimit;
            failed += out.exitedCleanly && !isNew;
            saved += isNew;

            // The next start reads that file as it is and clears what the cut left behind.
            LogCapture log;
            eng::Ref<GNUserInfo> u = GNUserInfo::create(dir.path(), templatePath());
            ASSERT_TRUE(u);
            EXPECT_EQ(u->env[kEnvWeeklyBest], isNew ? kNewBest : kOldBest);
            EXPECT_FALSE(log.containsText("Null"));
            EXPECT_FALSE(log.containsText("damaged"));
            EXPECT_EQ(dir.entryCount(), 1u) << "only the save is left";
        }
    }
    // Both ways of cutting a save short happened, and so did whole saves.
    EXPECT_GT(killed, 10);
    EXPECT_GT(failed, 10);
    EXPECT_GT(saved, 1);
}

}  // namespace
