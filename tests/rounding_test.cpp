// The rounding and minimum rules of the exported numbers.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "model/rounding.h"

namespace qxl {

namespace {

TEST(RoundingHelpers, RoundGoesHalvesUpward)
{
    // Halves go toward positive infinity, so -2.5 gives -2 while -2.51 gives -3. 0.49999997f plus
    // 0.5f is already 1.0f in single precision, so adding before flooring would wrongly give 1.
    // Values beyond int saturate.
    const std::pair<float, int> cases[] = {
        {0.0f, 0},     {0.5f, 1},   {1.49f, 1},   {1.5f, 2},          {2.5f, 3},     {-0.5f, 0},
        {-0.51f, -1},  {-2.5f, -2}, {-2.51f, -3}, {0.49999997f, 0},  {-1.0f, -1},   {7.9999995f, 8},
        {-1e10f, INT_MIN}, {1e10f, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfUp(c.first), c.second) << c.first;
}

TEST(RoundingHelpers, MinIsTheSmallerNonNegativeValue)
{
    // Argument order matters when one is negative: (-5, 3) yields 3, but (5, -3) yields 0, as two
    // negatives do.
    struct Case {
        int a, b, min;
    } cases[] = {
        {3, 3, 3}, {2, 7, 2}, {7, 2, 2}, {-5, 3, 3}, {5, -3, 0}, {-5, -3, 0}, {-1, -2, 0}, {0, 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(minNonNegative(c.a, c.b), c.min) << "min(" << c.a << ", " << c.b << ")";
}

}  // namespace

}  // namespace qxl
