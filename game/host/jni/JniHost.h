#pragma once

#include <jni.h>

#include "game/host/Host.h"

// The host reached through the JVM: static methods of the host class, called through JNI.
class JniHost : public Host {
  public:
    // Keeps the VM and looks the host class up with the loading thread's class loader, which
    // (unlike a thread the game attaches later) can see the application's classes.
    void attach(JavaVM* vm, JNIEnv* env);
    // Drops the class reference; calls are skipped afterwards.
    void release(JNIEnv* env);

    void callStatic(std::string_view method, std::string_view signature,
                    std::span<const HostArg> args) override;
    bool hasMethod(std::string_view method, std::string_view signature) override;

  private:
    // The calling thread's environment, attaching the thread when the VM does not know it
    // (`attached` then says so, and the caller detaches it).
    JNIEnv* environment(bool& attached);
    jclass hostClass(JNIEnv* env);
    void callWithEnv(JNIEnv* env, std::string_view method, std::string_view signature,
                     std::span<const HostArg> args);

    JavaVM* vm_ = nullptr;
    jclass hostClass_ = nullptr;  // global reference
};
