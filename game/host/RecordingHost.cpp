/*
 * Checks host calls against a table of methods and passes on the ones that fit. A call is matched
 * by name and signature, then its arguments are checked, and then one copy of it goes to the
 * record and to the observers. Queries such as callsTo read the record alone, so they find nothing
 * from a time when keeping was off.
 */
#include "game/host/RecordingHost.h"

#include <algorithm>

#include "game/host/HostSignature.h"

RecordingHost::RecordingHost() : methods_(hostMethods().begin(), hostMethods().end()) {}

RecordingHost::RecordingHost(std::vector<HostMethod> methods) : methods_(std::move(methods)) {}

bool RecordingHost::knows(std::string_view method, std::string_view signature) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const HostMethod& m) {
        return m.name == method && m.signature == signature;
    });
}

void RecordingHost::callStatic(std::string_view method, std::string_view signature,
                               std::span<const HostArg> args) {
    if (!knows(method, signature))
        return;
    // The table is checked first, so an unknown method stays silent even with unfit arguments. A
    // known method with unfit arguments is logged, and neither recorded nor shown to observers.
    if (!argumentsFitSignature(signature, args)) {
        logUnfitHostCall(method, signature);
        return;
    }
    HostCall call{std::string(method), std::string(signature),
                  std::vector<HostArg>(args.begin(), args.end())};
    if (keepsCalls_)
        calls_.push_back(call);
    // An observer may call the host again or change the observers; work on copies.
    std::vector<ObserverEntry> snapshot = observers_;
    // An observer added during this loop first hears the next call, and one removed during it
    // still gets this one.
    for (const ObserverEntry& entry : snapshot)
        entry.observer(call);
}

std::vector<HostCall> RecordingHost::callsTo(std::string_view method) const {
    std::vector<HostCall> out;
    for (const HostCall& call : calls_) {
        if (call.method == method)
            out.push_back(call);
    }
    return out;
}

int RecordingHost::countOf(std::string_view method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const HostCall& c) { return c.method == method; }));
}

int RecordingHost::addObserver(Observer observer) {
    // Ids count up from 1 and are not reused, so removing an old id twice cannot take out a later
    // observer.
    int id = nextObserverId_++;
    observers_.push_back({id, std::move(observer)});
    return id;
}

void RecordingHost::removeObserver(int id) {
    std::erase_if(observers_, [id](const ObserverEntry& e) { return e.id == id; });
}
