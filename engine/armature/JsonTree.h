#pragma once

// The parsed text of an ExportJson file as a compact, read-only tree. Values are read where the
// parser left them: strings and keys point into the tree's own buffers, the members of an array
// or object lie side by side, so an index or a member lookup costs no allocation.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::exportjson {

class Json {
  public:
    enum class Type : uint8_t { Null, Boolean, Number, String, Array, Object };

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    // "null", "boolean", "number", "string", "array" or "object", for log lines.
    const char* typeName() const;

    // Elements of an array, members of an object; 0 for null, 1 for any other value.
    size_t size() const;
    bool empty() const { return size() == 0; }
    // The element at `index` of an array (index < size()).
    const Json& operator[](size_t index) const { return items_[index]; }
    const Json& front() const { return items_[0]; }
    // The member of an object named `key` (the last one when the key is repeated); null when
    // there is none or this is not an object.
    const Json* find(std::string_view key) const;

    double number() const { return number_; }
    bool boolean() const { return boolean_; }
    std::string_view string() const { return {text_, length_}; }

  private:
    friend class JsonTree;
    Type type_ = Type::Null;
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

// A parsed document. Owns every value and string it hands out.
class JsonTree {
  public:
    JsonTree();
    ~JsonTree();
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    // Parses the whole text as one JSON value; false with the reason in `error` when it is not
    // JSON (a syntax error, or a number beyond a double).
    bool parse(std::string_view text, std::string& error);
    const Json& root() const { return nodes_.front(); }

  private:
    struct Parsers;
    template <class Source>
    void build(const Source& root);

    std::unique_ptr<Parsers> parsers_;
    std::vector<Json> nodes_;
};

}  // namespace eng::exportjson
