/*
 * Exercises the path of a host call with a recording host standing in for the real one. hostCall
 * goes to the host that the innermost ScopedHost installed, which accepts a call only if its name
 * and signature are in its method table and its arguments fit that signature. Accepted calls are
 * kept in order and passed to the observers; refused ones reach neither, and only misfitting
 * arguments write a log line. The last tests check the text form of a call and that the signatures
 * in the default table can be parsed.
 */
#include "game/host/RecordingHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/host/HostSignature.h"
#include "tests/support/LogCapture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RecordingHostTest : public ::testing::Test {
  protected:
    RecordingHost host;
    // Declared after host because it takes its address: members are destroyed in reverse order, so
    // the scope ends before the host it points to.
    ScopedHost scope{&host};
    LogCapture log;
};

TEST_F(RecordingHostTest, RecordsEachCallWithItsArgumentsInOrder) {
    // The score has to be an int64_t because J stands for a Java long; a plain int is refused.
    hostCall("SetHighScore", "(Ljava/lang/String;J)V", {std::string("CgkIboard"), int64_t{42}});
    hostCall("JavaShareGame", "(II)V", {0, 1});
    hostCall("JavaCanADShow", "()V");
    hostCall("OpenUrl", "(Ljava/lang/String;)V", {"page"});

    EXPECT_THAT(host.calls(), ElementsAre(HostCall{"SetHighScore",
                                                   "(Ljava/lang/String;J)V",
                                                   {std::string("CgkIboard"), int64_t{42}}},
                                          HostCall{"JavaShareGame", "(II)V", {0, 1}},
                                          HostCall{"JavaCanADShow", "()V", {}},
                                          HostCall{"OpenUrl", "(Ljava/lang/String;)V", {"page"}}));
    EXPECT_EQ(host.countOf("JavaShareGame"), 1);
    EXPECT_THAT(host.callsTo("OpenUrl"),
                ElementsAre(HostCall{"OpenUrl", "(Ljava/lang/String;)V", {"page"}}));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(RecordingHostTest, AHostThatOnlyTracesKeepsNoCallsButItsObserversSeeThem) {
    int seen = 0;
    host.addObserver([&](const HostCall&) { ++seen; });
    // Turning off keeping affects the list alone: the observer still counts 100 calls while
    // calls() stays empty.
    host.setKeepsCalls(false);
    for (int i = 0; i < 100; ++i)
        hostCall("JavaCanADShow", "()V");
    EXPECT_EQ(seen, 100);
    EXPECT_THAT(host.calls(), IsEmpty());
}

// Name and signature must both match exactly: an unknown name, a known name with another
// signature, a name in the wrong case and an empty signature are dropped alike.
TEST_F(RecordingHostTest, SkipsUnknownMethodsAndSignaturesWithoutAMessage) {
    hostCall("NoSuchMethod", "()V");
    hostCall("JavaShareGame", "(I)V", {0});
    hostCall("javacanadshow", "()V");
    hostCall("JavaCanADShow", "");

    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_THAT(log.lines(), IsEmpty());
}

// One argument too few, an int that is not widened to a long, and a string in place of an int: the
// call is dropped whole, with one line naming its method and signature.
TEST_F(RecordingHostTest, RefusesArgumentsThatDoNotFitTheSignature) {
    hostCall("JavaShareGame", "(II)V", {0});
    hostCall("SetHighScore", "(Ljava/lang/String;J)V", {"board", 42});  // int where a long goes
    hostCall("ShowGameCenter", "(I)V", {"0"});

    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_THAT(
        log.lines(),
        ElementsAre("Host call JavaShareGame (II)V skipped: arguments do not fit the signature",
                    "Host call SetHighScore (Ljava/lang/String;J)V skipped: arguments do not fit "
                    "the signature",
                    "Host call ShowGameCenter (I)V skipped: arguments do not fit the signature"));
}

// The inner scope makes older the current host, so the fixture's host sees nothing. The table
// given to older replaces the default one, so JavaADShow is unknown there and goes unrecorded.
TEST_F(RecordingHostTest, ACustomTableReplacesTheHostClassMethods) {
    RecordingHost older(std::vector<HostMethod>{{"JavaCanADShow", "()V"}});
    ScopedHost inner(&older);
    hostCall("JavaCanADShow", "()V");
    hostCall("JavaADShow", "()V");

    EXPECT_THAT(older.calls(), ElementsAre(HostCall{"JavaCanADShow", "()V", {}}));
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(RecordingHostTest, ObserversSeeRecordedCallsOnlyAndMayCallTheHostAgain) {
    std::vector<std::string> seen;
    // The text is pushed before the nested call, so the outer call comes first in seen. The nested
    // call has another name, which ends the recursion after one level.
    int id = host.addObserver([&](const HostCall& call) {
        seen.push_back(formatHostCall(call));
        // A simulated host answering a readiness question with another call.
        if (call.method == "JavaCanADShow")
            hostCall("JavaADShow", "()V");
    });
    hostCall("JavaCanADShow", "()V");
    hostCall("NoSuchMethod", "()V");
    host.removeObserver(id);
    hostCall("RateThisApp", "()V");

    EXPECT_THAT(seen, ElementsAre("JavaCanADShow ()V", "JavaADShow ()V"));
    // Two calls from the first line, the outer and the nested one, plus RateThisApp, which is
    // recorded although its observer is gone.
    EXPECT_EQ(host.calls().size(), 3u);
}

TEST(HostCallWithoutHostTest, IsSkippedSilently) {
    ScopedHost none(nullptr);
    LogCapture log;
    hostCall("JavaCanADShow", "()V");
    // Without a host even misfitting arguments log nothing, unlike the same mistake with a host
    // installed.
    hostCall("JavaShareGame", "(II)V", {"not", "ints"});
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST(HostCallFormatTest, WritesMethodSignatureAndArguments) {
    struct Case {
        HostCall call;
        const char* expected;
    };
    // Strings are quoted, with quotes, backslashes and newlines escaped and the control byte 1
    // written as \x01, while Hangul stays as it is. Numbers are bare, so an int and a long look
    // the same.
    const Case cases[] = {
        {{"JavaCanADShow", "()V", {}}, "JavaCanADShow ()V"},
        {{"SetHighScore", "(Ljava/lang/String;J)V", {std::string("b"), int64_t{-9876543210}}},
         "SetHighScore (Ljava/lang/String;J)V \"b\" -9876543210"},
        {{"JavaShareGame", "(II)V", {0, 1}}, "JavaShareGame (II)V 0 1"},
        {{"OpenUrl", "(Ljava/lang/String;)V", {"a \"q\" \\ b\nc\x01"}},
         "OpenUrl (Ljava/lang/String;)V \"a \\\"q\\\" \\\\ b\\nc\\x01\""},
        {{"OpenUrl", "(Ljava/lang/String;)V", {"한글"}}, "OpenUrl (Ljava/lang/String;)V \"한글\""},
        {{"OpenUrl", "(Ljava/lang/String;)V", {""}}, "OpenUrl (Ljava/lang/String;)V \"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatHostCall(c.call), c.expected);
}

TEST(HostMethodTableTest, EverySignatureCanBeCalled) {
    for (const HostMethod& m : hostMethods()) {
        EXPECT_TRUE(parseHostSignature(m.signature).has_value()) << m.name;
    }
}

}  // namespace
