/*
 * Fills the character table; the empty row 6 keeps line B starting at row 7.
 */
#include "game/data/SelectTable.h"

const int _gSelWho[kSelWhoRows][2] = {
    {0, 0}, {2, 4}, {2, 6}, {2, 7},  {2, 16}, {2, 5},  {-1, -1},
    {1, 0}, {2, 8}, {2, 9}, {2, 10}, {2, 11}, {2, 14}, {2, 15},
};
