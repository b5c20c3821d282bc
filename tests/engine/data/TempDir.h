#pragma once

// Kept for the tests that include it from here.
#include "tests/engine/support/TempDir.h"

using eng::test::TempDir;
