// The course arithmetic is defined on the x87 80-bit extended format (64-bit
// mantissa, rounding to nearest): slope heights and exported angles and
// distances differ in the last unit when computed in double.  `Extended` is
// that format; the build stops where long double is something else.
#pragma once

#include <cfloat>

namespace qxl {

static_assert(LDBL_MANT_DIG == 64,
              "qxledit needs long double to be the x87 80-bit extended format (64-bit mantissa); "
              "slope heights and exported numbers would be wrong in any other format. "
              "Build for x86 or x86-64 with a compiler that keeps long double as 80-bit.");

using Extended = long double;

}  // namespace qxl
