#include "engine/armature/JsonFields.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng::exportjson {

std::string JsonPath::text() const {
    std::string head = parent_ ? parent_->text() : std::string();
    if (isIndex_)
        return head + "[" + std::to_string(index_) + "]";
    if (!key_)
        return head;
    return head.empty() ? std::string(key_) : head + "." + key_;
}

LoadReport::~LoadReport() {
    if (count_ > kMaxLines)
        log("ExportJson %s: %d more problems", file_.c_str(), count_ - kMaxLines);
}

void LoadReport::problem(const JsonPath& at, const std::string& what) {
    if (++count_ <= kMaxLines)
        log("ExportJson %s: %s: %s", file_.c_str(), at.text().c_str(), what.c_str());
}

void LoadReport::problem(const std::string& what) {
    if (++count_ <= kMaxLines)
        log("ExportJson %s: %s", file_.c_str(), what.c_str());
}

bool readNumber(const Json& value, const JsonPath& at, LoadReport& report, double& out) {
    if (!value.isNumber()) {
        report.problem(at, std::string("expected a number, found ") + value.typeName());
        return false;
    }
    double v = value.number();
    if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) {
        report.problem(at, format("number %g is out of range", v));
        return false;
    }
    out = v;
    return true;
}

const Json* Fields::find(const char* key) const {
    const Json* v = object_.find(key);
    if (!v || v->isNull())
        return nullptr;
    return v;
}

double Fields::number(const char* key, double fallback) const {
    const Json* v = find(key);
    double out = fallback;
    if (v && !readNumber(*v, JsonPath(path_, key), report_, out))
        return fallback;
    return out;
}

int Fields::integer(const char* key, int fallback) const {
    return int(std::trunc(number(key, fallback)));
}

bool Fields::boolean(const char* key, bool fallback) const {
    const Json* v = find(key);
    if (!v)
        return fallback;
    if (v->isBoolean())
        return v->boolean();
    if (v->isNumber()) {
        double d = v->number();
        return !std::isnan(d) && d != 0;
    }
    report_.problem(JsonPath(path_, key),
                    std::string("expected true or false, found ") + v->typeName());
    return fallback;
}

std::string Fields::string(const char* key, const std::string& fallback) const {
    const Json* v = find(key);
    if (!v)
        return fallback;
    if (v->isString())
        return std::string(v->string());
    report_.problem(JsonPath(path_, key), std::string("expected a string, found ") + v->typeName());
    return fallback;
}

const Json* Fields::array(const char* key) const {
    const Json* v = find(key);
    if (!v)
        return nullptr;
    if (v->isArray())
        return v;
    report_.problem(JsonPath(path_, key), std::string("expected an array, found ") + v->typeName());
    return nullptr;
}

}  // namespace eng::exportjson
