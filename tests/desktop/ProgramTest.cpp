/*
 * Runs the whole program and judges it by its trace, standard error, exit status and the files in
 * its data folder. Tests that use ProgramTest::run call runProgram inside this process, with the
 * globals reset around it; others start QUORVEL_PROGRAM as a process of its own, for a window, a
 * fresh state, another user or a resource limit. Trace lines begin with a frame number at 60
 * frames a second, and a script event at t seconds shows at frame t * 60 + 1, so 1.0 s is frame
 * 61. Runs within one test share a data folder unless the test clears it.
 */
#include "desktop/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/anim/Texture.h"
#include "game/data/Globals.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Runs the program headless in-process and keeps what it printed.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests do not share a folder. It is emptied
        // first because a run that was killed never reached TearDown.
        dir = fs::temp_directory_path() /
              ("quorvel-program-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Overwrites o.dataDir, with dir/data when no folder is passed. A test that needs its own or
    // an empty o.dataDir has to call runTo instead.
    int run(Options o, const fs::path& dataDir = {}) {
        o.dataDir = (dataDir.empty() ? dir / "data" : dataDir).string();
        if (o.assetDirs.empty())
            o.assetDirs = {GameHarness::assetDir()};
        std::ostringstream out;
        return runTo(o, out);
    }
    // Runs with the options as given (headless and traced), the trace going to `out`.
    int runTo(Options o, std::ostream& out) {
        GameHarness::forgetUserStore();
        _gIsAD = false;  // a previous run in this process may have been told an advert is ready
        // ... or may have logged in to the reward service.
        _gIsDonPushAvail = _gIsDonPush = _gIsDPRankUsable = _gIsDPScoreChanged = false;
        o.headless = true;
        o.trace = true;
        int status = runProgram(o, out);
        // Only a string stream has text to keep. With another stream, such as the /dev/full file
        // below, `output` keeps what it held before.
        if (auto* text = dynamic_cast<std::ostringstream*>(&out))
            output = text->str();
        GameHarness::forgetUserStore();
        return status;
    }
    std::string writeFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    bool printed(const std::string& line) const {
        // The added newlines make the match cover a whole line, the first one included: "1 sound
        // music pause" is not found inside "31 sound music pause".
        return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
    }

    fs::path dir;
    // The trace of the latest run; each run through run() replaces it, so check it before starting
    // the next.
    std::string output;
};

TEST_F(ProgramTest, FreshStartLogsTheIntroAndAsksTheHostForAnAdvert) {
    Options o;
    o.frames = 120;
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(printed("0 log INTRO TYPE : [ 0 ] ")) << output;
    EXPECT_TRUE(printed("0 host JavaCanADShow ()V")) << output;
    EXPECT_TRUE(printed("1 sound music Main.mp3 loop")) << output;
    // The simulated host answers one second later.
    EXPECT_TRUE(printed("61 notify ADEnable")) << output;
    EXPECT_TRUE(printed("61 log AAAAA : CAN0-1")) << output;
    // A notification's line comes before the lines of its effects.
    EXPECT_LT(output.find("61 notify ADEnable"), output.find("61 log AAAAA : CAN0-1"));
    EXPECT_TRUE(fs::exists(dir / "data" / "GameData.plist"));
}

