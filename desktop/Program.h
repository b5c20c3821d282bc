#pragma once

#include <ostream>

#include "desktop/Options.h"

// Runs the game as the command line asks: sets up files, sound, host and director, runs the
// application's start hook and then the frame loop, headless or in a window. Trace lines go to
// `out`. Returns the exit status.
int runProgram(const Options& options, std::ostream& out);
