#pragma once

// The selectable characters as (kind, sub-kind) pairs: rows 0..6 feed line A (the men's door),
// rows 7..13 line B (the women's door). A row (-1, -1) is an empty place.
inline constexpr int kSelWhoRows = 14;
inline constexpr int kSelWhoRowsPerLine = 7;

extern const int _gSelWho[kSelWhoRows][2];
