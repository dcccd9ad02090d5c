// A recursive-descent evaluator for the data lines' operands.
#include "export/data_expression.h"

#include "export/ascii.h"

namespace qxl {

namespace {

// Two values within this limit add up to at most 2^41, and a digit step v * 16 + 15 stays far
// below 2^63, so neither can overflow a long long. A product of two can reach 2^80, which is why
// multiplication has its own overflow check.
constexpr long long VALUE_LIMIT = 1LL << 40;
// Nesting of parentheses and signs; bounds the recursion.
constexpr int MAX_DEPTH = 64;

int digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits of `base` only; false when empty, another character appears or the
// value passes the limit.
bool parseDigits(std::string_view digits, int base, long long* value)
{
    if (digits.empty()) return false;
    long long v = 0;
    for (char c : digits) {
        int d = digitValue(c);
        if (d < 0 || d >= base) return false;
        v = v * base + d;
        // Checked after every digit, so a long run of digits is refused before v can overflow.
        if (v > VALUE_LIMIT) return false;
    }
    *value = v;
    return true;
}

// One method per level of binding: sum calls product, product calls unary, unary calls primary,
// and primary calls sum again for parentheses. Each leaves pos behind what it read, or returns
// false with *error set, after which the parser is not used further.
struct Parser {
    std::string_view text;
    std::size_t pos;
    const LabelTable& labels;
    std::string* error;
    int depth = 0;

    void skipBlanks()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) pos++;
    }

    bool fail(const std::string& why)
    {
        *error = why;
        return false;
    }

    bool inRange(long long v)
    {
        if (v > VALUE_LIMIT || v < -VALUE_LIMIT) return fail("value out of range in \"" + std::string(text) + "\"");
        return true;
    }

    // A number token is a run of letters and digits that starts with a
    // digit; its last letter says the base, as the calculator's assemblers
    // read it.
    bool number(long long* v)
    {
        std::size_t start = pos;
        while (pos < text.size() && isWordChar(text[pos])) pos++;
        std::string_view token = text.substr(start, pos - start);
        // The token is never empty, because primary comes here only with a digit at pos.
        char last = token.back();
        std::string_view body = token.substr(0, token.size() - 1);
        // "97h" gives 9 * 16 + 7 = 151, "00000101b" gives 5, "12" is read whole. The suffix is
        // tested before the digits, so "1b" is binary 1, and hexadecimal 1B has to be "1Bh". A
        // hexadecimal number starting with a letter needs a leading 0, or primary takes it for a
        // label.
        bool ok = last == 'h' || last == 'H'   ? parseDigits(body, 16, v)
                  : last == 'b' || last == 'B' ? parseDigits(body, 2, v)
                                : parseDigits(token, 10, v);
        if (!ok) return fail("bad number \"" + std::string(token) + "\"");
        return true;
    }

    bool primary(long long* v)
    {
        skipBlanks();
        if (pos >= text.size()) return fail("missing value in \"" + std::string(text) + "\"");
        char c = text[pos];
        if (c == '(') {
            pos++;
            // Raised before the recursion, so the 65th open level fails instead of going deeper.
            if (++depth > MAX_DEPTH) return fail("expression nested too deeply");
            if (!sum(v)) return false;
            depth--;
            skipBlanks();
            if (pos >= text.size() || text[pos] != ')') return fail("missing \")\" in \"" + std::string(text) + "\"");
            pos++;
            return true;
        }
        if (c == '$') {
            std::size_t start = ++pos;
            while (pos < text.size() && isWordChar(text[pos])) pos++;
            // A lone "$" has no digits and fails here. The message steps one character back to
            // show the "$" as well.
            if (!parseDigits(text.substr(start, pos - start), 16, v))
                return fail("bad number \"" + std::string(text.substr(start - 1, pos - start + 1)) + "\"");
            return true;
        }
        if (isAsciiDigit(c)) return number(v);
        if ((isAsciiLetter(c) || c == '_')) {
            std::size_t start = pos;
            while (pos < text.size() && isWordChar(text[pos])) pos++;
            std::string_view name = text.substr(start, pos - start);
            auto it = labels.find(name);
            if (it == labels.end()) return fail("unknown label \"" + std::string(name) + "\"");
            *v = it->second;
            return true;
        }
        return fail("unexpected \"" + std::string(1, c) + "\" in \"" + std::string(text) + "\"");
    }

    // A sign binds tighter than * and /, and signs may be repeated: "--5" is 5.
    bool unary(long long* v)
    {
        skipBlanks();
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            bool negate = text[pos] == '-';
            pos++;
            if (++depth > MAX_DEPTH) return fail("expression nested too deeply");
            if (!unary(v)) return false;
            depth--;
            if (negate) *v = -*v;
            return true;
        }
        return primary(v);
    }

    bool product(long long* v)
    {
        if (!unary(v)) return false;
        // Looping instead of recursing groups from the left: 7/2*2 is 3*2 = 6, not 7/4.
        for (;;) {
            skipBlanks();
            if (pos >= text.size() || (text[pos] != '*' && text[pos] != '/')) return true;
            char op = text[pos++];
            long long rhs = 0;
            if (!unary(&rhs)) return false;
            if (op == '*') {
                if (__builtin_mul_overflow(*v, rhs, v)) return fail("value out of range in \"" + std::string(text) + "\"");
            } else {
                if (rhs == 0) return fail("division by zero in \"" + std::string(text) + "\"");
                *v /= rhs;
            }
            if (!inRange(*v)) return false;
        }
    }

    bool sum(long long* v)
    {
        if (!product(v)) return false;
        for (;;) {
            skipBlanks();
            if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return true;
            char op = text[pos++];
            long long rhs = 0;
            if (!product(&rhs)) return false;
            *v = op == '+' ? *v + rhs : *v - rhs;
            // Every partial result is tested, so a sum that leaves the range midway fails even if
            // later terms would bring it back.
            if (!inRange(*v)) return false;
        }
    }
};

}  // namespace

bool evaluateExpression(std::string_view text, const LabelTable& labels, long long* value, std::string* error)
{
    Parser p{text, 0, labels, error};
    long long v = 0;
    if (!p.sum(&v)) return false;
    p.skipBlanks();
    // sum stops at the first character it cannot use, so leftovers as in "1 2" or "5)" have to be
    // caught here. *value is written only after this test.
    if (p.pos != text.size()) return p.fail("unexpected \"" + std::string(text.substr(p.pos)) + "\"");
    *value = v;
    return true;
}

}  // namespace qxl
