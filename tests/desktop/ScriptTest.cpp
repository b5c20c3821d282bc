/*
 * Checks the text format of timed input scripts and the reading of the command line. The script
 * tests hand text to parseScript and compare the events or the error that come back. The
 * round-trip test sends formatScriptEvent's output through the parser again, and the frame test
 * pairs scriptTimeForFrame with isDueAt, so that a time computed for a frame is also judged due at
 * that frame. The last test feeds argument lists to parseOptions. The tests share no state and can
 * run alone.
 */
#include "desktop/Script.h"

#include <gtest/gtest.h>

#include "desktop/Options.h"

namespace {

TEST(Script, ParsesEveryVerbInTimeOrder) {
    ParsedScript s = parseScript(
        "2 quit\n"
        "  # a comment line\n"
        "0.5 tap 320 480 # trailing comment\n"
        "0.5 touch moved 3 10.5 20\n"
        "1 key back\n"
        "1 notify CloudLoadFinished -7\n"
        "1.5 background\n"
        "1.6 foreground\n"
        "1.7 screenshot \"shots/a \\\"b\\\".png\"\n"
        "1.8 failevent 6 0 2\n");
    ASSERT_TRUE(s.error.empty()) << s.error;
    // Nine, not ten, because the comment line gives no event. It is an ASSERT since the indexing
    // below would run past the end of a shorter list.
    ASSERT_EQ(s.events.size(), 9u);
    using V = ScriptEvent::Verb;
    EXPECT_EQ(s.events[0].verb, V::Tap);
    EXPECT_EQ(s.events[0].x, 320);
    EXPECT_EQ(s.events[1].verb, V::Touch);
    EXPECT_EQ(s.events[1].phase, ScriptEvent::Phase::Moved);
    EXPECT_EQ(s.events[1].touchId, 3);
    EXPECT_FLOAT_EQ(s.events[1].x, 10.5f);
    EXPECT_EQ(s.events[2].verb, V::KeyBack);
    ASSERT_EQ(s.events[3].args.size(), 1u);
    // std::get throws when the variant holds another type, so this also proves that -7 was read as
    // a number and not as text.
    EXPECT_EQ(std::get<long long>(s.events[3].args[0]), -7);
    EXPECT_EQ(s.events[6].verb, V::Screenshot);
    EXPECT_EQ(s.events[6].name, "shots/a \"b\".png");
    EXPECT_EQ(s.events[7].verb, V::FailEvent);
    ASSERT_EQ(s.events[7].args.size(), 3u);
    EXPECT_EQ(std::get<long long>(s.events[7].args[0]), 6);
    EXPECT_EQ(std::get<long long>(s.events[7].args[2]), 2);
    EXPECT_EQ(s.events[8].verb, V::Quit);
    // The event keeps the number of the line it came from, counted from 1, even after sorting has
    // moved it to the end.
    EXPECT_EQ(s.events[8].line, 1);
}

TEST(Script, MalformedLinesNameTheirLine) {
    for (const char* line :
         {"-1 quit", "1", "1 tap 1", "1 tap a b", "1 touch pressed 1 2 3", "1 key home",
          "1 quit now", "1 notify", "1 notify X bare", "1 notify X \"unterminated", "nan quit",
          "1 tap inf 2", "1 screenshot", "1 screenshot a b", "1 failevent 6 0", "1 failevent 8 0 0",
          "1 failevent 6 0 -1", "1 failevent 6 \"0\" 1",
          // Numbers in range that name no fail event.
          "1 failevent 6 1 0", "1 failevent 6 0 7", "1 failevent 0 0 2", "1 failevent 0 1 6",
          "1 failevent 2 2 4", "1 failevent 4 0 0", "1 failevent 3 3 0", "1 failevent 5 4 0",
          "1 failevent 7 0 0"}) {
        // The bad line comes second, after a good one. The error must therefore count lines rather
        // than always say 1, and the good quit must be dropped too: an error leaves no events at
        // all.
        ParsedScript s = parseScript(std::string("0 quit\n") + line + "\n");
        EXPECT_EQ(s.error.rfind("line 2:", 0), 0u) << line << " -> " << s.error;
        EXPECT_TRUE(s.events.empty());
    }
}

// Every fail event the game can show is a good line: groups 0..2 by their variant counts, the
// extra (0, 1, 5) and the creatures' time-outs (2, 2, 0..3), the direction events, the kind-2
// event, the player's own, the themed.
TEST(Script, FailEventLinesTakeEveryEventTheGameShows) {
    // Indexed as variants[g][t], the number of variants of each pair. The rows add up to 8 + 8 + 4
    // = 20 lines, and the calls after the loops bring the total to 39.
    const int variants[3][3] = {{2, 5, 1}, {5, 2, 1}, {1, 2, 1}};
    std::string text;
    int count = 0;
    auto add = [&](int g, int t, int v) {
        text += "1 failevent " + std::to_string(g) + " " + std::to_string(t) + " " +
                std::to_string(v) + "\n";
        ++count;
    };
    for (int g = 0; g < 3; ++g)
        for (int t = 0; t < 3; ++t)
            for (int v = 0; v < variants[g][t]; ++v)
                add(g, t, v);
    // The loops already gave variants 0 to 4 of this pair. Variant 5 is the last good one, as the
    // malformed lines above include 0 1 6.
    add(0, 1, 5);
    // Starts at 1 because variants[2][2] is 1, so the loops have already added variant 0.
    for (int v = 1; v < 4; ++v)
        add(2, 2, v);
    for (int t = 0; t < 3; ++t)
        add(3, t, 0);
    add(4, 2, 0);
    for (int t = 0; t < 4; ++t)
        add(5, t, 0);
    for (int v = 0; v < 7; ++v)
        add(6, 0, v);
    ParsedScript s = parseScript(text);
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(int(s.events.size()), count);
}

TEST(Script, MalformedWordsAreShownCutAndEscaped) {
    // The word quoted in an error is cut after 40 characters and followed by dots, so 41 letters
    // are the shortest word to be cut. Control bytes appear as \x and two hex digits, which keeps
    // an escape sequence in a script from acting on the terminal that shows the error.
    struct Case {
        std::string line;
        std::string error;
    } cases[] = {
        {"1 " + std::string(5000, 'v'), "line 1: unknown verb '" + std::string(40, 'v') + "...'"},
        {"1 dance\x01\x1b[2J", "line 1: unknown verb 'dance\\x01\\x1b[2J'"},
        {std::string(100, '9') + "x quit", "line 1: bad time '" + std::string(40, '9') + "...'"},
        {"1 notify No\x7fSuch", "line 1: unknown notification 'No\\x7fSuch'"},
        {"1 touch " + std::string(41, 'p') + " 1 2 3",
         "line 1: unknown touch phase '" + std::string(40, 'p') + "...'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseScript(c.line + "\n").error, c.error);
}

TEST(Script, EveryEventIsWrittenAsALineThatReadsBackTheSame) {
    // Hand-written lines come back as written; odd numbers keep every digit they need.
    const char* const lines[] = {
        "0.5 tap 320 700",
        "0.5 touch began 0 100.25 -3",
        "1 touch moved 7 0.1 639.99994",
        "1 touch ended 2147483647 1e-07 123456792",
        "2.25 key back",
        "3 background",
        "3.5 foreground",
        "4 notify SetADHeight -500",
        "4 notify SetDPLogin \"a \\\"quoted\\\" name\" \"back\\\\slash\" \"\"",
        "4 screenshot \"shots/a b.png\"",
        "5 failevent 6 0 2",
        "0.30000000000000004 quit",
    };
    for (const char* line : lines) {
        ParsedScript s = parseScript(std::string(line) + "\n");
        ASSERT_TRUE(s.error.empty()) << line << ": " << s.error;
        ASSERT_EQ(s.events.size(), 1u) << line;
        // Goes from text to event to text to event, then compares the two events field by field. A
        // field that the writer dropped would come back as its default and differ.
        const std::string written = formatScriptEvent(s.events[0]);
        ParsedScript again = parseScript(written + "\n");
        ASSERT_EQ(again.events.size(), 1u) << written;
        const ScriptEvent &a = s.events[0], &b = again.events[0];
        // Exact comparison on purpose: 0.30000000000000004 is a different double from 0.3, so a
        // writer that rounds to fewer digits fails here.
        EXPECT_EQ(a.time, b.time) << written;
        EXPECT_EQ(a.verb, b.verb) << written;
        EXPECT_EQ(a.phase, b.phase) << written;
        EXPECT_EQ(a.touchId, b.touchId) << written;
        EXPECT_EQ(a.x, b.x) << written;
        EXPECT_EQ(a.y, b.y) << written;
        EXPECT_EQ(a.name, b.name) << written;
        EXPECT_EQ(a.args, b.args) << written;
        // Exponents are written out in full.
        if (std::string_view(line).find("e-0") == std::string_view::npos) {
            EXPECT_EQ(written, line);
        }
    }
    // Floats no decimal text writes exactly keep their bits.
    ScriptEvent tap;
    tap.verb = ScriptEvent::Verb::Tap;
    tap.x = 1.0f / 3;
    tap.y = 959.99994f;
    ParsedScript back = parseScript(formatScriptEvent(tap) + "\n");
    ASSERT_EQ(back.events.size(), 1u);
    EXPECT_EQ(back.events[0].x, tap.x);
    EXPECT_EQ(back.events[0].y, tap.y);
}

TEST(Script, AFrameTimeIsShortAndDeliversAtExactlyThatFrame) {
    // Frame 1 is at time 0, so frame n is at (n - 1) * dt: frame 31 gives 30 / 60 = 0.5 and frame
    // 136 gives 135 / 60 = 2.25. Exact equality shows that no rounding noise is left in the time.
    EXPECT_EQ(scriptTimeForFrame(1, 1.0 / 60), 0);
    EXPECT_EQ(scriptTimeForFrame(31, 1.0 / 60), 0.5);
    EXPECT_EQ(scriptTimeForFrame(136, 1.0 / 60), 2.25);
    for (double dt : {1.0 / 60, 1.0 / 30, 0.1, 0.017, 1.0 / 7, 1.0}) {
        // Visits each frame up to 200, then every 97th, which reaches long sessions without
        // testing all 20000 frames.
        for (long frame = 1; frame < 20000; frame += frame < 200 ? 1 : 97) {
            const double t = scriptTimeForFrame(frame, dt);
            ASSERT_TRUE(isDueAt(t, scriptTimeOfFrame(frame, dt))) << dt << " " << frame;
            // Frame 1 has no frame before it. For the others, not being due one frame earlier is
            // what rules out early delivery.
            if (frame > 1) {
                ASSERT_FALSE(isDueAt(t, scriptTimeOfFrame(frame - 1, dt))) << dt << " " << frame;
            }
        }
    }
}

TEST(Script, ARecordingCutMidLineIsReadUpToItsLastWholeLine) {
    const std::string head = std::string(kRecordingMark) + "\n0.5 tap 320 700\n";
    ParsedScript cut = parseScript(head + "1 tap 320 7");
    EXPECT_TRUE(cut.error.empty()) << cut.error;
    EXPECT_EQ(cut.cutLine, 3);
    ASSERT_EQ(cut.events.size(), 1u);
    // The cut piece "1 tap 320 7" would be a valid line by itself. Only the missing newline shows
    // that its last number may be incomplete, so the 7 must not turn up as a y.
    EXPECT_EQ(cut.events[0].y, 700);
    // A garbled end is left out too; a whole recording and a hand-written script lose nothing.
    EXPECT_EQ(parseScript(head + "1 touch be").events.size(), 1u);
    EXPECT_EQ(parseScript(head + "1 quit\n").events.size(), 2u);
    // A cutLine of 0 means that nothing was left out.
    EXPECT_EQ(parseScript(head + "1 quit\n").cutLine, 0);
    // Without the mark a last line needs no newline and still counts, and a garbled one is an
    // error instead of being dropped.
    EXPECT_EQ(parseScript("0.5 tap 320 700\n1 quit").events.size(), 2u);
    EXPECT_FALSE(parseScript("0.5 tap 320 700\n1 touch be").error.empty());
}

TEST(Options, ParsesTheContractAndRefusesBadValues) {
    // A repeated --assets adds a folder and keeps the order given, while --window is split at the
    // x into width and height.
    ParsedOptions p = parseOptions({"--headless", "--frames", "120", "--dt", "0.02", "--seed", "9",
                                    "--trace", "--assets", "a", "--assets", "b", "--window",
                                    "1280x1920", "--lang", "ko", "--host", "silent"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(*p.options.frames, 120);
    EXPECT_DOUBLE_EQ(p.options.dt, 0.02);
    EXPECT_EQ(*p.options.seed, 9u);
    EXPECT_EQ(p.options.assetDirs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.options.windowWidth(), 1280);
    EXPECT_EQ(p.options.hostMode, Options::HostMode::Silent);
    // The default size depends on the mode: 960 high when headless, but 480 wide in a window.
    EXPECT_EQ(parseOptions({"--headless"}).options.windowHeight(), 960);
    EXPECT_DOUBLE_EQ(*parseOptions({"--autoplay", "0.97"}).options.autoplay, 0.97);
    EXPECT_FALSE(parseOptions({}).options.autoplay);
    EXPECT_EQ(parseOptions({}).options.windowWidth(), 480);
    // 8192 is the largest side accepted; 8193 is among the refused values below.
    EXPECT_EQ(parseOptions({"--window", "8192x8192"}).options.windowHeight(), 8192);

    // The first element names its type because a list of nested braces alone gives the compiler
    // nothing to deduce the element type from.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--frames"},
                                         {"--frames", "-1"},
                                         {"--dt", "0"},
                                         {"--dt", "x"},
                                         {"--window", "10"},
                                         {"--window", "0x5"},
                                         {"--window", "8193x100"},
                                         {"--window", "100x16384"},
                                         {"--host", "real"},
                                         {"--script", ""},
                                         {"--record", ""},
                                         {"--record"},
                                         {"--assets", ""},
                                         {"--lang", ""},
                                         {"--autoplay", "1.5"},
                                         {"--autoplay", "-0.1"},
                                         {"--autoplay"},
                                         {"--what"}}) {
        EXPECT_FALSE(parseOptions(bad).error.empty()) << bad[0];
    }
}

}  // namespace
