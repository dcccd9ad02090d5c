// Slope height lookup.
#include "model/slope.h"

#include "model/extended_precision.h"
#include "model/records.h"

namespace qxl {

CourseSlope findSlope(const element* base)
{
    const element* slope = base;
    while (slope != nullptr && slope->id != ID_SLOPE) slope = slope->pNext;
    return {slope};
}

int slopeHeightAt(long x, long y, const element* base)
{
    return slopeHeightAt(x, y, findSlope(base));
}

int slopeHeightAt(long x, long y, CourseSlope course)
{
    const element* slope = course.record;
    if (slope == nullptr) return -1;

    long x0 = slopeX(*slope), y0 = slopeY(*slope);
    long length = slopeLength(*slope), width = slopeWidth(*slope), height = slopeHeight(*slope);
    if (x < x0 || y < y0 || x > x0 + length || y > y0 + width) return -1;
    if (length == 0) return 0;
    // The quotient is rounded to 64 bits before the product is formed, so the
    // far edge can come out one below `height`; the calculator data was made
    // with exactly this arithmetic.
    Extended ratio = static_cast<Extended>(height) / static_cast<Extended>(length);
    Extended h = static_cast<Extended>(x - x0) * ratio;
    return static_cast<int>(h);
}

}  // namespace qxl
