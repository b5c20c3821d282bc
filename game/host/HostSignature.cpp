/*
 * Reads a signature into a list of parameter kinds and compares that list with the arguments of a
 * call. A signature that cannot be read fits no arguments, not even an empty list.
 */
#include "game/host/HostSignature.h"

#include "engine/base/Log.h"

namespace {
constexpr std::string_view kStringType = "Ljava/lang/String;";
}

std::optional<std::vector<HostArg::Kind>> parseHostSignature(std::string_view signature) {
    if (signature.empty() || signature.front() != '(')
        return std::nullopt;
    std::vector<HostArg::Kind> kinds;
    size_t i = 1;
    // For "(Ljava/lang/String;J)V" the index goes from 1 to 19 past the string type, then to 20
    // past the J, and stops at the bracket.
    while (i < signature.size() && signature[i] != ')') {
        if (signature[i] == 'I') {
            kinds.push_back(HostArg::Kind::Int);
            ++i;
        } else if (signature[i] == 'J') {
            kinds.push_back(HostArg::Kind::Long);
            ++i;
        } else if (signature.substr(i).starts_with(kStringType)) {
            kinds.push_back(HostArg::Kind::String);
            i += kStringType.size();
        } else {
            return std::nullopt;
        }
    }
    // Also catches a missing bracket, where the rest is empty, and text after the V. "()V" passes
    // with an empty list, which differs from nullopt.
    if (signature.substr(i) != ")V")
        return std::nullopt;
    return kinds;
}

bool argumentsFitSignature(std::string_view signature, std::span<const HostArg> args) {
    std::optional<std::vector<HostArg::Kind>> kinds = parseHostSignature(signature);
    if (!kinds || kinds->size() != args.size())
        return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].kind() != (*kinds)[i])
            return false;
    }
    return true;
}

void logUnfitHostCall(std::string_view method, std::string_view signature) {
    // A string_view need not end in a zero byte, so the lengths are passed along.
    eng::log("Host call %.*s %.*s skipped: arguments do not fit the signature",
             static_cast<int>(method.size()), method.data(), static_cast<int>(signature.size()),
             signature.data());
}
