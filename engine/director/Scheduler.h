#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

// Calls per-frame updates and timed selectors of targets. A target is any engine object; the
// scheduler keeps no reference to it except while calling it, so targets must unschedule
// themselves before they die (nodes do so on clean-up and in their destructor).
// Pausing a target suspends its updates and selectors until it is resumed; time does not
// accumulate for it meanwhile.
class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = ~0u;

    // Per-frame update; lower priority numbers run first, equal ones in order of scheduling.
    void scheduleUpdate(Object* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Object* target);

    // A selector called every `interval` seconds (0: every frame), first after `delay`
    // seconds, `repeat` more times after the first call (kRepeatForever for no end). A frame
    // longer than the interval makes every call that fell due in it, each getting the time it
    // accounts for (the delay, then the interval; with interval 0 the frame's time).
    // Scheduling the same key again replaces the call-back and the timing and starts afresh.
    void schedule(Object* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(Object* target, const std::string& key);
    bool isScheduled(Object* target, const std::string& key) const;
    // Removes the update and every selector of the target.
    void unscheduleAll(Object* target);

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    void update(float dt);

  private:
    struct UpdateEntry {
        Object* target;
        int priority;
        bool paused;
        bool removed;
        Callback callback;
    };
    struct TimerEntry {
        Object* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed;
        bool firstCall;
        unsigned timesCalled;
        bool paused;
        bool removed;
    };
    void insertUpdate(UpdateEntry entry);
    void sweep();

    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<TimerEntry> timers_;
    std::vector<Object*> pausedTargets_;  // targets paused before they scheduled anything
    float timeScale_ = 1;
    bool updating_ = false;
};

}  // namespace eng
