/*
 * Turns a host call into a JNI call of a static void method on the host class. attach supplies the
 * VM; each call then gets the current thread's environment, finds the class and method, checks and
 * converts the arguments, and calls. A failure at any of these steps skips the call, and the
 * caller is not told. The class reference is cached and shared by all calls until release.
 */
#include "game/host/jni/JniHost.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/host/HostMethods.h"
#include "game/host/HostSignature.h"
#include "game/host/jni/JniStrings.h"

namespace {
constexpr jint kJniVersion = JNI_VERSION_1_6;
}

void JniHost::attach(JavaVM* vm, JNIEnv* env) {
    vm_ = vm;
    // The result is not checked here: after a failed lookup hostClass_ stays null, and the next
    // call tries again.
    hostClass(env);
}

void JniHost::release(JNIEnv* env) {
    if (hostClass_)
        env->DeleteGlobalRef(hostClass_);
    hostClass_ = nullptr;
    // With no VM, environment() returns null, which is what makes later calls do nothing.
    vm_ = nullptr;
}

jclass JniHost::hostClass(JNIEnv* env) {
    if (hostClass_)
        return hostClass_;
    const std::string name(kHostClassName);
    jclass local = env->FindClass(name.c_str());
    if (!local) {
        // A failed lookup leaves an exception pending, and most JNI functions must not be called
        // while one is.
        env->ExceptionClear();
        return nullptr;
    }
    // FindClass gives a local reference, bound to this thread and native frame; the global one can
    // be kept in the field and used from other threads.
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return hostClass_;
}

JNIEnv* JniHost::environment(bool& attached) {
    attached = false;
    if (!vm_)
        return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (state == JNI_EDETACHED) {
        // A thread the VM does not know: attached for this call only.
        if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
            return nullptr;
        // Set only once the attach has succeeded, so callers detach just the threads attached here
        // and leave a thread the VM already knew attached.
        attached = true;
        return env;
    }
    return state == JNI_OK ? env : nullptr;
}

void JniHost::callStatic(std::string_view method, std::string_view signature,
                         std::span<const HostArg> args) {
    bool attached = false;
    if (JNIEnv* env = environment(attached))
        callWithEnv(env, method, signature, args);
    if (attached)
        vm_->DetachCurrentThread();
}

bool JniHost::hasMethod(std::string_view method, std::string_view signature) {
    bool attached = false;
    bool found = false;
    if (JNIEnv* env = environment(attached)) {
        if (jclass cls = hostClass(env)) {
            const std::string name(method);
            const std::string sig(signature);
            found = env->GetStaticMethodID(cls, name.c_str(), sig.c_str()) != nullptr;
            if (!found)
                env->ExceptionClear();
        }
    }
    if (attached)
        vm_->DetachCurrentThread();
    return found;
}

void JniHost::callWithEnv(JNIEnv* env, std::string_view method, std::string_view signature,
                          std::span<const HostArg> args) {
    jclass cls = hostClass(env);
    if (!cls)
        return;
    const std::string name(method);
    const std::string sig(signature);
    jmethodID id = env->GetStaticMethodID(cls, name.c_str(), sig.c_str());
    if (!id) {
        // A host without this method: skipped without a message.
        env->ExceptionClear();
        return;
    }
    // JNI does not compare the values with the signature, so a mismatch would make the VM read the
    // wrong member of a jvalue. This runs before any string is created, so returning leaves
    // nothing to release.
    if (!argumentsFitSignature(signature, args)) {
        logUnfitHostCall(method, signature);
        return;
    }

    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    bool complete = true;
    for (size_t i = 0; i < args.size() && complete; ++i) {
        switch (args[i].kind()) {
            case HostArg::Kind::Int:
                values[i].i = args[i].asInt();
                break;
            case HostArg::Kind::Long:
                values[i].j = args[i].asLong();
                break;
            case HostArg::Kind::String: {
                jstring s = newJavaString(env, args[i].asString());
                if (!s) {
                    complete = false;
                    // Leaves only the switch; the loop then ends because `complete` is false, and
                    // the method is not called.
                    break;
                }
                strings.push_back(s);
                values[i].l = s;
                break;
            }
        }
    }
    if (complete) {
        env->CallStaticVoidMethodA(cls, id, values.data());
        if (env->ExceptionCheck()) {
            // The game does not wait for an answer; an exception must not reach the caller's
            // next JNI call.
            env->ExceptionClear();
            eng::log("Host method %s raised an exception", name.c_str());
        }
    }
    // Runs on every path from the loop on. If the second of two strings cannot be created, the
    // first is still deleted here; otherwise references could pile up on a thread that stays
    // attached.
    for (jstring s : strings)
        env->DeleteLocalRef(s);
}
