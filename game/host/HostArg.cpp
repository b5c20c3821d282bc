/*
 * Reads the variant without throwing: a getter of the wrong kind gives zero or an empty string.
 */
#include "game/host/HostArg.h"

#include "game/host/HostCall.h"

int32_t HostArg::asInt() const {
    const int32_t* v = std::get_if<int32_t>(&value_);
    return v ? *v : 0;
}

int64_t HostArg::asLong() const {
    const int64_t* v = std::get_if<int64_t>(&value_);
    return v ? *v : 0;
}

const std::string& HostArg::asString() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const std::string* v = std::get_if<std::string>(&value_);
    return v ? *v : empty;
}

std::ostream& operator<<(std::ostream& out, const HostArg& arg) {
    return out << formatHostArg(arg);
}
