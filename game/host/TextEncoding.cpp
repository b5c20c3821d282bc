/*
 * Converts by way of code points: one is read from the source encoding, with bad input turned into
 * U+FFFD, and is then written in the other encoding. Each decoding step moves the index on by at
 * least one unit, so the loops end on any input. The functions share no state.
 */
#include "game/host/TextEncoding.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

struct SequenceStart {
    int length;         // bytes in the sequence, 0 for a byte that starts none
    char32_t bits;      // the lead byte's share of the code point
    char32_t smallest;  // the smallest code point this length may carry
};

SequenceStart sequenceStart(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, lead & 0x07u, 0x10000};
    // Stray continuation bytes (0x80 to 0xBF) and 0xF8 to 0xFF end up here.
    return {0, 0, 0};
}

// Decodes the code point starting at text[i] and advances i past it.
char32_t decodeUtf8(std::string_view text, size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    SequenceStart start = sequenceStart(lead);
    if (start.length == 0) {
        ++i;
        return kReplacement;
    }
    char32_t cp = start.bits;
    size_t j = i + 1;
    for (int k = 1; k < start.length; ++k, ++j) {
        // The byte that breaks a sequence is not consumed but decoded afresh: E2 82 41 gives
        // U+FFFD and then "A".
        if (j >= text.size() || !isContinuation(static_cast<unsigned char>(text[j]))) {
            i = j;  // the bytes read so far make one bad sequence
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    i = j;
    // The index is already past the whole sequence, so an overlong form such as C0 80 (value 0,
    // below 0x80) becomes a single U+FFFD.
    if (cp < start.smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // UTF-16 needs no more units than UTF-8 has bytes (four bytes make two units), so this reserve
    // is enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = decodeUtf8(text, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                          (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            appendUtf8(out, cp);
            // The low half was used up with the high one; visited again, it would count as
            // unpaired and add a U+FFFD.
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}
