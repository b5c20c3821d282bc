#include "engine/director/Scheduler.h"

#include <algorithm>

namespace {
constexpr float kTimeTolerance = 1e-4f;
constexpr int kMaxCallsPerFrame = 100;
}  // namespace

namespace eng {

void Scheduler::scheduleUpdate(Object* target, int priority, bool paused, Callback callback) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target && !u.removed) {
                u.callback = std::move(callback);
                return;
            }
        }
    }
    UpdateEntry entry{target, priority, paused || isTargetPaused(target), false,
                      std::move(callback)};
    if (updating_) {
        // Inserting now would shift the entries being iterated; merged after the frame.
        pendingUpdates_.push_back(std::move(entry));
        return;
    }
    insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    // Stable insertion by priority keeps the order of scheduling among equals.
    int priority = entry.priority;
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const UpdateEntry& e) { return p < e.priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Object* target) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target)
                u.removed = true;
        }
    }
    if (!updating_)
        sweep();
}

void Scheduler::schedule(Object* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    for (auto& t : timers_) {
        if (t.target == target && t.key == key && !t.removed) {
            // Scheduling a key again starts it afresh with the new call-back and timing.
            t.callback = std::move(callback);
            t.interval = interval;
            t.repeat = repeat;
            t.delay = delay;
            t.elapsed = 0;
            t.firstCall = true;
            t.timesCalled = 0;
            return;
        }
    }
    timers_.push_back(TimerEntry{target, key, std::move(callback), interval, repeat, delay, 0, true,
                                 0, paused || isTargetPaused(target), false});
}

void Scheduler::unschedule(Object* target, const std::string& key) {
    for (auto& t : timers_) {
        if (t.target == target && t.key == key)
            t.removed = true;
    }
    if (!updating_)
        sweep();
}

bool Scheduler::isScheduled(Object* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const TimerEntry& t) {
        return t.target == target && t.key == key && !t.removed;
    });
}

void Scheduler::unscheduleAll(Object* target) {
    unscheduleUpdate(target);
    for (auto& t : timers_) {
        if (t.target == target)
            t.removed = true;
    }
    std::erase(pausedTargets_, target);
    if (!updating_)
        sweep();
}

void Scheduler::pauseTarget(Object* target) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target)
                u.paused = true;
        }
    }
    for (auto& t : timers_) {
        if (t.target == target)
            t.paused = true;
    }
    if (!isTargetPaused(target))
        pausedTargets_.push_back(target);
}

void Scheduler::resumeTarget(Object* target) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target)
                u.paused = false;
        }
    }
    for (auto& t : timers_) {
        if (t.target == target)
            t.paused = false;
    }
    std::erase(pausedTargets_, target);
}

bool Scheduler::isTargetPaused(Object* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::sweep() {
    std::vector<UpdateEntry> pending = std::move(pendingUpdates_);
    pendingUpdates_.clear();
    for (auto& u : pending)
        insertUpdate(std::move(u));
    std::erase_if(updates_, [](const UpdateEntry& u) { return u.removed; });
    std::erase_if(timers_, [](const TimerEntry& t) { return t.removed; });
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    bool outer = !updating_;
    updating_ = true;

    // Entries added during this frame start with the next one.
    size_t updateCount = updates_.size();
    size_t timerCount = timers_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].removed || updates_[i].paused)
            continue;
        Ref<Object> keep(updates_[i].target);
        Callback cb = updates_[i].callback;  // the call may replace or remove the entry
        cb(dt);
    }

    for (size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].removed || timers_[i].paused)
            continue;
        timers_[i].elapsed += dt;
        // A long frame catches up on every call that fell due in it, up to a bound.
        for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
            // The vector may grow during a call-back: look the entry up again each round.
            TimerEntry& t = timers_[i];
            if (t.removed || t.paused)
                break;
            // The first call waits for the delay when there is one, every later call for the
            // interval; an interval of 0 fires once every frame.
            float due = (t.firstCall && t.delay > 0) ? t.delay : t.interval;
            // Sums of float frame times fall a hair short of round values: allow for that.
            if (t.elapsed + kTimeTolerance < due)
                break;
            float accounted = due > 0 ? due : t.elapsed;
            t.elapsed = due > 0 ? std::max(0.0f, t.elapsed - due) : 0;
            t.firstCall = false;
            bool last = t.repeat != kRepeatForever && t.timesCalled >= t.repeat;
            ++t.timesCalled;
            if (last)
                t.removed = true;
            if (calls + 1 == kMaxCallsPerFrame)
                t.elapsed = 0;  // give up the backlog rather than fall ever further behind
            Ref<Object> keep(t.target);
            Callback cb = t.callback;
            cb(accounted);
            if (due <= 0)
                break;
        }
    }

    if (outer) {
        updating_ = false;
        sweep();
    }
}

}  // namespace eng
