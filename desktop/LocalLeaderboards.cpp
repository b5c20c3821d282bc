/*
 * Keeps the best value per board in memory and mirrors it to a small text file in the data folder.
 * Reading is lazy: the first report loads the file, and later reports compare against the map and
 * rewrite the whole file when a best improves. The same name and value checks guard both the text
 * read back and the values reported, so a line that is written can be parsed again.
 */
#include "desktop/LocalLeaderboards.h"

#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "game/data/SavedRanges.h"

namespace {

// A board name is a game-service identifier: letters, digits and a few marks, no spaces.
bool isBoardName(const std::string& name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    }
    return true;
}

// What the game reports: a score or a count of runs, never negative.
bool isBoardValue(int64_t value) {
    return value >= 0 && value <= SavedRanges::kMaxScore;
}

// Fills boards line by line and stops at the first bad line, with the earlier ones already stored,
// so load clears the map after a failure. A repeated board counts as damage.
bool parse(const std::string& text, std::map<std::string, int64_t>& boards) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            return false;
        const std::string name = line.substr(0, space);
        const std::string number = line.substr(space + 1);
        int64_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (!isBoardName(name) || error != std::errc() || end != number.data() + number.size() ||
            !isBoardValue(value) || boards.count(name))
            return false;
        boards[name] = value;
    }
    return true;
}

}  // namespace

LocalLeaderboards::LocalLeaderboards(std::string folder) : folder_(std::move(folder)) {}

void LocalLeaderboards::load() {
    // Set before reading, so a missing or damaged file is not read again at each report.
    loaded_ = true;
    boards_.clear();
    if (folder_.empty())
        return;
    eng::DataFile file = eng::Files::readDataFile(path(), kMaxFileBytes);
    if (file.state == eng::DataFile::State::Missing ||
        (file.state == eng::DataFile::State::Read && parse(file.text, boards_)))
        return;
    boards_.clear();
    const std::string aside = eng::Files::setAside(path());
    eng::log("Leaderboards file damaged, set aside as %s", aside.c_str());
}

bool LocalLeaderboards::report(const std::string& board, int64_t value) {
    if (!loaded_)
        load();
    if (folder_.empty() || !isBoardName(board) || !isBoardValue(value))
        return false;
    auto it = boards_.find(board);
    // A value that does not improve the best counts as success without a write: with 500 stored,
    // 500 and 300 both return true.
    if (it != boards_.end() && it->second >= value)
        return true;
    boards_[board] = value;
    std::string text;
    for (const auto& [name, best] : boards_)
        text += name + " " + std::to_string(best) + "\n";
    if (eng::Files::writeAtomic(path(), text))
        return true;
    eng::log("Leaderboards file could not be written: %s", path().c_str());
    return false;
}
