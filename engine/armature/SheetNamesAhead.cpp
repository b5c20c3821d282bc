/*
 * Scans raw ExportJson text for the plist and image names of its sprite sheets without parsing the
 * JSON. namesAfter reads the string or list of strings that follows a key, and sheetNamesAhead
 * pairs the two lists by position. Plist names in an unexpected form give an empty result, not an
 * error.
 */
#include "engine/armature/SheetNamesAhead.h"

#include <optional>
#include <string>

namespace eng {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The plain strings (no escapes) of `"key": "a"` or `"key": ["a", "b"]`, at its last mention.
std::optional<std::vector<std::string>> namesAfter(std::string_view text, std::string_view key) {
    // The key is passed with its quotes, so a longer key that merely ends in the same letters does
    // not match.
    size_t at = text.rfind(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    size_t i = at + key.size();
    auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i]))
            ++i;
    };
    // Reads the string at i and moves i past its closing quote; on failure i stays where it was.
    auto readString = [&]() -> std::optional<std::string> {
        if (i >= text.size() || text[i] != '"')
            return std::nullopt;
        size_t end = text.find('"', i + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view s = text.substr(i + 1, end - i - 1);
        // In "a\"b" the search above stops at the escaped quote, and the back-slash left in the
        // piece turns it down.
        if (s.find('\\') != std::string_view::npos)
            return std::nullopt;
        i = end + 1;
        return std::string(s);
    };
    skipSpace();
    if (i >= text.size() || text[i] != ':')
        return std::nullopt;
    ++i;
    skipSpace();
    std::vector<std::string> names;
    if (i < text.size() && text[i] == '"') {
        std::optional<std::string> s = readString();
        if (!s)
            return std::nullopt;
        names.push_back(std::move(*s));
        return names;
    }
    if (i >= text.size() || text[i] != '[')
        return std::nullopt;
    ++i;
    for (;;) {
        skipSpace();
        if (i < text.size() && text[i] == ']')
            return names;
        std::optional<std::string> s = readString();
        if (!s)
            return std::nullopt;
        names.push_back(std::move(*s));
        skipSpace();
        // A comma is stepped over, while a closing bracket is left for the top of the loop, which
        // returns the names.
        if (i < text.size() && text[i] == ',')
            ++i;
        else if (i >= text.size() || text[i] != ']')
            return std::nullopt;
    }
}

}  // namespace

std::vector<ExportJsonSheet> sheetNamesAhead(std::string_view text) {
    std::vector<ExportJsonSheet> sheets;
    std::optional<std::vector<std::string>> plists = namesAfter(text, "\"config_file_path\"");
    if (!plists)
        return sheets;
    std::vector<std::string> images =
        namesAfter(text, "\"config_png_path\"").value_or(std::vector<std::string>());
    // Two plists with one image give a second sheet whose image name is empty.
    for (size_t i = 0; i < plists->size(); ++i)
        sheets.push_back({(*plists)[i], i < images.size() ? images[i] : std::string()});
    return sheets;
}

}  // namespace eng
