// The notifications as native methods of the host class.
#include <jni.h>

#include "game/host/Notifications.h"
#include "game/host/jni/JniStrings.h"

extern "C" {

// JNI can find a native method by its exported name: Java_, then package, class and method joined
// by underscores. Renaming the function or moving the Java class breaks that lookup, which shows
// only when the method is first called. The jclass parameter marks the methods as static on the
// Java side.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADEnable(JNIEnv*, jclass) {
    ADEnable();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADWatchFinish(JNIEnv*, jclass) {
    ADWatchFinish();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADWatchFailed(JNIEnv*, jclass) {
    ADWatchFailed();
}

// Runs on whichever thread Java calls from. Nothing here switches threads, so the Java side must
// already be on the engine's thread.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_PauseNative(JNIEnv*, jclass) {
    PauseNative();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ResumeNative(JNIEnv*, jclass) {
    ResumeNative();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_BackKeyPushed(JNIEnv*, jclass) {
    BackKeyPushed();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_EveryPlaySupport(JNIEnv*, jclass) {
    EveryPlaySupport();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_EveryPlayRecordSupport(JNIEnv*, jclass) {
    EveryPlayRecordSupport();
}

// The height passes unscaled, so it is still ten times the banner's height when the game gets it.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetADHeight(JNIEnv*, jclass, jint height) {
    SetADHeight(height);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_TakeSnapShot(JNIEnv*, jclass) {
    TakeSnapShot();
}

// The result code crosses unchanged; this layer gives it no meaning.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_CloudLoadFinished(JNIEnv*, jclass,
                                                                          jint result) {
    CloudLoadFinished(result);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_CloudSaveFinished(JNIEnv*, jclass,
                                                                          jint result) {
    CloudSaveFinished(result);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_ADPopupFinish(JNIEnv*, jclass) {
    ADPopupFinish();
}

// No conversion to bool takes place: a value other than 0 or 1 reaches the game as it is.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPAvail(JNIEnv*, jclass, jint avail) {
    SetDPAvail(avail);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPLogin(JNIEnv* env, jclass,
                                                                   jstring nick, jstring email,
                                                                   jstring money) {
    // The converted texts are temporaries that live until SetDPLogin returns, so the receiver has
    // to copy what it wants to keep. A null string arrives as "", and the game cannot tell it from
    // an empty one.
    SetDPLogin(fromJavaString(env, nick), fromJavaString(env, email), fromJavaString(env, money));
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPError(JNIEnv*, jclass, jint code) {
    SetDPError(code);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPScoreResult(
    JNIEnv* env, jclass, jint must, jint optional, jint resetTime, jstring myBest, jstring myRank,
    jstring worldBest, jint reset) {
    // The three texts have the same type, so swapping two of them would still compile; their order
    // must match the declaration in Notifications.h.
    SetDPScoreResult(must, optional, resetTime, fromJavaString(env, myBest),
                     fromJavaString(env, myRank), fromJavaString(env, worldBest), reset);
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPGiveBonus(JNIEnv* env, jclass,
                                                                       jint nextRequired,
                                                                       jint amount, jstring money) {
    // The balance crosses as text, so unlike the amount it is not bound to the range of a jint.
    SetDPGiveBonus(nextRequired, amount, fromJavaString(env, money));
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_SetDPRanking(JNIEnv* env, jclass,
                                                                     jstring rank, jstring score,
                                                                     jstring countryCode,
                                                                     jstring nick, jint first,
                                                                     jint last) {
    // C++ leaves open the order in which these four conversions run. That does not matter, because
    // each reads only its own string and clears its own exception.
    SetDPRanking(fromJavaString(env, rank), fromJavaString(env, score),
                 fromJavaString(env, countryCode), fromJavaString(env, nick), first, last);
}

}  // extern "C"
