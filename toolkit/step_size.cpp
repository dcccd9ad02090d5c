// Step arithmetic of the step prompts, in long so that no limit wraps.
#include "toolkit/step_size.h"

#include <algorithm>
#include <limits>

namespace qxl {

namespace {

constexpr long INT16_HI = std::numeric_limits<std::int16_t>::max();
constexpr long INT16_LO = std::numeric_limits<std::int16_t>::min();

}  // namespace

std::int16_t stepUpTo(std::int16_t v, int units, long hi)
{
    if (v >= hi) return v;
    long moved = std::min({static_cast<long>(v) + std::max(units, 1), hi, INT16_HI});
    return static_cast<std::int16_t>(moved);
}

std::int16_t stepDownTo(std::int16_t v, int units, long lo)
{
    if (v <= lo) return v;
    long moved = std::max({static_cast<long>(v) - std::max(units, 1), lo, INT16_LO});
    return static_cast<std::int16_t>(moved);
}

}  // namespace qxl
