// How far one key moves a point or changes a length in the step prompts:
// one unit, or ten with Shift, never past the limit the prompt has always
// kept.  Crossing a course of 1000 units one key repeat at a time takes
// half a minute; ten at a time it takes a few seconds.
#pragma once

#include <cstdint>

namespace qxl {

// Units per key with Shift held.
constexpr int FAST_STEP = 10;

// Units one key moves: FAST_STEP with Shift, else 1.
constexpr int stepUnits(bool shift)
{
    return shift ? FAST_STEP : 1;
}

// `v` raised by `units` (>= 1) while it is below `hi`: the result is at most
// `hi` and at most the 16-bit maximum.  A value already at or above `hi`
// (a file may hold one) stays as it is, as a single step has always left it.
std::int16_t stepUpTo(std::int16_t v, int units, long hi);

// `v` lowered by `units` (>= 1) while it is above `lo`: the result is at
// least `lo` and at least the 16-bit minimum; a value at or below `lo` stays.
std::int16_t stepDownTo(std::int16_t v, int units, long lo);

}  // namespace qxl
