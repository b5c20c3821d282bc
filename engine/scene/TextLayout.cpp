/*
 * Breaks text into paragraphs at newlines, then fills each line greedily with as many whole
 * characters as the measure function lets fit. Both steps work on views into the caller's text;
 * only finished lines are copied out.
 */
#include "engine/scene/TextLayout.h"

namespace eng {
namespace {

// Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

void wrapParagraph(std::string_view para, float maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
        lines.emplace_back(trimRight(para));
        return;
    }
    size_t start = 0;
    while (start < para.size()) {
        size_t end = start;        // the line [start, end) fits so far
        size_t lastSpace = start;  // a space after `start` where the line may break
        bool overflow = false;
        while (end < para.size()) {
            size_t next = end + utf8CharLength(para, end);
            // Measures the whole candidate line each time, so character widths need not add up to
            // the width of the line.
            if (measure(para.substr(start, next - start)) > maxWidth) {
                overflow = true;
                break;
            }
            // A space at the very start is no break point, since cutting there would make an empty
            // line and no progress.
            if (isSpace(para[end]) && end > start)
                lastSpace = end;
            end = next;
        }
        if (!overflow) {
            lines.emplace_back(trimRight(para.substr(start)));
            return;
        }
        // With a limit of five equal characters, "ab cd ef" is cut at the space after "cd", "abc
        // defg" goes back to the space after "abc", and "abcdefg" is cut after "abcde". Every
        // branch gives a cut beyond start, so the loop ends.
        size_t cut;
        if (isSpace(para[end]) && end > start)
            cut = end;  // the character that does not fit is itself a space
        else if (lastSpace > start)
            cut = lastSpace;
        else if (end > start)
            cut = end;
        else
            cut = start + utf8CharLength(para, start);  // one character wider than the box
        std::string_view line = trimRight(para.substr(start, cut - start));
        lines.emplace_back(line);
        start = cut;
        // Spaces at the break are skipped, so trailing ones don't produce another line.
        while (start < para.size() && isSpace(para[start]))
            ++start;
    }
}

}  // namespace

// Needs pos < text.size(). A sequence cut short by the end of the text, or lacking a continuation
// byte, counts as one byte.
size_t utf8CharLength(std::string_view text, size_t pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    if (pos + n > text.size())
        return 1;
    for (size_t i = 1; i < n; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i])))
            return 1;
    }
    return n;
}

std::vector<std::string> breakTextLines(std::string_view utf8, float maxWidth,
                                        const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // Text after the last newline is a paragraph even when empty: "a\n" has two.
    while (true) {
        size_t nl = utf8.find('\n', begin);
        std::string_view para = utf8.substr(begin, nl == std::string_view::npos ? nl : nl - begin);
        // Drops the carriage return of a "\r\n" line end.
        if (!para.empty() && para.back() == '\r')
            para.remove_suffix(1);
        wrapParagraph(para, maxWidth, measure, lines);
        if (nl == std::string_view::npos)
            break;
        begin = nl + 1;
    }
    return lines;
}

}  // namespace eng
