/*
 * Runs the desktop program headless over a scripted walk through its screens and checks its trace
 * frame by frame. One script file serves both tests: readWalk marks the lines on which the game
 * asks to be closed, and each test picks which of them to keep. The first leaves them all out and
 * compares chosen frames with a table; the second runs once per marked line and expects the
 * program to end right there. Both rely on a script time t falling on frame t x 60 + 1, so moving
 * a line in the script means changing the table too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
        // The first word is the frame number and the rest is the event: "181 notify BackKeyPushed"
        // is stored under 181 as "notify BackKeyPushed". Lines without a space are skipped; a
        // first word that isn't a number would make stoi throw.
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        frames[std::stoi(line.substr(0, space))].push_back(line.substr(space + 1));
    }
    return frames;
}

// The status here is the raw value from pclose, not a decoded exit code. It is 0 only when the
// program exited normally with code 0, the one case the tests ask about.
struct ProgramRun {
    int status = -1;
    std::string trace;
    bool saveWritten = false;
};

// The program, headless and traced, over a script given as text, in a process of its own.
ProgramRun runScript(const std::string& script, const std::string& name) {
    // The process id keeps test processes running side by side apart, and the name separates the
    // runs within one process.
    const fs::path dir = fs::temp_directory_path() /
                         ("quorvel-screen-walk-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "script.txt") << script; }
    // The seed is fixed so that each run of the same script plays out alike and the frames in the
    // table below stay valid.
    const std::string command = std::string(QUORVEL_PROGRAM) +
                                " --headless --trace --seed 1 --data-dir '" +
                                (dir / "data").string() + "' --assets '" + GameHarness::assetDir() +
                                "' --script '" + (dir / "script.txt").string() + "' 2>/dev/null";
    ProgramRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.trace.append(buffer, n);
        run.status = ::pclose(pipe);
    }
    std::error_code ec;
    // With an error code, a missing save is reported and not thrown. The size returned is then the
    // largest possible value, so checking it for being above 0 isn't enough without the error
    // code. This must come before the folder is removed.
    const auto saved = fs::file_size(dir / "data" / "GameData.plist", ec);
    run.saveWritten = !ec && saved > 0;
    fs::remove_all(dir);
    return run;
}

// The walk's script lines; those marked "closes" end the program where the game asks to close.
struct WalkScript {
    std::vector<std::string> lines;
    std::vector<size_t> closing;  // indices into lines
};

WalkScript readWalk() {
    WalkScript walk;
    std::ifstream in(std::string(QUORVEL_TEST_SCRIPTS) + "/screen_walk.txt");
    for (std::string line; std::getline(in, line);) {
        // The index is taken before the line is added, so it is the position the line is about to
        // get. Comments and blank lines are stored too, which keeps the indices true for the whole
        // list.
        if (!line.empty() && line[0] != '#' && line.ends_with("# closes"))
            walk.closing.push_back(walk.lines.size());
        walk.lines.push_back(line);
    }
    return walk;
}

// Compared with whole trace lines after their frame number is cut off, so it must match to the
// character.
const std::string kClose = "host JavaCloseGame ()V";

// The desktop program walks every screen with taps and the back key (the script in
// scripts/screen_walk.txt, without the lines that end the program).
TEST(ScreenWalkTest, BackKeyAndBackgroundDoOnEachScreenWhatThatScreenWants) {
    const WalkScript walk = readWalk();
    std::string script;
    for (size_t i = 0; i < walk.lines.size(); ++i) {
        if (std::find(walk.closing.begin(), walk.closing.end(), i) == walk.closing.end())
            script += walk.lines[i] + "\n";
    }
    const ProgramRun run = runScript(script, "walk");
    const std::string& text = run.trace;
    ASSERT_EQ(run.status, 0) << text;
    const auto frames = traceByFrame(text);

    const std::string back = "notify BackKeyPushed";
    // The space at the end of the scene's line belongs to the trace; without it the whole-line
    // comparison would never match.
    const std::string paused = "log ENTER TRFIN", newScene = "log INTRO TYPE : [ 0 ] ";
    // One moment of the walk: lines that must be on exactly this frame and lines that must not.
    // Other lines on the frame are ignored. For example, a key at 3 s is looked for on frame 181.
    struct Step {
        int frame;  // script time x 60 + 1
        const char* what;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const Step steps[] = {
        {97, "title dismissed", {"sound effect ButtonHard.mp3"}, {}},
        {181, "run: back pauses", {back, paused, "sound music pause"}, {kClose}},
        {211, "pause screen: back resumes", {back, "sound effect ButtonSub.mp3"}, {kClose}},
        {241, "countdown: back does nothing", {back}, {kClose, paused, "sound music resume"}},
        {311, "countdown over", {"sound music resume"}, {}},
        {362, "pause button", {paused, "sound effect ButtonMinor.mp3"}, {}},
        {391, "paused: background", {"notify PauseNative", "sound music pause"}, {paused}},
        {421, "paused: foreground", {"notify ResumeNative"}, {"sound music resume"}},
        {452, "pause screen: restart", {newScene, "sound effect ButtonMinor.mp3"}, {}},
        {512, "restarted scene: pause button", {paused}, {}},
        {542, "pause screen: home", {newScene, "sound effect ButtonMinor.mp3"}, {}},
        {601, "title dismissed", {"sound effect ButtonHard.mp3"}, {}},
        {1052, "results", {paused}, {}},
        {1081, "ranking table over the results", {"sound effect PageIn.mp3"}, {}},
        {1141,
         "ranking table: back closes it",
         {back, "sound effect PageOut.mp3", "sound effect ButtonSub.mp3"},
         {kClose, newScene}},
        {1171, "results: back goes home", {back, newScene, "sound effect Button.mp3"}, {kClose}},
        {1201, "title: background", {"notify PauseNative", "sound music pause"}, {paused}},
        {1231, "title: foreground", {"notify ResumeNative", "sound music resume"}, {}},
        {1321, "run started", {"sound music Music.mp3 loop"}, {}},
        {1339, "run: background pauses", {"notify PauseNative", paused}, {}},
        {1369, "paused: foreground", {"notify ResumeNative"}, {"sound music resume"}},
        {1399, "pause screen: back resumes", {back, "sound effect ButtonSub.mp3"}, {kClose}},
        {1499, "countdown over", {"sound music resume"}, {}},
        {1532, "pause button", {paused, "sound effect ButtonMinor.mp3"}, {}},
        // The effects toggle of the option panel, pressed over the frozen run, silenced them:
        // its button's effect still starts, at volume 0.
        {1592, "pause screen: home", {newScene, "sound effect ButtonMinor.mp3"}, {}},
        {1772, "character select closed", {"log Terminate Hero"}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.frame << " " << s.what);
        const auto at = frames.find(s.frame);
        const std::vector<std::string> none;
        // A frame with no trace lines counts as an empty list, so every expected line fails there
        // while the forbidden ones pass.
        const std::vector<std::string>& lines = at == frames.end() ? none : at->second;
        auto has = [&](const std::string& l) {
            return std::find(lines.begin(), lines.end(), l) != lines.end();
        };
        for (const std::string& l : s.shown)
            EXPECT_TRUE(has(l)) << l;
        for (const std::string& l : s.notShown)
            EXPECT_FALSE(has(l)) << l;
    }
    // Nothing on the walk asks the host to end the game.
    for (const auto& [frame, lines] : frames)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), kClose), 0) << frame;
}

// Where the game asks the host to end it (the title, the first tap awaited, the fail cut-scene,
// the continue offer, the character select on the title), the program ends there with status 0
// and its save on disk.
TEST(ScreenWalkTest, BackKeyWhereTheGameAsksToCloseEndsTheProgram) {
    const WalkScript walk = readWalk();
    // Guards the loop below, which would pass without checking anything if the script were missing
    // or its marks were lost. Adding or removing a marked line means changing this number.
    ASSERT_EQ(walk.closing.size(), 7u);
    for (size_t closing : walk.closing) {
        const std::string& line = walk.lines[closing];
        SCOPED_TRACE(line);
        // Takes the walk up to this closing line and leaves out the earlier ones, any of which
        // would end the program too soon.
        std::string script;
        for (size_t i = 0; i <= closing; ++i) {
            if (i == closing ||
                std::find(walk.closing.begin(), walk.closing.end(), i) == walk.closing.end())
                script += walk.lines[i] + "\n";
        }
        // Ends the run if the game's request to close isn't obeyed. The last frame would then come
        // later than the one expected, so the test fails instead of hanging.
        script += "40.0 quit\n";
        const ProgramRun run = runScript(script, std::to_string(closing));
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.saveWritten);
        const auto frames = traceByFrame(run.trace);
        ASSERT_FALSE(frames.empty());
        // stod reads just the time at the start of the line. The product is rounded because it may
        // land slightly below the whole number: 3.5 s gives 210, and so frame 211.
        const int due = int(std::lround(std::stod(line) * 60)) + 1;
        // The map is ordered by frame, so its last entry is the last frame traced. It must be the
        // frame of the key itself, with the request to close among its lines.
        const auto& [last, lines] = *frames.rbegin();
        EXPECT_EQ(last, due);
        EXPECT_NE(std::find(lines.begin(), lines.end(), kClose), lines.end());
    }
}

}  // namespace
