#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// The platform's uniform 32-bit random generator. Deterministic for a given seed, so two runs
// with the same seed and input are identical.
uint32_t random32();
void seedRandom32(uint32_t seed);
// Tests can script the next values: they are returned in order before the generator resumes.
void scriptRandom32(std::vector<uint32_t> values);
void clearRandom32Script();

}  // namespace eng
