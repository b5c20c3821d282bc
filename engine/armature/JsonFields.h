#pragma once

// Reading ExportJson values without exceptions: every wrong or missing value falls back to its
// default, and the wrong ones are reported with the path of the value in the file.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/JsonTree.h"

namespace eng::exportjson {

// Numbers beyond this size are taken for damage: positions, sizes, frame numbers and factors of
// real art are far smaller, and they must stay finite through every transform.
constexpr double kMaxMagnitude = 1e6;

// Where a value sits in the file ("armature_data[0].bone_data[2].x"), built on the stack as
// the reader descends; turned into text only for a log line. A path refers to its parent, so
// the parent must be a named variable that outlives it, never a temporary.
class JsonPath {
  public:
    JsonPath() = default;
    JsonPath(const JsonPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
    JsonPath(const JsonPath& parent, size_t index)
        : parent_(&parent), index_(index), isIndex_(true) {}
    std::string text() const;

  private:
    const JsonPath* parent_ = nullptr;
    std::string_view key_;  // empty at the top and for an index
    size_t index_ = 0;
    bool isIndex_ = false;
};

// The problems found in one file, written to the log with the file's name. After a dozen
// lines the rest are only counted, so a badly damaged file does not flood the log.
class LoadReport {
  public:
    explicit LoadReport(std::string file) : file_(std::move(file)) {}
    // A report that logs nothing and only counts: for a reading that is given up at its first
    // problem and done again with a report that logs.
    struct Silent {};
    explicit LoadReport(Silent) : silent_(true) {}
    ~LoadReport();
    LoadReport(const LoadReport&) = delete;
    LoadReport& operator=(const LoadReport&) = delete;

    void problem(const JsonPath& at, const std::string& what);
    void problem(const std::string& what);
    // A line about the file that is not a problem of it.
    void note(const std::string& what);
    int count() const { return count_; }
    // Problems, and notes too.
    bool saidAnything() const { return count_ > 0 || noted_; }
    const std::string& file() const { return file_; }

    static constexpr int kMaxLines = 12;

  private:
    std::string file_;
    int count_ = 0;
    bool noted_ = false;
    bool silent_ = false;
};

// The reports of a value that is not what was expected ("expected <what>, found <found>"), and
// of a number out of range.
void reportWrongType(const char* what, const char* found, const JsonPath& at, LoadReport& report);
void reportOutOfRange(double value, const JsonPath& at, LoadReport& report);

// How a Fields finds the members of one object.
template <class Value>
class Members;

// The tree looks its members up itself.
template <>
class Members<Json> {
  public:
    explicit Members(const Json& object) : object_(object) {}
    const Json* find(std::string_view key) const { return object_.find(key); }

  private:
    const Json& object_;
};

// The document's members are gathered once, in file order. Keys asked for in about the file's
// order are found at the first comparison, and absent keys mostly without one.
template <>
class Members<DomValue> {
  public:
    explicit Members(const DomValue& object);
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    // The last member named `key`, as in the tree.
    [[gnu::always_inline]] const DomValue* find(std::string_view key) const {
        if (!(keyBits_ & keyBit(key)))
            return nullptr;
        if (repeated_)
            return findLast(key);
        // Each key is there once: the first one found is the one.
        for (size_t n = 0, i = next_; n < count_; ++n, ++i) {
            if (i == count_)
                i = 0;
            if (same(members_[i].key, key)) {
                next_ = i + 1;
                return &members_[i].value;
            }
        }
        return nullptr;
    }

  private:
    struct Member {
        std::string_view key;
        DomValue value;
    };
    // One of 64 bits for a key, from its length and its first and last bytes.
    [[gnu::always_inline]] static uint64_t keyBit(std::string_view key) {
        if (key.empty())
            return 1;
        uint32_t h = uint32_t(key.size()) * 37 + uint8_t(key.front()) * 11 + uint8_t(key.back());
        return uint64_t(1) << (h & 63);
    }
    // Keys are a few bytes long: compared without a call.
    static bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    const DomValue* findLast(std::string_view key) const;

    static constexpr size_t kInline = 16;
    union {  // filled as the members are gathered
        Member inline_[kInline];
    };
    std::vector<Member> more_;  // when there are more than kInline members
    const Member* members_ = inline_;
    size_t count_ = 0;
    uint64_t keyBits_ = 0;     // the keyBit of every key
    bool repeated_ = false;    // some key is given twice
    mutable size_t next_ = 0;  // where the next lookup starts: after the last one found
};

// A JSON number that is finite and within kMaxMagnitude; false (and reported) otherwise.
template <class Value>
[[gnu::always_inline]] inline bool readNumber(const Value& value, const JsonPath& at,
                                              LoadReport& report, double& out) {
    if (!value.isNumber()) {
        reportWrongType("a number", value.typeName(), at, report);
        return false;
    }
    double v = value.number();
    if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) {
        reportOutOfRange(v, at, report);
        return false;
    }
    out = v;
    return true;
}

// The members of one JSON object, of the tree (Json) or of the document (DomValue). Missing and
// null members give the default silently; members of the wrong type or out of range give the
// default and a report.
template <class Value>
class Fields {
  public:
    // `object` must be a JSON object.
    Fields(const Value& object, const JsonPath& path, LoadReport& report)
        : members_(object), path_(path), report_(report) {}

    // The member named, null or not; null when there is none.
    const Value* member(std::string_view key) const { return members_.find(key); }
    // The member named unless it is null.
    [[gnu::always_inline]] const Value* find(std::string_view key) const {
        const Value* v = members_.find(key);
        return v && !v->isNull() ? v : nullptr;
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }

    [[gnu::always_inline]] double number(std::string_view key, double fallback) const {
        const Value* v = find(key);
        double out = fallback;
        if (v && !readNumber(*v, JsonPath(path_, key), report_, out))
            return fallback;
        return out;
    }
    float real(std::string_view key, float fallback) const { return float(number(key, fallback)); }
    // The integer part of any JSON number. (Numbers read are within kMaxMagnitude, where the
    // conversion truncates exactly; std::trunc would be a call without SSE 4.1.)
    int integer(std::string_view key, int fallback) const { return int(number(key, fallback)); }
    // true / false, or a number: 0 is false, anything else true.
    bool boolean(std::string_view key, bool fallback) const {
        const Value* v = find(key);
        if (!v)
            return fallback;
        if (v->isBoolean())
            return v->boolean();
        if (v->isNumber()) {
            double d = v->number();
            return !std::isnan(d) && d != 0;
        }
        reportWrongType("true or false", v->typeName(), JsonPath(path_, key), report_);
        return fallback;
    }
    std::string string(std::string_view key, const std::string& fallback = {}) const {
        const Value* v = find(key);
        if (!v)
            return fallback;
        if (v->isString())
            return std::string(v->string());
        reportWrongType("a string", v->typeName(), JsonPath(path_, key), report_);
        return fallback;
    }
    // The member when it is an array; null when missing, null with a report when it is not
    // an array.
    const Value* array(std::string_view key) const {
        const Value* v = find(key);
        if (!v || v->isArray())
            return v;
        reportWrongType("an array", v->typeName(), JsonPath(path_, key), report_);
        return nullptr;
    }

    const JsonPath& path() const { return path_; }
    LoadReport& report() const { return report_; }

  private:
    Members<Value> members_;
    const JsonPath& path_;
    LoadReport& report_;
};

}  // namespace eng::exportjson
