/*
 * Checks the leaderboard file through what LocalLeaderboards reports and what it leaves on disk.
 * Each test works in its harness's data folder, prepares or inspects Leaderboards.txt there, and
 * then reports scores. A file that cannot be used has to be moved to a ".damaged" name and
 * replaced by a fresh one holding the new score.
 */
#include "desktop/LocalLeaderboards.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LocalLeaderboards, KeepsTheBestAndSurvivesAReload) {
    GameHarness h;
    const std::string folder = h.dataDir() + "/";
    {
        // The inner scope ends this object before the file is read and before a second one loads
        // it, so the later values can come only from disk.
        LocalLeaderboards boards(folder);
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 12));
        // A lower score is accepted but changes nothing: 7 after 12 returns true and the file
        // still says 12.
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 7));
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAg", 3));
    }
    EXPECT_EQ(read(folder + "Leaderboards.txt"), "CgkIquorvl0AEAIQAQ 12\nCgkIquorvl0AEAIQAg 3\n");
    LocalLeaderboards again(folder);
    EXPECT_TRUE(again.report("CgkIquorvl0AEAIQAg", 4));
    EXPECT_EQ(again.boards().at("CgkIquorvl0AEAIQAQ"), 12);
    EXPECT_EQ(again.boards().at("CgkIquorvl0AEAIQAg"), 4);
    // A strange board name is refused, not written into the file.
    EXPECT_FALSE(again.report("bad name\nX 9", 5));
    EXPECT_EQ(read(folder + "Leaderboards.txt"), "CgkIquorvl0AEAIQAQ 12\nCgkIquorvl0AEAIQAg 4\n");
}

TEST(LocalLeaderboards, ADamagedFileIsSetAside) {
    // Each text breaks a "name value" line in one way: no value, a letter after the number, a
    // board named twice, control characters in the name, a negative value, one above the accepted
    // 99999999, and the largest signed 64-bit number.
    for (const char* damaged : {"board\n", "board 12x\n", "a 1\na 2\n", "\x01\x02 3\n", "a -1\n",
                                "a 100000000\n", "a 9223372036854775807\n"}) {
        SCOPED_TRACE(damaged);
        GameHarness h;
        const std::string folder = h.dataDir() + "/";
        std::ofstream(folder + "Leaderboards.txt") << damaged;
        LocalLeaderboards boards(folder);
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 5));
        EXPECT_EQ(read(folder + "Leaderboards.txt.damaged"), damaged);
        EXPECT_EQ(read(folder + "Leaderboards.txt"), "CgkIquorvl0AEAIQAQ 5\n");
        EXPECT_TRUE(h.logged("Leaderboards file damaged, set aside as " + folder +
                             "Leaderboards.txt.damaged"));
    }
}

TEST(LocalLeaderboards, AFifoADeviceOrAHugeFileIsSetAsideWithoutWaiting) {
    for (const char* what : {"fifo", "device", "huge"}) {
        SCOPED_TRACE(what);
        GameHarness h;
        const std::string folder = h.dataDir() + "/";
        const std::string file = folder + "Leaderboards.txt";
        // Opening a FIFO to read waits for a writer, and /dev/zero has no end, so reading either
        // like a plain file would hang the test.
        if (what == std::string("fifo"))
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else if (what == std::string("device"))
            fs::create_symlink("/dev/zero", file);
        else
            std::ofstream(file) << std::string(LocalLeaderboards::kMaxFileBytes + 1, '\n');
        LocalLeaderboards boards(folder);
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 5));
        EXPECT_EQ(read(file), "CgkIquorvl0AEAIQAQ 5\n");
        // symlink_status looks at the link itself, so this holds for the moved device link without
        // following it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file + ".damaged")));
        EXPECT_TRUE(h.logged("Leaderboards file damaged, set aside as " + file + ".damaged"));
    }
}

TEST(LocalLeaderboards, AValueNoGameReportsIsRefused) {
    GameHarness h;
    LocalLeaderboards boards(h.dataDir() + "/");
    EXPECT_FALSE(boards.report("CgkIquorvl0AEAIQAQ", -1));
    EXPECT_FALSE(boards.report("CgkIquorvl0AEAIQAQ", 100000000));
    EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 99999999));
    EXPECT_TRUE(boards.boards().size() == 1);
}

}  // namespace
