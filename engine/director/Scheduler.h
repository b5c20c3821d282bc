#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

class Node;

// Calls per-frame updates and timed selectors of nodes.
//
// - A node's entries run only while the node runs and is not paused (the node owns that state;
//   see Node); time does not accumulate for it meanwhile.
// - The scheduler holds weak handles to its targets: an entry whose node is gone is dropped,
//   even if the node never unscheduled itself.
// - Call-backs may schedule, reschedule and unschedule anything, their own entry included;
//   entries added during a frame start with the next one. A call-back replaced or removed while
//   it runs lives until the call returns. Call-backs are not copied to be called.
class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = ~0u;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Per-frame update; lower priority numbers run first, equal ones in order of scheduling.
    // Scheduling it again replaces the call-back and keeps the place.
    void scheduleUpdate(Node* target, int priority, Callback callback);
    void unscheduleUpdate(Node* target);

    // A selector called every `interval` seconds (0: every frame), first after `delay`
    // seconds, `repeat` more times after the first call (kRepeatForever for no end). A frame
    // longer than the interval makes every call that fell due in it, each getting the time it
    // accounts for (the delay, then the interval; with interval 0 the frame's time).
    // Scheduling the same key again replaces the call-back and the timing and starts afresh.
    void schedule(Node* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Removes the update and every selector of the target.
    void unscheduleAll(Node* target);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    void update(float dt);

  private:
    struct Entry {
        Node* target;  // compared by address only; target() tells whether it still lives
        WeakRef<Node> handle;
        Callback callback;
        bool removed = false;
        // A call-back replaced while it runs is kept here until the call returns.
        int calls = 0;
        std::vector<Callback> retired;
        Node* live() const { return removed ? nullptr : handle.get(); }
        void replace(Callback cb);
        // Calls back for the entry's node, which the caller found alive.
        void call(Node* node, float dt);
    };
    struct UpdateEntry : Entry {
        int priority = 0;
    };
    struct TimerEntry : Entry {
        std::string key;
        float interval = 0;
        unsigned repeat = kRepeatForever;
        float delay = 0;
        float elapsed = 0;
        bool firstCall = true;
        unsigned timesCalled = 0;
    };
    void insertUpdate(UpdateEntry entry);
    TimerEntry* findTimer(const Node* target, const std::string& key);
    void runTimer(TimerEntry& t, float dt);
    void markRemoved(Entry& entry) {
        entry.removed = true;
        needsSweep_ = true;
    }
    void markUpdatesRemoved(const Node* target);
    // Every timer of the target, or the one of the key when there is one.
    void markTimersRemoved(const Node* target, const std::string* key);
    void sweep();

    // Entries stay where they are while a frame runs (entries made meanwhile wait in the
    // pending lists), so a call-back runs from its own entry without being copied.
    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<TimerEntry> timers_;
    std::vector<TimerEntry> pendingTimers_;
    float timeScale_ = 1;
    bool updating_ = false;
    // Set when an entry was removed (or found dead) since the last sweep.
    bool needsSweep_ = false;
};

}  // namespace eng
