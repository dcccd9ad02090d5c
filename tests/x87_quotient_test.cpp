// The drawing's integer quotient against the x87 unit: the same pairs through
// both must give the same float.  Skips where long double is not the x87
// format (nothing to compare with there).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>

#include "toolkit/x87_quotient.h"

namespace qxl {

namespace {

::testing::AssertionResult sameAsUnit(std::int64_t num, std::int64_t den)
{
    float want = static_cast<float>(static_cast<long double>(num) / static_cast<long double>(den));
    float got = x87QuotientAsFloat(num, den);
    if (std::memcmp(&want, &got, sizeof want) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << num << " / " << den << ": x87 " << std::hexfloat << want << ", got "
                                         << got;
}

TEST(X87Quotient, MatchesTheUnitOnEdgesAndTies)
{
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the x87 format here";
    const std::int64_t values[] = {1, -1, 2, 3, 7, 94, 1019, 1 << 22, (1LL << 24) + 1, (1LL << 53) + 1,
                                   (1LL << 62) - 1, LLONG_MAX, LLONG_MIN, 0x5555555555555555LL, -0x7ffffffffffLL};
    for (std::int64_t n : values) {
        for (std::int64_t d : values) ASSERT_TRUE(sameAsUnit(n, d));
        ASSERT_TRUE(sameAsUnit(0, n));
    }
    // Quotients that land on or next to a float half after the 64-bit step:
    // (2k + 1) * 2^39 + small over powers of two and neighbours.
    for (std::int64_t k = 1; k < 2000; k += 7) {
        for (std::int64_t small : {-1LL, 0LL, 1LL}) {
            std::int64_t n = (((2 * k + 1) << 39) + small);
            for (std::int64_t d : {1LL << 20, (1LL << 20) + 1, 3LL, 1LL << 40})
                ASSERT_TRUE(sameAsUnit(n, d));
        }
    }
    EXPECT_EQ(x87QuotientAsFloat(5, 0), 0.0f);
}

TEST(X87Quotient, MatchesTheUnitOnRandomPairs)
{
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the x87 format here";
    std::mt19937_64 random(83);
    for (int i = 0; i < 300000; ++i) {
        std::int64_t n = static_cast<std::int64_t>(random()) >> (random() % 63);
        std::int64_t d = static_cast<std::int64_t>(random()) >> (random() % 63);
        if (d == 0) continue;
        ASSERT_TRUE(sameAsUnit(n, d));
    }
}

}  // namespace

}  // namespace qxl
