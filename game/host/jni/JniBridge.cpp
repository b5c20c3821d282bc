// Entry points the JVM calls when it loads and unloads the bridge library.
#include <jni.h>

#include "game/host/jni/JniHost.h"

namespace {

// Built on first use and shared by load and unload.
JniHost& bridgeHost() {
    static JniHost host;
    return host;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // Attaching first means the host already has its VM when it becomes the current one.
    bridgeHost().attach(vm, env);
    setHost(&bridgeHost());
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    // A different host installed since loading stays in place. Ours is withdrawn before its
    // references are released.
    if (currentHost() == &bridgeHost())
        setHost(nullptr);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        bridgeHost().release(env);
    }
}
