/*
 * Answers the game's reward service calls locally, keeping login, weekly best, points and bonus
 * time in a small text file. The constructor restores that state; handle() then notes the time of
 * each call, changes the state, saves it and replies through the answer callback with a delay. All
 * times are service time, the seconds of earlier runs plus those of this one, so weeks and bonuses
 * go on across restarts. The ranking is not stored but worked out from the week number and the
 * player's best whenever it is needed.
 */
#include "desktop/SimRewardService.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/NumberText.h"
#include "game/data/SavedRanges.h"

namespace {

struct Player {
    const char* nick;
    const char* country;
    int base;
};

// Invented players, in Korean and in English, from several countries (two with no flag of
// their own).
constexpr Player kPlayers[] = {
    {"김민준", "KR", 412}, {"Emma", "US", 365},    {"이서연", "ko", 298},
    {"Oliver", "en", 251}, {"Hiroshi", "JP", 207}, {"박지호", "KR", 164},
    {"Wei", "CN", 133},    {"Lucas", "BR", 96},    {"Sophia", "GB", 58},
};

// Must differ from every nick in kPlayers, because sendScoreResult finds the player's own row by
// this text.
const char kPlayerNick[] = "Player";
const char kPlayerEmail[] = "player@example.com";

// On failure `value` keeps what it held, and the caller learns of it only from the result.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
    std::optional<T> parsed = eng::parseWholeNumber<T>(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

}  // namespace

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 has 6 left at index 1 and 3 at index 4, giving 1,234,567. The sign is added last so that
// it is not counted as a digit.
std::string withThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

SimRewardService::Settings SimRewardService::Settings::fromEnvironment() {
    Settings s;
    if (const char* week = std::getenv("QUORVEL_DP_WEEK_SECONDS")) {
        double seconds = 0;
        if (parseNumber(std::string(week), seconds) && seconds >= kMinWeekSeconds &&
            seconds <= kMaxServiceSeconds)
            s.weekSeconds = seconds;
        else
            eng::log("QUORVEL_DP_WEEK_SECONDS ignored: %s", week);
    }
    if (const char* error = std::getenv("QUORVEL_DP_ERROR")) {
        const std::string text = error;
        int code = 0;
        // "silent" is tried before a number. A code of 0 is refused, because errorCode 0 means no
        // error, and an empty variable is passed over without a log line.
        if (text == "silent")
            s.silent = true;
        else if (parseNumber(text, code) && code != 0)
            s.errorCode = code;
        else if (!text.empty())
            eng::log("QUORVEL_DP_ERROR ignored: %s", error);
    }
    return s;
}

SimRewardService::SimRewardService(std::string folder, Settings settings, Answer answer)
    : folder_(std::move(folder)), settings_(settings), answer_(std::move(answer)) {
    load();
}

void SimRewardService::load() {
    // With no folder the state lives in memory only; save() makes the same test.
    if (folder_.empty())
        return;
    eng::DataFile file = eng::Files::readDataFile(path(), kMaxFileBytes);
    // A missing file is simply a first run, so it must not reach the damage handling below.
    if (file.state == eng::DataFile::State::Missing)
        return;
    std::string problem =
        file.state == eng::DataFile::State::Read ? readState(file.text) : file.reason;
    if (problem.empty())
        return;
    // readState stores values as it goes, so a bad later line leaves the earlier fields already
    // set. All of them are cleared here to avoid starting from half a file.
    loggedIn_ = false;
    week_ = best_ = money_ = 0;
    earlier_ = lastBonus_ = 0;
    const std::string aside = eng::Files::setAside(path());
    eng::log("Reward service file damaged (%s), starting afresh: %s%s%s", problem.c_str(),
             path().c_str(), aside.empty() ? "" : "; set aside as ", aside.c_str());
}

std::string SimRewardService::readState(const std::string& text) {
    // One "KEY VALUE" line for each thing remembered, as save() writes them.
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    static constexpr std::string_view kKeys[] = {"login", "week", "best", "money", "time", "bonus"};
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        // A line without a space, an unknown key or a repeated key makes the whole text count as
        // damaged; so does an empty line.
        if (space == std::string::npos ||
            std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys) ||
            values.count(key))
            return "line \"" + eng::format("%.40s", line.c_str()) + "\"";
        values[key] = line.substr(space + 1);
    }
    std::string problem;
    // A key that is absent leaves its field as it was and is no error. After the first problem the
    // remaining calls do nothing, so the first one is what gets reported.
    auto take = [&](const char* name, auto& field, auto low, auto high) {
        auto it = values.find(name);
        if (it == values.end() || !problem.empty())
            return;
        // Written as !(in range) so that a NaN is out of it too.
        if (!parseNumber(it->second, field) || !(field >= low && field <= high))
            problem = std::string(name) + " " + eng::format("%.40s", it->second.c_str());
    };
    int loggedIn = 0;
    take("login", loggedIn, 0, 1);
    // Has to come before "week" and "bonus", whose upper limits are taken from it. A time out of
    // range is already stored when it is refused, so the week limit then falls back to 0 rather
    // than converting that value to int.
    take("time", earlier_, 0.0, kMaxServiceSeconds);
    // A week beyond the time would hold the weekly best for good; a bonus time beyond it would
    // stop the bonus for good.
    take("week", week_, 0, problem.empty() ? int(earlier_ / kMinWeekSeconds) + 1 : 0);
    take("best", best_, 0, SavedRanges::kMaxScore);
    take("money", money_, 0, kMaxMoney);
    take("bonus", lastBonus_, 0.0, earlier_);
    loggedIn_ = loggedIn == 1;
    return problem;
}

