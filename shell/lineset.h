#pragma once
// qq: a set of the numbers 0..255 (listing line numbers, or array indices).
#include <bitset>
#include <initializer_list>

namespace shell {

class qq {
 public:
  // One member (n) or a closed range (lo..hi) of an initializer list: qq{4, {7, 9}}.
  struct Range {
    constexpr Range(long long n) : lo(n), hi(n) {}  // NOLINT: implicit on purpose
    constexpr Range(long long from, long long to) : lo(from), hi(to) {}
    long long lo, hi;
  };

  qq() = default;
  qq(std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
      for (long long n = r.lo; n <= r.hi; ++n) include(n);
  }

  // Numbers outside 0..255 cannot be members: including one does nothing.
  qq& include(long long n) {
    if (n >= 0 && n <= 255) bits_.set(static_cast<size_t>(n));
    return *this;
  }
  bool contains(long long n) const { return n >= 0 && n <= 255 && bits_.test(static_cast<size_t>(n)); }
  bool empty() const { return bits_.none(); }
  bool operator==(const qq&) const = default;

 private:
  std::bitset<256> bits_;
};

}  // namespace shell
