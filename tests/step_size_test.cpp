// One and ten units per key, at the prompts' limits and the 16-bit range.
#include <gtest/gtest.h>

#include <cstdint>

#include "toolkit/step_size.h"

namespace qxl {

namespace {

struct StepCase {
    int v;
    bool up;
    bool shift;
    long limit;
    int want;
};

class StepSize : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepSize, StopsAtTheLimit)
{
    const StepCase& c = GetParam();
    auto v = static_cast<std::int16_t>(c.v);
    std::int16_t got = c.up ? stepUpTo(v, stepUnits(c.shift), c.limit) : stepDownTo(v, stepUnits(c.shift), c.limit);
    EXPECT_EQ(got, c.want);
}

const StepCase STEP_CASES[] = {
    {40, true, false, 100, 41},
    {40, true, true, 100, 50},
    {95, true, true, 100, 100},   // the last stretch to the border
    {100, true, true, 100, 100},  // at the border
    {120, true, true, 100, 120},  // beyond it (a file value) is left alone
    {120, false, true, 0, 110},   // ...but can be brought back
    {5, false, true, 0, 0},
    {0, false, true, 0, 0},
    {-3, false, false, 0, -3},
    {32765, true, true, 40000, 32767},  // a wide file course: 16 bits at most
    {-32765, false, true, -40000, -32768},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepSize, ::testing::ValuesIn(STEP_CASES));

TEST(StepSize, ShiftMovesTenAndAPlainKeyOne)
{
    EXPECT_EQ(stepUnits(false), 1);
    EXPECT_EQ(stepUnits(true), 10);
}

}  // namespace

}  // namespace qxl
