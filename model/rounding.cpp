// The rounding and minimum rules of the exported numbers.
#include "model/rounding.h"

#include <climits>

namespace qxl {

int roundHalfUp(float f)
{
    // Through the cut-off whole part rather than floor(f + 0.5f), whose sum
    // would itself round in single precision (0.49999997f + 0.5f is 1.0f).
    // Values beyond int (only from absurd file contents) saturate; NaN is 0.
    if (!(f > -2147483648.0f)) return f < 0 ? INT_MIN : 0;
    if (!(f < 2147483648.0f)) return INT_MAX;
    if (f >= 0) {
        float n = static_cast<float>(static_cast<long long>(f));
        return static_cast<int>(n) + (f - n >= 0.5f ? 1 : 0);
    }
    float n = static_cast<float>(static_cast<long long>(-f));
    return f + n < -0.5f ? -(static_cast<int>(n) + 1) : -static_cast<int>(n);
}

int minNonNegative(int a, int b)
{
    if (a < b && a >= 0) return a;
    return b >= 0 ? b : 0;
}

}  // namespace qxl
