#pragma once
// [SECTION] SaturatingInt
// Currency arithmetic on 32-bit amounts: a sum that would leave the int range stops at its end instead
// of wrapping round (a huge reward must never turn a balance negative).

#include <cstdint>
#include <limits>

inline int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// a - b, stopping at 0 (and never wrapping for negative b).
inline int ReduceToZero(int a, int b) {
    const int64_t rest = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (rest < 0) return 0;
    if (rest > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rest);
}