// earlier_ stays fixed during the run, so `now` must count from the run's start: 500 seconds from
// before and a `now` of 20 give 520.
double SimRewardService::serviceTime(double now) const {
    return std::clamp(earlier_ + now, 0.0, kMaxServiceSeconds);
}

// The time written is that of the latest call handled, through now_, not the moment the run ends.
void SimRewardService::save() const {
    if (folder_.empty())
        return;
    std::ostringstream out;
    // Times in full, so a week or a bonus read back never lies past the time read with it.
    out.precision(std::numeric_limits<double>::max_digits10);
    out << "login " << (loggedIn_ ? 1 : 0) << "\nweek " << week_ << "\nbest " << best_ << "\nmoney "
        << money_ << "\ntime " << serviceTime(now_) << "\nbonus " << lastBonus_ << "\n";
    if (!eng::Files::writeAtomic(path(), out.str()))
        eng::log("Reward service file could not be written: %s", path().c_str());
}

// Sent whatever the settings are: neither silent nor errorCode holds it back.
void SimRewardService::launch() {
    answer_(0, "SetDPAvail", {"1"});
}

// With weeks of 100 seconds, service time 250 falls in week 2; coming from week 1 this clears the
// best and returns true, and a second call returns false. A stored week ahead of the computed one
// is kept until time catches up.
bool SimRewardService::advanceWeek(double now) {
    const int week = int(std::floor(serviceTime(now) / settings_.weekSeconds));
    if (week <= week_)
        return false;
    week_ = week;
    best_ = 0;
    return true;
}

bool SimRewardService::handle(std::string_view method, std::span<const HostArg> args, double now) {
    static constexpr std::string_view kMethods[] = {
        "loginDonPush",   "logOutDonPush", "postDonPush",        "getRankingDonPush",
        "VersionThisApp", "DPInstall",     "DPStartApplication", "sendScoreDonPush"};
    if (std::find(std::begin(kMethods), std::end(kMethods), method) == std::end(kMethods))
        return false;
    // Set before any branch, since save() takes its time from now_.
    now_ = now;
    // The call counts as handled, yet nothing changes and no answer goes out.
    if (settings_.silent)
        return true;
    const bool request = method == "loginDonPush" || method == "postDonPush" ||
                         method == "getRankingDonPush" || method == "sendScoreDonPush";
    // A forced error comes before the state is touched, so a score sent now is not kept. Logging
    // out is not a request in this sense and still works.
    if (request && settings_.errorCode != 0) {
        answer_(kAnswerDelay, "SetDPError", {std::to_string(settings_.errorCode)});
        return true;
    }
    if (method == "loginDonPush") {
        loggedIn_ = true;
        save();
        answer_(kLoginDelay, "SetDPLogin", {kPlayerNick, kPlayerEmail, withThousands(money_)});
    } else if (method == "logOutDonPush") {
        loggedIn_ = false;
        save();
    } else if (method == "sendScoreDonPush" && args.size() == 2) {
        // With any other number of arguments the call falls through to the log line and gets no
        // answer.
        sendScoreResult(args[0].asInt(), args[1].asInt(), now);
    } else if (method == "getRankingDonPush") {
        sendRanking();
    } else if (method == "postDonPush") {
        sendBonus(now);
    } else {
        eng::log("DonPush simulated : %s", std::string(method).c_str());
    }
    return true;
}

