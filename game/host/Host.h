#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "game/host/HostArg.h"

// The phone application around the game. The game reaches it only by calling static methods of
// the host class by name and JNI type signature; every host method returns nothing. A method the
// host does not have is skipped without a message. Implementations also refuse, with a log line,
// a call whose arguments do not fit its signature (see argumentsFitSignature).
class Host {
  public:
    virtual ~Host() = default;
    virtual void callStatic(std::string_view method, std::string_view signature,
                            std::span<const HostArg> args) = 0;
    // Whether the host has the method, so that a call to it reaches the host at all. A host
    // that cannot tell says yes.
    virtual bool hasMethod(std::string_view method, std::string_view signature) {
        (void)method;
        (void)signature;
        return true;
    }
};

// The process-wide host the game calls. Not owned; null (the start value) means there is no host
// and every call is skipped silently.
void setHost(Host* host);
Host* currentHost();

// Calls a host method on the current host, e.g.
//   hostCall("JavaCanADShow", "()V");
//   hostCall("SetHighScore", "(Ljava/lang/String;J)V", {std::string(id), int64_t(score)});
void hostCall(std::string_view method, std::string_view signature,
              std::initializer_list<HostArg> args = {});
// Whether a call to the method would reach the current host: false without a host.
bool hostHasMethod(std::string_view method, std::string_view signature);

// Makes a host current for the lifetime of the guard and restores the previous one after.
class ScopedHost {
  public:
    explicit ScopedHost(Host* host) : previous_(currentHost()) { setHost(host); }
    ~ScopedHost() { setHost(previous_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

  private:
    Host* previous_;
};
