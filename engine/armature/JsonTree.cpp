#include "engine/armature/JsonTree.h"

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace eng::exportjson {
namespace {

// The parsers' values seen through one interface, so one builder serves both.
struct FastValue {
    DomValue v;

    Json::Type type() const { return v.type(); }
    double number() const { return v.number(); }
    bool boolean() const { return v.boolean(); }
    std::string_view string() const { return v.string(); }
    template <class Visit>
    void forEachElement(Visit&& visit) const {
        for (simdjson::dom::element item : v.array())
            visit(std::string_view(), FastValue{DomValue(item)});
    }
    template <class Visit>
    void forEachMember(Visit&& visit) const {
        for (simdjson::dom::key_value_pair member : v.object())
            visit(member.key, FastValue{DomValue(member.value)});
    }
};

struct FullValue {
    const nlohmann::json* j;

    Json::Type type() const {
        if (j->is_array())
            return Json::Type::Array;
        if (j->is_object())
            return Json::Type::Object;
        if (j->is_number())
            return Json::Type::Number;
        if (j->is_string())
            return Json::Type::String;
        if (j->is_boolean())
            return Json::Type::Boolean;
        return Json::Type::Null;
    }
    double number() const { return j->get<double>(); }
    bool boolean() const { return j->get<bool>(); }
    std::string_view string() const { return j->get_ref<const std::string&>(); }
    template <class Visit>
    void forEachElement(Visit&& visit) const {
        for (const nlohmann::json& item : *j)
            visit(std::string_view(), FullValue{&item});
    }
    template <class Visit>
    void forEachMember(Visit&& visit) const {
        for (auto it = j->begin(); it != j->end(); ++it)
            visit(std::string_view(it.key()), FullValue{&it.value()});
    }
};

// A UTF-8 encoded UTF-16 surrogate (ED A0..BF): valid input never holds one, but the fast
// parser turns a lone escaped low surrogate ("\uDC00") into one where the full parser refuses
// the text.
bool holdsSurrogate(std::string_view s) {
    for (size_t i = 0; (i = s.find('\xED', i)) != std::string_view::npos; ++i) {
        if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0)
            return true;
    }
    return false;
}

// Whether the parsed strings of `text` may hold a surrogate: only through a raw ED byte or an
// escape, so a text with neither needs no look at its strings.
bool maySpellSurrogate(std::string_view text) {
    return text.find('\xED') != std::string_view::npos ||
           text.find("\\u") != std::string_view::npos;
}

}  // namespace

struct JsonTree::Parsers {
    simdjson::dom::parser fast;
    nlohmann::json full;
    // The values still to be laid out while a tree is built; kept so a tree parsing one text
    // after another allocates once.
    std::vector<std::pair<FastValue, size_t>> fastPending;
    std::vector<std::pair<FullValue, size_t>> fullPending;
    auto& pending(FastValue*) { return fastPending; }
    auto& pending(FullValue*) { return fullPending; }
};

const char* jsonTypeName(JsonType type) {
    switch (type) {
        case JsonType::Null:
            return "null";
        case JsonType::Boolean:
            return "boolean";
        case JsonType::Number:
            return "number";
        case JsonType::String:
            return "string";
        case JsonType::Array:
            return "array";
        case JsonType::Object:
            return "object";
    }
    return "null";
}

size_t DomValue::size() const {
    if (!isArray() && !isObject())
        return isNull() ? 0 : 1;
    // The document counts up to 2^24 - 1 elements; beyond that they are counted one by one.
    size_t n = isArray() ? array().size() : object().size();
    constexpr size_t kCountLimit = 0xFFFFFF;
    if (n < kCountLimit)
        return n;
    n = 0;
    if (isArray()) {
        for ([[maybe_unused]] simdjson::dom::element item : array())
            ++n;
    } else {
        for ([[maybe_unused]] const simdjson::dom::key_value_pair& member : object())
            ++n;
    }
    return n;
}

size_t Json::size() const {
    if (type_ == Type::Array || type_ == Type::Object)
        return count_;
    return type_ == Type::Null ? 0 : 1;
}

const Json* Json::find(std::string_view key) const {
    if (type_ != Type::Object)
        return nullptr;
    // A repeated key means its last value, as the full parser reads it.
    // Keys are short: the first byte settles most comparisons without a call.
    for (size_t i = count_; i-- > 0;) {
        const Json& member = items_[i];
        if (member.keyLength_ == key.size() &&
            (key.empty() ||
             (member.key_[0] == key[0] && std::memcmp(member.key_, key.data(), key.size()) == 0)))
            return &member;
    }
    return nullptr;
}

JsonTree::JsonTree() : parsers_(std::make_unique<Parsers>()) {}
JsonTree::~JsonTree() = default;

// Breadth first, so that the elements of each array and object are laid side by side and a
// deeply nested text needs no deep recursion.
template <class Source>
void JsonTree::build(const Source& root) {
    nodes_.assign(1, Json());
    auto& pending = parsers_->pending(static_cast<Source*>(nullptr));
    pending.assign(1, {root, 0});
    for (size_t p = 0; p < pending.size(); ++p) {
        const Source value = pending[p].first;
        const size_t at = pending[p].second;
        Json::Type type = value.type();
        nodes_[at].type_ = type;
        switch (type) {
            case Json::Type::Null:
                break;
            case Json::Type::Boolean:
                nodes_[at].boolean_ = value.boolean();
                break;
            case Json::Type::Number:
                nodes_[at].number_ = value.number();
                break;
            case Json::Type::String: {
                std::string_view s = value.string();
                nodes_[at].text_ = s.data();
                nodes_[at].length_ = uint32_t(s.size());
                break;
            }
            case Json::Type::Array:
            case Json::Type::Object: {
                nodes_[at].first_ = nodes_.size();
                auto add = [&](std::string_view key, const Source& item) {
                    ++nodes_[at].count_;
                    size_t index = nodes_.size();
                    Json& node = nodes_.emplace_back();
                    node.key_ = key.data();
                    node.keyLength_ = uint32_t(key.size());
                    pending.emplace_back(item, index);
                };
                if (type == Json::Type::Array)
                    value.forEachElement(add);
                else
                    value.forEachMember(add);
                break;
            }
        }
    }
    for (Json& node : nodes_) {
        if (node.type_ == Json::Type::Array || node.type_ == Json::Type::Object)
            node.items_ = nodes_.data() + node.first_;
    }
}

bool JsonTree::spellsSurrogate() const {
    for (const Json& node : nodes_) {
        if (holdsSurrogate(node.key()) || (node.isString() && holdsSurrogate(node.string())))
            return true;
    }
    return false;
}

const Json& JsonTree::root() {
    if (!built_) {
        build(FastValue{documentRoot_});
        built_ = true;
    }
    return nodes_.front();
}

bool JsonTree::parse(std::string_view text, std::string& error) {
    document_ = built_ = false;
    simdjson::dom::element document;
    if (!parsers_->fast.parse(text.data(), text.size()).get(document)) {
        documentRoot_ = DomValue(document);
        document_ = true;
        if (!maySpellSurrogate(text))
            return true;
        root();  // the tree's strings are looked at
        if (!spellsSurrogate())
            return true;
        document_ = false;
    }
    // What the fast parser refuses (integers beyond 64 bits, nesting beyond its depth, damage)
    // goes through the full parser, whose verdict and message stand.
    built_ = true;
    try {
        parsers_->full = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond a double
        error = e.what();
        nodes_.assign(1, Json());
        return false;
    }
    build(FullValue{&parsers_->full});
    return true;
}

}  // namespace eng::exportjson
