/*
 * Keeps the one current host pointer and forwards calls and method queries to it, or drops them
 * when no host is set.
 */
#include "game/host/Host.h"

namespace {
Host* g_host = nullptr;
}

void setHost(Host* host) {
    g_host = host;
}

Host* currentHost() {
    return g_host;
}

void hostCall(std::string_view method, std::string_view signature,
              std::initializer_list<HostArg> args) {
    if (!g_host)
        return;
    // The span only views the caller's argument list, which lives until this call returns.
    g_host->callStatic(method, signature, std::span<const HostArg>(args.begin(), args.size()));
}

bool hostHasMethod(std::string_view method, std::string_view signature) {
    return g_host && g_host->hasMethod(method, signature);
}
