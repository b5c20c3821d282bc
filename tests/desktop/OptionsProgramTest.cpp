#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// The sound lines of a headless, traced run of the program in a process of its own.
std::vector<std::string> soundLines(const fs::path& data, const std::string& script) {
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
        if (line.find(" sound ") != std::string::npos)
            lines.push_back(line.substr(line.find(" sound ") + 1));
    }
    return lines;
}

TEST(OptionsProgramTest, SoundOptionsSurviveARestartOfTheProgramAndSilenceIt) {
    const fs::path data =
        fs::temp_directory_path() /
        ("quorvel-options-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(data);
    fs::create_directories(data);

    // First start: the title music plays; both options are turned off, which pauses the music
    // and plays no button sound.
    EXPECT_EQ(soundLines(data, "options_off.txt"),
              (std::vector<std::string>{"sound music stop", "sound music Main.mp3 loop",
                                        "sound music pause"}));

    // Second start on the same data: the scene only pauses the music, and nothing sounds until
    // music is turned on, which starts the title music; the press of the effects button that
    // follows is the first effect.
    EXPECT_EQ(soundLines(data, "options_on_again.txt"),
              (std::vector<std::string>{"sound music pause", "sound music Main.mp3 loop",
                                        "sound effect ButtonSub.mp3"}));
    fs::remove_all(data);
}

}  // namespace
