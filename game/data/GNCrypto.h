#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

// Scrambles the short text records of the save file: character i is shifted by character i of a
// fixed key, so a value may be at most as long as its key. Not a cryptographic cipher: it only
// keeps the saved numbers from being read and edited as plain text. Stateless; every operation
// returns a new text, or nullopt on failure, and never changes its input.
class GNCrypto : public eng::Object {
  public:
    // Value key. Over-long input: logs "encode error", nullopt.
    static std::optional<std::string> encryptByKey(std::string_view text);
    // Value key. Deciphers up to a byte of value 15 (the rest is kept as received); every
    // deciphered character must be a digit or ":", otherwise nullopt. A zero byte logs
    // "break decode" and ends the text. Over-long input: nullopt, silently.
    static std::optional<std::string> decryptByKey(std::string_view text);
    // List key. Over-long input: logs "encode error", nullopt.
    static std::optional<std::string> encryptByKeyWithSemicolon(std::string_view text);
    // List key. Deciphers every character without a check; a zero byte logs "break decode" and
    // ends the text. Over-long input: nullopt, silently.
    static std::optional<std::string> decryptByKeyWithSemicolon(std::string_view text);
};
