#pragma once

#include <string>
#include <unordered_set>

namespace eng {

// The files a cache read during the load under way: between begin and end (which nest) a file
// read once is taken as read, and what it gave is used again instead of reading it anew.
class ReadInLoad {
  public:
    void begin() { ++depth_; }
    void end() {
        if (depth_ > 0 && --depth_ == 0)
            keys_.clear();
    }
    // Outside a load nothing is remembered.
    void mark(const std::string& key) {
        if (depth_ > 0)
            keys_.insert(key);
    }
    bool contains(const std::string& key) const { return keys_.contains(key); }
    void forget() { keys_.clear(); }

  private:
    int depth_ = 0;
    std::unordered_set<std::string> keys_;
};

}  // namespace eng