TEST_F(ProgramTest, SimulatedRewardServiceLogsInAndAnUnansweredLoginTimesOut) {
    // The piggy-bank button on the title, then OK on the login invitation.
    const std::string script = writeFile("login.txt",
                                         "1.0 tap 590 620\n"
                                         "1.5 tap 473 230\n");
    struct Case {
        const char* error;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    // The tap at 1.5 s is frame 91 and the login request follows at 92. An answer comes at 181;
    // without one the logout comes at 572, which is 480 frames or eight seconds after the request.
    // The error at 121 does not stop that timeout.
    const Case cases[] = {
        {nullptr,
         {"0 notify SetDPAvail 1", "92 host loginDonPush ()V",
          "181 notify SetDPLogin \"Player\" \"player@example.com\" \"0\""},
         {"host logOutDonPush ()V"}},
        {"silent", {"92 host loginDonPush ()V", "572 host logOutDonPush ()V"}, {"SetDPLogin"}},
        // An error answers instead of the login, which then times out as well.
        {"1111",
         {"92 host loginDonPush ()V", "121 notify SetDPError 1111", "572 host logOutDonPush ()V"},
         {"SetDPLogin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error ? c.error : "answering");
        // A remembered login would let the next case log in without the taps, so each case starts
        // from an empty folder.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        if (c.error)
            setenv("QUORVEL_DP_ERROR", c.error, 1);
        Options o;
        o.frames = 600;
        o.scriptFile = script;
        const int status = run(o);
        // Unset before the assertion, which leaves the test when it fails and would otherwise hand
        // the variable to later tests.
        unsetenv("QUORVEL_DP_ERROR");
        ASSERT_EQ(status, 0);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(printed(line)) << line << "\n" << output;
        for (const std::string& text : c.absent)
            EXPECT_EQ(output.find(text), std::string::npos) << text;
    }
    // The answered login was remembered: the next start logs in by itself.
    Options again;
    again.frames = 120;
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    Options first;
    // 300 frames take in the answer at 181, so the login is saved before this run ends. The second
    // run has no script and can know of the login only from the data folder.
    first.frames = 300;
    first.scriptFile = script;
    ASSERT_EQ(run(first), 0);
    ASSERT_EQ(run(again), 0);
    EXPECT_TRUE(printed("0 log DonPush Connected user")) << output;
    EXPECT_TRUE(printed("91 notify SetDPLogin \"Player\" \"player@example.com\" \"0\"")) << output;
}

TEST_F(ProgramTest, ScriptChoosesTheNextFailEvent) {
    Options o;
    o.frames = 300;
    // Past the title, the tumbling event asked for, then middle taps until one is wrong.
    o.scriptFile = writeFile("s.txt",
                             "0.5 tap 320 700\n"
                             "1.0 failevent 6 0 2\n"
                             "2.0 tap 320 300\n"
                             "2.4 tap 320 300\n"
                             "2.8 tap 320 300\n"
                             "3.2 tap 320 300\n");
    ASSERT_EQ(run(o), 0);
    // The lines are looked up by their text without a frame number, because the test is about
    // their order: the wrong tap's sound, then the bodies, then the event's music.
    const size_t wrong = output.find(" sound effect EffectMusicEnd.mp3");
    const size_t bodies = output.find(" log bone : d_b_crate");
    const size_t music = output.find(" sound music FailEvent1_0.mp3 once");
    ASSERT_NE(wrong, std::string::npos) << output;
    ASSERT_NE(bodies, std::string::npos) << output;
    ASSERT_NE(music, std::string::npos) << output;
    EXPECT_LT(wrong, bodies);
    EXPECT_LT(bodies, music);
}

TEST_F(ProgramTest, SilentHostOnlyRecords) {
    Options o;
    // The simulated host would have answered at frame 61, so 120 frames are long enough for the
    // missing ADEnable to mean something.
    o.frames = 120;
    o.hostMode = Options::HostMode::Silent;
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(printed("0 host JavaCanADShow ()V"));
    EXPECT_EQ(output.find("ADEnable"), std::string::npos);
}

TEST_F(ProgramTest, ScriptDrivesBackgroundForegroundAndNotifications) {
    Options o;
    // The limit lies beyond the quit at frame 79, so it is the script that ends the run.
    o.frames = 90;
    o.scriptFile = writeFile("s.txt",
                             "# hooks\n"
                             "0.5 background\n"
                             "1.0 foreground   # script time went on\n"
                             "1.2 notify SetADHeight 500\n"
                             "1.2 notify CloudSaveFinished 1\n"
                             "1.3 quit\n");
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(printed("31 log >>> STOP ANIMATION")) << output;
    EXPECT_TRUE(printed("31 sound music pause")) << output;
    EXPECT_TRUE(printed("61 log >>> START ANIMATION")) << output;
    EXPECT_TRUE(printed("73 notify SetADHeight 500")) << output;
    EXPECT_TRUE(printed("73 log SetADHeight")) << output;
    EXPECT_TRUE(printed("73 notify CloudSaveFinished 1")) << output;
    // quit at 1.3 s ends the run at frame 79: only the characters' clean-up at shutdown
    // carries its number.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 tests only the start of the line, so 79 has to be the frame number
        // and not some value later in the text.
        if (line.rfind("79 ", 0) == 0) {
            EXPECT_NE(line.find(" log Terminate"), std::string::npos) << line;
        }
    }
}

TEST_F(ProgramTest, AutoplayerPlaysThroughTheTitleAndKeepsScoringOnlyWhenAlwaysRight) {
    struct Case {
        double accuracy;
        // Text the summary must contain, or null when the run's end may vary and the trace must
        // show the results screen instead.
        const char* end;
    };
    // A player who misses loses runs, which end on the results screen and start again from home.
    for (Case c : {Case{1, "playing"}, Case{0.9, nullptr}}) {
        Options o;
        o.frames = 7200;  // two minutes
        o.autoplay = c.accuracy;
        // The summary goes to standard error while the trace goes to `output`, so both are needed
        // to judge the run.
        testing::internal::CaptureStderr();
        ASSERT_EQ(run(o), 0);
        std::string summary = testing::internal::GetCapturedStderr();
        if (c.end)
            EXPECT_NE(summary.find(c.end), std::string::npos) << summary;
        else
            EXPECT_NE(output.find(" log ENTER TRFIN\n"), std::string::npos);
        EXPECT_NE(output.find(" sound effect ButtonHard.mp3\n"), std::string::npos)
            << "the title is dismissed";
        // A fresh data folder: the player logs in to the simulated reward service first.
        EXPECT_NE(output.find(" notify SetDPLogin "), std::string::npos);
        int score = -1;
        size_t at = summary.find("score ");
        ASSERT_NE(at, std::string::npos) << summary;
        // Skips the six characters of "score " and reads the digits that follow; stoi stops at the
        // first character that is not part of the number.
        score = std::stoi(summary.substr(at + 6));
        // The same bound serves both ways: the player who is always right has to reach 250 within
        // the two minutes, and the one who is right nine times in ten has to stay below it.
        if (c.accuracy == 1)
            EXPECT_GE(score, 250) << summary;
        else
            EXPECT_LT(score, 250) << summary;
    }
}

// Every continue the automatic player watched is played: its decline is never pressed while the
// advertisement is awaited, so the results never open between ADWatchFinish and the continue.
TEST_F(ProgramTest, AutoplayerPlaysEveryContinueItWatched) {
    Options o;
    // 24000 frames are 400 seconds of play, enough for several watched advertisements.
    o.frames = 24000;
    o.autoplay = 0.8;
    o.seed = 11;
    testing::internal::CaptureStderr();
    ASSERT_EQ(run(o), 0);
    // Ends the capture started above; the summary is not needed here.
    testing::internal::GetCapturedStderr();
    std::istringstream in(output);
    int watched = 0, lost = 0;
    // Set by a watched advertisement and cleared by whichever line comes first: the results
    // screen, which counts as a lost continue, or one of the two analytics lines, which does not.
    // A results screen reached later, outside this wait, is not counted.
    bool awaiting = false;
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with(" notify ADWatchFinish")) {
            ++watched;
            awaiting = true;
        } else if (awaiting && line.ends_with(" log ENTER TRFIN")) {
            ++lost;
            awaiting = false;
        } else if (awaiting && (line.ends_with("JavaSendGoogleAnalystics (I)V 12") ||
                                line.ends_with("JavaSendGoogleAnalystics (I)V 7"))) {
            awaiting = false;
        }
    }
    // Without a minimum, a run that watched no advertisement would pass the check for lost ones.
    EXPECT_GE(watched, 5);
    EXPECT_EQ(lost, 0) << "of " << watched << " watched continues";
}

