#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "game/host/Host.h"
#include "game/host/HostCall.h"
#include "game/host/HostMethods.h"

// A host that records the calls it receives, for tests and traces. It knows a table of methods
// (by default the host class's) and, like the real bridge, skips a call to a method or signature
// outside the table without a message and without recording it.
class RecordingHost : public Host {
  public:
    // Called after each recorded call, in the order observers were added.
    using Observer = std::function<void(const HostCall& call)>;

    RecordingHost();
    explicit RecordingHost(std::vector<HostMethod> methods);

    void callStatic(std::string_view method, std::string_view signature,
                    std::span<const HostArg> args) override;

    // Every recorded call, oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    // The recorded calls of one method, oldest first, and their number.
    std::vector<HostCall> callsTo(std::string_view method) const;
    int countOf(std::string_view method) const;
    void clear() { calls_.clear(); }
    // Whether calls() keeps every call (the default). A long run that only traces the calls
    // through its observers turns it off, so the record does not grow for the whole run.
    void setKeepsCalls(bool keeps) { keepsCalls_ = keeps; }

    bool knows(std::string_view method, std::string_view signature) const;
    bool hasMethod(std::string_view method, std::string_view signature) override {
        return knows(method, signature);
    }

    int addObserver(Observer observer);
    void removeObserver(int id);

  private:
    struct ObserverEntry {
        int id;
        Observer observer;
    };

    std::vector<HostMethod> methods_;
    std::vector<HostCall> calls_;
    bool keepsCalls_ = true;
    std::vector<ObserverEntry> observers_;
    int nextObserverId_ = 1;
};
