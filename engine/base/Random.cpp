/*
 * Serves 32-bit random values from a queue of scripted ones first, then from a Mersenne Twister
 * that starts at seed 1. Both live in one shared state.
 */
#include "engine/base/Random.h"

#include <deque>
#include <random>

namespace eng {
namespace {

struct RandomState {
    std::mt19937 gen{1};
    std::deque<uint32_t> script;
};

RandomState& state() {
    static RandomState s;
    return s;
}

}  // namespace

uint32_t random32() {
    RandomState& s = state();
    // Scripted values do not advance the generator, and reseeding leaves the queue alone.
    if (!s.script.empty()) {
        uint32_t v = s.script.front();
        s.script.pop_front();
        return v;
    }
    return static_cast<uint32_t>(s.gen());
}

void seedRandom32(uint32_t seed) {
    state().gen.seed(seed);
}

void scriptRandom32(std::vector<uint32_t> values) {
    auto& script = state().script;
    script.insert(script.end(), values.begin(), values.end());
}

void clearRandom32Script() {
    state().script.clear();
}

}  // namespace eng
