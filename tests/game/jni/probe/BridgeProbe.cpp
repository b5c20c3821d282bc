// Test-only natives of the host class: they drive the bridge's host calls from native code and
// let the Java side read the game's log and state. Linked against the bridge library itself, so
// they see the bridge's own globals, log and current host.
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "game/data/Globals.h"
#include "game/host/Host.h"
#include "game/host/jni/JniStrings.h"

namespace {

std::vector<std::string>& capturedLog() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

extern "C" {

// Defined here so that the JVM does not run the bridge's own JNI_OnLoad a second time through
// this library's dependency on it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    eng::setDefaultLogSinkEnabled(false);
    eng::addLogSink([](std::string_view line) { capturedLog().emplace_back(line); });
    return JNI_VERSION_1_6;
}

JNIEXPORT jobjectArray JNICALL Java_com_brantoq_quorvel_Quorvel_testTakeLog(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    lines.swap(capturedLog());
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring s = newJavaString(env, lines[i]);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), s);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

JNIEXPORT jboolean JNICALL Java_com_brantoq_quorvel_Quorvel_testHasHost(JNIEnv*, jclass) {
    return currentHost() != nullptr;
}

JNIEXPORT jboolean JNICALL Java_com_brantoq_quorvel_Quorvel_testIsAD(JNIEnv*, jclass) {
    return _gIsAD;
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_testSetIsAD(JNIEnv*, jclass,
                                                                    jboolean value) {
    _gIsAD = value;
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_testCallHostEachKind(JNIEnv*, jclass) {
    hostCall("SetHighScore", "(Ljava/lang/String;J)V",
             {std::string("CgkIboard"), int64_t{9876543210}});
    hostCall("JavaShareGame", "(II)V", {0, 1});
    hostCall("ShowGameCenter", "(I)V", {-7});
    hostCall("OpenUrl", "(Ljava/lang/String;)V", {"page"});
    hostCall("JavaCanADShow", "()V");
}

// Returns whether a Java exception is left pending.
JNIEXPORT jboolean JNICALL Java_com_brantoq_quorvel_Quorvel_testCallHostMissing(JNIEnv* env,
                                                                                jclass) {
    hostCall("NoSuchHostMethod", "()V");
    hostCall("JavaShareGame", "(I)V", {0});   // a signature the host does not have
    hostCall("JavaCanADShow", "(malformed");  // not a signature at all
    return env->ExceptionCheck();
}

// Whether the host has the methods the game asks about: one it has, a name and a signature it
// lacks, and one it has from a thread the VM did not know; returns them as bits 0 to 3, and
// bit 4 when a Java exception is left pending.
JNIEXPORT jint JNICALL Java_com_brantoq_quorvel_Quorvel_testHostHasMethod(JNIEnv* env, jclass) {
    int bits = 0;
    bits |= hostHasMethod("JavaADShow", "()V") ? 1 : 0;
    bits |= hostHasMethod("NoSuchHostMethod", "()V") ? 2 : 0;
    bits |= hostHasMethod("JavaShareGame", "(I)V") ? 4 : 0;
    bool fromThread = false;
    std::thread([&fromThread] { fromThread = hostHasMethod("JavaCloseGame", "()V"); }).join();
    bits |= fromThread ? 8 : 0;
    bits |= env->ExceptionCheck() ? 16 : 0;
    return bits;
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_testCallHostUnfit(JNIEnv*, jclass) {
    hostCall("JavaShareGame", "(II)V", {"zero", 1});
    hostCall("SetHighScore", "(Ljava/lang/String;J)V", {"board", 5});  // 5 is an int, not a long
}

// Returns whether a Java exception is left pending.
JNIEXPORT jboolean JNICALL Java_com_brantoq_quorvel_Quorvel_testCallHostThrowing(JNIEnv* env,
                                                                                 jclass) {
    hostCall("Throwing", "()V");
    return env->ExceptionCheck();
}

JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_testCallHostFromNewThread(JNIEnv*, jclass) {
    std::thread([] { hostCall("JavaCloseGame", "()V"); }).join();
}

// Copies the Java string into the game and hands it back through a host call.
JNIEXPORT void JNICALL Java_com_brantoq_quorvel_Quorvel_testEchoString(JNIEnv* env, jclass,
                                                                       jstring text) {
    hostCall("OpenUrl", "(Ljava/lang/String;)V", {fromJavaString(env, text)});
}

}  // extern "C"
