#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

struct TouchDispatcher::Entry {
    TouchDelegate* delegate = nullptr;
    StandardTouchDelegate* standard = nullptr;
    TargetedTouchDelegate* targeted = nullptr;
    int priority = 0;
    uint64_t order = 0;
    bool swallows = false;
    // Set when the delegate is removed; a dispatch already under way skips the entry from then on.
    bool removed = false;
    // Touches this targeted delegate claimed in touchBegan and that have not ended yet.
    std::vector<Touch*> claimed;

    bool hasClaimed(const Touch* touch) const {
        return std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
    }
    void forget(const Touch* touch) { std::erase(claimed, touch); }
};

namespace {

// Keeps the delegate's owner alive across one call, so a delegate that removes itself and drops
// its last owner inside the call is destroyed only after the call returns.
Ref<Object> keepAlive(TouchDelegate* delegate) {
    return retainIfOwned(delegate->touchOwner());
}

bool before(const auto& a, const auto& b) {
    if (a->priority != b->priority)
        return a->priority < b->priority;
    return a->order < b->order;
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    removeAllDelegates();
}

TouchDispatcher::EntryPtr TouchDispatcher::newEntry(TouchDelegate* delegate, int priority) {
    if (delegate == nullptr) {
        log("TouchDispatcher: cannot add a null delegate");
        return nullptr;
    }
    if (find(delegate)) {
        log("TouchDispatcher: delegate already added; ignored");
        return nullptr;
    }
    auto entry = std::make_shared<Entry>();
    entry->delegate = delegate;
    entry->priority = priority;
    entry->order = nextOrder_++;
    return entry;
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    EntryPtr entry = newEntry(delegate, priority);
    if (!entry)
        return;
    entry->standard = delegate;
    insertSorted(standard_, std::move(entry));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    EntryPtr entry = newEntry(delegate, priority);
    if (!entry)
        return;
    entry->targeted = delegate;
    entry->swallows = swallowsTouches;
    insertSorted(targeted_, std::move(entry));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    EntryPtr entry = find(delegate);
    if (!entry)
        return;
    unlink(entry);
    entry->removed = true;
    // A touch this delegate swallowed stays hidden from the others until it ends: they never
    // saw it begin.
    if (entry->swallows)
        orphans_.insert(orphans_.end(), entry->claimed.begin(), entry->claimed.end());
    entry->claimed.clear();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&targeted_, &standard_}) {
        for (const EntryPtr& entry : *list) {
            entry->removed = true;
            entry->claimed.clear();
        }
        list->clear();
    }
    orphans_.clear();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    EntryPtr entry = find(delegate);
    if (!entry || entry->priority == priority)
        return;
    unlink(entry);
    entry->priority = priority;
    insertSorted(entry->targeted ? targeted_ : standard_, entry);
}

int TouchDispatcher::priority(const TouchDelegate* delegate) const {
    EntryPtr entry = find(delegate);
    return entry ? entry->priority : 0;
}

size_t TouchDispatcher::delegateCount() const {
    return targeted_.size() + standard_.size();
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) {
    dispatch(touches, Phase::Began);
}
void TouchDispatcher::touchesMoved(const TouchSet& touches) {
    dispatch(touches, Phase::Moved);
}
void TouchDispatcher::touchesEnded(const TouchSet& touches) {
    dispatch(touches, Phase::Ended);
}
void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
    if (touches.empty())
        return;
    if (phase == Phase::Began) {
        // A touch that begins is new; a claim on the same object from a touch that never ended
        // (the platform dropped its end) must not capture it.
        for (const EntryPtr& entry : targeted_) {
            for (const Touch* touch : touches)
                entry->forget(touch);
        }
        for (const Touch* touch : touches)
            std::erase(orphans_, touch);
    }
    // Snapshots: delegates added during this dispatch are not in them; removed ones are marked.
    const std::vector<EntryPtr> targeted = targeted_;
    const std::vector<EntryPtr> standard = standard_;
    TouchSet remaining = touches;
    if (!targeted.empty())
        dispatchTargeted(targeted, remaining, phase);
    if (!standard.empty() && !remaining.empty())
        dispatchStandard(standard, remaining, phase);
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (const Touch* touch : touches)
            std::erase(orphans_, touch);
    }
}

