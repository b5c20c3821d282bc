// Recorded sessions: a run's outside input written with --record replays, headless, to the very
// trace of the run that wrote it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "desktop/SessionRecorder.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as written, so two files compare byte for byte. A file that can't be
// opened gives an empty string, which then fails the caller's own expectation.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A session's input lines: everything but its comments.
std::string inputLines(const std::string& script) {
    // Each kept line gets its newline back, so the result can be compared directly with a script
    // whose lines all end in one. Blank lines are dropped along with the comments.
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            out += line + "\n";
    }
    return out;
}

// The flags of the session's "# replay: " line.
std::string replayFlags(const std::string& session) {
    // The newline in the mark ties it to the start of a line, and the one put before the session
    // lets the very first line match too.
    const std::string mark = "\n# replay: ";
    const size_t at = ("\n" + session).find(mark);
    if (at == std::string::npos)
        return {};
    // The position was found in the text with one extra character in front, hence the 1 taken off
    // to index the session itself. When the flags' line is the last and has no newline, the count
    // passed to substr is huge and is clamped to the end of the text.
    const size_t start = at + mark.size() - 1;
    return session.substr(start, session.find('\n', start) - start);
}

// Where two traces part: the first line that differs, with its neighbour in the other.
std::string firstDifference(const std::string& a, const std::string& b) {
    // Both texts are read in step, one line each per turn, so the line number counts for both. A
    // newline missing at the very end of one text isn't reported as a difference.
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, p));
        const bool other = static_cast<bool>(std::getline(y, q));
        if (!more && !other)
            return "the same";
        if (p != q || more != other)
            return "line " + std::to_string(line) + ": '" + p + "' against '" + q + "'";
    }
}

