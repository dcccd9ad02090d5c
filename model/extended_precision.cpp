// The x87 80-bit extended format in integer arithmetic: each operation forms
// its exact result (or enough of it: the mantissa, one rounding bit and
// whether anything nonzero follows) and rounds that once.
#include "model/extended_precision.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace qxl {

namespace {

// The x87 extended format's exponent range for normal numbers.
constexpr int MAX_EXPONENT = 16383;
constexpr int MIN_EXPONENT = -16382;

constexpr std::uint64_t TOP_BIT = std::uint64_t{1} << 63;

// 128-bit arithmetic through the compiler's unsigned __int128 (GCC and Clang
// on 64-bit targets and on WebAssembly): one multiplication or division
// instead of a loop over bits, which the export's many quotients notice.
#if !defined(__SIZEOF_INT128__)
#error "Extended needs a compiler with unsigned __int128 (GCC or Clang)"
#endif
using U128 = unsigned __int128;

struct Wide {
    std::uint64_t hi, lo;
};

Wide multiply(std::uint64_t a, std::uint64_t b)
{
    U128 p = static_cast<U128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

// Leading zero bits of a nonzero v.
int leadingZeros(std::uint64_t v)
{
    return __builtin_clzll(v);
}

// Shifts (hi, lo) right by `by` bits (0..127); bits shifted out set `sticky`.
Wide shiftRight(Wide w, int by, bool& sticky)
{
    if (by == 0) return w;
    if (by >= 64) {
        int s = by - 64;
        std::uint64_t lost = s == 0 ? 0 : (w.hi << (64 - s));
        if (w.lo != 0 || lost != 0) sticky = true;
        return {0, s == 0 ? w.hi : w.hi >> s};
    }
    if ((w.lo << (64 - by)) != 0) sticky = true;
    return {w.hi >> by, (w.lo >> by) | (w.hi << (64 - by))};
}

// A value rounded to `precision` bits, as exact multiple `kept` * 2^`scale`;
// `minExponent` is the target format's smallest normal exponent, below which
// the precision shrinks as in its subnormals.
struct Narrowed {
    std::uint64_t kept;
    int scale;
};

Narrowed narrow(int exponent, std::uint64_t mantissa, int precision, int minExponent)
{
    int shift = 64 - precision;
    if (exponent < minExponent) shift += minExponent - exponent;
    if (shift > 64) return {0, 0};
    std::uint64_t kept = shift == 64 ? 0 : mantissa >> shift;
    bool round = ((mantissa >> (shift - 1)) & 1) != 0;
    bool sticky = shift > 1 && (mantissa << (65 - shift)) != 0;
    if (round && (sticky || (kept & 1) != 0)) ++kept;  // a carry to 2^precision is still exact
    return {kept, exponent - 63 + shift};
}

// The bits of the IEEE number kept * 2^scale, as narrow() left it, in the
// format of `precision` mantissa bits (the hidden one included) and exponent
// bias `bias`, with the sign at `signBit`; infinity beyond the format's range.
// Built from the bits rather than with ldexp: the export converts a great
// many numbers, and this is exact by construction.
std::uint64_t ieeeBits(bool negative, Narrowed n, int precision, int bias, int signBit)
{
    const std::uint64_t sign = negative ? std::uint64_t{1} << signBit : 0;
    std::uint64_t kept = n.kept;
    int scale = n.scale;
    if (kept == 0) return sign;
    if ((kept >> precision) != 0) {  // the rounding carried to the next power of two
        kept >>= 1;
        ++scale;
    }
    const std::uint64_t hidden = std::uint64_t{1} << (precision - 1);
    if (kept < hidden) return sign | kept;  // subnormal: narrow() used the smallest scale
    const int biased = scale + (precision - 1) + bias;
    const int infinite = 2 * bias + 1;
    if (biased >= infinite) return sign | static_cast<std::uint64_t>(infinite) << (precision - 1);
    return sign | static_cast<std::uint64_t>(biased) << (precision - 1) | (kept & (hidden - 1));
}

}  // namespace

Extended Extended::special(Kind kind, bool negative)
{
    Extended r;
    r.kind_ = kind;
    r.negative_ = negative;
    return r;
}

Extended Extended::rounded(bool negative, int e, std::uint64_t m, bool round, bool sticky)
{
    if (round && (sticky || (m & 1) != 0)) {
        ++m;
        if (m == 0) {
            m = TOP_BIT;
            ++e;
        }
    }
    if (e > MAX_EXPONENT) return special(Kind::Infinite, negative);
    if (e < MIN_EXPONENT) return special(Kind::Zero, negative);
    Extended r;
    r.kind_ = Kind::Finite;
    r.negative_ = negative;
    r.exponent_ = e;
    r.mantissa_ = m;
    return r;
}

Extended::Extended(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        kind_ = fraction != 0 ? Kind::NaN : Kind::Infinite;
        if (fraction != 0) negative_ = false;
        return;
    }
    if (biased == 0 && fraction == 0) return;
    kind_ = Kind::Finite;
    if (biased == 0) {  // subnormal: fraction * 2^-1074
        int zeros = leadingZeros(fraction);
        mantissa_ = fraction << zeros;
        exponent_ = 63 - zeros - 1074;
        return;
    }
    mantissa_ = (fraction | std::uint64_t{1} << 52) << 11;
    exponent_ = biased - 1023;
}

