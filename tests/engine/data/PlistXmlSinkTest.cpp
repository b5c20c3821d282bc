#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/PlistXmlSink.h"

namespace {

// pugixml hands its output over in chunks of its own size, so a tag may be split anywhere.
TEST(PlistXmlSink, TightensEmptyTagsAndEscapesCrOfItsOwnPart) {
    struct Case {
        std::vector<std::string> chunks;
        const char* expected;
    } cases[] = {
        {{"<a>x</a>\n"}, "<a>x</a>\n"},
        {{"<dict />\n<true />"}, "<dict/>\n<true/>"},
        {{"<dict ", "/>"}, "<dict/>"},
        {{"<dict /", ">"}, "<dict/>"},
        {{"<dict", " ", "/", ">", "\n"}, "<dict/>\n"},
        {{"<s>a /&gt;</s>"}, "<s>a /&gt;</s>"},
        {{"<s>a\r", "\r\nb</s>"}, "<s>a&#13;&#13;\nb</s>"},
        {{"", "\r", ""}, "&#13;"},
        {{"<a />\n<s>x\ry</s>\n<b />\n<c>z</c>"}, "<a/>\n<s>x&#13;y</s>\n<b/>\n<c>z</c>"},
    };
    for (const Case& c : cases) {
        // What precedes the sink's part is left alone.
        std::string out = "h />\r\n";
        eng::PlistXmlSink sink(out);
        for (const std::string& chunk : c.chunks) {
            sink.write(chunk.data(), chunk.size());
        }
        sink.finish();
        EXPECT_EQ(out, std::string("h />\r\n") + c.expected);
    }
}

}  // namespace
