#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/DateTime.h"

namespace eng {

class Value;
class ValueDict;
using ValueArray = std::vector<Value>;
using Bytes = std::vector<uint8_t>;

// The data container of the engine and the game: null, bool, 64-bit integer, real, string,
// date, data (bytes), array or dictionary. Dictionaries keep their insertion order, which is the
// order of the file they were read from. Values copy deeply.
//
// Typed access converts the way hand-edited data expects: as-int of a real truncates toward zero
// and of a string parses its leading integer; as-bool of a string is false only for "0" and
// "false"; as-string of a number is its decimal text. Null, arrays and dictionaries (and a
// missing key) give the caller's default.
class Value {
  public:
    enum class Type : uint8_t { Null, Bool, Integer, Real, String, Date, Data, Array, Dictionary };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T i) : v_(static_cast<int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(const char* s) : v_(std::in_place_type<std::string>, s ? s : "") {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
    Value(DateTime d) : v_(d) {}
    Value(Bytes bytes) : v_(std::move(bytes)) {}
    Value(ValueArray array);
    Value(ValueDict dict);

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    // Builders: `Value::dict({{"name", "x"}, {"level", 3}})`, `Value::array({1, 2.5, "three"})`.
    static Value dict();
    static Value dict(std::initializer_list<std::pair<std::string, Value>> entries);
    static Value array();
    static Value array(std::initializer_list<Value> items);
    // A shared null, handed out by lookups that find nothing.
    static const Value& null();

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isString() const { return type() == Type::String; }
    bool isDate() const { return type() == Type::Date; }
    bool isData() const { return type() == Type::Data; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dictionary; }

    // Converting access.
    int64_t asInt64(int64_t fallback = 0) const;
    int asInt(int fallback = 0) const;  // clamped to the 32-bit range
    double asReal(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asReal(fallback)); }
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    // Direct access without conversion: null when the value has another type.
    const std::string* getIfString() const { return std::get_if<std::string>(&v_); }
    const DateTime* getIfDate() const { return std::get_if<DateTime>(&v_); }
    const Bytes* getIfData() const { return std::get_if<Bytes>(&v_); }
    const ValueArray* getIfArray() const;
    ValueArray* getIfArray();
    const ValueDict* getIfDict() const;
    ValueDict* getIfDict();

    // Dictionary access. Lookups on a value that is not a dictionary find nothing.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The value under `key`, or the shared null.
    const Value& get(std::string_view key) const;
    int64_t getInt64(std::string_view key, int64_t fallback = 0) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getReal(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    // Stores `v` under `key`: an existing key keeps its position. A value that is not a
    // dictionary becomes an empty one first. Returns *this for chaining.
    Value& set(std::string key, Value v);
    bool erase(std::string_view key);

    // Array access. `at` gives the shared null when out of range or not an array.
    const Value& at(size_t index) const;
    Value* atPtr(size_t index);
    // Appends; a value that is not an array becomes an empty one first. Returns *this.
    Value& push(Value v);

    // Element count of an array or entry count of a dictionary; 0 for every other type.
    size_t size() const;
    bool empty() const { return size() == 0; }

    // Deep equality; dictionaries must also agree in key order. An integer never equals a real.
    bool operator==(const Value& o) const;

  private:
    // Arrays and dictionaries are boxed so that a Value stays small and may hold its own type.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, DateTime,
                                 Bytes, std::unique_ptr<ValueArray>, std::unique_ptr<ValueDict>>;
    Storage v_;
};

// A dictionary that keeps insertion order. Lookups are linear for small dictionaries and hashed
// once a dictionary grows past a few entries.
class ValueDict {
  public:
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Replaces the value of an existing key in place, or appends a new entry.
    Value& set(std::string key, Value v);
    // The value under `key`; a new entry holding null is appended when there is none.
    Value& operator[](std::string_view key);
    bool erase(std::string_view key);
    void clear();
    void reserve(size_t n) { entries_.reserve(n); }

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> keys() const;

    bool operator==(const ValueDict& o) const { return entries_ == o.entries_; }

  private:
    static constexpr size_t kIndexThreshold = 8;

    // Position of `key` in entries_, or -1.
    long indexOf(std::string_view key) const;
    // indexOf through the index, which must be there; `slot` is left where the probe ended.
    long probe(std::string_view key, size_t& slot) const;
    // The value under `key`, in a new entry when there is none.
    template <class Key>
    Value& slotFor(Key&& key);
    void rebuildIndex();

    std::vector<Entry> entries_;
    // Key -> position, hashed with open addressing: each slot holds a position plus one (0 is
    // free), and there are at least twice as many slots as entries (and as room reserved, so a
    // dictionary read at its known size builds it once). Filled only once the dictionary is
    // larger than kIndexThreshold.
    std::vector<uint32_t> slots_;
};

}  // namespace eng