void TouchDispatcher::dispatchTargeted(const std::vector<EntryPtr>& targeted, TouchSet& touches,
                                       Phase phase) {
    TouchSet passed;
    passed.reserve(touches.size());
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (const EntryPtr& entry : targeted) {
            if (entry->removed)
                continue;
            bool claims = false;
            if (phase == Phase::Began) {
                Ref<Object> owner = keepAlive(entry->delegate);
                claims = entry->targeted->touchBegan(touch);
                // A delegate that removed itself during the call keeps no claim, but its answer
                // still decides whether the touch goes on.
                if (claims && !entry->removed)
                    entry->claimed.push_back(touch);
            } else if (entry->hasClaimed(touch)) {
                claims = true;
                // The claim ends before the call, so a nested dispatch from inside it sees the
                // touch as finished.
                if (phase == Phase::Ended || phase == Phase::Cancelled)
                    entry->forget(touch);
                Ref<Object> owner = keepAlive(entry->delegate);
                switch (phase) {
                    case Phase::Moved:
                        entry->targeted->touchMoved(touch);
                        break;
                    case Phase::Ended:
                        entry->targeted->touchEnded(touch);
                        break;
                    case Phase::Cancelled:
                        entry->targeted->touchCancelled(touch);
                        break;
                    case Phase::Began:
                        break;
                }
            }
            if (claims && entry->swallows) {
                swallowed = true;
                // A touch that began is swallowed here. A claimed one still goes on to its other
                // claimers: each saw it begin, so each must see it move and end, whatever order
                // priority changes gave them since.
                if (phase == Phase::Began)
                    break;
            }
        }
        if (!swallowed && phase != Phase::Began && isOrphan(touch))
            swallowed = true;
        if (!swallowed)
            passed.push_back(touch);
    }
    touches = std::move(passed);
}

void TouchDispatcher::dispatchStandard(const std::vector<EntryPtr>& standard,
                                       const TouchSet& touches, Phase phase) {
    for (const EntryPtr& entry : standard) {
        if (entry->removed)
            continue;
        Ref<Object> owner = keepAlive(entry->delegate);
        switch (phase) {
            case Phase::Began:
                entry->standard->touchesBegan(touches);
                break;
            case Phase::Moved:
                entry->standard->touchesMoved(touches);
                break;
            case Phase::Ended:
                entry->standard->touchesEnded(touches);
                break;
            case Phase::Cancelled:
                entry->standard->touchesCancelled(touches);
                break;
        }
    }
}

bool TouchDispatcher::isOrphan(const Touch* touch) const {
    return std::find(orphans_.begin(), orphans_.end(), touch) != orphans_.end();
}

void TouchDispatcher::insertSorted(std::vector<EntryPtr>& list, EntryPtr entry) {
    auto at = std::upper_bound(list.begin(), list.end(), entry,
                               [](const EntryPtr& a, const EntryPtr& b) { return before(a, b); });
    list.insert(at, std::move(entry));
}

TouchDispatcher::EntryPtr TouchDispatcher::find(const TouchDelegate* delegate) const {
    if (delegate == nullptr)
        return nullptr;
    for (const auto* list : {&targeted_, &standard_}) {
        for (const EntryPtr& entry : *list) {
            if (entry->delegate == delegate)
                return entry;
        }
    }
    return nullptr;
}

void TouchDispatcher::unlink(const EntryPtr& entry) {
    std::erase(entry->targeted ? targeted_ : standard_, entry);
}

}  // namespace eng
