#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of the program; see the README for the contract.
struct Options {
    // A side of the window or off-screen picture in pixels: 8192 makes a 256 MB picture.
    static constexpr int kMaxWindowSide = 8192;

    bool headless = false;
    std::optional<long> frames;
    double dt = 1.0 / 60;
    std::optional<unsigned> seed;
    // Accuracy 0..1 of the automatic player; none when a person plays.
    std::optional<double> autoplay;
    std::string scriptFile;
    // Where the run's input from outside is written down as a script that replays it.
    std::string recordFile;
    bool trace = false;
    std::string dataDir;
    std::vector<std::string> assetDirs;
    std::optional<std::pair<int, int>> window;
    std::string language;
    enum class HostMode { Sim, Silent } hostMode = HostMode::Sim;
    // PNG pictures to save: after the frame with this number is drawn, to this file.
    std::vector<std::pair<long, std::string>> screenshots;

    int windowWidth() const { return window ? window->first : (headless ? 640 : 480); }
    int windowHeight() const { return window ? window->second : (headless ? 960 : 720); }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is valid
    bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText();
