#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/GNUserInfo.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// The trace lines of a headless run of the program in a process of its own that contain `part`,
// without their frame numbers unless `withFrames`.
std::vector<std::string> traceLines(const fs::path& data, const std::string& script,
                                    const std::string& part, bool withFrames = false) {
    const std::string command = std::string(QUORVEL_PROGRAM) + " --headless --trace --data-dir '" +
                                data.string() + "' --assets '" + GameHarness::assetDir() +
                                "' --script '" + QUORVEL_TEST_SCRIPTS + "/" + script +
                                "' 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos)
            lines.push_back(withFrames ? line : line.substr(line.find(' ') + 1));
    }
    return lines;
}

std::vector<std::string> soundLines(const fs::path& data, const std::string& script) {
    return traceLines(data, script, " sound ");
}

class ScreensProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = fs::temp_directory_path() /
               ("quorvel-screens-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }
    fs::path data;
};

TEST_F(ScreensProgramTest, SoundOptionsSurviveARestartOfTheProgramAndSilenceIt) {
    // First start: the title music plays; both options are turned off, which pauses the music.
    // The button sounds still start, the one after turning effects off at volume 0.
    EXPECT_EQ(soundLines(data, "options_off.txt"),
              (std::vector<std::string>{"sound music stop", "sound music Main.mp3 loop",
                                        "sound effect ButtonSub.mp3", "sound music pause",
                                        "sound effect ButtonSub.mp3"}));

    // Second start on the same data: the scene only pauses the music, and no music sounds until
    // music is turned on, which starts the title music held back.
    EXPECT_EQ(
        soundLines(data, "options_on_again.txt"),
        (std::vector<std::string>{"sound music pause", "sound music Main.mp3 loop",
                                  "sound effect ButtonSub.mp3", "sound effect ButtonSub.mp3"}));
}

TEST_F(ScreensProgramTest, SelectScreenStepsClosesAndStartsWithTheSavedPair) {
    const std::vector<std::string> lines = traceLines(data, "select_walk.txt", " log ", true);
    auto frameOf = [&](const std::string& text, int nth = 1) {
        for (const std::string& line : lines) {
            if (line.substr(line.find(' ') + 1) == "log " + text && --nth == 0)
                return std::stoi(line);
        }
        return -1;
    };
    // Three steps on the first opening, one on the second.
    const int firstStep = frameOf("PTPT 150.000000 , 500.000000");
    const int rightStep = frameOf("PTPT 500.000000 , 500.000000");
    const int secondOpening = frameOf("PTPT 150.000000 , 500.000000", 3);
    EXPECT_GT(firstStep, 0);
    EXPECT_GT(rightStep, firstStep);
    EXPECT_GT(secondOpening, rightStep);
    // Start makes a new play scene, once.
    const int newScene = frameOf("INTRO TYPE : [ 0 ] ", 2);
    EXPECT_GT(newScene, secondOpening);
    EXPECT_EQ(frameOf("INTRO TYPE : [ 0 ] ", 3), -1);

    // The close threw the first choice away: the second opening began from the saved (0, 0),
    // so one step left saved the pair (1, 0).
    eng::Ref<GNUserInfo> saved = GNUserInfo::create((data / "").string());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->enr[kEnrLeftChoice], 1);
    EXPECT_EQ(saved->enr[kEnrRightChoice], 0);
}

}  // namespace
