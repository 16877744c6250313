#pragma once
// 32-bit integer arithmetic that wraps on overflow as the lessons' Pascal integers do,
// and the text forms of integers.
#include <QString>
#include <cstdint>

namespace shell {

inline int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Plain decimal text: a minus sign for negative values, no grouping.
inline QString IntToStr(int32_t v) { return QString::number(v); }

// printf-style "%<width>d": right-aligned, padded with blanks, never cut.
inline QString FormatInt(int32_t v, int width) { return QStringLiteral("%1").arg(v, width); }

}  // namespace shell
