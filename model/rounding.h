// The rounding and minimum rules the exported numbers are made with.  They
// are the calculator data's own rules, so they must not be replaced by the
// standard library's, which round halves away from zero.
#pragma once

namespace qxl {

// The whole number nearest to f, halves upwards (2.5 -> 3, -2.5 -> -2).
// Values beyond int saturate; NaN gives 0.  Never fails.
int roundHalfUp(float f);

// The smaller of the non-negative values: a if a < b and a >= 0, else b if
// b >= 0, else 0.
int minNonNegative(int a, int b);

}  // namespace qxl
