#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/TouchDelegate.h"

namespace eng {

// Delivers touches to delegates ordered by priority, lower number first; at equal priority the
// delegate added first goes first. Targeted delegates are served before standard ones.
// Delegates added or removed while touches are being dispatched take effect safely: a removed
// delegate receives nothing more, an added one starts with the next touch event.
// The dispatcher owns no reference to its delegates; each must remove itself before it dies.
class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // A delegate is registered once; adding it again while it is registered is ignored with a
    // log line (remove it first to change its kind or swallowing).
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    // Unregisters the delegate and forgets the touches it claimed. Unknown delegates are ignored.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;
    // Changes the priority of a delegate already added; its place among delegates of equal
    // priority stays the one its addition gave it. Takes effect with the next touch event.
    void setPriority(TouchDelegate* delegate, int priority);
    // The priority of a registered delegate, or 0 when it is not registered.
    int priority(const TouchDelegate* delegate) const;
    // Number of registered delegates of both kinds.
    size_t delegateCount() const;

    // Touch phases; locations already in design points.
    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

  private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;
    enum class Phase { Began, Moved, Ended, Cancelled };

    void dispatch(const TouchSet& touches, Phase phase);
    // Passes the touches through the targeted delegates; what survives goes to the standard ones.
    void dispatchTargeted(const std::vector<EntryPtr>& targeted, TouchSet& touches, Phase phase);
    void dispatchStandard(const std::vector<EntryPtr>& standard, const TouchSet& touches,
                          Phase phase);
    // A new entry for a delegate, or null (logged) for a null or already added delegate.
    EntryPtr newEntry(TouchDelegate* delegate, int priority);
    bool isOrphan(const Touch* touch) const;
    void insertSorted(std::vector<EntryPtr>& list, EntryPtr entry);
    EntryPtr find(const TouchDelegate* delegate) const;
    // Unlinks the entry from its list; the entry itself may still be in a dispatch snapshot.
    void unlink(const EntryPtr& entry);

    // Each list is kept sorted by (priority, order of addition). A dispatch works on copies, so
    // changes made by the delegates it calls never touch the sequence being walked.
    std::vector<EntryPtr> targeted_;
    std::vector<EntryPtr> standard_;
    // Touches whose swallowing claimer was removed before they ended.
    std::vector<const Touch*> orphans_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