// The program's trace in a fresh process, with the data folder's name taken out.
std::string traceOfProgram(const fs::path& data, const std::string& arguments,
                           const std::string& environment = "") {
    // `environment` stands before the program's name, where the shell applies it to this one
    // command. It has to end in a space, as in "QUORVEL_LOAD_THREADS=0 ", or it would run into the
    // path.
    const std::string command = environment + std::string(QUORVEL_PROGRAM) +
                                " --headless --trace --data-dir '" + data.string() +
                                "' --assets '" + GameHarness::assetDir() + "' " + arguments +
                                " 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    // The compared runs use different folders, and their paths would make equal traces differ.
    // Each pass removes one occurrence, so the search can start from the beginning again.
    for (size_t at; (at = text.find(data.string())) != std::string::npos;)
        text.erase(at, data.string().size());
    return text;
}

// The back key on the title asks the host to close the game: the program ends there, in a window
// as headless (the close test of the screen walk covers the other states), with its save.
TEST_F(ProgramTest, BackKeyOnTheTitleEndsTheProgramInAWindow) {
    const std::string script = writeFile("back.txt", "2.0 key back\n");
    // SDL's dummy drivers let the window path run on a machine with no display or sound device.
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(QUORVEL_PROGRAM) +
        " --trace --frames 600 --data-dir '" + (dir / "window").string() + "' --assets '" +
        GameHarness::assetDir() + "' --script '" + script + "' 2>/dev/null";
    std::string text;
    // -1 does not count as a normal exit, so the WIFEXITED check also fails when popen could not
    // start the command.
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        status = ::pclose(pipe);
    }
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    // The text ends in a newline, so the search begins one character before it and finds the end
    // of the line before the last. The last line's number must be 121, from the key at 2.0 s, and
    // not the limit of 600.
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(std::stoi(text.substr(lastLine == std::string::npos ? 0 : lastLine + 1)), 121);
    EXPECT_NE(text.find("121 host JavaCloseGame ()V\n"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(dir / "window" / "GameData.plist"));
}