// Runs the program headless and traced in a fresh process, each run with a fresh data folder.
class RecordingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The seed and the test's name keep tests apart, but the same name can come back in a
        // later run. What an interrupted run left behind is therefore removed before the folder is
        // made.
        dir = fs::temp_directory_path() /
              ("quorvel-recording-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // What one run left for the test to judge. The status stays -1 when the program couldn't be
    // started or didn't exit normally, so it can't be taken for an exit code of 0.
    struct Result {
        int status = -1;
        std::string trace;  // with the data folder's name taken out
        std::string errors;
    };
    // In a fresh data folder unless one is given.
    Result run(const std::string& arguments, fs::path data = {}) {
        // The counter gives each run without a folder of its own a new one (data0, data1 and so
        // on), so no save carries over from the live run to its replay. A test that wants a save
        // to carry over passes the folder itself.
        if (data.empty())
            data = dir / ("data" + std::to_string(runs++));
        fs::create_directories(data);
        const fs::path errors = dir / "errors.txt";
        // Standard output carries the trace through the pipe, while standard error goes to a file
        // so that messages can't mix into the trace. The paths added here are quoted for the
        // shell; the caller's arguments go in as they are, so the shell splits them into words.
        const std::string command = std::string(QUORVEL_PROGRAM) +
                                    " --headless --trace --data-dir '" + data.string() +
                                    "' --assets '" + GameHarness::assetDir() + "' " + arguments +
                                    " 2>'" + errors.string() + "'";
        Result r;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            // Reading goes on to the end of the output before pclose waits for the program, which
            // could otherwise block on a full pipe.
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                r.trace.append(buffer, n);
            const int status = ::pclose(pipe);
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // The live run and its replay usually have different data folders, so their traces could
        // differ by that name alone. Every occurrence is erased; the name is never empty here, so
        // the loop ends.
        for (size_t at; (at = r.trace.find(data.string())) != std::string::npos;)
            r.trace.erase(at, data.string().size());
        // The next run overwrites this file, so its text is kept in the result.
        r.errors = readText(errors);
        return r;
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    std::string writeFile(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement. The text is
        // on disk before the path is returned, and callers can use the call inside the arguments
        // of a run.
        std::ofstream(dir / name, std::ios::binary) << text;
        return file(name);
    }

    fs::path dir;
    int runs = 0;
};

TEST_F(RecordingTest, AHandWrittenSessionWithEveryVerbComesBackUnchangedAndReplays) {
    // Times on frames of 1/60 s. Past the title and the how-to, a drag, decisions, the forced
    // tumbling fail, the hooks, notifications of both kinds of argument, a picture and the end.
    const std::string session =
        "0.5 tap 320 700\n"
        "1 tap 320 700\n"
        "1.5 failevent 6 0 2\n"
        "1.5 touch began 0 100.25 300\n"
        "1.55 touch moved 0 130.5 310\n"
        "1.6 touch ended 0 140 320\n"
        "2 tap 540 480\n"
        "2.4 tap 320 300\n"
        "2.8 tap 320 300\n"
        "3 background\n"
        "3.5 foreground\n"
        "3.5 notify SetADHeight 500\n"
        "3.6 notify SetDPLogin \"Pla\\\"yer\" \"player@example.com\" \"12\"\n"
        "3.7 screenshot \"" +
        file("shot.png") +
        "\"\n"
        "4 key back\n"  // during the cut-scene: the game asks to be closed
        "4 quit\n";
    // No seed, frame time, host, language or window is given here, so the flags expected below are
    // the program's defaults, spelled out by the recorder.
    const Result live =
        run("--script " + writeFile("session.txt", session) + " --record " + file("rec.txt"));
    ASSERT_EQ(live.status, 0) << live.errors;
    const std::string recording = readText(file("rec.txt"));
    // Equality holds the recorder to the script's own spelling: 0.5 and 100.25 without padding,
    // the order of lines at the same time, and the escaped quote in the notification.
    EXPECT_EQ(inputLines(recording), session) << recording;
    EXPECT_EQ(replayFlags(recording),
              "--seed 1 --dt 0.016666666666666666 --host sim --lang en "
              "--window 640x960")
        << recording;
    EXPECT_NE(recording.find("\n# version: "), std::string::npos) << recording;
    // Shows that the forced fail really took effect; two equal traces alone wouldn't tell.
    EXPECT_NE(live.trace.find(" sound effect EffectMusicEnd.mp3"), std::string::npos)
        << "no wrong call";

    // Replayed with its own flags (and recorded again: the same session once more).
    const Result replay = run("--script " + file("rec.txt") + " " + replayFlags(recording) +
                              " --record " + file("again.txt"));
    ASSERT_EQ(replay.status, 0) << replay.errors;
    // The comparison is made outside the macro so that a failure prints the first line that
    // differs instead of two whole traces.
    EXPECT_TRUE(replay.trace == live.trace) << firstDifference(replay.trace, live.trace);
    // The second recording must match in its comments too, flags and version included, not just in
    // its input lines.
    EXPECT_EQ(readText(file("again.txt")), recording);
}

// The live run gets the case's flags, the replay only those read from the recording. What the
// automatic player tapped and what the answering script sent must therefore come from the recorded
// lines for the traces to agree.
TEST_F(RecordingTest, AnAutoplayedSessionReplaysWithoutTheAutomaticPlayer) {
    struct Case {
        std::string flags;
        long frames;
    };
    // Another frame time, language and window; the silent host, answered by a script.
    const Case cases[] = {
        {"--autoplay 0.85 --seed 5", 2400},
        {"--autoplay 0.9 --seed 8 --dt 0.02 --lang ko_KR.UTF-8 --window 320x480 --host silent "
         "--script " +
             writeFile("answers.txt", "2 notify ADEnable\n3 notify SetADHeight 20\n"),
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The frame count isn't among the recorded flags, so both runs are given it and stop at
        // the same frame: 2400 frames of 1/60 s are 40 s, 1500 of 0.02 s are 30 s.
        const std::string frames = " --frames " + std::to_string(c.frames);
        const Result live = run(c.flags + frames + " --record " + file("auto.txt"));
        ASSERT_EQ(live.status, 0) << live.errors;
        const std::string recording = readText(file("auto.txt"));
        // Without a tap in the recording, the replay would prove nothing about the player's input.
        ASSERT_NE(recording.find(" tap "), std::string::npos) << recording;
        const Result replay =
            run("--script " + file("auto.txt") + " " + replayFlags(recording) + frames);
        ASSERT_EQ(replay.status, 0) << replay.errors;
        EXPECT_TRUE(replay.trace == live.trace) << firstDifference(replay.trace, live.trace);
    }
}

TEST_F(RecordingTest, ARecordingCutMidLineReplaysUpToItsLastWholeLine) {
    const Result live = run("--script " +
                            writeFile("s.txt",
                                      "0.5 tap 320 700\n1 tap 320 700\n2 tap 540 480\n"
                                      "2.5 tap 100 480\n3 tap 100 480\n") +
                            " --frames 300 --record " + file("rec.txt"));
    ASSERT_EQ(live.status, 0) << live.errors;
    const std::string recording = readText(file("rec.txt"));
    // Cut inside "2.5 tap 100 480": what is left, "2.5 tap 10", would read as another tap.
    const size_t line = recording.find("2.5 tap 100 480\n");
    ASSERT_NE(line, std::string::npos) << recording;
    const std::string whole = recording.substr(0, line);
    // Ten characters of the line are kept and its newline is lost, which is what marks it as
    // incomplete.
    writeFile("cut.txt", recording.substr(0, line + 10));
    writeFile("whole.txt", whole);
    const std::string flags = replayFlags(recording) + " --frames 300";
    const Result cut = run("--script " + file("cut.txt") + " " + flags);
    // The reference ends just before the damaged line, so equal traces mean that the fragment was
    // dropped and not played as a tap at x = 10.
    const Result reference = run("--script " + file("whole.txt") + " " + flags);
    ASSERT_EQ(cut.status, 0) << cut.errors;
    // The cut is reported on standard error, yet the replay still runs and exits with 0.
    EXPECT_NE(cut.errors.find("is cut short"), std::string::npos) << cut.errors;
    EXPECT_EQ(cut.trace, reference.trace);
    // The live run had two more taps. If they left no mark in the trace, the comparison above
    // couldn't tell a dropped line from a played one.
    EXPECT_NE(cut.trace, live.trace);
}

TEST_F(RecordingTest, ASkipOfTheAdvertisementByATapReplaysFromTheSavedDataItStartedWith) {
    // A first run sees the how-to, so that the next one's first tap dismisses the title.
    ASSERT_EQ(
        run("--frames 100 --script " + writeFile("guide.txt", "1.0 tap 320 700\n1.3 tap 320 700\n"),
            dir / "saved")
            .status,
        0);
    // The copy must be taken before the live run, which works in the saved folder itself and may
    // change it. The replay then starts from the same data as the live run did.
    fs::copy(dir / "saved", dir / "copy");
    // Lose, watch the advertisement, then tap its "skip" button.
    const Result live = run(
        "--frames 720 --record " + file("rec.txt") + " --script " +
            writeFile("s.txt", "1 tap 320 700\n1.5 tap 100 300\n8 tap 425 230\n9 tap 540 890\n"),
        dir / "saved");
    ASSERT_EQ(live.status, 0) << live.errors;
    // The tap at 9 s falls on frame 9 x 60 + 1 = 541, so the notification on that very frame ties
    // the skip to the tap.
    ASSERT_NE(live.trace.find("\n541 notify ADWatchFailed\n"), std::string::npos) << live.trace;
    const std::string recording = readText(file("rec.txt"));
    // The recording names the save it started with, but the replay flags don't supply it; that is
    // why the copy is passed as the data folder below.
    EXPECT_NE(recording.find("\n# data folder at start: GameData.plist"), std::string::npos)
        << recording;
    const Result replay =
        run("--script " + file("rec.txt") + " " + replayFlags(recording) + " --frames 720",
            dir / "copy");
    ASSERT_EQ(replay.status, 0) << replay.errors;
    EXPECT_TRUE(replay.trace == live.trace) << firstDifference(replay.trace, live.trace);
}

TEST_F(RecordingTest, AWindowSessionReplaysHeadlessToTheTraceItWroteLive) {
    const fs::path liveData = dir / "live";
    fs::create_directories(liveData);
    // The window runs in a process of its own, on SDL's off-screen video driver, played by SDL
    // events as a person would.
    const std::string command = std::string(QUORVEL_WINDOW_PLAYER) + " '" + liveData.string() +
                                "' '" + GameHarness::assetDir() + "' '" + file("window.txt") +
                                "' '" + (dir / "live.trace").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::string recording = readText(file("window.txt"));
    for (const char* verb : {" touch began 0 ", " touch moved 0 ", " touch ended 0 ", " key back\n",
                             " background\n", " foreground\n", " quit\n"})
        EXPECT_NE(recording.find(verb), std::string::npos) << verb << "\n" << recording;
    // The window's pixels are written as design points: 607 of 720 pixels down is 150.67 up.
    EXPECT_NE(recording.find(" touch began 0 320 150.66667\n"), std::string::npos) << recording;
    // The touch at 607 pixels is 720 - 607 = 113 pixels from the bottom, and 113 x 4/3 = 150.67 in
    // design points.
    EXPECT_NE(replayFlags(recording).find("--window 480x720"), std::string::npos) << recording;

    // The live trace without the data folder's name and the sound device's own lines.
    auto normal = [](std::string text, const std::string& data) {
        // The check for an empty name is needed: an empty string is found at position 0 each time,
        // and erasing nothing would loop forever.
        for (size_t at; !data.empty() && (at = text.find(data)) != std::string::npos;)
            text.erase(at, data.size());
        std::istringstream in(text);
        std::string out;
        for (std::string line; std::getline(in, line);) {
            if (line.find(" log Audio: ") == std::string::npos)
                out += line + "\n";
        }
        return out;
    };
    // This trace was written by the window's process and not by run(), so its folder name is still
    // in it. The replay's has already been taken out, hence the empty name passed for it further
    // down.
    const std::string live = normal(readText(dir / "live.trace"), liveData.string());
    ASSERT_FALSE(live.empty());
    // The text ends in a newline, so the search starts one character before it and finds the end
    // of the line above. With "1 a" and "2 b" it yields "2 b", whose first word, 2, becomes the
    // replay's frame count.
    const std::string lastFrame = live.substr(live.rfind('\n', live.size() - 2) + 1);
    const Result replay = run("--script " + file("window.txt") + " " + replayFlags(recording) +
                              " --frames " + lastFrame.substr(0, lastFrame.find(' ')));
    ASSERT_EQ(replay.status, 0) << replay.errors;
    const std::string replayed = normal(replay.trace, "");
    EXPECT_TRUE(replayed == live) << firstDifference(replayed, live) << "\n" << recording;
}

TEST(RecordingReplayFlags, ReadBackAsTheSameOptions) {
    // 1/60 and 1/7 have no finite decimal form, so the exact comparison below passes only if the
    // flags carry enough digits. Only the frame time 1.0 selects the silent host, which puts both
    // hosts through the round trip.
    for (double dt : {1.0 / 60, 1.0 / 7, 0.017, 1.0}) {
        SessionRecorder::Replay r;
        // The largest 32-bit unsigned value, which wouldn't survive being read as a signed 32-bit
        // number.
        r.seed = 4294967295u;
        r.dt = dt;
        r.silentHost = dt == 1.0;
        r.language = "ko";
        r.width = 481;
        r.height = 719;
        std::istringstream words(SessionRecorder::replayFlags(r));
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w);
        ParsedOptions p = parseOptions(args);
        ASSERT_TRUE(p.error.empty()) << p.error;
        EXPECT_EQ(*p.options.seed, r.seed);
        EXPECT_EQ(p.options.dt, dt);
        EXPECT_EQ(p.options.hostMode,
                  r.silentHost ? Options::HostMode::Silent : Options::HostMode::Sim);
        EXPECT_EQ(p.options.language, "ko");
        EXPECT_EQ(p.options.windowWidth(), 481);
        EXPECT_EQ(p.options.windowHeight(), 719);
    }
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenStopsBeforeTheRun) {
    // The parent folders don't exist, so the recording can't be opened for writing.
    const Result r = run("--frames 10 --record " + file("no/such/folder/rec.txt"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("cannot write the recording"), std::string::npos) << r.errors;
    // This text is logged when a play scene is made, so its absence shows that the program stopped
    // before reaching one.
    EXPECT_EQ(r.trace.find("INTRO TYPE"), std::string::npos);
}

}  // namespace
