#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/LocalLeaderboards.h"
#include "desktop/SimRewardService.h"
#include "game/host/RecordingHost.h"

// The host the desktop program plays with. It records every call like the recording host and,
// in simulation mode, answers the way a phone host would: a request for a rewarded
// advertisement is answered with ADEnable one second later, and a shown advertisement with
// ADWatchFinish three seconds later unless it is skipped (ADWatchFailed). Leaderboard scores go
// to a local file in the data folder and a share is logged. The full-screen advertisement after
// a run closes (ADPopupFinish) two seconds after it is asked for, and the reward and ranking
// service is simulated by SimRewardService. Its clock is the
// program's frame clock, so runs stay reproducible.
class DesktopHost : public RecordingHost {
  public:
    enum class Mode { Sim, Silent };
    // Delivers a notification by name with its arguments as text.
    using Notifier =
        std::function<void(const std::string& name, const std::vector<std::string>& args)>;

    DesktopHost(Mode mode, Notifier notifier,
                SimRewardService::Settings service = SimRewardService::Settings::fromEnvironment());

    // The host has launched, before the game starts: the simulated service says it is
    // available.
    void launch();

    void callStatic(std::string_view method, std::string_view signature,
                    std::span<const HostArg> args) override;
    // Moves the host's clock to `now` seconds and delivers the answers that fell due.
    void advanceTo(double now);

    // The simulated advertisement: shown for three seconds after JavaADShow, then watched.
    static constexpr double kAdvertSeconds = 3.0;
    bool isAdvertShowing() const { return advertEnds_ > now_; }
    double advertSecondsLeft() const { return isAdvertShowing() ? advertEnds_ - now_ : 0; }
    // The viewer skipped it (the "skip" button or the back key): it counts as not watched.
    void skipAdvert();
    // The game asked to be closed (JavaCloseGame): the program ends, in either mode, as a phone
    // closes the application.
    bool isCloseAsked() const { return closeAsked_; }
    // Someone else (a script) answered the advertisement: it closes and sends no answer of its
    // own.
    void advertAnswered();

  private:
    struct Answer {
        double due;
        std::string name;
        std::vector<std::string> args;
    };
    void answerLater(double delay, std::string name, std::vector<std::string> args = {});

    Mode mode_;
    Notifier notifier_;
    double now_ = 0;
    double advertEnds_ = -1;
    bool closeAsked_ = false;
    std::vector<Answer> pending_;
    LocalLeaderboards leaderboards_;
    SimRewardService service_;
};