TEST_F(ProgramTest, AutoplayedRunsRepeatAndLeaveTheGamesDrawsAlone) {
    const std::string first = traceOfProgram(dir / "first", "--autoplay 1 --frames 1200");
    const std::string second = traceOfProgram(dir / "second", "--autoplay 1 --frames 1200");
    // Makes sure the run really played; two empty traces would also be equal.
    ASSERT_NE(first.find("sound effect EffectJump.mp3"), std::string::npos) << first;
    EXPECT_EQ(second, first);
    // Files read ahead on worker threads or where they are loaded alike.
    const std::string unthreaded =
        traceOfProgram(dir / "unthreaded", "--autoplay 1 --frames 1200", "QUORVEL_LOAD_THREADS=0 ");
    EXPECT_EQ(unthreaded, first);
    const std::string threaded =
        traceOfProgram(dir / "threaded", "--autoplay 1 --frames 1200", "QUORVEL_LOAD_THREADS=6 ");
    EXPECT_EQ(threaded, first);
    // Until the first tap the game draws exactly as it does without the automatic player.
    const std::string plain = traceOfProgram(dir / "plain", "--frames 30");
    // Both traces are cut at the length of the short run's text before its first line of frame 30.
    // That run stops there, and its shutdown lines carry the last frame's number, which the longer
    // run cannot match.
    EXPECT_EQ(first.substr(0, plain.find("\n30 ")), plain.substr(0, plain.find("\n30 ")));
}

TEST_F(ProgramTest, MalformedScriptLineExitsTwoBeforeRunning) {
    for (const char* bad : {"0.5 background\n1 dance\n", "0.5 background\nx tap 1 2\n",
                            "0.5 background\n1 tap 1\n", "0.5 background\n1 notify X \"open\n"}) {
        Options o;
        o.frames = 10;
        o.scriptFile = writeFile("bad.txt", bad);
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(o), 2) << bad;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("line 2"), std::string::npos) << err;
        // The script is checked as a whole before the game starts, so even its valid first line
        // must have had no effect.
        EXPECT_EQ(output.find("INTRO TYPE"), std::string::npos) << "ran despite " << bad;
    }
}

