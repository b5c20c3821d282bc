#pragma once

#include <string>
#include <string_view>

// Texts the reward service sends through the host can be anything: empty, huge, not UTF-8. The
// game keeps a copy reduced to valid UTF-8 (a malformed sequence becomes U+FFFD) of at most
// kHostTextLimit bytes, cut only between characters.
inline constexpr size_t kHostTextLimit = 256;
std::string hostText(std::string_view text, size_t limit = kHostTextLimit);

// The text, or `fallback` when the host sent none (an empty text).
std::string hostTextOr(std::string_view text, std::string_view fallback);

// At most `maxChars` characters of a valid UTF-8 text; a text cut short ends in "..".
std::string shortenText(std::string_view text, size_t maxChars);

// Only the characters of `text` that lie in [first, last], in order (the characters a
// character-map label can draw).
std::string keepCharacters(std::string_view text, char first, char last);
