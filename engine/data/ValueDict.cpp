/*
 * Implements an insertion-ordered dictionary: the entries sit in a vector, and a hash table of
 * their positions is kept beside it once there are more than eight. Lookups go through indexOf,
 * which scans the vector while the table is empty and probes it otherwise. Both ways of adding,
 * set and operator[], meet in slotFor. Positions in the table must match the vector, so erase
 * rebuilds it and clear drops it.
 */
#include <bit>

#include "engine/data/Value.h"

namespace eng {
namespace {

size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

// Steps from the key's hash to the next slot until it meets the key or a free slot; at least half
// the slots are free, so the loop ends. The table must not be empty, or the mask would wrap
// around.
long ValueDict::probe(std::string_view key, size_t& slot) const {
    size_t mask = slots_.size() - 1;
    for (slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t held = slots_[slot];
        if (held == 0)
            return -1;
        if (entries_[held - 1].key == key)
            return static_cast<long>(held - 1);
    }
}

long ValueDict::indexOf(std::string_view key) const {
    if (!slots_.empty()) {
        size_t slot;
        return probe(key, slot);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key == key)
            return static_cast<long>(i);
    }
    return -1;
}

void ValueDict::rebuildIndex() {
    if (entries_.size() <= kIndexThreshold) {
        slots_.clear();
        return;
    }
    // A power of two lets the mask stand in for a modulo. Nine entries with room for sixteen give
    // 32 slots, enough until the seventeenth entry.
    slots_.assign(std::bit_ceil(2 * std::max(entries_.size(), entries_.capacity())), 0);
    size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t slot = hashOf(entries_[i].key) & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<uint32_t>(i + 1);
    }
}

const Value* ValueDict::find(std::string_view key) const {
    long i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].value;
}

Value* ValueDict::find(std::string_view key) {
    long i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].value;
}

// The reference returned points into entries_, so it holds only until an entry is added or erased.
template <class Key>
Value& ValueDict::slotFor(Key&& key) {
    // Where the probe for a new key ends is where the key goes.
    size_t freeSlot = 0;
    long i = slots_.empty() ? indexOf(key) : probe(key, freeSlot);
    if (i >= 0)
        return entries_[i].value;
    Entry& added = entries_.emplace_back();
    added.key = std::forward<Key>(key);
    if (!slots_.empty() && 2 * entries_.size() <= slots_.size()) {
        slots_[freeSlot] = static_cast<uint32_t>(entries_.size());
    } else if (entries_.size() > kIndexThreshold) {
        rebuildIndex();
    }
    return added.value;
}

Value& ValueDict::set(std::string key, Value v) {
    Value& slot = slotFor(std::move(key));
    slot = std::move(v);
    return slot;
}

Value& ValueDict::operator[](std::string_view key) {
    return slotFor(key);
}

bool ValueDict::erase(std::string_view key) {
    long i = indexOf(key);
    if (i < 0)
        return false;
    entries_.erase(entries_.begin() + i);
    rebuildIndex();
    return true;
}

void ValueDict::clear() {
    entries_.clear();
    slots_.clear();
}

std::vector<std::string> ValueDict::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(e.key);
    return out;
}

}  // namespace eng