TEST_F(ProgramTest, TraceLinesStayOneLineAndAFolderIsNoScript) {
    Options o;
    o.frames = 2;
    // The folder's name holds a real line break, which the trace has to print as a backslash and
    // an n.
    fs::create_directories(dir / "data" / "two\nlines");
    int status = run(o, dir / "data" / "two\nlines");
    ASSERT_EQ(status, 0);
    EXPECT_NE(output.find("two\\nlines/GameData.plist\n"), std::string::npos) << output;
    // Looks at the character after each newline but the last. It has to be a digit of the next
    // frame number; an unescaped line break in the folder's name would show the "l" of "lines"
    // there.
    for (size_t at = 0; (at = output.find('\n', at)) != std::string::npos && at + 1 < output.size();
         ++at) {
        // The cast matters because isdigit is undefined for a negative char, which a byte above
        // 127 can be.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(output[at + 1]))) << output;
    }

    Options folder;
    folder.frames = 2;
    folder.scriptFile = dir.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(folder), 2);
    testing::internal::GetCapturedStderr();
}

TEST_F(ProgramTest, ScreenshotsAreSavedFromTheFlagAndTheScript) {
    Options o;
    o.frames = 12;
    // The pictures take their size from this window, which is what the checks at the end compare.
    o.window = {320, 480};
    std::string flagShot = (dir / "flag.png").string();
    std::string scriptShot = (dir / "script.png").string();
    // One picture is asked for by frame, the other by script time; both moments lie within the 12
    // frames of the run.
    o.screenshots = {{5, flagShot}};
    o.scriptFile = writeFile("s.txt", "0.1 screenshot \"" + scriptShot + "\"\n");
    ASSERT_EQ(run(o), 0) << output;
    for (const std::string& file : {flagShot, scriptShot}) {
        eng::Ref<eng::Texture> picture = eng::Texture::createFromFile(file);
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(picture->width(), 320);
        EXPECT_EQ(picture->height(), 480);
    }
}

TEST_F(ProgramTest, DamagedSaveFilesAreRebuiltWithoutACrash) {
    struct Case {
        const char* contents;
        const char* expectedLine;
    };
    // A file that is no property list, an empty one, and a well-formed list whose Info0 value is
    // garbage. Only the last gets as far as reading values, so only it has a log line to expect.
    const Case cases[] = {
        {"this is not a property list", nullptr},
        {"", nullptr},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Info0</key>"
         "<string>garbage;;</string></dict></plist>",
         "Coin Information is Null"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        // The temporary stream is closed at the end of the statement, so the contents are on disk
        // before the run opens the file.
        std::ofstream(dir / "data" / "GameData.plist", std::ios::binary) << c.contents;
        Options o;
        o.frames = 5;
        ASSERT_EQ(run(o), 0) << c.contents;
        EXPECT_TRUE(printed("0 log INTRO TYPE : [ 0 ] ")) << output;
        if (c.expectedLine) {
            EXPECT_NE(output.find(c.expectedLine), std::string::npos) << output;
        }
        std::ifstream rebuilt(dir / "data" / "GameData.plist");
        std::stringstream text;
        text << rebuilt.rdbuf();
        // None of the damaged contents has an Info12 key, so finding it shows that the save was
        // written anew.
        EXPECT_NE(text.str().find("<key>Info12</key>"), std::string::npos) << c.contents;
    }
}

