#include "game/data/SavedRanges.h"

#include <climits>

namespace SavedRanges {
namespace {

// The formation counter counts calls since the queue last changed its formation: past 50 in the
// straight formation the width shrinks by 2.5 a call from at most 20, so it changes by call 58;
// the other formations change sooner.
constexpr int kMaxFormationCount = 58;

constexpr Field kEnv[] = {
    {1, 0, kMaxScore, "weekly best score"},
    {2, 0, 1, "guide seen"},
    {18, 0, kMaxScore, "all-time best score"},
};

// Times are kept as tenths of a second. The time allowance is at most 1.5 x 4.25 s, the wide
// value at most 20 and the type-2 timer stops counting at 20 s, one frame (up to 1 s) past it
// at most.
constexpr Field kPending[] = {
    {5, 0, 2, "mode"},
    {6, 0, kMaxFormationCount, "formation counter"},
    {8, 0, 1, "pending"},
    {9, 0, kMaxScore, "score"},
    {10, 0, 64, "time allowance x 10"},
    {11, 0, 200, "wide value x 10"},
    {12, 0, 210, "type-2 timer x 10"},
    {13, 0, 1, "warning character"},
    {14, 0, 1, "kind"},
};

// The play time counts up to 1000 s and then stops; a day leaves room for any frame time.
constexpr Field kEnr[] = {
    {11, 0, kMaxCount, "runs played"},
    {14, 0, 1, "login remembered"},
    {16, 0, INT_MAX, "play time required"},
    {17, 0, 86'400, "play time"},
};

}  // namespace

std::span<const Field> envFields() {
    return kEnv;
}
std::span<const Field> pendingAdvertFields() {
    return kPending;
}
std::span<const Field> enrFields() {
    return kEnr;
}

}  // namespace SavedRanges
