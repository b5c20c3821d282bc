#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/host/HostArg.h"

// The parameter kinds of a JNI method type signature such as "(Ljava/lang/String;J)V". Only the
// shapes the host class uses can be called: int, long and string parameters, void result. Any
// other signature gives nullopt.
std::optional<std::vector<HostArg::Kind>> parseHostSignature(std::string_view signature);

// The arguments are exactly of the signature's parameter kinds, in order.
bool argumentsFitSignature(std::string_view signature, std::span<const HostArg> args);

// The log line of a call refused because its arguments do not fit its signature.
void logUnfitHostCall(std::string_view method, std::string_view signature);
