/*
 * Turns property-list XML into a Value tree in two stages: pugixml parses the whole text into a
 * document, then one reader object walks it element by element, calling itself again for the
 * children of dictionaries and arrays. Odd content inside a well-formed document is repaired or
 * skipped, and the notes about it go straight into the warnings of the result being built.
 * Failures of the text as a whole, and exceptions thrown during the walk, end as a result without
 * a value but with an error. Reading by file name only resolves and loads the file before taking
 * the same path.
 */
#include <pugixml.hpp>

#include <set>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Files.h"
#include "engine/data/NumberText.h"
#include "engine/data/Plist.h"

namespace eng {
namespace {

// Deeper nesting than any real file has; a limit keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 256;

// Made anew for each document, since it remembers which unknown element names were already
// reported. It holds the source name as a view and the warning list by reference, so both must
// outlive it.
class PlistReader {
  public:
    PlistReader(std::string_view sourceName, std::vector<std::string>& warnings)
        : source_(sourceName), warnings_(warnings) {}

    // The value of a value element, or nullopt when the element is not a value (skipped).
    std::optional<Value> readValue(const pugi::xml_node& el, int depth) {
        std::string_view name = el.name();
        if (name == "string")
            return Value(textOf(el));
        // A container past the depth limit becomes an empty one instead of failing the read, so
        // its key or array position is kept and its siblings are still read.
        if (name == "dict")
            return guardDepth(el, depth) ? readDict(el, depth) : Value::dict();
        if (name == "array")
            return guardDepth(el, depth) ? readArray(el, depth) : Value::array();
        if (name == "integer")
            return readInteger(el);
        if (name == "real")
            return readReal(el);
        if (name == "true")
            return Value(true);
        if (name == "false")
            return Value(false);
        if (name == "date")
            return readDate(el);
        if (name == "data")
            return Value(decodeBase64(textOf(el)));
        // insert() reports true only for a name not seen before, so a hundred <foo> elements give
        // one warning, though each of them is skipped.
        if (warnedUnknown_.insert(std::string(name)).second) {
            warn(format("unknown element <%s> skipped", el.name()));
        }
        return std::nullopt;
    }

    void warn(const std::string& message) {
        // The source name is a view and need not end in a zero byte, hence the explicit length.
        // The finished line is logged through "%s" so that a percent sign from the document is not
        // taken as a format directive.
        std::string line = format("plist %.*s: %s", static_cast<int>(source_.size()),
                                  source_.data(), message.c_str());
        log("%s", line.c_str());
        warnings_.push_back(std::move(line));
    }

  private:
    // The element's own text: its character data and CDATA children joined.
    static std::string textOf(const pugi::xml_node& el) {
        std::string text;
        // Text can be split over several nodes: "a<![CDATA[b]]>c" has three and gives "abc". Child
        // elements are passed over, along with any text inside them.
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                text += child.value();
            }
        }
        return text;
    }

    // The outermost value has depth 0, so containers at depths 0 to 255 are read and one at depth
    // 256 comes out empty.
    bool guardDepth(const pugi::xml_node& el, int depth) {
        if (depth < kMaxDepth)
            return true;
        warn(format("<%s> nested too deeply, read as empty", el.name()));
        return false;
    }

