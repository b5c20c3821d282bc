/*
 * Checks the leaderboard store through its text file, one "name score" line per board: the higher
 * score is kept, a new object picks up what an earlier one wrote, and a file that does not parse
 * is moved aside unchanged.
 */
#include "desktop/LocalLeaderboards.h"

#include <gtest/gtest.h>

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
        // The block destroys this object before the file is read, so the second one can know the
        // scores only from disk.
        LocalLeaderboards boards(folder);
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 12));
        // A lower score is still accepted as a report, but the board stays at 12.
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
    // In turn: no score, letters after the score, the same board twice, and control bytes as a
    // name.
    for (const char* damaged : {"board\n", "board 12x\n", "a 1\na 2\n", "\x01\x02 3\n"}) {
        SCOPED_TRACE(damaged);
        GameHarness h;
        const std::string folder = h.dataDir() + "/";
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the boards are opened.
        std::ofstream(folder + "Leaderboards.txt") << damaged;
        LocalLeaderboards boards(folder);
        EXPECT_TRUE(boards.report("CgkIquorvl0AEAIQAQ", 5));
        EXPECT_EQ(read(folder + "Leaderboards.txt.damaged"), damaged);
        EXPECT_EQ(read(folder + "Leaderboards.txt"), "CgkIquorvl0AEAIQAQ 5\n");
        EXPECT_TRUE(h.logged("Leaderboards file damaged, set aside as " + folder +
                             "Leaderboards.txt.damaged"));
    }
}

}  // namespace
