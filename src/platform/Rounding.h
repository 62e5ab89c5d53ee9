#pragma once
// The one rounding rule of the game: a fractional value stored into an integer goes to the
// nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every conversion uses it.
#include <cmath>
#include <cstdint>

namespace platform {

inline int64_t RoundHalfEven(double v) {
    return static_cast<int64_t>(std::nearbyint(v));
}
inline int32_t CLng(double v) {
    return static_cast<int32_t>(RoundHalfEven(v));
}
inline int16_t CInt(double v) {
    return static_cast<int16_t>(RoundHalfEven(v));
}
// Int(): the floor, also for negative values.
inline int64_t IntFloor(double v) {
    return static_cast<int64_t>(std::floor(v));
}

} // namespace platform
