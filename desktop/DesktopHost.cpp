/*
 * Turns the game's host calls into delayed notifications on a clock that the caller drives.
 * callStatic records each call and, in Sim mode, offers it to the reward service before trying its
 * own answers, which answerLater queues in pending_. Nothing queued goes out until advanceTo moves
 * now_ and passes the due entries to notifier_; skipAdvert alone notifies at once.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

DesktopHost::DesktopHost(Mode mode, Notifier notifier, SimRewardService::Settings service)
    : mode_(mode),
      notifier_(std::move(notifier)),
      leaderboards_(eng::Files::shared().writablePath()),
      service_(eng::Files::shared().writablePath(), service,
               [this](double delay, std::string name, std::vector<std::string> args) {
                   // The members this uses, now_ and pending_, are declared before service_, so
                   // they already exist should the service queue an answer while it is being
                   // constructed.
                   answerLater(delay, std::move(name), std::move(args));
               }) {
    // The trace observes every call; a long run keeps no history of them.
    setKeepsCalls(false);
}

void DesktopHost::launch() {
    if (mode_ == Mode::Sim)
        service_.launch();
    advanceTo(now_);
}

void DesktopHost::callStatic(std::string_view method, std::string_view signature,
                             std::span<const HostArg> args) {
    bool known = knows(method, signature);
    RecordingHost::callStatic(method, signature, args);
    if (known && method == "JavaCloseGame")
        closeAsked_ = true;
    if (!known || mode_ != Mode::Sim)
        return;
    if (service_.handle(method, args, now_))
        return;
    if (method == "JavaCanADShow")
        answerLater(1.0, "ADEnable");
    else if (method == "SetHighScore" && args.size() == 2)
        leaderboards_.report(args[0].asString(), args[1].asLong());
    else if (method == "showAdmobPopup")
        answerLater(2.0, "ADPopupFinish");
    else if (method == "JavaShareGame")
        eng::log("SHARE : %sQuorvelSave.png", eng::Files::shared().writablePath().c_str());
    else if (method == "JavaADShow" && !isAdvertShowing()) {
        // A call at 10 s shows the advertisement until 13 s, when its answer falls due; further
        // JavaADShow calls in between are ignored.
        advertEnds_ = now_ + kAdvertSeconds;
        answerLater(kAdvertSeconds, "ADWatchFinish");
    }
}

void DesktopHost::answerLater(double delay, std::string name, std::vector<std::string> args) {
    pending_.push_back({now_ + delay, std::move(name), std::move(args)});
}

void DesktopHost::advanceTo(double now) {
    now_ = now;
    // Answers are delivered in the order they fell due; one may cause new calls and answers.
    while (true) {
        auto due = std::find_if(pending_.begin(), pending_.end(),
                                [&](const Answer& a) { return a.due <= now_ + 1e-9; });
        if (due == pending_.end())
            return;
        // The entry is moved out and erased before the notifier runs, because the notifier may
        // queue more answers and so invalidate the iterator. The search then starts afresh.
        Answer answer = std::move(*due);
        pending_.erase(due);
        if (notifier_)
            notifier_(answer.name, answer.args);
    }
}

void DesktopHost::advertAnswered() {
    advertEnds_ = -1;
    std::erase_if(pending_, [](const Answer& a) { return a.name == "ADWatchFinish"; });
}

void DesktopHost::skipAdvert() {
    if (!isAdvertShowing())
        return;
    // The state and the queued answer are cleared before notifying, so a JavaADShow made from
    // within the notification starts a new advertisement whose own answer survives.
    advertEnds_ = -1;
    std::erase_if(pending_, [](const Answer& a) { return a.name == "ADWatchFinish"; });
    if (notifier_)
        notifier_("ADWatchFailed", {});
}
