#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace eng {

// How close (in seconds) a composite's clock must come to a member's end for the member to be
// due. The clock is rebuilt from the progress t, so it can fall a rounding error short of an end
// that was reached exactly.
inline float dueSlack(float duration) {
    return duration * 1e-6f;
}

// Drops null entries.
template <class T>
std::vector<Ref<T>> withoutNulls(std::vector<Ref<T>> actions) {
    std::erase_if(actions, [](const Ref<T>& a) { return !a; });
    return actions;
}

}  // namespace eng
