#pragma once

// Armature movement names by movement number. Each row is a zero-terminated name of at most
// kMoveNameLength - 1 characters.
inline constexpr int kMoveNameLength = 30;
inline constexpr int kHeroMoveCount = 8;
inline constexpr int kSignMoveCount = 7;

// The player's own character.
extern const char __matName[kHeroMoveCount][kMoveNameLength];
// Queue characters.
extern const char __hatName[kHeroMoveCount][kMoveNameLength];
// Door signs, by reaction number.
extern const char __satName[kSignMoveCount][kMoveNameLength];
