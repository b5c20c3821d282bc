package com.brantoq.quorvel;

import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the host class: each static method the game calls records the call, and the
 * natives are the game's notifications plus the probe library's test hooks.
 */
public final class Quorvel {
    static final List<String> calls = new ArrayList<>();

    private Quorvel() {}

    private static void record(String call) {
        calls.add(call);
    }

    public static void SetHighScore(String id, long value) { record("SetHighScore [" + id + "] " + value); }
    public static void JavaCanADShow() { record("JavaCanADShow"); }
    public static void JavaADShow() { record("JavaADShow"); }
    public static void showAdmobPopup() { record("showAdmobPopup"); }
    public static void JavaShareReady() { record("JavaShareReady"); }
    public static void JavaShareGame(int a, int b) { record("JavaShareGame " + a + " " + b); }
    public static void RateThisApp() { record("RateThisApp"); }
    public static void GetAllGame() { record("GetAllGame"); }
    public static void OpenUrl(String url) { record("OpenUrl [" + url + "]"); }
    public static void ShowGameCenter(int which) { record("ShowGameCenter " + which); }
    public static void JavaSendGoogleAnalystics(int code) { record("JavaSendGoogleAnalystics " + code); }
    public static void JavaCloseGame() { record("JavaCloseGame"); }
    public static void loginDonPush() { record("loginDonPush"); }
    public static void logOutDonPush() { record("logOutDonPush"); }
    public static void postDonPush() { record("postDonPush"); }
    public static void getRankingDonPush() { record("getRankingDonPush"); }
    public static void VersionThisApp() { record("VersionThisApp"); }
    public static void DPInstall() { record("DPInstall"); }
    public static void sendScoreDonPush(int score, int best) { record("sendScoreDonPush " + score + " " + best); }
    public static void DPStartApplication() { record("DPStartApplication"); }

    /** A host method that fails. */
    public static void Throwing() {
        record("Throwing");
        throw new IllegalStateException("host failure");
    }

    // Notifications, implemented by the bridge library.
    public static native void ADEnable();
    public static native void ADWatchFinish();
    public static native void ADWatchFailed();
    public static native void PauseNative();
    public static native void ResumeNative();
    public static native void BackKeyPushed();
    public static native void EveryPlaySupport();
    public static native void EveryPlayRecordSupport();
    public static native void SetADHeight(int height);
    public static native void TakeSnapShot();
    public static native void CloudLoadFinished(int result);
    public static native void CloudSaveFinished(int result);
    public static native void ADPopupFinish();
    public static native void SetDPAvail(int avail);
    public static native void SetDPLogin(String nick, String email, String money);
    public static native void SetDPError(int code);
    public static native void SetDPScoreResult(int must, int optional, int resetTime, String myBest,
            String myRank, String worldBest, int reset);
    public static native void SetDPGiveBonus(int nextRequired, int amount, String money);
    public static native void SetDPRanking(String rank, String score, String countryCode, String nick,
            int first, int last);

    // Test hooks, implemented by the probe library.
    static native String[] testTakeLog();
    static native boolean testHasHost();
    static native boolean testIsAD();
    static native void testSetIsAD(boolean value);
    static native void testCallHostEachKind();
    static native boolean testCallHostMissing();
    static native void testCallHostUnfit();
    static native int testHostHasMethod();
    static native boolean testCallHostThrowing();
    static native void testCallHostFromNewThread();
    static native void testEchoString(String text);
}
