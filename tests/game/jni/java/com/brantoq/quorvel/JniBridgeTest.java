package com.brantoq.quorvel;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Loads the bridge library and the probe library, delivers the notifications through the
 * natives and makes host calls from native code, checking what reaches each side.
 * Usage: java -Dquorvel.bridge=PATH -Dquorvel.probe=PATH com.brantoq.quorvel.JniBridgeTest
 */
public final class JniBridgeTest {
    private static int failures = 0;

    private JniBridgeTest() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.out.println("FAILED: " + what);
        }
    }

    private static void expectLog(String what, String... lines) {
        List<String> got = Arrays.asList(Quorvel.testTakeLog());
        check(got.equals(Arrays.asList(lines)), what + ": log " + got + ", expected " + Arrays.asList(lines));
    }

    private static void expectCalls(String what, String... calls) {
        List<String> got = new ArrayList<>(Quorvel.calls);
        Quorvel.calls.clear();
        check(got.equals(Arrays.asList(calls)), what + ": host calls " + got + ", expected " + Arrays.asList(calls));
    }

    private static void notifications() {
        Quorvel.testTakeLog();
        Quorvel.testSetIsAD(false);
        Quorvel.ADEnable();
        expectLog("ADEnable", "AAAAA : CAN0-1");
        check(Quorvel.testIsAD(), "ADEnable sets _gIsAD");

        // Without a play scene the pausing notifications and the back key do nothing.
        Quorvel.PauseNative();
        expectLog("PauseNative");
        Quorvel.ResumeNative();
        expectLog("ResumeNative");
        Quorvel.BackKeyPushed();
        expectLog("BackKeyPushed");

        Quorvel.EveryPlaySupport();
        expectLog("EveryPlaySupport", "EveryPlaySupport");
        Quorvel.EveryPlayRecordSupport();
        expectLog("EveryPlayRecordSupport", "EveryPlayRecordSupport");
        Quorvel.SetADHeight(500);
        expectLog("SetADHeight", "SetADHeight");
        Quorvel.TakeSnapShot();
        expectLog("TakeSnapShot");
        Quorvel.CloudLoadFinished(3);
        expectLog("CloudLoadFinished", "CloudLoadFinished : 3");
        Quorvel.CloudSaveFinished(-1);
        expectLog("CloudSaveFinished", "CloudSaveFinished : -1");

        // The reward service's notifications, without a play scene and with strange strings:
        // null, an unpaired surrogate, characters beyond the basic plane.
        Quorvel.ADPopupFinish();
        expectLog("ADPopupFinish", "AD Popup WatchFinish");
        Quorvel.SetDPError(1111);
        expectLog("SetDPError", "DonPush Error - nil");
        Quorvel.SetDPAvail(1);
        Quorvel.SetDPLogin(null, "\ud800", "\ud83d\ude00 1,250");
        Quorvel.SetDPScoreResult(102, 103, 7, null, "", "\u0000", 1);
        Quorvel.SetDPGiveBonus(60, 10, null);
        Quorvel.SetDPRanking(null, "1,234", "KR", "\ud83d\ude00", 1, 1);
        expectLog("reward service without a play scene");
        expectCalls("notifications");
    }

    private static void hostCalls() {
        Quorvel.testCallHostEachKind();
        expectCalls("each argument kind", "SetHighScore [CgkIboard] 9876543210", "JavaShareGame 0 1",
                "ShowGameCenter -7", "OpenUrl [page]", "JavaCanADShow");
        expectLog("each argument kind");

        check(!Quorvel.testCallHostMissing(), "a missing method leaves no pending exception");
        expectCalls("missing method");
        expectLog("missing method");

        check(Quorvel.testHostHasMethod() == (1 | 8),
                "the host has the methods it declares, and not others, from any thread");
        expectCalls("asking for methods");

        Quorvel.testCallHostUnfit();
        expectCalls("unfit arguments");
        expectLog("unfit arguments",
                "Host call JavaShareGame (II)V skipped: arguments do not fit the signature",
                "Host call SetHighScore (Ljava/lang/String;J)V skipped: arguments do not fit the signature");

        check(!Quorvel.testCallHostThrowing(), "an exception of the host method is cleared");
        expectCalls("throwing host method", "Throwing");
        expectLog("throwing host method", "Host method Throwing raised an exception");

        Quorvel.testCallHostFromNewThread();
        expectCalls("call from a thread the VM did not know", "JavaCloseGame");
    }

    private static void strings() {
        String[] texts = {"plain", "한글 텍스트", "emoji \uD83D\uDE00 and a NUL \0 inside", "", null};
        for (String text : texts) {
            Quorvel.testEchoString(text);
            expectCalls("string round trip of " + text, "OpenUrl [" + (text == null ? "" : text) + "]");
        }
        // An unpaired surrogate cannot be carried as UTF-8; it arrives as U+FFFD.
        Quorvel.testEchoString("a\uD800b");
        expectCalls("unpaired surrogate", "OpenUrl [a\uFFFDb]");
    }

    public static void main(String[] args) {
        System.load(System.getProperty("quorvel.bridge"));
        System.load(System.getProperty("quorvel.probe"));
        check(Quorvel.testHasHost(), "loading the bridge installs its host");
        notifications();
        hostCalls();
        strings();
        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JNI bridge: all checks passed");
    }
}
