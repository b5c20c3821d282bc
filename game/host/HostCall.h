#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/host/HostArg.h"

// One call of a host method as it was made.
struct HostCall {
    std::string method;
    std::string signature;
    std::vector<HostArg> args;

    bool operator==(const HostCall&) const = default;
};

// "METHOD SIGNATURE ARGS...", arguments separated by spaces, strings in double quotes with
// backslash, double quote and control characters escaped so that the line stays one line.
std::string formatHostCall(const HostCall& call);
// One argument in the same notation.
std::string formatHostArg(const HostArg& arg);

std::ostream& operator<<(std::ostream& out, const HostCall& call);
