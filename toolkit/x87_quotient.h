// The quotient of two integers as the line offsets of the course data were
// made: divided in the x87 80-bit format (64-bit mantissa) and then stored
// as a float, both steps rounding to nearest even.  Done in integers, so that
// the drawing gives the same units on every platform; a wider long double
// (WebAssembly's is IEEE binary128) would round differently, since rounding
// to 113 bits and then to 24 is not always rounding to 64 and then to 24.
#pragma once

#include <cstdint>

namespace qxl {

// float(num / den) as above.  den must not be 0 (then 0 is returned); every
// other pair of 64-bit values gives the x87 result, -0.0f for a negative
// quotient of 0 included.  Never fails.
float x87QuotientAsFloat(std::int64_t num, std::int64_t den);

}  // namespace qxl
