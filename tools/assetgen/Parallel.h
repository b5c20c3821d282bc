#pragma once

#include <cstddef>
#include <functional>

// Runs work(i) once for every i below count, on a few threads (at most 8). The work items must be
// independent; the caller keeps their results by index, so that what it then writes comes out in
// the same order every run.
void runInParallel(size_t count, const std::function<void(size_t)>& work);
