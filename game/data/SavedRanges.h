#pragma once

#include <span>

// The ranges the game itself gives the numbers it keeps between launches. The save file, the
// simulated services' files and the host may hand back anything; every value read is held to
// these, so a damaged or edited file can never make a count overflow or a run start from a
// state no run reaches.
namespace SavedRanges {

// Scores and best scores: far inside an int, so adding to one can never overflow.
inline constexpr int kMaxScore = 99'999'999;
// Counts the game adds to (runs played) stop here.
inline constexpr int kMaxCount = 99'999'999;

// One field of a list record of the save file and the values it may hold.
struct Field {
    int index;
    int min;
    int max;
    const char* meaning;
};

// ENV fields outside the pending-advertisement record (the rated flag keeps its own repair).
std::span<const Field> envFields();
// The pending-advertisement record, ENV fields 5 to 14 without the unused 7: what a continue or
// a boost wrote before its advertisement.
std::span<const Field> pendingAdvertFields();
// ENR fields; the chosen characters keep the repair of the character set-up.
std::span<const Field> enrFields();

inline bool holds(const Field& f, int value) {
    return value >= f.min && value <= f.max;
}

}  // namespace SavedRanges
