/*
 * Shifts the bytes of a save record by the bytes of a fixed key and back again. Both directions
 * share one pair of helpers; the public methods choose the key and whether the strict digit rules
 * apply when reading.
 */
#include "game/data/GNCrypto.h"

#include "engine/base/Log.h"
#include "game/data/SaveCipherSettings.h"

namespace {

// Marks the end of the part of a value record that is enciphered.
constexpr unsigned char kPlainTailMark = 15;

// Adds key byte i to text byte i, modulo 256: with a key byte of 10, '5' (53) becomes 63 and 250
// becomes 4. The length test keeps key[i] in range.
std::optional<std::string> encipher(std::string_view text, std::string_view key) {
    if (text.size() > key.size()) {
        eng::log("encode error");
        return std::nullopt;
    }
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]) +
                                   static_cast<unsigned char>(key[i]));
    }
    return out;
}

// `digitsOnly`: the value-record rules (stop at the tail mark, accept only "0".."9" and ":").
std::optional<std::string> decipher(std::string_view text, std::string_view key, bool digitsOnly) {
    if (text.size() > key.size())
        return std::nullopt;
    std::string buffer(text);
    for (size_t i = 0; i < buffer.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(buffer[i]);
        if (c == 0) {
            eng::log("break decode");
            break;
        }
        if (digitsOnly && c == kPlainTailMark)
            break;
        // The cast wraps the difference back into 0 to 255, which undoes the modulo of encipher: 4
        // - 10 gives 250 again.
        unsigned char plain = static_cast<unsigned char>(c - static_cast<unsigned char>(key[i]));
        // ':' directly follows '9' in ASCII, so one range test covers the digits and the colon.
        if (digitsOnly && (plain < '0' || plain > ':'))
            return std::nullopt;
        buffer[i] = static_cast<char>(plain);
    }
    // The text ends at its first zero byte, as a zero-terminated buffer would.
    size_t end = buffer.find('\0');
    if (end != std::string::npos)
        buffer.resize(end);
    return buffer;
}

}  // namespace

std::optional<std::string> GNCrypto::encryptByKey(std::string_view text) {
    return encipher(text, SaveCipherSettings::kValueKey);
}

std::optional<std::string> GNCrypto::decryptByKey(std::string_view text) {
    return decipher(text, SaveCipherSettings::kValueKey, true);
}

std::optional<std::string> GNCrypto::encryptByKeyWithSemicolon(std::string_view text) {
    return encipher(text, SaveCipherSettings::kListKey);
}

std::optional<std::string> GNCrypto::decryptByKeyWithSemicolon(std::string_view text) {
    return decipher(text, SaveCipherSettings::kListKey, false);
}
