#pragma once

// The parsed text of an ExportJson file, seen two ways: straight in the fast parser's document
// (DomValue), and as a compact, read-only tree (Json) built from whichever parser took the text.
// Values are read where the parser left them: strings and keys point into the parser's or the
// tree's own buffers, so an index or a member lookup costs no allocation.

#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::exportjson {

enum class JsonType : uint8_t { Null, Boolean, Number, String, Array, Object };

// "null", "boolean", "number", "string", "array" or "object", for log lines.
const char* jsonTypeName(JsonType type);

// The type of a value (Json or DomValue), and the questions it answers.
class JsonTyped {
  public:
    using Type = JsonType;

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    const char* typeName() const { return jsonTypeName(type_); }

  protected:
    Type type_ = Type::Null;
};

class Json : public JsonTyped {
  public:
    // Elements of an array, members of an object; 0 for null, 1 for any other value.
    size_t size() const;
    bool empty() const { return size() == 0; }
    // The elements of an array, the members of an object (only for those).
    const Json* begin() const { return items_; }
    const Json* end() const { return items_ + count_; }
    const Json& front() const { return items_[0]; }
    // The member of an object named `key` (the last one when the key is repeated); null when
    // there is none or this is not an object.
    const Json* find(std::string_view key) const;

    double number() const { return number_; }
    bool boolean() const { return boolean_; }
    std::string_view string() const { return {text_, length_}; }
    std::string_view key() const { return {key_, keyLength_}; }

  private:
    friend class JsonTree;
    uint32_t count_ = 0;  // elements or members
    uint32_t length_ = 0;
    uint32_t keyLength_ = 0;
    const char* key_ = nullptr;  // the member's name, for a member of an object
    union {
        double number_ = 0;
        bool boolean_;
        const char* text_;
        const Json* items_;
        size_t first_;  // index of the first element while the tree is built
    };
};

// A value of the fast parser's document, with the same reading interface as Json. Its type and
// number are read once, when it is made.
class DomValue : public JsonTyped {
  public:
    DomValue() = default;
    explicit DomValue(simdjson::dom::element e) : e_(e) {
        switch (e.type()) {
            case simdjson::dom::element_type::ARRAY:
                type_ = Type::Array;
                break;
            case simdjson::dom::element_type::OBJECT:
                type_ = Type::Object;
                break;
            case simdjson::dom::element_type::INT64:
            case simdjson::dom::element_type::UINT64:
            case simdjson::dom::element_type::DOUBLE:
                type_ = Type::Number;
                // The type is known: the conversion cannot fail.
                number_ = e.get_double().value_unsafe();
                break;
            case simdjson::dom::element_type::STRING:
                type_ = Type::String;
                break;
            case simdjson::dom::element_type::BOOL:
                type_ = Type::Boolean;
                break;
            case simdjson::dom::element_type::NULL_VALUE:
                break;
        }
    }

    // Only what the type allows is asked for: the conversions cannot fail.
    double number() const { return number_; }
    bool boolean() const { return e_.get_bool().value_unsafe(); }
    std::string_view string() const { return e_.get_string().value_unsafe(); }
    simdjson::dom::array array() const { return e_.get_array().value_unsafe(); }
    simdjson::dom::object object() const { return e_.get_object().value_unsafe(); }

    // Elements of an array, members of an object; 0 for null, 1 for any other value.
    size_t size() const;
    bool empty() const { return size() == 0; }
    DomValue front() const { return DomValue(*array().begin()); }

    // The elements of an array (only for an array).
    class Iterator {
      public:
        explicit Iterator(simdjson::dom::array::iterator at) : at_(at) {}
        DomValue operator*() const { return DomValue(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

      private:
        simdjson::dom::array::iterator at_;
    };
    Iterator begin() const { return Iterator(array().begin()); }
    Iterator end() const { return Iterator(array().end()); }

  private:
    simdjson::dom::element e_;
    double number_ = 0;
};

// A parsed document. Owns every value and string it hands out; the next parse replaces them.
class JsonTree {
  public:
    JsonTree();
    ~JsonTree();
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    // Parses the whole text as one JSON value; false with the reason in `error` when it is not
    // JSON (a syntax error, or a number beyond a double).
    bool parse(std::string_view text, std::string& error);
    // The fast parser's document, when that parser took the text; null when the full parser
    // read it.
    const DomValue* document() const { return document_ ? &documentRoot_ : nullptr; }
    // The tree, built on first use.
    const Json& root();

  private:
    struct Parsers;
    template <class Source>
    void build(const Source& root);
    bool spellsSurrogate() const;

    std::unique_ptr<Parsers> parsers_;
    std::vector<Json> nodes_;
    DomValue documentRoot_;
    bool document_ = false;
    bool built_ = false;
};

}  // namespace eng::exportjson
