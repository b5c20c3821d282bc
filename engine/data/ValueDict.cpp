/*
 * Keeps entries in a vector, whose order is the insertion order, and finds keys by scanning it or,
 * past eight entries, through a hash index from key to position. Finding, storing and erasing all
 * start at indexOf, so a key occurs only once. Appending or erasing may move entries, so pointers
 * obtained earlier do not outlast either.
 */
#include "engine/data/Value.h"

namespace eng {

long ValueDict::indexOf(std::string_view key) const {
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<long>(it->second);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key == key)
            return static_cast<long>(i);
    }
    return -1;
}

void ValueDict::rebuildIndex() {
    index_.clear();
    if (entries_.size() <= kIndexThreshold)
        return;
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].key, i);
}

const Value* ValueDict::find(std::string_view key) const {
    long i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].value;
}

Value* ValueDict::find(std::string_view key) {
    long i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].value;
}

Value& ValueDict::set(std::string key, Value v) {
    long i = indexOf(key);
    if (i >= 0) {
        entries_[i].value = std::move(v);
        return entries_[i].value;
    }
    entries_.push_back({std::move(key), std::move(v)});
    // The ninth entry builds the whole index; later ones add only their own position, size - 1.
    if (!index_.empty()) {
        index_.emplace(entries_.back().key, entries_.size() - 1);
    } else if (entries_.size() > kIndexThreshold) {
        rebuildIndex();
    }
    return entries_.back().value;
}

bool ValueDict::erase(std::string_view key) {
    long i = indexOf(key);
    if (i < 0)
        return false;
    entries_.erase(entries_.begin() + i);
    // Entries behind the erased one moved down, so their indexed positions are stale.
    rebuildIndex();
    return true;
}

void ValueDict::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> ValueDict::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(e.key);
    return out;
}

}  // namespace eng
