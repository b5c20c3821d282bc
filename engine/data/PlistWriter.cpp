#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Files.h"
#include "engine/data/NumberText.h"
#include "engine/data/Plist.h"
#include "engine/data/PlistXmlSink.h"

namespace eng {
namespace {

// Written as they stand: pugixml's indentation would put the root value one tab in below <plist>,
// so the root is printed on its own after these lines.
constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kFooter = "</plist>\n";

constexpr unsigned kFormat = pugi::format_indent | pugi::format_no_declaration;

// How many values the element tree holds at most before it is printed and cleared. A tree of a
// large catalogue built whole takes several times the memory of its text, and building, printing
// and freeing it in slices that stay in the cache is much faster.
constexpr size_t kSliceValues = 512;

// Why a value has no property-list form, or null when it has one.
const char* unwritable(const Value& v) {
    if (v.isNull())
        return "null value";
    if (v.isReal() && !std::isfinite(v.asReal()))
        return "non-finite real";
    return nullptr;
}

// The number of values in the subtree of `v`, counting stops once it passes `limit`.
size_t countValues(const Value& v, size_t limit) {
    size_t count = 1;
    if (const ValueArray* items = v.getIfArray()) {
        for (const Value& item : *items) {
            if (count > limit)
                break;
            count += countValues(item, limit - count);
        }
    } else if (const ValueDict* dict = v.getIfDict()) {
        for (const ValueDict::Entry& e : *dict) {
            if (count > limit)
                break;
            count += countValues(e.value, limit - count);
        }
    }
    return count;
}

// Calls `onItem(key, item)` for each item of an array (key null) or dictionary that has a
// property-list form; logs the others, which are left out.
template <class OnItem>
void forEachWritable(const Value& container, OnItem&& onItem) {
    if (const ValueDict* dict = container.getIfDict()) {
        for (const ValueDict::Entry& e : *dict) {
            if (const char* why = unwritable(e.value)) {
                log("plist: %s of key \"%s\" left out", why, e.key.c_str());
                continue;
            }
            onItem(&e.key, e.value);
        }
    } else if (const ValueArray* items = container.getIfArray()) {
        for (size_t i = 0; i < items->size(); ++i) {
            if (const char* why = unwritable((*items)[i])) {
                log("plist: %s at array index %zu left out", why, i);
                continue;
            }
            onItem(nullptr, (*items)[i]);
        }
    }
}

// Turns values into pugixml element trees and prints them with pugixml's indentation. A
// container too large for one slice gets its own two tag lines and has its items printed a slice
// at a time below them.
class PlistWriter {
  public:
    explicit PlistWriter(std::string& out) : sink_(out) {}

    void write(const Value& root) {
        writeValue(root, 0);
        sink_.finish();
    }

  private:
    void writeValue(const Value& v, unsigned depth) {
        if (countValues(v, kSliceValues) > kSliceValues) {
            writeInSlices(v, depth);
            return;
        }
        pugi::xml_document doc;
        appendValue(doc, v);
        doc.first_child().print(sink_, "\t", kFormat, pugi::encoding_utf8, depth);
    }

    void writeInSlices(const Value& container, unsigned depth) {
        const char* tag = container.isDict() ? "dict" : "array";
        tagLine(depth, "<", tag);
        pugi::xml_document slice;
        size_t held = 0;
        auto flush = [&] {
            for (pugi::xml_node child : slice.children()) {
                child.print(sink_, "\t", kFormat, pugi::encoding_utf8, depth + 1);
            }
            slice.reset();
            held = 0;
        };
        forEachWritable(container, [&](const std::string* key, const Value& item) {
            if (key)
                appendText(slice, "key", *key);
            // An item too large for a slice is written on its own, after what was gathered
            // before it.
            size_t count = countValues(item, kSliceValues);
            if (count > kSliceValues) {
                flush();
                writeValue(item, depth + 1);
                return;
            }
            appendValue(slice, item);
            held += count;
            if (held >= kSliceValues)
                flush();
        });
        flush();
        tagLine(depth, "</", tag);
    }

    void tagLine(unsigned depth, std::string_view open, std::string_view tag) {
        std::string line(depth, '\t');
        line += open;
        line += tag;
        line += ">\n";
        sink_.write(line.data(), line.size());
    }

    void appendValue(pugi::xml_node parent, const Value& v) {
        switch (v.type()) {
            case Value::Type::Bool:
                parent.append_child(v.asBool() ? "true" : "false");
                break;
            case Value::Type::Integer:
                parent.append_child("integer").text().set(static_cast<long long>(v.asInt64()));
                break;
            case Value::Type::Real:
                appendText(parent, "real", shortestRealText(v.asReal()).value_or("0"));
                break;
            case Value::Type::String:
                appendText(parent, "string", *v.getIfString());
                break;
            case Value::Type::Date:
                appendText(parent, "date", formatIsoDate(*v.getIfDate()));
                break;
            case Value::Type::Data:
                appendText(parent, "data", encodeBase64(*v.getIfData()));
                break;
            case Value::Type::Array:
            case Value::Type::Dictionary: {
                pugi::xml_node node = parent.append_child(v.isDict() ? "dict" : "array");
                forEachWritable(v, [&](const std::string* key, const Value& item) {
                    if (key)
                        appendText(node, "key", *key);
                    appendValue(node, item);
                });
                break;
            }
            case Value::Type::Null:
                break;
        }
    }

    // An element holding `text`. pugixml escapes it on output; a zero byte cannot be carried by
    // XML at all (pugixml would cut the text there), so it is dropped.
    static void appendText(pugi::xml_node parent, const char* tag, const std::string& text) {
        pugi::xml_node content = parent.append_child(tag).append_child(pugi::node_pcdata);
        if (text.find('\0') == std::string::npos) {
            content.set_value(text.c_str(), text.size());
            return;
        }
        std::string kept = text;
        kept.erase(std::remove(kept.begin(), kept.end(), '\0'), kept.end());
        content.set_value(kept.c_str(), kept.size());
        log("plist: zero byte dropped from a string");
    }

    PlistXmlSink sink_;
};

}  // namespace

std::string writePlist(const Value& root) {
    std::string out(kHeader);
    if (const char* why = unwritable(root)) {
        log("plist: %s as root left out", why);
    } else {
        PlistWriter(out).write(root);
    }
    out += kFooter;
    return out;
}

bool writePlistFile(const std::string& path, const Value& root) {
    if (const char* why = unwritable(root)) {
        log("plist: %s as root, %s not written", why, path.c_str());
        return false;
    }
    return Files::writeAtomic(path, writePlist(root));
}

}  // namespace eng
