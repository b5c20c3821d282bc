#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

// One argument of a host call: a 32-bit int (JNI 'I'), a 64-bit long ('J') or a string
// ("Ljava/lang/String;"). The constructors are exact so that an argument never changes kind by
// accident: an unsigned or a bool must be converted by the caller.
class HostArg {
  public:
    enum class Kind { Int, Long, String };

    HostArg(int32_t value) : value_(value) {}
    HostArg(int64_t value) : value_(value) {}
    HostArg(std::string value) : value_(std::move(value)) {}
    HostArg(const char* value) : value_(std::string(value ? value : "")) {}
    HostArg(bool) = delete;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // The value of the given kind; 0 or "" when the argument is of another kind.
    int32_t asInt() const;
    int64_t asLong() const;
    const std::string& asString() const;

    bool operator==(const HostArg&) const = default;

  private:
    std::variant<int32_t, int64_t, std::string> value_;
};

// Writes the argument as it appears in a trace: a number, or a string in double quotes.
std::ostream& operator<<(std::ostream& out, const HostArg& arg);
