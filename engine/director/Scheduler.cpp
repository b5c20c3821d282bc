#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace {
constexpr float kTimeTolerance = 1e-4f;
constexpr int kMaxCallsPerFrame = 100;
}  // namespace

namespace eng {

void Scheduler::Entry::replace(Callback cb) {
    if (calls > 0)
        retired.push_back(std::move(callback));
    callback = std::move(cb);
}

void Scheduler::Entry::call(Node* node, float dt) {
    // The call may drop the node's last owner; it dies once the call has returned.
    Ref<Node> keep = retainIfOwned(node);
    ++calls;
    callback(dt);
    if (--calls == 0 && !retired.empty())
        retired.clear();
}

namespace {
// Entries run while their node is in the running scene and not paused.
bool active(const Node* node) {
    return node && node->isRunning() && !node->isPaused();
}
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* target, int priority, Callback callback) {
    if (!target)
        return;
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target && u.live()) {
                u.replace(std::move(callback));
                return;
            }
        }
    }
    UpdateEntry entry;
    entry.target = target;
    entry.handle = target;
    entry.callback = std::move(callback);
    entry.priority = priority;
    if (updating_) {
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

void Scheduler::markUpdatesRemoved(const Node* target) {
    for (auto* list : {&updates_, &pendingUpdates_}) {
        for (auto& u : *list) {
            if (u.target == target)
                markRemoved(u);
        }
    }
}

void Scheduler::markTimersRemoved(const Node* target, const std::string* key) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t.target == target && (!key || t.key == *key))
                markRemoved(t);
        }
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    markUpdatesRemoved(target);
    if (!updating_)
        sweep();
}

Scheduler::TimerEntry* Scheduler::findTimer(const Node* target, const std::string& key) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t.target == target && t.key == key && t.live())
                return &t;
        }
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay) {
    if (!target)
        return;
    TimerEntry* t = findTimer(target, key);
    if (!t) {
        auto& list = updating_ ? pendingTimers_ : timers_;
        TimerEntry& entry = list.emplace_back();
        entry.target = target;
        entry.handle = target;
        entry.key = key;
        t = &entry;
    }
    // Scheduling a key again starts it afresh with the new call-back and timing.
    t->replace(std::move(callback));
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->elapsed = 0;
    t->firstCall = true;
    t->timesCalled = 0;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    markTimersRemoved(target, &key);
    if (!updating_)
        sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    markUpdatesRemoved(target);
    markTimersRemoved(target, nullptr);
    if (!updating_)
        sweep();
}

void Scheduler::sweep() {
    if (!pendingUpdates_.empty()) {
        std::vector<UpdateEntry> pending = std::move(pendingUpdates_);
        pendingUpdates_.clear();
        for (auto& u : pending)
            insertUpdate(std::move(u));
    }
    if (!pendingTimers_.empty()) {
        for (auto& t : pendingTimers_)
            timers_.push_back(std::move(t));
        pendingTimers_.clear();
    }
    if (!needsSweep_)
        return;
    needsSweep_ = false;
    std::erase_if(updates_, [](const UpdateEntry& u) { return !u.live(); });
    std::erase_if(timers_, [](const TimerEntry& t) { return !t.live(); });
}

void Scheduler::runTimer(TimerEntry& t, float dt) {
    Node* node = t.live();
    if (!active(node)) {
        if (!node)
            needsSweep_ = true;  // removed, or its node died without unscheduling
        return;
    }
    t.elapsed += dt;
    // A long frame catches up on every call that fell due in it, up to a bound.
    for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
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
            markRemoved(t);
        if (calls + 1 == kMaxCallsPerFrame)
            t.elapsed = 0;  // give up the backlog rather than fall ever further behind
        const unsigned timesBefore = t.timesCalled;
        t.call(node, accounted);
        // Rescheduled from inside the call: the new timing starts with the next frame.
        if (due <= 0 || t.timesCalled < timesBefore)
            break;
        node = t.live();
        if (!active(node))
            break;
    }
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    bool outer = !updating_;
    updating_ = true;

    // Entries made during this frame wait in the pending lists and start with the next one.
    for (UpdateEntry& u : updates_) {
        Node* node = u.live();
        if (active(node))
            u.call(node, dt);
        else if (!node)
            needsSweep_ = true;  // removed, or its node died without unscheduling
    }
    for (TimerEntry& t : timers_)
        runTimer(t, dt);

    if (outer) {
        updating_ = false;
        sweep();
    }
}

}  // namespace eng
