/*
 * Feeds short JSON texts to eng::sheetNamesAhead and compares the plist and image names it
 * returns, in order. Text that is cut off, escaped or not a list of strings must give no sheets at
 * all.
 */
#include "engine/armature/SheetNamesAhead.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetNamesAhead, FindsPlainNamesAndGivesUpOnAnythingElse) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> sheets;
    };
    // Plists and images pair by position, whichever key comes first: b/c.plist is second in its
    // list with no second image, so its image is empty.
    const Case cases[] = {
        {R"({"config_file_path": ["a0.plist", "b/c.plist"], "config_png_path": ["a0.png"]})",
         {{"a0.plist", "a0.png"}, {"b/c.plist", ""}}},
        {R"({"config_png_path":"p.png","config_file_path" : "s.plist"})", {{"s.plist", "p.png"}}},
        {R"({"config_file_path": []})", {}},
        {R"({"config_file_path": ["a\\b.plist"]})", {}},
        {R"({"config_file_path": ["a.plist" "b.plist"]})", {}},
        {R"({"config_file_path": ["a.plist")", {}},
        {R"({"config_file_path": 3})", {}},
        {R"({"armature_data": []})", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const eng::ExportJsonSheet& s : eng::sheetNamesAhead(c.text))
            found.emplace_back(s.plist, s.image);
        EXPECT_EQ(found, c.sheets) << c.text;
    }
}

}  // namespace
