#pragma once

#include <span>
#include <string_view>

// The host class the game calls and that calls the game's notifications.
inline constexpr std::string_view kHostClassName = "com/brantoq/quorvel/Quorvel";

// A static method of the host class.
struct HostMethod {
    std::string_view name;
    std::string_view signature;
};

// Every host method the game calls, with its JNI type signature.
std::span<const HostMethod> hostMethods();
