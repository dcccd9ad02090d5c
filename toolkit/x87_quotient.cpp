// One x87 division narrowed to float, in integer arithmetic.
#include "toolkit/x87_quotient.h"

#include <cmath>

namespace qxl {

namespace {

#if !defined(__SIZEOF_INT128__)
#error "x87QuotientAsFloat needs a compiler with unsigned __int128 (GCC or Clang)"
#endif
using U128 = unsigned __int128;

std::uint64_t magnitude(std::int64_t v)
{
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Rounds `kept` up when the bits cut off ask for it, to nearest even:
// `half` is the first of them, `rest` whether any after it is set.
std::uint64_t roundedUp(std::uint64_t kept, bool half, bool rest)
{
    return half && (rest || (kept & 1) != 0) ? kept + 1 : kept;
}

}  // namespace

float x87QuotientAsFloat(std::int64_t num, std::int64_t den)
{
    if (den == 0) return 0.0f;
    const bool negative = (num < 0) != (den < 0);
    if (num == 0) return negative ? -0.0f : 0.0f;
    // Both magnitudes with their top bit at 63: the quotient of the two lies
    // in (1/2, 2), and `scale` carries the shifts.
    const int zerosA = __builtin_clzll(magnitude(num)), zerosB = __builtin_clzll(magnitude(den));
    const std::uint64_t a = magnitude(num) << zerosA, b = magnitude(den) << zerosB;
    int scale = zerosB - zerosA;  // value = (a / b) * 2^scale

    // a * 2^64 / b: 65 bits when a >= b, 64 when a < b; the 64 leading bits
    // are the x87 mantissa before rounding, the next is its rounding bit.
    const U128 dividend = static_cast<U128>(a) << 64;
    const U128 quotient = dividend / b;
    const std::uint64_t rest = static_cast<std::uint64_t>(dividend - quotient * b);
    std::uint64_t m;
    bool half, after;
    if (a >= b) {
        m = static_cast<std::uint64_t>(quotient >> 1);
        half = (quotient & 1) != 0;
        after = rest != 0;
        scale += 1;
    } else {
        m = static_cast<std::uint64_t>(quotient);
        half = rest >= b - rest;  // twice the remainder reaches b
        after = half ? rest != b - rest : rest != 0;
    }
    // value = m * 2^(scale - 64) with m in [2^63, 2^64).
    std::uint64_t m64 = roundedUp(m, half, after);
    if (m64 == 0) {  // the rounding carried past 64 bits
        m64 = std::uint64_t{1} << 63;
        scale += 1;
    }
    // To float's 24 bits; the quotient of two 64-bit integers lies between
    // 2^-63 and 2^63, far inside float's normal range.
    const std::uint64_t kept = roundedUp(m64 >> 40, ((m64 >> 39) & 1) != 0, (m64 & ((std::uint64_t{1} << 39) - 1)) != 0);
    const float f = std::ldexp(static_cast<float>(kept), scale - 24);  // exact: kept <= 2^24
    return negative ? -f : f;
}

}  // namespace qxl
