#pragma once

#include <pugixml.hpp>

#include <string>

namespace eng {

// Collects pugixml's output of a property-list element tree at the end of a string. finish()
// then gives it two touches pugixml's own formatting lacks:
// - a CR in text becomes the character reference "&#13;" (pugixml writes it raw, and a raw CR
//   reads back as LF);
// - an empty-element tag becomes "<dict/>" rather than "<dict />", the platform's spelling.
// Meant for trees of elements and text only: pugixml leaves '>' unescaped in attribute values and
// writes comments, CDATA and processing instructions raw, so both touches could alter those.
class PlistXmlSink : public pugi::xml_writer {
  public:
    explicit PlistXmlSink(std::string& out) : out_(out), start_(out.size()) {}

    void write(const void* data, size_t size) override;
    // Applies the touches to everything written since construction.
    void finish();

  private:
    void tightenEmptyTags();
    void escapeCarriageReturns();

    std::string& out_;
    size_t start_;
};

}  // namespace eng
