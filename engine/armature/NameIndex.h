#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// A map from names that can be searched with a string_view without building a string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using NameIndex = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace eng
