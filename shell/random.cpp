/*
 * Hands out numbers from a queue of scripted values while it lasts, otherwise from one shared
 * generator.
 */
#include "random.h"

#include <chrono>
#include <deque>
#include <random>

namespace shell {
namespace {
std::mt19937& generator() {
  static std::mt19937 gen{5489u};
  return gen;
}
std::deque<int32_t>& script() {
  static std::deque<int32_t> values;
  return values;
}
}  // namespace

void Randomize() {
  std::random_device rd;
  auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  generator().seed(rd() ^ now);
}

int32_t Random(int32_t range) {
  // An empty range returns before the queue is touched, so no scripted value is used up.
  if (range <= 0) return 0;
  if (!script().empty()) {
    int32_t v = script().front();
    script().pop_front();
    v %= range;
    // The remainder keeps the sign of v: -7 with range 5 gives -2, which becomes 3.
    return v < 0 ? v + range : v;
  }
  return std::uniform_int_distribution<int32_t>(0, range - 1)(generator());
}

void ScriptRandom(std::vector<int32_t> values) { script().assign(values.begin(), values.end()); }

}  // namespace shell
