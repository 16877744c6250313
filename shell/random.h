#pragma once
// The program's pseudo-random source: seeded once at program start; tests can script
// the numbers it hands out.
#include <cstdint>
#include <vector>

namespace shell {

// Seeds the generator; the entry routine calls it once.
void Randomize();
// A uniformly drawn integer 0..range-1 (0 when range <= 0).
int32_t Random(int32_t range);
// The next draws return these values in order (each taken modulo its range),
// then the generator takes over again.
void ScriptRandom(std::vector<int32_t> values);

}  // namespace shell
