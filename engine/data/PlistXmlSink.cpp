/*
 * Gathers printed chunks at the end of a caller's string, then corrects that text in two passes
 * once it is complete, since a pattern may be split between chunks. Both passes search from the
 * recorded start.
 */
#include "engine/data/PlistXmlSink.h"

#include <cstring>

namespace eng {

void PlistXmlSink::write(const void* data, size_t size) {
    out_.append(static_cast<const char*>(data), size);
}

void PlistXmlSink::finish() {
    tightenEmptyTags();
    escapeCarriageReturns();
}

// Text escapes '>', so " />" can only be the end of an empty-element tag.
void PlistXmlSink::tightenEmptyTags() {
    constexpr std::string_view kLoose = " />";
    size_t found = out_.find(kLoose, start_);
    if (found == std::string::npos)
        return;
    char* data = out_.data();
    // Compacts in place: each hit shrinks three characters to two, so the write position never
    // overtakes the read position. The ranges can overlap, hence memmove.
    size_t write = found;
    size_t read = found;
    while (found != std::string::npos) {
        std::memmove(data + write, data + read, found - read);
        write += found - read;
        data[write++] = '/';
        data[write++] = '>';
        read = found + kLoose.size();
        found = out_.find(kLoose, read);
    }
    std::memmove(data + write, data + read, out_.size() - read);
    out_.resize(write + out_.size() - read);
}

void PlistXmlSink::escapeCarriageReturns() {
    size_t found = out_.find('\r', start_);
    if (found == std::string::npos)
        return;
    std::string escaped;
    escaped.reserve(out_.size() + 64);
    // Starts at 0, not start_, so the first append also carries over the earlier text.
    size_t read = 0;
    for (; found != std::string::npos; found = out_.find('\r', read)) {
        escaped.append(out_, read, found - read);
        escaped += "&#13;";
        read = found + 1;
    }
    escaped.append(out_, read);
    out_.swap(escaped);
}

}  // namespace eng