Extended Extended::fromLongDouble(long double v)
{
    if (std::isnan(v)) return special(Kind::NaN, false);
    if (std::isinf(v)) return special(Kind::Infinite, v < 0);
    bool negative = std::signbit(v);
    if (v == 0) return special(Kind::Zero, negative);
    int x = 0;
    long double scaled = std::ldexp(std::frexp(std::fabs(v), &x), 64);  // in [2^63, 2^64)
    long double whole = std::floor(scaled);
    long double rest = scaled - whole;  // exact; nonzero only where long double is wider
    bool round = rest >= 0.5L;
    bool sticky = round ? rest > 0.5L : rest > 0;
    return rounded(negative, x - 1, static_cast<std::uint64_t>(whole), round, sticky);
}

long double Extended::toLongDouble() const
{
    switch (kind_) {
    case Kind::Zero: return negative_ ? -0.0L : 0.0L;
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    case Kind::NaN: return std::numeric_limits<long double>::quiet_NaN();
    case Kind::Finite: break;
    }
    long double m = std::ldexp(static_cast<long double>(mantissa_), exponent_ - 63);
    return negative_ ? -m : m;
}

Extended::operator double() const
{
    switch (kind_) {
    case Kind::Zero: return negative_ ? -0.0 : 0.0;
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    case Kind::NaN: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Finite: break;
    }
    std::uint64_t bits = ieeeBits(negative_, narrow(exponent_, mantissa_, DBL_MANT_DIG, DBL_MIN_EXP - 1),
                                  DBL_MANT_DIG, DBL_MAX_EXP - 1, 63);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Extended::operator float() const
{
    switch (kind_) {
    case Kind::Zero: return negative_ ? -0.0f : 0.0f;
    case Kind::Infinite:
        return negative_ ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    case Kind::NaN: return std::numeric_limits<float>::quiet_NaN();
    case Kind::Finite: break;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(ieeeBits(
        negative_, narrow(exponent_, mantissa_, FLT_MANT_DIG, FLT_MIN_EXP - 1), FLT_MANT_DIG, FLT_MAX_EXP - 1, 31));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

Extended::operator long long() const
{
    if (kind_ == Kind::NaN) return 0;
    if (kind_ == Kind::Infinite) return negative_ ? LLONG_MIN : LLONG_MAX;
    if (kind_ == Kind::Zero || exponent_ < 0) return 0;
    if (exponent_ >= 63) return negative_ ? LLONG_MIN : LLONG_MAX;  // -2^63 itself is LLONG_MIN
    std::uint64_t whole = mantissa_ >> (63 - exponent_);
    return negative_ ? -static_cast<long long>(whole) : static_cast<long long>(whole);
}

Extended::operator int() const
{
    long long v = static_cast<long long>(*this);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

Extended Extended::operator-() const
{
    Extended r = *this;
    if (kind_ != Kind::NaN) r.negative_ = !negative_;
    return r;
}

Extended operator*(Extended a, Extended b)
{
    using Kind = Extended::Kind;
    bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return Extended::special(Kind::NaN, false);
        return Extended::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return Extended::special(Kind::Zero, negative);

    // The product of two mantissas in [2^63, 2^64) lies in [2^126, 2^128).
    Wide p = multiply(a.mantissa_, b.mantissa_);
    int e = a.exponent_ + b.exponent_;
    if ((p.hi & TOP_BIT) != 0) {
        return Extended::rounded(negative, e + 1, p.hi, (p.lo & TOP_BIT) != 0, (p.lo << 1) != 0);
    }
    std::uint64_t m = (p.hi << 1) | (p.lo >> 63);
    return Extended::rounded(negative, e, m, ((p.lo >> 62) & 1) != 0, (p.lo << 2) != 0);
}

Extended operator/(Extended a, Extended b)
{
    using Kind = Extended::Kind;
    bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite) {
        if (b.kind_ == Kind::Infinite) return Extended::special(Kind::NaN, false);
        return Extended::special(Kind::Infinite, negative);
    }
    if (b.kind_ == Kind::Infinite) return Extended::special(Kind::Zero, negative);
    if (b.kind_ == Kind::Zero) {
        if (a.kind_ == Kind::Zero) return Extended::special(Kind::NaN, false);
        return Extended::special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero) return Extended::special(Kind::Zero, negative);

    // The quotient of the mantissas with 64 bits, the rounding bit and
    // whether anything follows.  With a >= b, a * 2^64 / b has 65 bits: the
    // last is the rounding bit.  With a < b it has 64, and the rounding bit is
    // whether twice the remainder reaches b.
    const std::uint64_t n = a.mantissa_, d = b.mantissa_;
    const U128 dividend = static_cast<U128>(n) << 64;
    U128 quotient = dividend / d;
    std::uint64_t rest = static_cast<std::uint64_t>(dividend - quotient * d);
    int e = a.exponent_ - b.exponent_;
    std::uint64_t q;
    bool round, sticky;
    if (n >= d) {
        q = static_cast<std::uint64_t>(quotient >> 1);
        round = (quotient & 1) != 0;
        sticky = rest != 0;
    } else {
        q = static_cast<std::uint64_t>(quotient);
        --e;
        round = rest >= d - rest;  // 2 * rest >= d without overflow
        sticky = round ? rest != d - rest : rest != 0;
    }
    return Extended::rounded(negative, e, q, round, sticky);
}

bool Extended::lessInMagnitude(const Extended& a, const Extended& b)
{
    if (a.kind_ != b.kind_) return a.kind_ < b.kind_;  // Zero < Finite < Infinite
    if (a.kind_ != Kind::Finite) return false;
    if (a.exponent_ != b.exponent_) return a.exponent_ < b.exponent_;
    return a.mantissa_ < b.mantissa_;
}

Extended operator+(Extended a, Extended b)
{
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return Extended::special(Kind::NaN, false);
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite && a.negative_ != b.negative_)
            return Extended::special(Kind::NaN, false);
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)
        return Extended::special(Kind::Zero, a.negative_ && b.negative_);
    if (a.kind_ == Kind::Zero) return b;
    if (b.kind_ == Kind::Zero) return a;

    if (Extended::lessInMagnitude(a, b)) std::swap(a, b);
    bool sticky = false;
    int gap = a.exponent_ - b.exponent_;
    // Both mantissas as 128-bit numbers with the top bit at 127; b moves
    // right by the gap, what falls off only matters as `sticky`.
    Wide big{a.mantissa_, 0};
    Wide small = gap > 127 ? Wide{0, 0} : shiftRight(Wide{b.mantissa_, 0}, gap, sticky);
    if (gap > 127) sticky = true;
    int e = a.exponent_;
    Wide s;
    if (a.negative_ == b.negative_) {
        s.lo = big.lo + small.lo;
        std::uint64_t c = s.lo < big.lo ? 1 : 0;
        s.hi = big.hi + small.hi + c;
        bool overflow = s.hi < big.hi || (c != 0 && s.hi == big.hi);
        if (overflow) {
            s = shiftRight(s, 1, sticky);
            s.hi |= TOP_BIT;
            ++e;
        }
    } else {
        // a - (small + a fraction below its last bit) is
        // (a - small - 1) + (1 - fraction): one less, and still inexact.
        s.lo = big.lo - small.lo;
        std::uint64_t borrow = big.lo < small.lo ? 1 : 0;
        s.hi = big.hi - small.hi - borrow;
        if (sticky) {
            if (s.lo == 0) --s.hi;
            --s.lo;
        }
        if (s.hi == 0 && s.lo == 0) return Extended::special(Kind::Zero, false);
        int shift = s.hi != 0 ? leadingZeros(s.hi) : 64 + leadingZeros(s.lo);
        if (shift >= 64) {
            s = {s.lo << (shift - 64), 0};
        } else if (shift > 0) {
            s = {(s.hi << shift) | (s.lo >> (64 - shift)), s.lo << shift};
        }
        e -= shift;
    }
    return Extended::rounded(a.negative_, e, s.hi, (s.lo & TOP_BIT) != 0, (s.lo << 1) != 0 || sticky);
}

Extended operator-(Extended a, Extended b)
{
    return a + (-b);
}

bool operator<(Extended a, Extended b)
{
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return false;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) return false;
    bool aNegative = a.kind_ != Kind::Zero && a.negative_;
    bool bNegative = b.kind_ != Kind::Zero && b.negative_;
    if (aNegative != bNegative) return aNegative;
    return aNegative ? Extended::lessInMagnitude(b, a) : Extended::lessInMagnitude(a, b);
}

bool operator==(Extended a, Extended b)
{
    return !(a < b) && !(b < a) && a.kind_ != Extended::Kind::NaN && b.kind_ != Extended::Kind::NaN;
}

Extended cos(Extended a)
{
    return Extended::fromLongDouble(std::cos(a.toLongDouble()));
}

Extended sin(Extended a)
{
    return Extended::fromLongDouble(std::sin(a.toLongDouble()));
}

}  // namespace qxl
