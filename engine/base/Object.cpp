/*
 * Frees the shared anchor once object and last handle are gone.
 */
#include "engine/base/Object.h"

namespace eng {

void Object::dropWeakHandle(WeakAnchor* anchor) {
    if (--anchor->handles == 0 && !anchor->alive)
        delete anchor;
}

}  // namespace eng
