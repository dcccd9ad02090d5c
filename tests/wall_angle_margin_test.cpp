// The one maths-library call whose result the export still depends on is the
// wall's atan2, and it only counts rounded to whole degrees.  Libraries may
// differ in its last bit (glibc and the WebAssembly build's do), so this test
// measures, over every wall a project file can hold (16-bit ends), how close
// a wall's true direction comes to a point where the rounded degree changes.
// Far closer than any library's error could reach, the degree is the same
// whichever library computed it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "export/wall_encoding.h"
#include "model/circle_constant.h"
#include "model/extended_precision.h"

namespace qxl {

namespace {

// A slanted wall's steps from the leftmost end: 1..65535 across, up to 65535
// up or down.
constexpr long MAX_STEP = 65535;

// Relative distance a libm may err by without changing any angle, with room
// to spare: 2^-42 is some 1000 ulps of a double, where glibc and musl stay
// within one.
const long double REQUIRED_MARGIN = std::ldexp(1.0L, -42);

TEST(WallAngle, NoWallIsNearWhereAtan2sLastBitCouldChangeItsDegree)
{
    if (LDBL_MANT_DIG < 64) GTEST_SKIP() << "needs a long double of at least 64 bits to measure with";
    const Extended toDegrees = static_cast<Extended>(180) / static_cast<Extended>(PI);
    const long double C = toDegrees.toLongDouble();
    long double smallest = INFINITY;
    for (int k = -90; k < 90; ++k) {
        // R(v) changes from k to k + 1 where float(v) reaches k + 0.5: at
        // the midpoint between k + 0.5 and the float below it.
        const float half = static_cast<float>(k) + 0.5f;
        const long double change = (static_cast<long double>(half) + std::nextafter(half, -INFINITY)) / 2;
        const long double theta = change / C;  // the direction there, in radians

        // The threshold model is the encoding's: just either side of it the
        // encoding's own rounding gives k and k + 1.
        ASSERT_EQ(roundSingle(Extended::fromLongDouble(theta * (1 - 1e-15L * (theta > 0 ? 1 : -1))) * toDegrees), k);
        ASSERT_EQ(roundSingle(Extended::fromLongDouble(theta * (1 + 1e-15L * (theta > 0 ? 1 : -1))) * toDegrees),
                  k + 1);

        // For each step across, the two steps up nearest to the line at that
        // direction are the nearest walls (the direction grows with dy).
        const long double slope = std::tan(theta);
        for (long dx = 1; dx <= MAX_STEP; ++dx) {
            const long double below = std::floor(slope * dx);
            for (long double dy : {below, below + 1}) {
                if (dy > MAX_STEP) dy = MAX_STEP;
                if (dy < -MAX_STEP) dy = -MAX_STEP;
                if (dy == 0) continue;
                long double m = std::fabs(std::atan2(dy, static_cast<long double>(dx)) - theta) / std::fabs(theta);
                if (m < smallest) smallest = m;
            }
        }
    }
    RecordProperty("smallest_relative_margin", static_cast<double>(smallest));
    EXPECT_GT(smallest, REQUIRED_MARGIN) << "closest wall direction, relative: " << static_cast<double>(smallest);
    std::printf("closest wall direction to a change of degree, relative: %.3g\n", static_cast<double>(smallest));
}

}  // namespace

}  // namespace qxl
