// The course arithmetic is defined on the x87 80-bit extended format (64-bit
// mantissa, rounding to nearest even): slope heights and exported angles and
// distances differ in the last unit when computed in double, and also when
// computed in a wider format such as IEEE binary128, because rounding first to
// 113 bits and then to 24 is not always rounding to 64 and then to 24.
//
// `Extended` is that format in integer arithmetic, so every platform (x86,
// WebAssembly, ARM) gets the same bits the x87 unit gives.  Each operation
// rounds its exact result once to a 64-bit mantissa, as the x87 unit does
// with its precision control at 64 bits.  The exponent range is wider than
// any course value needs; results beyond it become infinities or zero (the
// x87's gradual underflow below 2^-16382 is not modelled: no course value
// comes near it).
#pragma once

#include <cstdint>
#include <type_traits>

namespace qxl {

class Extended {
public:
    constexpr Extended() = default;

    // Exact: every integer up to 64 bits fits the mantissa.
    template <typename Integer, typename std::enable_if<std::is_integral<Integer>::value, int>::type = 0>
    constexpr Extended(Integer v)  // NOLINT: converts like long double does
    {
        setInteger(v < 0, magnitude(v));
    }

    // Exact: a double's 53 bits fit.  NaN stays NaN, infinities stay infinite.
    Extended(double v);  // NOLINT: converts like long double does

    // Exact on x87 (the same format); on a wider long double, exact too.
    static Extended fromLongDouble(long double v);

    // Rounded to nearest even, as the x87 stores to a narrower format.
    explicit operator float() const;
    explicit operator double() const;
    // Exact where long double has at least 64 mantissa bits.
    long double toLongDouble() const;
    // Cut toward zero; values beyond the type saturate and NaN gives 0, where
    // a plain cast from long double would be undefined.
    explicit operator long long() const;
    explicit operator long() const { return static_cast<long>(static_cast<long long>(*this)); }
    explicit operator int() const;

    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    Extended operator-() const;

    // IEEE comparisons: NaN compares unequal and unordered.
    friend bool operator<(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator==(Extended a, Extended b);
    friend bool operator!=(Extended a, Extended b) { return !(a == b); }

    // For the tests that hold this type against the x87 unit.
    bool negative() const { return negative_; }
    int exponent() const { return exponent_; }
    std::uint64_t mantissa() const { return mantissa_; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    template <typename Integer>
    static constexpr std::uint64_t magnitude(Integer v)
    {
        // Negating in the unsigned type is defined for the most negative value.
        return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }

    constexpr void setInteger(bool negative, std::uint64_t m)
    {
        negative_ = negative;
        if (m == 0) return;
        kind_ = Kind::Finite;
        int e = 63;
        while ((m >> 63) == 0) {
            m <<= 1;
            --e;
        }
        exponent_ = e;
        mantissa_ = m;
    }

    static Extended special(Kind kind, bool negative);
    // Rounds m * 2^(e - 63) with the bits below m given by `round` (the first
    // bit below) and `sticky` (any bit after it) to nearest even.
    static Extended rounded(bool negative, int e, std::uint64_t m, bool round, bool sticky);
    static bool lessInMagnitude(const Extended& a, const Extended& b);

    // Value: (-1)^negative * mantissa * 2^(exponent - 63), mantissa's top bit
    // set, when Finite.
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t mantissa_ = 0;
};

// cos, sin of an Extended argument.  These come from the platform's long
// double library, so they are exact to the x87 bits only on x87 (elsewhere
// the last bits may differ); they serve the drawing, never the export.
Extended cos(Extended a);
Extended sin(Extended a);

}  // namespace qxl
