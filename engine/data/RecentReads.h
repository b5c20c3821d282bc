#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace eng {

// What a cache's last few file reads gave, the most recent last, so a file added again with
// the same text is not parsed again. `Read` has the file's key in the member `kFile` and its
// text in `text`. Between beginLoad and endLoad (which nest) a scene is being loaded: a file
// read once in it is taken as read, and what it gave is used again without reading the file.
template <class Read, std::string Read::*kFile>
class RecentReads {
  public:
    static constexpr size_t kKept = 32;

    void beginLoad() { ++loadDepth_; }
    void endLoad() {
        if (loadDepth_ > 0 && --loadDepth_ == 0)
            readInLoad_.clear();
    }

    // The read of `file` whose text is `text`, made the most recent; null when none is kept.
    Read* findSame(const std::string& file, std::string_view text) {
        Read* read = refresh(file, [&](const Read& r) { return r.text == text; });
        if (read)
            markReadInLoad(file);
        return read;
    }
    // The read of `file` when the file was read in the load under way; null otherwise.
    Read* findReadInLoad(const std::string& file) {
        if (!readInLoad_.contains(file))
            return nullptr;
        return refresh(file, [](const Read&) { return true; });
    }
    bool contains(const std::string& file) const {
        return std::any_of(reads_.begin(), reads_.end(),
                           [&](const Read& r) { return r.*kFile == file; });
    }
    // Keeps a read in place of any earlier one of the same file; the oldest goes when full.
    void keep(Read read) {
        std::erase_if(reads_, [&](const Read& r) { return r.*kFile == read.*kFile; });
        if (reads_.size() == kKept)
            reads_.pop_front();
        markReadInLoad(read.*kFile);
        reads_.push_back(std::move(read));
    }
    void clear() {
        reads_.clear();
        readInLoad_.clear();
    }

    auto begin() const { return reads_.begin(); }
    auto end() const { return reads_.end(); }

  private:
    template <class Match>
    Read* refresh(const std::string& file, Match matches) {
        auto it = std::find_if(reads_.begin(), reads_.end(),
                               [&](const Read& r) { return r.*kFile == file && matches(r); });
        if (it == reads_.end())
            return nullptr;
        Read kept = std::move(*it);
        reads_.erase(it);
        reads_.push_back(std::move(kept));
        return &reads_.back();
    }
    void markReadInLoad(const std::string& file) {
        if (loadDepth_ > 0)
            readInLoad_.insert(file);
    }

    std::deque<Read> reads_;
    int loadDepth_ = 0;
    std::unordered_set<std::string> readInLoad_;
};

}  // namespace eng