void SimRewardService::sendScoreResult(int score, int weeklyBest, double now) {
    // Must run before best_ is updated, as it may clear it. The game's weeklyBest then belongs to
    // the week just ended and is left out: with 300 stored, a score of 120 and a weeklyBest of
    // 300, the result is 300 within the week but 120 in a new one.
    const bool reset = advanceWeek(now);
    // The service keeps the best it was told of this week, whatever the game believes.
    best_ = std::clamp(std::max({best_, score, reset ? 0 : weeklyBest}), 0, SavedRanges::kMaxScore);
    save();
    const std::vector<Row> rows = ranking();
    std::string myRank = "100";
    for (const Row& row : rows) {
        if (row.nick == kPlayerNick)
            myRank = row.rank;
    }
    // A week of an earlier run with shorter weeks may lie past what an int of seconds holds.
    const int resetTime = int(std::min(double(week_) * settings_.weekSeconds, double(INT_MAX)));
    answer_(kAnswerDelay, "SetDPScoreResult",
            {"101", "101", std::to_string(resetTime), withThousands(best_), myRank,
             rows.empty() ? "0" : rows.front().score, reset ? "1" : "0"});
}

std::vector<SimRewardService::Row> SimRewardService::ranking() const {
    struct Entry {
        int score;
        std::string country, nick;
    };
    std::vector<Entry> entries;
    int i = 0;
    // The change depends only on the week and the position, so the table stays the same all week.
    // The first player, base 412, gets 21 more in week 1 (433) and 42 % 40 = 2 more in week 2
    // (414).
    for (const Player& p : kPlayers) {
        // Each week the invented players score a little differently.
        const int score = p.base + (week_ * (i + 3) * 7) % 40;
        entries.push_back({score, p.country, p.nick});
        ++i;
    }
    // Added last, so that the stable sort puts the player below an invented one with an equal
    // score. Equal scores still get different ranks.
    entries.push_back({best_, "KR", kPlayerNick});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    std::vector<Row> rows;
    int rank = 0;
    for (const Entry& e : entries)
        rows.push_back({std::to_string(++rank), withThousands(e.score), e.country, e.nick});
    return rows;
}

// One answer goes out for each row, in rank order and with the same delay. The last two arguments
// mark the first row and the final one, so the receiver can tell where the list begins and ends.
void SimRewardService::sendRanking() {
    const std::vector<Row> rows = ranking();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        answer_(kAnswerDelay, "SetDPRanking",
                {r.rank, r.score, r.country, r.nick, i == 0 ? "1" : "0",
                 i + 1 == rows.size() ? "1" : "0"});
    }
}

void SimRewardService::sendBonus(double now) {
    // The login is part of the saved state, so a player who logged in during an earlier run passes
    // here.
    if (!loggedIn_) {
        answer_(kAnswerDelay, "SetDPError", {"1001"});
        return;
    }
    // Points for every kBonusSeconds of service time since the last grant.
    const double total = serviceTime(now);
    // Stays 0 when the bonus is not due yet; the answer is sent all the same, with the unchanged
    // total.
    int amount = 0;
    if (total - lastBonus_ >= kBonusSeconds) {
        amount = kBonusAmount;
        // The cap is also the highest value readState accepts, so the saved total can be read
        // back.
        money_ = std::min(money_ + amount, kMaxMoney);
        lastBonus_ = total;
    }
    save();
    answer_(kAnswerDelay, "SetDPGiveBonus",
            {std::to_string(kBonusSeconds), std::to_string(amount), withThousands(money_)});
}