    Value readDict(const pugi::xml_node& el, int depth) {
        ValueDict dict;
        // The key waiting for its value. Keys and values are siblings in the XML, so this is all
        // that pairs them up.
        std::optional<std::string> pendingKey;
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) == "key") {
                // Two keys in a row: the later one wins, so <key>a</key><key>b</key><true/> stores
                // only "b".
                if (pendingKey)
                    warn("key \"" + *pendingKey + "\" without a value dropped");
                pendingKey = textOf(child);
                continue;
            }
            if (!pendingKey) {
                // The value is read although it will be dropped: an unknown element then gets its
                // own warning instead of this one, and problems nested inside are still reported.
                if (readValue(child, depth + 1)) {
                    warn(format("<%s> without a key dropped", child.name()));
                }
                continue;
            }
            // An unknown element takes its key with it.
            if (std::optional<Value> v = readValue(child, depth + 1)) {
                dict.set(std::move(*pendingKey), std::move(*v));
            }
            // Needed even after the move above: an optional whose content was moved out still
            // counts as filled, and the next value would be stored under a leftover key.
            pendingKey.reset();
        }
        if (pendingKey)
            warn("key \"" + *pendingKey + "\" without a value dropped");
        return Value(std::move(dict));
    }

    Value readArray(const pugi::xml_node& el, int depth) {
        ValueArray items;
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            // A skipped element leaves no gap, so later items move down: in
            // <array><foo/><true/></array> the true is at index 0.
            if (std::optional<Value> v = readValue(child, depth + 1))
                items.push_back(std::move(*v));
        }
        return Value(std::move(items));
    }

    Value readInteger(const pugi::xml_node& el) {
        std::string text = textOf(el);
        ParsedInt parsed = parseLeadingInt(text);
        switch (parsed.fit) {
            // A leading number is enough: "12px" reads as 12.
            case NumberFit::Whole:
            case NumberFit::Leading:
                return Value(parsed.value);
            case NumberFit::Overflow:
                warn("integer \"" + text + "\" out of 64-bit range, kept as a real");
                // Reading the digits again as a real keeps the magnitude, where the parsed integer
                // is only the clamped limit. "9223372036854775808", one above the largest 64-bit
                // value, becomes a real of 2^63.
                return Value(parseLeadingReal(text).value);
            case NumberFit::None:
                break;
        }
        warn("integer \"" + text + "\" is not a number, read as 0");
        return Value(0);
    }

    Value readReal(const pugi::xml_node& el) {
        std::string text = textOf(el);
        ParsedReal parsed = parseLeadingReal(text);
        // None is the only failure here. A number beyond the range of a double still counts as
        // read: "1e999" gives infinity and "1e-999" gives 0.
        if (parsed.fit == NumberFit::None) {
            warn("real \"" + text + "\" is not a number, read as 0");
            return Value(0.0);
        }
        return Value(parsed.value);
    }

    Value readDate(const pugi::xml_node& el) {
        // Copied into a string at once, because the trimmed view points into a temporary that dies
        // at the end of this statement.
        std::string text(trimWhitespace(textOf(el)));
        if (std::optional<DateTime> date = parseIsoDate(text))
            return Value(*date);
        warn("date \"" + text + "\" is not a date, kept as a string");
        return Value(std::move(text));
    }

    std::string_view source_;
    std::vector<std::string>& warnings_;
    std::set<std::string> warnedUnknown_;
};

// Takes the result over and hands it back, so warnings gathered before the failure survive, while
// a value already read is dropped to make the result test false.
PlistReadResult fail(PlistReadResult result, std::string_view source, const std::string& why) {
    result.value.reset();
    result.error =
        format("plist %.*s: %s", static_cast<int>(source.size()), source.data(), why.c_str());
    log("%s", result.error.c_str());
    return result;
}

}  // namespace

PlistReadResult readPlist(std::string_view text, std::string_view sourceName) {
    PlistReadResult result;
    if (trimWhitespace(text).empty())
        return fail(std::move(result), sourceName, "empty file");

    // Owns all nodes and the names and texts they point to, so it has to stay alive during the
    // walk. The values built from it hold their own copies.
    pugi::xml_document doc;
    // Keep a text made only of whitespace: "<string>  </string>" holds two spaces.
    pugi::xml_parse_result parsed = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        return fail(
            std::move(result), sourceName,
            format("not well-formed XML (%s at offset %td)", parsed.description(), parsed.offset));
    }
    pugi::xml_node root = doc.document_element();
    if (!root)
        return fail(std::move(result), sourceName, "no root element");

    try {
        PlistReader reader(sourceName, result.warnings);
        if (std::string_view(root.name()) != "plist") {
            result.value = reader.readValue(root, 0);
            if (!result.value)
                return fail(std::move(result), sourceName, "no value");
            return result;
        }
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            // Checked before reading, so whatever element follows the first value is left unread.
            // Unknown elements ahead of it leave the result empty and the search goes on:
            // <plist><foo/><dict/></plist> gives the dictionary.
            if (result.value) {
                reader.warn("<plist> holds several values, the first is used");
                break;
            }
            result.value = reader.readValue(child, 0);
        }
        if (!result.value)
            return fail(std::move(result), sourceName, "<plist> holds no value");
    } catch (const std::exception& e) {
        return fail(std::move(result), sourceName, e.what());
    }
    return result;
}

PlistReadResult readPlistFile(std::string_view name) {
    // Resolved once: the path found is read as it is.
    std::string path = Files::shared().fullPathFor(name);
    // A name that could not be resolved is turned into a failed FileText, so both kinds of failure
    // leave through the one branch below.
    FileText file =
        path.empty()
            ? FileText{false,
                       {},
                       format("file not found: %.*s", static_cast<int>(name.size()), name.data())}
            : Files::readTextAt(path);
    if (!file) {
        PlistReadResult result;
        result.error = file.error;
        log("%s", result.error.c_str());
        return result;
    }
    // The resolved path, not the name asked for, becomes the prefix of warnings and errors.
    return readPlist(file.text, path);
}

}  // namespace eng
