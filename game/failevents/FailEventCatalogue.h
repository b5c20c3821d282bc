#pragma once

// The fail events the game can show, each named by three numbers (group, type, variant):
//   groups 0..2 (the failing character's kind), types 0..2: variants 0..N-1 with N by kind and
//     type {{2, 5, 1}, {5, 2, 1}, {1, 2, 1}}, the extra variant 5 of (0, 1), and the time-out of
//     kind 2, (2, 2), whose variant is the creature's sub-kind 0..3;
//   group 3 (a random direction event), types 0..2: variant 0;
//   group 4 (a kind-2 character sent left or right): type 2, variant 0;
//   group 5 (about the player's own character), types 0..3: variant 0;
//   group 6 (themed), type 0: variants 0..6.

// Variants of the events of groups 0..2 by failing kind and type; 0 outside them.
int failVariantCount(int kind, int type);

// Whether the three numbers name a fail event of the table above.
bool isFailEvent(int group, int type, int variant);
