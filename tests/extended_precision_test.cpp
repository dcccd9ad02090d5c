// Extended against the x87 unit itself: the same operands through both must
// give the same bits.  Where long double is not the x87 format (the test then
// has nothing to hold it against) these tests skip.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "export/degree_trig.h"
#include "model/extended_precision.h"

namespace qxl {

namespace {

constexpr bool HARDWARE_X87 = LDBL_MANT_DIG == 64;

#define REQUIRE_X87() \
    if (!HARDWARE_X87) GTEST_SKIP() << "long double is not the x87 format here; nothing to compare with"

// The 80 significant bits of a long double (the rest of its storage is padding).
struct Bits {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    bool operator==(const Bits& o) const { return mantissa == o.mantissa && signAndExponent == o.signAndExponent; }
};

Bits bitsOf(long double v)
{
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &v, sizeof v);
    Bits b{};
    std::memcpy(&b.mantissa, raw, 8);
    std::memcpy(&b.signAndExponent, raw + 8, 2);
    return b;
}

::testing::AssertionResult sameBits(long double want, Extended got)
{
    long double g = got.toLongDouble();
    if (std::isnan(want) && std::isnan(g)) return ::testing::AssertionSuccess();
    if (bitsOf(want) == bitsOf(g)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "x87 " << std::hexfloat << want << ", Extended " << g;
}

// Operands that reach every rounding case: small and large integers, doubles,
// full 64-bit mantissas, values with long runs of ones or zeros (which make
// the rounding bit and the bits after it land on ties), and the specials.
class Operands {
public:
    explicit Operands(unsigned seed) : random_(seed) {}

    long double next()
    {
        switch (random_() % 6) {
        case 0: return static_cast<long double>(static_cast<std::int32_t>(random_()) >> (random_() % 31));
        case 1: {
            double d;
            std::uint64_t raw = wide();
            std::memcpy(&d, &raw, sizeof d);
            return std::isfinite(d) ? d : 1.5;
        }
        case 2: return std::ldexp(static_cast<long double>(wide() | (std::uint64_t{1} << 63)), exponent());
        case 3: {
            // A run of ones or zeros after a few leading bits.
            std::uint64_t m = (std::uint64_t{1} << 63) | (wide() >> (1 + random_() % 40));
            if (random_() % 2) m |= (std::uint64_t{1} << (random_() % 40)) - 1;
            else m &= ~((std::uint64_t{1} << (random_() % 40)) - 1);
            return std::ldexp(static_cast<long double>(m), exponent());
        }
        case 4: return random_() % 2 ? -next() : next() / 3;
        default: {
            const long double specials[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.5L, LDBL_EPSILON, INFINITY, -INFINITY, NAN};
            return specials[random_() % (sizeof specials / sizeof specials[0])];
        }
        }
    }

private:
    std::uint64_t wide() { return (std::uint64_t{random_()} << 32) | random_(); }
    int exponent() { return static_cast<int>(random_() % 200) - 100 - 63; }
    std::mt19937 random_;
};

constexpr int RANDOM_CASES = 400000;

TEST(ExtendedAgainstX87, ArithmeticGivesTheSameBits)
{
    REQUIRE_X87();
    Operands operands(2024);
    for (int i = 0; i < RANDOM_CASES; ++i) {
        long double a = operands.next(), b = operands.next();
        Extended x = Extended::fromLongDouble(a), y = Extended::fromLongDouble(b);
        ASSERT_TRUE(sameBits(a * b, x * y)) << std::hexfloat << a << " * " << b;
        ASSERT_TRUE(sameBits(a / b, x / y)) << std::hexfloat << a << " / " << b;
        ASSERT_TRUE(sameBits(a + b, x + y)) << std::hexfloat << a << " + " << b;
        ASSERT_TRUE(sameBits(a - b, x - y)) << std::hexfloat << a << " - " << b;
        ASSERT_EQ(a < b, x < y) << std::hexfloat << a << " < " << b;
        ASSERT_EQ(a == b, x == y) << std::hexfloat << a << " == " << b;
    }
}

TEST(ExtendedAgainstX87, NarrowingRoundsLikeTheUnit)
{
    REQUIRE_X87();
    Operands operands(7);
    for (int i = 0; i < RANDOM_CASES; ++i) {
        long double a = operands.next();
        Extended x = Extended::fromLongDouble(a);
        double d = static_cast<double>(a);
        float f = static_cast<float>(a);
        double xd = static_cast<double>(x);
        float xf = static_cast<float>(x);
        ASSERT_TRUE(std::memcmp(&d, &xd, sizeof d) == 0 || (std::isnan(d) && std::isnan(xd))) << std::hexfloat << a;
        ASSERT_TRUE(std::memcmp(&f, &xf, sizeof f) == 0 || (std::isnan(f) && std::isnan(xf))) << std::hexfloat << a;
        if (std::fabs(a) < 0x1p62L) {
            ASSERT_EQ(static_cast<long long>(a), static_cast<long long>(x)) << std::hexfloat << a;
        }
    }
}

TEST(ExtendedAgainstX87, IntegersAndDoublesEnterExactly)
{
    REQUIRE_X87();
    const long long integers[] = {0, 1, -1, 94, -32768, 32767, 65535, LLONG_MAX, LLONG_MIN, (1LL << 53) + 1};
    for (long long v : integers) EXPECT_TRUE(sameBits(static_cast<long double>(v), Extended(v))) << v;
    const double doubles[] = {0.5, -0.0, 3.141592654, 0x1p-1074, DBL_MAX, 1e-310};
    for (double v : doubles) EXPECT_TRUE(sameBits(v, Extended(v))) << v;
}

// The course view's line offsets divide two 64-bit integers in Extended and
// narrow the quotient to float: rounded twice, to 64 bits and then to 24, as
// the x87 unit rounds.  The pairs must give the unit's float to the bit.
float quotientAsFloat(std::int64_t num, std::int64_t den)
{
    return static_cast<float>(Extended(num) / Extended(den));
}

::testing::AssertionResult quotientSameAsUnit(std::int64_t num, std::int64_t den)
{
    float want = static_cast<float>(static_cast<long double>(num) / static_cast<long double>(den));
    float got = quotientAsFloat(num, den);
    if (std::memcmp(&want, &got, sizeof want) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << num << " / " << den << ": x87 " << std::hexfloat << want << ", Extended "
                                         << got;
}

TEST(ExtendedIntegerQuotient, MatchesTheUnitOnEdgesAndTies)
{
    REQUIRE_X87();
    const std::int64_t values[] = {1, -1, 2, 3, 7, 94, 1019, 1 << 22, (1LL << 24) + 1, (1LL << 53) + 1,
                                   (1LL << 62) - 1, LLONG_MAX, LLONG_MIN, 0x5555555555555555LL, -0x7ffffffffffLL};
    for (std::int64_t n : values) {
        for (std::int64_t d : values) ASSERT_TRUE(quotientSameAsUnit(n, d));
        ASSERT_TRUE(quotientSameAsUnit(0, n));
    }
    // Quotients that land on or next to a float half after the 64-bit step:
    // (2k + 1) * 2^39 + small over powers of two and neighbours.
    for (std::int64_t k = 1; k < 2000; k += 7) {
        for (std::int64_t small : {-1LL, 0LL, 1LL}) {
            std::int64_t n = (((2 * k + 1) << 39) + small);
            for (std::int64_t d : {1LL << 20, (1LL << 20) + 1, 3LL, 1LL << 40})
                ASSERT_TRUE(quotientSameAsUnit(n, d));
        }
    }
}

TEST(ExtendedIntegerQuotient, MatchesTheUnitOnRandomPairs)
{
    REQUIRE_X87();
    std::mt19937_64 random(83);
    for (int i = 0; i < 300000; ++i) {
        std::int64_t n = static_cast<std::int64_t>(random()) >> (random() % 63);
        std::int64_t d = static_cast<std::int64_t>(random()) >> (random() % 63);
        if (d == 0) continue;
        ASSERT_TRUE(quotientSameAsUnit(n, d));
    }
}

// Without the unit to compare with: the signs and zeros of the quotient, and
// a zero divisor, which gives an infinity (or NaN for 0 / 0) and no failure.
TEST(ExtendedIntegerQuotient, KeepsSignsAndZerosAndNeverFailsOnAZeroDivisor)
{
    EXPECT_EQ(quotientAsFloat(-6, 4), -1.5f);
    EXPECT_EQ(quotientAsFloat(6, -4), -1.5f);
    EXPECT_EQ(quotientAsFloat(-6, -4), 1.5f);
    EXPECT_TRUE(std::signbit(quotientAsFloat(0, -5)));
    EXPECT_FALSE(std::signbit(quotientAsFloat(0, 5)));
    EXPECT_EQ(quotientAsFloat(5, 0), INFINITY);
    EXPECT_EQ(quotientAsFloat(-5, 0), -INFINITY);
    EXPECT_TRUE(std::isnan(quotientAsFloat(0, 0)));
}

TEST(ExtendedOutsideTheRange, SaturatesWhereACastWouldBeUndefined)
{
    EXPECT_EQ(static_cast<long long>(Extended(1e300)), LLONG_MAX);
    EXPECT_EQ(static_cast<long long>(Extended(-1e300)), LLONG_MIN);
    EXPECT_EQ(static_cast<int>(Extended(3e9)), INT_MAX);
    EXPECT_EQ(static_cast<int>(Extended(NAN)), 0);
    EXPECT_TRUE(std::isinf(static_cast<float>(Extended(1e300))));
    EXPECT_EQ(static_cast<float>(Extended(1e-300)), 0.0f);
}

// The wall encoding's own steps on the values it can meet: every angle with
// the coordinates of a course the editor makes, and the whole 16-bit range in
// steps, as R(v / cos), R(v / sin), R(v * tan), R(v / tan) and the end
// points' unrounded comparison.
TEST(ExtendedAgainstX87, TheWallEncodingsStepsGiveTheSameNumbers)
{
    REQUIRE_X87();
    std::vector<long> values;
    for (long v = -1100; v <= 1100; ++v) values.push_back(v);
    for (long v = -32768 + 10; v <= 32767 + 10; v += 97) values.push_back(v);
    // R itself only reads the float, so the floats are compared.
    auto R = [](long double v) { return static_cast<float>(v); };
    auto Rx = [](Extended v) { return static_cast<float>(v); };
    for (int angle = 1; angle < 180; ++angle) {
        const DegreeTrig& t = degreeTrig(angle);
        for (long v : values) {
            long double hv = v;
            Extended xv = v;
            ASSERT_EQ(R(hv / t.cos), Rx(xv / t.cos)) << angle << " " << v;
            ASSERT_EQ(R(hv / t.sin), Rx(xv / t.sin)) << angle << " " << v;
            ASSERT_EQ(R(hv * t.tan), Rx(xv * t.tan)) << angle << " " << v;
            ASSERT_EQ(R(hv / t.tan), Rx(xv / t.tan)) << angle << " " << v;
            long double hw = v + 37;
            ASSERT_EQ(hv / t.cos < hw / t.sin, xv / t.cos < Extended(v + 37) / t.sin) << angle << " " << v;
        }
    }
}

// The table is what the native maths library gives, and each entry is the
// 80-bit result rounded to double, so it does not depend on that library.
TEST(DegreeTrigTable, IsTheLibrarysAndTheCorrectlyRoundedValue)
{
    for (int k = 0; k < 180; ++k) {
        double a = degreeArgument(k);
        const DegreeTrig& t = degreeTrig(k);
        // glibc's 80-bit functions; mingw's differ in the last bits near
        // 90 degrees, which the table, being fixed, does not.
#ifdef __GLIBC__
        if (HARDWARE_X87) {
#else
        if ((false)) {
#endif
            EXPECT_EQ(t.cos, static_cast<double>(std::cos(static_cast<long double>(a)))) << k;
            EXPECT_EQ(t.sin, static_cast<double>(std::sin(static_cast<long double>(a)))) << k;
            EXPECT_EQ(t.tan, static_cast<double>(std::tan(static_cast<long double>(a)))) << k;
        }
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
        EXPECT_EQ(t.cos, std::cos(a)) << k;
        EXPECT_EQ(t.sin, std::sin(a)) << k;
        EXPECT_EQ(t.tan, std::tan(a)) << k;
#endif
    }
    EXPECT_EQ(&degreeTrig(181), &degreeTrig(1));
    EXPECT_EQ(&degreeTrig(-1), &degreeTrig(179));
}

}  // namespace

}  // namespace qxl
