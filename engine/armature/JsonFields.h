#pragma once

// Reading ExportJson values without exceptions: every wrong or missing value falls back to its
// default, and the wrong ones are reported with the path of the value in the file.

#include <cstddef>
#include <string>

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
    JsonPath(const JsonPath& parent, const char* key) : parent_(&parent), key_(key) {}
    JsonPath(const JsonPath& parent, size_t index)
        : parent_(&parent), index_(index), isIndex_(true) {}
    std::string text() const;

  private:
    const JsonPath* parent_ = nullptr;
    const char* key_ = nullptr;
    size_t index_ = 0;
    bool isIndex_ = false;
};

// The problems found in one file, written to the log with the file's name. After a dozen
// lines the rest are only counted, so a badly damaged file does not flood the log.
class LoadReport {
  public:
    explicit LoadReport(std::string file) : file_(std::move(file)) {}
    ~LoadReport();
    LoadReport(const LoadReport&) = delete;
    LoadReport& operator=(const LoadReport&) = delete;

    void problem(const JsonPath& at, const std::string& what);
    void problem(const std::string& what);
    int count() const { return count_; }
    const std::string& file() const { return file_; }

    static constexpr int kMaxLines = 12;

  private:
    std::string file_;
    int count_ = 0;
};

// The members of one JSON object. Missing and null members give the default silently; members
// of the wrong type or out of range give the default and a report.
class Fields {
  public:
    // `object` must be a JSON object.
    Fields(const Json& object, const JsonPath& path, LoadReport& report)
        : object_(object), path_(path), report_(report) {}

    const Json* find(const char* key) const;
    bool has(const char* key) const { return find(key) != nullptr; }

    double number(const char* key, double fallback) const;
    float real(const char* key, float fallback) const { return float(number(key, fallback)); }
    // The integer part of any JSON number.
    int integer(const char* key, int fallback) const;
    // true / false, or a number: 0 is false, anything else true.
    bool boolean(const char* key, bool fallback) const;
    std::string string(const char* key, const std::string& fallback = {}) const;
    // The member when it is an array; null when missing, null with a report when it is not
    // an array.
    const Json* array(const char* key) const;

    const JsonPath& path() const { return path_; }
    LoadReport& report() const { return report_; }

  private:
    const Json& object_;
    const JsonPath& path_;
    LoadReport& report_;
};

// A JSON number that is finite and within kMaxMagnitude; false (and reported) otherwise.
bool readNumber(const Json& value, const JsonPath& at, LoadReport& report, double& out);

}  // namespace eng::exportjson
