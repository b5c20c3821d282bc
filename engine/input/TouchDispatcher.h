#pragma once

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
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;
    // Changes the priority of a delegate already added.
    void setPriority(TouchDelegate* delegate, int priority);

    // Touch phases; locations already in design points.
    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

  private:
    // Implementation-defined state.
    struct Entry;
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(const TouchSet& touches, Phase phase);
    std::vector<Entry*> sorted() const;

    struct EntryStorage;
    std::vector<Entry*> entries_;
};

}  // namespace eng
