// Division rounded towards minus infinity, for the pixel and unit arithmetic
// of the drawing and the pointer: a pixel left of or above a grid's origin
// lies in the unit before it, where C++'s division, which rounds towards
// zero, would put it in unit 0.  (The model has its own for its figures: it
// uses nothing of the toolkit.)
#pragma once

#include <cstdint>

namespace qxl {

// a / b rounded down; b != 0.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace qxl