// Changes the working directory and environment variables while alive.
class ScopedSurroundings {
  public:
    // Works as a destructor so that a failed assertion, which returns early, still restores
    // everything. The variables are undone in reverse order: when HOME was set three times, the
    // value saved first, the original one, is put back last.
    ~ScopedSurroundings() {
        if (!savedDir_.empty())
            fs::current_path(savedDir_);
        for (auto it = savedEnv_.rbegin(); it != savedEnv_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void enter(const fs::path& dir) {
        // Only the first directory is saved, so after several calls the destructor still returns
        // to the one the test began in.
        if (savedDir_.empty())
            savedDir_ = fs::current_path();
        fs::current_path(dir);
    }
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the variable changes, since setenv may
        // invalidate the pointer from getenv. An unset variable is kept as nullopt, which is
        // different from one set to an empty string.
        savedEnv_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

  private:
    fs::path savedDir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

TEST_F(ProgramTest, RelativeAssetAndDataFoldersWorkFromAnyWorkingDirectory) {
    fs::path pack = fs::path(GameHarness::assetDir());
    ScopedSurroundings here;
    here.enter(pack.parent_path());
    Options o;
    o.frames = 30;
    o.assetDirs = {pack.filename().string()};
    // Made relative to the folder entered above, because that is the working directory when the
    // program resolves it. The last check uses the full path, to show that both lead to the same
    // place.
    fs::path data = fs::relative(dir / "data", pack.parent_path());
    ASSERT_EQ(run(o, data), 0);
    EXPECT_TRUE(printed("0 log INTRO TYPE : [ 0 ] ")) << output;
    EXPECT_EQ(output.find("not found"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot read"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(dir / "data" / "GameData.plist"));
}

TEST_F(ProgramTest, ADataFolderThatCannotBeMadeExitsOneWhateverNamedIt) {
    // A plain file where a parent folder is needed makes the creation fail for any user, the
    // superuser included, which permissions alone would not.
    std::string file = writeFile("plain", "not a folder");
    ScopedSurroundings env;
    // With this unset, the default data folder depends on HOME alone, which each case then sets or
    // removes.
    env.set("XDG_DATA_HOME", nullptr);
    struct Case {
        const char* what;
        const char* home;
        std::string dataDir;
        const char* message;
    };
    const Case cases[] = {
        {"default under a file", file.c_str(), "", "cannot create the data folder"},
        {"--data-dir under a file", "/", file + "/sub", "cannot create the data folder"},
        {"no HOME nor XDG_DATA_HOME", nullptr, "", "no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.set("HOME", c.home);
        Options o;
        o.frames = 5;
        o.dataDir = c.dataDir;
        o.assetDirs = {GameHarness::assetDir()};
        std::ostringstream out;
        testing::internal::CaptureStderr();
        // Called directly because run() would fill the empty dataDir with the test's folder, and
        // the default would not be tried.
        EXPECT_EQ(runTo(o, out), 1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(output.find("INTRO TYPE"), std::string::npos) << "ran without a data folder";
    }
    // With no folder to use, the program must not fall back on the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "GameData.plist"));
}

TEST_F(ProgramTest, AMissingAssetFolderIsABadArgument) {
    Options o;
    o.frames = 5;
    // The first folder is good, so this also shows that one usable folder does not excuse a
    // missing one.
    o.assetDirs = {GameHarness::assetDir(), (dir / "no-such-folder").string()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(o), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("asset folder " + (dir / "no-such-folder").string() + " does not exist"),
              std::string::npos)
        << err;
    EXPECT_EQ(output.find("INTRO TYPE"), std::string::npos);
}

TEST_F(ProgramTest, ASecondProgramOnADataFolderInUseExitsOne) {
    // Another program holds the folder: a lock on a descriptor of its own.
    const std::string data = (dir / "data").string();
    // flock ties the lock to this open descriptor and not to the process, so it also conflicts
    // with the program's own attempt even though both run in this process.
    int other = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    writeFile("data/.RewardService.txt.AbC123", "cut short");
    Options o;
    o.frames = 5;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(o), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the data folder " + fs::absolute(data).string() + "/ is in use"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(dir / "data" / "GameData.plist")) << "the folder was touched";
    EXPECT_TRUE(fs::exists(dir / "data" / ".RewardService.txt.AbC123"))
        << "leftovers are removed only under the lock";

    // Once it is free, the next program takes it and clears the leftovers of killed writes.
    ::close(other);
    // A second leftover joins the one from above, which the refused run had to leave alone; the
    // check below finds neither once a run has held the lock.
    writeFile("data/.Leaderboards.txt.XyZ789", "cut short");
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(fs::exists(dir / "data" / "GameData.plist"));
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(ProgramTest, AReadOnlyDataFolderSaysItCannotBeWritten) {
    fs::create_directories(dir / "readonly");
    // Others may read and enter too, because under the superuser the program runs as a user who
    // does not own the folder. What is missing is the right to write.
    fs::permissions(dir / "readonly", fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    const std::string err = (dir / "err.txt").string();
    // Opened before the child changes its user, since the open descriptor stays usable afterwards
    // whatever the folder's permissions say.
    int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(errFile, 0);
    pid_t pid = ::fork();
    // The group is changed before the user, because the right to change it is lost with the
    // superuser. The child leaves through _exit, so that it does not go on running the tests as a
    // copy; 126 and 127 keep a failed setup apart from the program's own status 1.
    if (pid == 0) {
        // Nothing stops the superuser writing; the program runs as nobody then.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        std::string data = (dir / "readonly").string();
        std::string assets = GameHarness::assetDir();
        ::dup2(errFile, 2);
        ::execl(QUORVEL_PROGRAM, QUORVEL_PROGRAM, "--headless", "--frames", "3", "--data-dir",
                data.c_str(), "--assets", assets.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(errFile);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("cannot write in the data folder"), std::string::npos) << text;
}

TEST_F(ProgramTest, ATraceThatCannotBeWrittenFailsTheRun) {
    // Writes to /dev/full fail as on a full disk. The game itself can run to its end, so the
    // status of 1 has to come from the trace alone.
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    Options o;
    o.frames = 30;
    o.dataDir = (dir / "data").string();
    o.assetDirs = {GameHarness::assetDir()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(runTo(o, full), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write the trace"), std::string::npos) << err;
}

TEST_F(ProgramTest, AHugeMalformedScriptLineIsShownCut) {
    Options o;
    o.frames = 5;
    // The second line carries 1048576 letters after its time. The message has to name the line and
    // show how the verb begins, yet stay below 400 characters.
    o.scriptFile = writeFile("huge.txt", "0 quit\n1 " + std::string(1 << 20, 'x') + "\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(o), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2: unknown verb 'xxxx"), std::string::npos) << err.substr(0, 200);
    EXPECT_LT(err.size(), 400u);
}

// The program itself, run with a limit on the size of the files it writes.
TEST_F(ProgramTest, AFileSizeLimitFailsTheSaveWithoutKillingTheProgram) {
    pid_t pid = ::fork();
    if (pid == 0) {
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // 300 bytes are too few for the save file. SIGXFSZ is then put back to its default, which
        // kills a process that writes past the limit; an ignored signal would be inherited through
        // exec and hide whether the program handles it.
        struct rlimit size = {300, 300};
        ::setrlimit(RLIMIT_FSIZE, &size);
        ::signal(SIGXFSZ, SIG_DFL);
        std::string data = (dir / "data").string();
        std::string assets = GameHarness::assetDir();
        // The limit would also count against this process's own output if that had been sent to a
        // file, so the program's output goes to the null device.
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::execl(QUORVEL_PROGRAM, QUORVEL_PROGRAM, "--headless", "--frames", "3", "--data-dir",
                data.c_str(), "--assets", assets.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An expectation and not an assertion, so the folder is still checked after a failure. The
    // status is read below only when the process exited by itself.
    EXPECT_TRUE(WIFEXITED(status))
        << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    // Nothing half-written is left behind.
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        ADD_FAILURE() << "left behind: " << entry.path();
}

// The simulated advertisement: three seconds, then watched; the back key during it skips it.
class AdvertProgramTest : public ProgramTest {
  protected:
    // A save with the how-to picture seen, so the next run's first tap dismisses the title.
    void seeGuide() {
        Options o;
        o.frames = 100;
        o.scriptFile = writeFile("guide.txt", "1.0 tap 320 700\n1.3 tap 320 700\n");
        // A failed assertion leaves only this helper; the test that called it goes on with its
        // next statement.
        ASSERT_EQ(run(o), 0);
    }
    // Loses the first run and presses "watch" on the offer at 8 s; `extra` follows.
    int loseAndWatch(const std::string& extra, long frames) {
        // Relies on the save that seeGuide left in the same data folder. The "watch" tap at 8.0 s
        // is frame 481, and the tests expect the host's call at 482.
        Options o;
        o.frames = frames;
        o.scriptFile =
            writeFile("watch.txt", "1.0 tap 320 700\n1.5 tap 100 300\n8.0 tap 425 230\n" + extra);
        return run(o);
    }
};

TEST_F(AdvertProgramTest, WatchedAfterThreeSecondsOrSkippedByTheBackKey) {
    seeGuide();
    // 720 frames reach past 661, where the three seconds that began at 482 are over and the answer
    // is due.
    ASSERT_EQ(loseAndWatch("", 720), 0);
    EXPECT_TRUE(printed("482 host JavaADShow ()V")) << output;
    EXPECT_TRUE(printed("661 notify ADWatchFinish")) << output;
    EXPECT_TRUE(printed("661 log ADWatchFinish")) << output;

    seeGuide();
    ASSERT_EQ(loseAndWatch("9.0 key back\n", 720), 0);
    EXPECT_TRUE(printed("482 host JavaADShow ()V")) << output;
    EXPECT_TRUE(printed("541 notify ADWatchFailed")) << output;
    EXPECT_EQ(output.find("notify ADWatchFinish"), std::string::npos) << output;
    // The key must end the advertisement without also reaching the game behind it.
    EXPECT_EQ(output.find("BackKeyPushed"), std::string::npos) << output;
}

// Script taps take the path of a click: the advertisement swallows them (decline's place
// included), and one on its "skip" button skips it.
TEST_F(AdvertProgramTest, ScriptTapsMeetTheAdvertLikeClicks) {
    seeGuide();
    // The failure has to come at 541, from the tap at 9.0 s. The taps at 8.5 s and 8.7 s must
    // neither end the advertisement nor press the decline button, which would open the results.
    ASSERT_EQ(loseAndWatch("8.5 tap 320 480\n8.7 tap 215 230\n9.0 tap 540 890\n", 720), 0);
    EXPECT_TRUE(printed("482 host JavaADShow ()V")) << output;
    EXPECT_TRUE(printed("541 notify ADWatchFailed")) << output;
    EXPECT_EQ(output.find("notify ADWatchFinish"), std::string::npos) << output;
    EXPECT_EQ(output.find("log ENTER TRFIN"), std::string::npos) << output;
}

TEST_F(AdvertProgramTest, AScriptsAnswerClosesTheAdvertWithoutOneOfItsOwn) {
    seeGuide();
    ASSERT_EQ(loseAndWatch("9.0 notify ADWatchFailed\n", 720), 0);
    EXPECT_TRUE(printed("482 host JavaADShow ()V")) << output;
    EXPECT_TRUE(printed("541 notify ADWatchFailed")) << output;
    // The run goes on past frame 661, so a second answer from the simulated host would have shown
    // up here.
    EXPECT_EQ(output.find("notify ADWatchFinish"), std::string::npos) << output;
}

TEST_F(AdvertProgramTest, EndingTheProgramDuringTheAdvertResumesWithTheContinueUsed) {
    seeGuide();
    Options o;
    o.frames = 720;
    o.scriptFile = std::string(QUORVEL_TEST_SCRIPTS) + "/pending_advert_watch.txt";
    ASSERT_EQ(run(o), 0);
    EXPECT_TRUE(printed("482 host JavaADShow ()V")) << output;
    EXPECT_EQ(output.find("ADWatchFinish"), std::string::npos) << output;

    // The second run uses the same options and data folder with another script, so it starts from
    // what the first saved in the middle of the advertisement.
    o.scriptFile = std::string(QUORVEL_TEST_SCRIPTS) + "/pending_advert_resume.txt";
    ASSERT_EQ(run(o), 0);
    // No title: the first tap is already a decision, and the loss offers no second continue.
    EXPECT_NE(output.find("host JavaSendGoogleAnalystics (I)V 5\n"), std::string::npos) << output;
    EXPECT_NE(output.find(" log ENTER TRFIN\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("host JavaADShow"), std::string::npos) << output;
}

}  // namespace
