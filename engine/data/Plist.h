#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

namespace eng {

struct PlistReadResult {
    std::optional<Value> value;         // absent when the read failed
    std::string error;                  // why it failed
    std::vector<std::string> warnings;  // what was skipped or repaired (also logged)
    explicit operator bool() const { return value.has_value(); }
};

// Reads an XML property list. A text that is not well-formed XML (empty, truncated, not XML) or
// holds no value fails as a whole. Lenient otherwise: a bare root without <plist> is accepted,
// unknown elements are skipped, unreadable numbers become their leading part or zero; each
// repair is logged as a warning prefixed with `sourceName`.
PlistReadResult readPlist(std::string_view text, std::string_view sourceName = "plist");

// Reads a property-list file; the name is resolved through the asset search paths (an absolute
// path passes through).
PlistReadResult readPlistFile(std::string_view name);

// Writes `root` as an XML property list: the standard three header lines, one element per line,
// tab indentation, LF line ends. Null values and non-finite reals have no property-list form:
// they are left out (a dictionary entry loses its key too) and logged. A root that cannot be
// written gives a <plist> without a value.
std::string writePlist(const Value& root);

// Writes the property list to `path` atomically (see Files::writeAtomic). False when the root
// cannot be written or the file cannot be replaced; the old file is then left whole.
bool writePlistFile(const std::string& path, const Value& root);

}  // namespace eng
