#pragma once

#include <cstdint>
#include <map>
#include <string>

// The desktop host's stand-in for the game-service leaderboards: the best value reported to each
// board, kept in "Leaderboards.txt" in the data folder as one "BOARD VALUE" line per board. The
// file is replaced atomically; a damaged one is set aside as "Leaderboards.txt.damaged" and the
// boards start empty, with a log line. Damaged is anything but a regular file of at most
// kMaxFileBytes of such lines with values in 0..SavedRanges::kMaxScore.
class LocalLeaderboards {
  public:
    static constexpr size_t kMaxFileBytes = 65536;

    explicit LocalLeaderboards(std::string folder);
    // Keeps the value when it beats the board's best; false when the file cannot be written or
    // the value is out of range.
    bool report(const std::string& board, int64_t value);
    const std::map<std::string, int64_t>& boards() const { return boards_; }

  private:
    void load();
    std::string path() const { return folder_ + "Leaderboards.txt"; }

    std::string folder_;
    bool loaded_ = false;
    std::map<std::string, int64_t> boards_;
};
