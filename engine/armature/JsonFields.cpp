/*
 * Builds the log text for a value's path, counts and caps the problems reported for a file, and
 * gathers a parsed object's members for lookup. Gathering also notes whether a key repeats, which
 * decides between the header's forward search and the backward one here.
 */
#include "engine/armature/JsonFields.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng::exportjson {

std::string JsonPath::text() const {
    // Recurses up to the top, whose text is empty: key x under a[2] gives a[2].x.
    std::string head = parent_ ? parent_->text() : std::string();
    if (isIndex_)
        return head + "[" + std::to_string(index_) + "]";
    if (key_.empty())
        return head;
    return head.empty() ? std::string(key_) : head + "." + std::string(key_);
}

LoadReport::~LoadReport() {
    // After 15 problems, 12 have been logged and this line reports 3.
    if (count_ > kMaxLines && !silent_)
        log("ExportJson %s: %d more problems", file_.c_str(), count_ - kMaxLines);
}

void LoadReport::problem(const JsonPath& at, const std::string& what) {
    // Counted first, so the count rises even when silent or past the limit.
    if (++count_ <= kMaxLines && !silent_)
        log("ExportJson %s: %s: %s", file_.c_str(), at.text().c_str(), what.c_str());
}

void LoadReport::problem(const std::string& what) {
    if (++count_ <= kMaxLines && !silent_)
        log("ExportJson %s: %s", file_.c_str(), what.c_str());
}

void LoadReport::note(const std::string& what) {
    noted_ = true;
    if (!silent_)
        log("ExportJson %s: %s", file_.c_str(), what.c_str());
}

void reportWrongType(const char* what, const char* found, const JsonPath& at, LoadReport& report) {
    report.problem(at, std::string("expected ") + what + ", found " + found);
}

void reportOutOfRange(double value, const JsonPath& at, LoadReport& report) {
    report.problem(at, format("number %g is out of range", value));
}

Members<DomValue>::Members(const DomValue& object) {
    Member* out = inline_;
    if (size_t n = object.size(); n > kInline) {
        // Sized in full before filling, since members_ keeps pointing into it.
        more_.resize(n);
        out = more_.data();
    }
    for (const simdjson::dom::key_value_pair& m : object.object()) {
        const uint64_t bit = keyBit(m.key);
        // A clear bit proves the key new; a set one may be chance, so the keys themselves are
        // compared.
        if (keyBits_ & bit) {
            for (size_t i = 0; i < count_ && !repeated_; ++i)
                repeated_ = same(out[i].key, m.key);
        }
        keyBits_ |= bit;
        ::new (&out[count_++]) Member{m.key, DomValue(m.value)};
    }
    members_ = out;
}

const DomValue* Members<DomValue>::findLast(std::string_view key) const {
    for (size_t i = count_; i-- > 0;) {
        if (same(members_[i].key, key))
            return &members_[i].value;
    }
    return nullptr;
}

}  // namespace eng::exportjson
