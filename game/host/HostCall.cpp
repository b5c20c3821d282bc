/*
 * Turns a host call and its arguments into one line of text. Both stream operators, the one here
 * and the one for a single argument, go through these functions, so printed and formatted text
 * agree.
 */
#include "game/host/HostCall.h"

#include "engine/base/Log.h"

namespace {

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text,
                // would be negative and pass for control characters. A byte 0x1b becomes \x1b.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += eng::format("\\x%02x", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

std::string formatHostArg(const HostArg& arg) {
    switch (arg.kind()) {
        case HostArg::Kind::Int:
            return std::to_string(arg.asInt());
        case HostArg::Kind::Long:
            return std::to_string(arg.asLong());
        case HostArg::Kind::String: {
            std::string out;
            appendQuoted(out, arg.asString());
            return out;
        }
    }
    return {};
}

std::string formatHostCall(const HostCall& call) {
    // The method and signature are written unquoted. A call without arguments ends right after the
    // signature, with no trailing space.
    std::string out = call.method + ' ' + call.signature;
    for (const HostArg& arg : call.args) {
        out += ' ';
        out += formatHostArg(arg);
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    return out << formatHostCall(call);
}
