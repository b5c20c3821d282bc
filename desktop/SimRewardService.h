#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/host/HostArg.h"

// The desktop's stand-in for the reward and ranking service, answering the game's requests the
// way the phone host relays the real service's answers: a login after a short delay, score
// results, a weekly ranking of a few invented players and the player's own best, and play-time
// bonuses. What it must remember (login, week, best, balance, service time) is kept in
// "RewardService.txt" in the data folder.
//
// Time is the host's frame clock plus the service time of earlier runs, so runs stay
// reproducible; a week lasts kDefaultWeekSeconds of it unless QUORVEL_DP_WEEK_SECONDS says
// otherwise. QUORVEL_DP_ERROR set to a number answers every request with SetDPError of that
// code; set to "silent" the service never answers (the game's login times out).
class SimRewardService {
  public:
    using Answer =
        std::function<void(double delay, std::string name, std::vector<std::string> args)>;
    struct Settings {
        double weekSeconds = kDefaultWeekSeconds;
        // 0: answer normally; otherwise the error code every request gets.
        int errorCode = 0;
        bool silent = false;
        // Reads QUORVEL_DP_WEEK_SECONDS and QUORVEL_DP_ERROR.
        static Settings fromEnvironment();
    };
    static constexpr double kDefaultWeekSeconds = 3600;
    static constexpr double kLoginDelay = 1.5;
    static constexpr double kAnswerDelay = 0.5;
    static constexpr int kBonusAmount = 10;
    static constexpr int kBonusSeconds = 60;
    // What the file may hold: service time up to about 31 years, weeks of at least a second, a
    // balance far inside an int, and a few short lines.
    static constexpr double kMaxServiceSeconds = 1e9;
    static constexpr double kMinWeekSeconds = 1;
    static constexpr int kMaxMoney = 999'999'999;
    static constexpr size_t kMaxFileBytes = 4096;

    SimRewardService(std::string folder, Settings settings, Answer answer);

    // The host has launched: the service is available on this device.
    void launch();
    // Handles a request of the game at host time `now`; false when the method is not the
    // service's.
    bool handle(std::string_view method, std::span<const HostArg> args, double now);

    // One ranking row as sent: rank, score text, country code, nickname.
    struct Row {
        std::string rank, score, country, nick;
    };
    // The ranking of the week: the invented players and the player's best, best first.
    std::vector<Row> ranking() const;
    int week() const { return week_; }
    bool isLoggedIn() const { return loggedIn_; }
    int best() const { return best_; }
    int money() const { return money_; }

  private:
    // A damaged file (unreadable, not a regular file, a line or value out of place) is logged,
    // set aside as "RewardService.txt.damaged" and the service starts afresh.
    void load();
    // Takes the state from the file's text; empty when it was whole, else what was wrong.
    std::string readState(const std::string& text);
    void save() const;
    // Earlier runs' service time plus this run's at host time `now`, held to the file's range.
    double serviceTime(double now) const;
    std::string path() const { return folder_ + "RewardService.txt"; }
    // Moves to the week of service time `now`; true when a new week began.
    bool advanceWeek(double now);
    void sendScoreResult(int score, int weeklyBest, double now);
    void sendRanking();
    void sendBonus(double now);

    std::string folder_;
    Settings settings_;
    Answer answer_;
    // Service time of earlier runs, and the host time this run's clock started from.
    double earlier_ = 0;
    double now_ = 0;
    bool loggedIn_ = false;
    int week_ = 0;
    int best_ = 0;
    int money_ = 0;
    double lastBonus_ = 0;
};

// "12,345" for 12345.
std::string withThousands(long long value);
