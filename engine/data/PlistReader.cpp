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

// Keep a text made only of whitespace: "<string>  </string>" holds two spaces. With
// parse_embed_pcdata an element's first text is kept in the element itself rather than in a
// node of its own: a sheet has half as many nodes to make and to visit.
constexpr unsigned kPlainOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
constexpr unsigned kEmbeddedOptions = kPlainOptions | pugi::parse_embed_pcdata;

// One node of the parsed document, in document order. The parse options keep only elements,
// character data and CDATA, and only elements have names.
struct Node {
    enum class Kind : uint8_t { Element, CharData, CData };
    const char* name;   // "" for text
    const char* value;  // a text's characters; an element's embedded first text, or ""
    size_t end;         // the index just past the node's descendants
    size_t children;    // how many nodes the element holds directly
    Kind kind;
    bool isElement() const { return kind == Kind::Element; }
};

bool isWhitespaceOnly(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The document flattened into nodes. Every call into the XML library costs a few nanoseconds
// (it is a shared library), which add up over a sheet's hundreds of nodes; the library's own
// traversal visits them with the fewest, and reading the values afterwards makes none.
class Flattener : public pugi::xml_tree_walker {
  public:
    Flattener(std::vector<Node>& nodes, bool embedded) : nodes_(nodes), embedded_(embedded) {
        open_.reserve(32);
    }

    // False when the document must be read again without embedded text (see below).
    bool flatten(pugi::xml_node root) {
        nodes_.push_back({root.name(), root.value(), 0, 0, Node::Kind::Element});
        open_.push_back(0);
        bool whole = root.traverse(*this);
        closeDownTo(0);
        return whole && !ambiguous_;
    }

    bool for_each(pugi::xml_node& node) override {
        closeDownTo(static_cast<size_t>(depth()) + 1);
        if (ambiguous_)
            return false;
        const char* name = node.name();
        size_t index = nodes_.size();
        ++nodes_[open_.back()].children;
        if (name[0] != '\0') {
            nodes_.push_back({name, node.value(), 0, 0, Node::Kind::Element});
            open_.push_back(index);
        } else {
            Node::Kind kind =
                node.type() == pugi::node_cdata ? Node::Kind::CData : Node::Kind::CharData;
            nodes_.push_back({"", node.value(), index + 1, 0, kind});
        }
        return true;
    }

  private:
    void closeDownTo(size_t level) {
        while (open_.size() > level) {
            size_t index = open_.back();
            open_.pop_back();
            nodes_[index].end = nodes_.size();
            if (embedded_ && isAmbiguous(index))
                ambiguous_ = true;
        }
    }

    // After embedded text, whitespace that follows a comment or processing instruction
    // ("a<!--c-->  </string>") is kept as a node of its own, where the plain parse drops it; the
    // same whitespace written as an entity ("a<!--c-->&#32;</string>") is kept by both, and the
    // embedded parse leaves the same nodes for the two: an element whose one child is
    // whitespace character data. A document with such an element is parsed again, plainly.
    bool isAmbiguous(size_t element) const {
        if (nodes_[element].end != element + 2)
            return false;
        const Node& child = nodes_[element + 1];
        return child.kind == Node::Kind::CharData && isWhitespaceOnly(child.value);
    }

    std::vector<Node>& nodes_;
    std::vector<size_t> open_;  // the elements whose descendants are still being visited
    bool embedded_;
    bool ambiguous_ = false;
};

// The value elements; any other element is skipped (with its key in a dictionary).
enum class ValueKind { Unknown, String, Dict, Array, Integer, Real, True, False, Date, Data };

// Whether an element's name is `word`; a loop the compiler unrolls, where strcmp is a call.
bool nameIs(const char* name, std::string_view word) {
    for (char c : word) {
        if (*name++ != c)
            return false;
    }
    return *name == '\0';
}

ValueKind kindOf(const char* name) {
    auto is = [name](std::string_view word) { return nameIs(name, word); };
    switch (name[0]) {
        case 's':
            return is("string") ? ValueKind::String : ValueKind::Unknown;
        case 'd':
            return is("dict")   ? ValueKind::Dict
                   : is("date") ? ValueKind::Date
                   : is("data") ? ValueKind::Data
                                : ValueKind::Unknown;
        case 'a':
            return is("array") ? ValueKind::Array : ValueKind::Unknown;
        case 'i':
            return is("integer") ? ValueKind::Integer : ValueKind::Unknown;
        case 'r':
            return is("real") ? ValueKind::Real : ValueKind::Unknown;
        case 't':
            return is("true") ? ValueKind::True : ValueKind::Unknown;
        case 'f':
            return is("false") ? ValueKind::False : ValueKind::Unknown;
        default:
            return ValueKind::Unknown;
    }
}

class PlistReader {
  public:
    PlistReader(const std::vector<Node>& nodes, std::string_view sourceName,
                std::vector<std::string>& warnings)
        : nodes_(nodes), source_(sourceName), warnings_(warnings) {}

    // The value of a value element, or nullopt when the element is not a value (skipped, with
    // a warning once per name).
    std::optional<Value> readValue(size_t el, int depth) {
        ValueKind kind = kindOf(nodes_[el].name);
        if (kind == ValueKind::Unknown) {
            warnUnknown(nodes_[el].name);
            return std::nullopt;
        }
        return readKnown(el, kind, depth);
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
    // The children of `el` are the nodes from el + 1, each after the previous one's descendants.
    size_t firstChild(size_t el) const { return el + 1; }
    bool isChild(size_t el, size_t node) const { return node < nodes_[el].end; }
    size_t nextSibling(size_t node) const { return nodes_[node].end; }

    // The element's own text: its character data and CDATA joined. Most elements hold one
    // piece, viewed in place in the parsed document; several are joined in `joined`.
    std::string_view textView(size_t el, std::string& joined) const {
        std::string_view own = nodes_[el].value;
        if (nodes_[el].end == el + 1)
            return own;
        joined.assign(own);
        for (size_t child = firstChild(el); isChild(el, child); child = nextSibling(child)) {
            if (!nodes_[child].isElement())
                joined += nodes_[child].value;
        }
        return joined;
    }

    void warnUnknown(const char* name) {
        if (warnedUnknown_.insert(std::string(name)).second)
            warn(format("unknown element <%s> skipped", name));
    }

    // Values are returned whole, so that they are built where they are stored.
    Value readKnown(size_t el, ValueKind kind, int depth) {
        switch (kind) {
            case ValueKind::String: {
                std::string joined;
                return Value(textView(el, joined));
            }
            case ValueKind::Dict: {
                Value dict = Value::dict();
                if (guardDepth(el, depth))
                    readDict(el, depth, *dict.getIfDict());
                return dict;
            }
            case ValueKind::Array: {
                Value array = Value::array();
                if (guardDepth(el, depth))
                    readArray(el, depth, *array.getIfArray());
                return array;
            }
            case ValueKind::Integer:
                return readInteger(el);
            case ValueKind::Real:
                return readReal(el);
            case ValueKind::True:
                return Value(true);
            case ValueKind::False:
                return Value(false);
            case ValueKind::Date:
                return readDate(el);
            case ValueKind::Data: {
                std::string joined;
                return Value(decodeBase64(textView(el, joined)));
            }
            case ValueKind::Unknown:
                break;
        }
        return Value();
    }

    bool guardDepth(size_t el, int depth) {
        if (depth < kMaxDepth)
            return true;
        warn(format("<%s> nested too deeply, read as empty", nodes_[el].name));
        return false;
    }

    // The dictionary has room for a key and a value in every two children.
    void readDict(size_t el, int depth, ValueDict& dict) {
        dict.reserve((nodes_[el].children + 1) / 2);
        // The pending key stays a view (into the document, or into `keyJoined`) until its value
        // is read: its text is copied once, into the entry.
        std::string keyJoined;
        std::optional<std::string_view> pendingKey;
        auto dropKey = [this, &pendingKey] {
            warn("key \"" + std::string(*pendingKey) + "\" without a value dropped");
        };
        for (size_t child = firstChild(el); isChild(el, child); child = nextSibling(child)) {
            const Node& node = nodes_[child];
            if (!node.isElement())
                continue;
            if (nameIs(node.name, "key")) {
                if (pendingKey)
                    dropKey();
                pendingKey = textView(child, keyJoined);
                continue;
            }
            if (!pendingKey) {
                if (readValue(child, depth + 1))
                    warn(format("<%s> without a key dropped", node.name));
                continue;
            }
            // An unknown element takes its key with it.
            ValueKind kind = kindOf(node.name);
            if (kind == ValueKind::Unknown) {
                warnUnknown(node.name);
            } else {
                dict[*pendingKey] = readKnown(child, kind, depth + 1);
            }
            pendingKey.reset();
        }
        if (pendingKey)
            dropKey();
    }

    void readArray(size_t el, int depth, ValueArray& items) {
        items.reserve(nodes_[el].children);
        for (size_t child = firstChild(el); isChild(el, child); child = nextSibling(child)) {
            const Node& node = nodes_[child];
            if (!node.isElement())
                continue;
            ValueKind kind = kindOf(node.name);
            if (kind == ValueKind::Unknown) {
                warnUnknown(node.name);
                continue;
            }
            items.push_back(readKnown(child, kind, depth + 1));
        }
    }

    Value readInteger(size_t el) {
        std::string joined;
        std::string_view text = textView(el, joined);
        ParsedInt parsed = parseLeadingInt(text);
        switch (parsed.fit) {
            case NumberFit::Whole:
            case NumberFit::Leading:
                return Value(parsed.value);
            case NumberFit::Overflow:
                warn("integer \"" + std::string(text) + "\" out of 64-bit range, kept as a real");
                return Value(parseLeadingReal(text).value);
            case NumberFit::None:
                break;
        }
        warn("integer \"" + std::string(text) + "\" is not a number, read as 0");
        return Value(0);
    }

    Value readReal(size_t el) {
        std::string joined;
        std::string_view text = textView(el, joined);
        ParsedReal parsed = parseLeadingReal(text);
        if (parsed.fit == NumberFit::None) {
            warn("real \"" + std::string(text) + "\" is not a number, read as 0");
            return Value(0.0);
        }
        return Value(parsed.value);
    }

    Value readDate(size_t el) {
        std::string joined;
        std::string_view text = trimWhitespace(textView(el, joined));
        if (std::optional<DateTime> date = parseIsoDate(text))
            return Value(*date);
        warn("date \"" + std::string(text) + "\" is not a date, kept as a string");
        return Value(text);
    }

    const std::vector<Node>& nodes_;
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

    // Embedding text changes no error and no offset, only where the text is kept.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), kEmbeddedOptions);
    if (!parsed) {
        return fail(
            std::move(result), sourceName,
            format("not well-formed XML (%s at offset %td)", parsed.description(), parsed.offset));
    }
    if (!doc.document_element())
        return fail(std::move(result), sourceName, "no root element");

    try {
        // About one node in every 26 characters of a sheet.
        std::vector<Node> nodes;
        nodes.reserve(text.size() / 24 + 16);
        if (!Flattener(nodes, true).flatten(doc.document_element())) {
            // The same text parses as well the plain way.
            doc.load_buffer(text.data(), text.size(), kPlainOptions);
            nodes.clear();
            Flattener(nodes, false).flatten(doc.document_element());
        }

        PlistReader reader(nodes, sourceName, result.warnings);
        if (std::string_view(nodes[0].name) != "plist") {
            result.value = reader.readValue(0, 0);
            if (!result.value)
                return fail(std::move(result), sourceName, "no value");
            return result;
        }
        for (size_t child = 1; child < nodes[0].end; child = nodes[child].end) {
            if (!nodes[child].isElement())
                continue;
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
