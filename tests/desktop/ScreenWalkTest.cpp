/*
 * Runs the desktop program once as a child process with a fixed script and seed, then checks the
 * text trace it prints. The child's standard output is collected whole, split into lines keyed by
 * frame number, and compared with a table that names, for chosen frames, lines that must appear
 * there and lines that must not. The run has to exit with status 0 before the table is looked at.
 * A last count over the whole trace catches requests to close the game in frames the table leaves
 * out.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// The program's trace, line by line, grouped by frame.
std::map<int, std::vector<std::string>> traceByFrame(const std::string& text) {
    std::map<int, std::vector<std::string>> frames;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        // Text before the first space is the frame number and the rest is kept as it is: "31
        // notify BackKeyPushed" is filed under 31 as "notify BackKeyPushed". If the first word
        // does not begin with a number, stoi throws and the test fails.
        frames[std::stoi(line.substr(0, space))].push_back(line.substr(space + 1));
    }
    return frames;
}

// The desktop program walks every screen with taps and the back key (the script in
// scripts/screen_walk.txt), headless and traced, in a process of its own.
TEST(ScreenWalkTest, BackKeyAndBackgroundDoOnEachScreenWhatThatScreenWants) {
    const fs::path data =
        fs::temp_directory_path() / ("quorvel-screen-walk-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left behind by an earlier run could feed old saved data
    // into this walk, which has to start from nothing.
    fs::remove_all(data);
    const std::string command = std::string(QUORVEL_PROGRAM) +
                                " --headless --trace --seed 1 --data-dir '" + data.string() +
                                "' --assets '" + GameHarness::assetDir() + "' --script '" +
                                QUORVEL_TEST_SCRIPTS + "/screen_walk.txt' 2>/dev/null";
    std::string text;
    // Stays -1 if popen fails, so the assertion on the status fails instead of an empty trace
    // being checked.
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Drain the pipe to its end before pclose; a child with more to write than the pipe holds
        // would otherwise block or be cut off.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        status = ::pclose(pipe);
    }
    // Clean up before the assertion, because a failed ASSERT leaves the function at once.
    fs::remove_all(data);
    ASSERT_EQ(status, 0) << text;
    const auto frames = traceByFrame(text);

    const std::string back = "notify BackKeyPushed", close = "host JavaCloseGame ()V";
    // The trailing space of newScene is part of the traced line, and lines are compared whole.
    const std::string paused = "log ENTER TRFIN", newScene = "log INTRO TYPE : [ 0 ] ";
    struct Step {
        int frame;  // script time x 60 + 1
        const char* what;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // An event at 3.0 s of script time shows in frame 3 x 60 + 1 = 181. Each row is looked up by
    // itself, but what it expects depends on the screen that earlier script events led to, so a
    // change early in the script can upset later rows.
    const Step steps[] = {
        {31, "title: back", {back, close}, {paused}},
        {97, "title dismissed", {"sound effect ButtonHard.mp3"}, {}},
        {121, "waiting for the first tap: back", {back, close}, {paused}},
        {181, "run: back pauses", {back, paused, "sound music pause"}, {close}},
        {211, "pause screen: back resumes", {back, "sound effect ButtonSub.mp3"}, {close}},
        {241, "countdown: back does nothing", {back}, {close, paused, "sound music resume"}},
        {311, "countdown over", {"sound music resume"}, {}},
        {362, "pause button", {paused, "sound effect ButtonMinor.mp3"}, {}},
        {391, "paused: background", {"notify PauseNative", "sound music pause"}, {paused}},
        {421, "paused: foreground", {"notify ResumeNative"}, {"sound music resume"}},
        {452, "pause screen: restart", {newScene, "sound effect ButtonMinor.mp3"}, {}},
        {512, "restarted scene: pause button", {paused}, {}},
        {542, "pause screen: home", {newScene, "sound effect ButtonMinor.mp3"}, {}},
        {571, "home shows the title: back", {back, close}, {paused}},
        {601, "title dismissed", {"sound effect ButtonHard.mp3"}, {}},
        {691, "fail cut-scene: back", {back, close}, {paused}},
        {1021, "continue offer: back", {back, close}, {paused}},
        {1052, "results", {paused}, {}},
        {1081, "ranking table over the results", {"sound effect PageIn.mp3"}, {}},
        {1141,
         "ranking table: back closes it",
         {back, "sound effect PageOut.mp3", "sound effect ButtonSub.mp3"},
         {close, newScene}},
        {1171, "results: back goes home", {back, newScene, "sound effect Button.mp3"}, {close}},
        {1201, "title: background", {"notify PauseNative", "sound music pause"}, {paused}},
        {1231, "title: foreground", {"notify ResumeNative", "sound music resume"}, {}},
        {1321, "run started", {"sound music Music.mp3 loop"}, {}},
        {1339, "run: background pauses", {"notify PauseNative", paused}, {}},
        {1369, "paused: foreground", {"notify ResumeNative"}, {"sound music resume"}},
        {1399, "pause screen: back resumes", {back, "sound effect ButtonSub.mp3"}, {close}},
        {1499, "countdown over", {"sound music resume"}, {}},
        {1532, "pause button", {paused, "sound effect ButtonMinor.mp3"}, {}},
        // The effects toggle of the option panel, pressed over the frozen run, silenced them.
        {1592, "pause screen: home", {newScene}, {"sound effect ButtonMinor.mp3"}},
        {1741, "character select on the title: back", {back, close}, {paused}},
        {1772, "character select closed", {"log Terminate Hero"}, {}},
        {1801, "title: back", {back, close}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.frame << " " << s.what);
        const auto at = frames.find(s.frame);
        const std::vector<std::string> none;
        // A frame without trace lines counts as an empty list: its expected lines then fail, while
        // its forbidden lines pass.
        const std::vector<std::string>& lines = at == frames.end() ? none : at->second;
        auto has = [&](const std::string& l) {
            return std::find(lines.begin(), lines.end(), l) != lines.end();
        };
        for (const std::string& l : s.shown)
            EXPECT_TRUE(has(l)) << l;
        for (const std::string& l : s.notShown)
            EXPECT_FALSE(has(l)) << l;
    }
    // The host is asked to end the game exactly where the walk expects it, and nowhere else.
    int closes = 0;
    // The seven are the rows that expect a close: 31, 121, 571, 691, 1021, 1741 and 1801. A new
    // row that expects one must raise the total as well.
    for (const auto& [frame, lines] : frames)
        closes += int(std::count(lines.begin(), lines.end(), close));
    EXPECT_EQ(closes, 7);
}

}  // namespace
