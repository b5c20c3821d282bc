#include "game/online/HostText.h"

#include "game/host/TextEncoding.h"

namespace {

// Length of the UTF-8 sequence a lead byte starts (valid input assumed).
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return 2;
}

}  // namespace

std::string hostText(std::string_view text, size_t limit) {
    // Each input byte yields at most three output bytes (U+FFFD), so a prefix of `limit` bytes
    // is enough to fill the limit; the cut may split a character, which becomes U+FFFD and is
    // dropped again below if it does not fit.
    const std::string_view head = text.substr(0, limit);
    const std::string valid = utf16ToUtf8(utf8ToUtf16(head));
    size_t end = 0;
    while (end < valid.size()) {
        const size_t next = end + sequenceLength(static_cast<unsigned char>(valid[end]));
        if (next > limit || next > valid.size())
            break;
        end = next;
    }
    return valid.substr(0, end);
}

std::string hostTextOr(std::string_view text, std::string_view fallback) {
    if (text.empty())
        return std::string(fallback);
    return hostText(text);
}

std::string shortenText(std::string_view text, size_t maxChars) {
    size_t end = 0, count = 0;
    while (end < text.size() && count < maxChars) {
        end += sequenceLength(static_cast<unsigned char>(text[end]));
        ++count;
    }
    if (end >= text.size())
        return std::string(text);
    return std::string(text.substr(0, end)) + "..";
}

std::string keepCharacters(std::string_view text, char first, char last) {
    std::string out;
    for (char c : text) {
        if (c >= first && c <= last)
            out += c;
    }
    return out;
}
