#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The parsed arguments of a notification delivered by name: ints and strings in the
// notification's order.
class NotificationArgs {
  public:
    using Value = std::variant<int, std::string>;

    NotificationArgs() = default;
    explicit NotificationArgs(std::vector<Value> values) : values_(std::move(values)) {}

    size_t size() const { return values_.size(); }
    // The argument at `index`; 0 or "" when it is missing or of the other kind.
    int i(size_t index) const;
    const std::string& s(size_t index) const;

  private:
    std::vector<Value> values_;
};
