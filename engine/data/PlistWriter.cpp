#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Files.h"
#include "engine/data/NumberText.h"
#include "engine/data/Plist.h"

namespace eng {
namespace {

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

class PlistWriter {
  public:
    explicit PlistWriter(std::string& out) : out_(out) {}

    // Why a value has no property-list form, or null when it has one.
    static const char* unwritable(const Value& v) {
        if (v.isNull())
            return "null value";
        if (v.isReal() && !std::isfinite(v.asReal()))
            return "non-finite real";
        return nullptr;
    }

    void writeValue(const Value& v, int depth) {
        switch (v.type()) {
            case Value::Type::Bool:
                line(depth, v.asBool() ? "<true/>" : "<false/>");
                break;
            case Value::Type::Integer:
                element(depth, "integer", std::to_string(v.asInt64()));
                break;
            case Value::Type::Real:
                element(depth, "real", shortestRealText(v.asReal()).value_or("0"));
                break;
            case Value::Type::String:
                element(depth, "string", escaped(*v.getIfString()));
                break;
            case Value::Type::Date:
                element(depth, "date", formatIsoDate(*v.getIfDate()));
                break;
            case Value::Type::Data:
                element(depth, "data", encodeBase64(*v.getIfData()));
                break;
            case Value::Type::Array:
                writeArray(*v.getIfArray(), depth);
                break;
            case Value::Type::Dictionary:
                writeDict(*v.getIfDict(), depth);
                break;
            case Value::Type::Null:
                break;
        }
    }

  private:
    void writeArray(const ValueArray& items, int depth) {
        if (items.empty())
            return line(depth, "<array/>");
        line(depth, "<array>");
        for (size_t i = 0; i < items.size(); ++i) {
            if (const char* why = unwritable(items[i])) {
                log("plist: %s at array index %zu left out", why, i);
                continue;
            }
            writeValue(items[i], depth + 1);
        }
        line(depth, "</array>");
    }

    void writeDict(const ValueDict& dict, int depth) {
        if (dict.empty())
            return line(depth, "<dict/>");
        line(depth, "<dict>");
        for (const ValueDict::Entry& e : dict) {
            if (const char* why = unwritable(e.value)) {
                log("plist: %s of key \"%s\" left out", why, e.key.c_str());
                continue;
            }
            element(depth + 1, "key", escaped(e.key));
            writeValue(e.value, depth + 1);
        }
        line(depth, "</dict>");
    }

    void indent(int depth) { out_.append(static_cast<size_t>(depth), '\t'); }

    void line(int depth, std::string_view text) {
        indent(depth);
        out_ += text;
        out_ += '\n';
    }

    void element(int depth, std::string_view tag, std::string_view content) {
        indent(depth);
        out_ += '<';
        out_ += tag;
        out_ += '>';
        out_ += content;
        out_ += "</";
        out_ += tag;
        out_ += ">\n";
    }

    // XML text escaping. CR and other control characters are written as character references so
    // they read back as they were (a raw CR would read back as LF); a zero byte cannot be
    // carried by XML at all and is dropped.
    std::string escaped(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        bool droppedZero = false;
        for (char c : text) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '\0':
                    droppedZero = true;
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                        out += format("&#%d;", c);
                    } else {
                        out += c;
                    }
            }
        }
        if (droppedZero)
            log("plist: zero byte dropped from a string");
        return out;
    }

    std::string& out_;
};

}  // namespace

std::string writePlist(const Value& root) {
    std::string out(kHeader);
    PlistWriter writer(out);
    if (const char* why = PlistWriter::unwritable(root)) {
        log("plist: %s as root left out", why);
    } else {
        writer.writeValue(root, 0);
    }
    out += "</plist>\n";
    return out;
}

bool writePlistFile(const std::string& path, const Value& root) {
    if (const char* why = PlistWriter::unwritable(root)) {
        log("plist: %s as root, %s not written", why, path.c_str());
        return false;
    }
    return Files::writeAtomic(path, writePlist(root));
}

}  // namespace eng
