// A fixed pseudo-random sequence for the benchmarks' courses, so that every
// run builds and draws the same records.
#pragma once

#include <cstdint>

namespace qxl {

// A linear congruential sequence from `state`.
struct FixedRandom {
    std::uint32_t state;

    // The next value, from 0 to bound - 1 (bound > 0).
    int next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

}  // namespace qxl
