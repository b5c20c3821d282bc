#pragma once

#include <string>
#include <string_view>

// Conversions between the game's UTF-8 texts and the host's UTF-16 strings. A malformed
// sequence (a bad or truncated UTF-8 byte sequence, an overlong form, an unpaired surrogate)
// becomes U+FFFD, so any input converts without error.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
