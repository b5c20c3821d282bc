#pragma once

#include "desktop/AdvertLayout.h"

struct SDL_Renderer;

// The simulated advertisement the desktop host shows over the game: a dark screen with a panel,
// a countdown of the seconds left (one block per second) and a "skip" button at the top right.
// Drawn after the game's frame, so screenshots show it too.
void drawAdvertOverlay(SDL_Renderer* renderer, double secondsLeft);
