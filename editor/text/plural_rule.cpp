// Parsing and evaluating the Plural-Forms expression: the C operators
// gettext allows (?:, ||, &&, == != < <= > >=, + -, * / %, !, parentheses)
// over n and unsigned numbers, by recursive descent.
#include "editor/text/plural_rule.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace qxl {

// The tree is defined here and only declared in the header, which the shared pointers allow. Nodes
// are const once built, so copies of a PluralRule share one tree.
struct PluralRule::Node {
    char op;  // 'n' the count, '#' a number, '?' the choice, else the operator ('=' ==, '!' != or not, 'l' <=, 'g' >=, '&' &&, '|' ||)
    unsigned long value = 0;
    // Operands from left to right; for '?' they are the condition, the value if true and the value
    // if false. Those an operator does not use stay null.
    std::shared_ptr<const Node> a, b, c;
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;

// Keeps a pointer into the caller's text, which must stay alive while parsing. The finished nodes
// hold no pointer into it.
class Parser {
public:
    explicit Parser(const char* text) : p_(text) {}

    // The whole expression must be used up, to a ';' or the end of the text; anything else left
    // over, as in "n 1", gives null.
    NodePtr parseAll()
    {
        NodePtr e = ternary();
        skip();
        return *p_ == '\0' || *p_ == ';' ? e : nullptr;
    }

private:
    void skip()
    {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\n') p_++;
    }
    // Moves on only when the token matches, so callers can try one token after another. Blanks
    // before it are skipped either way.
    bool eat(const char* token)
    {
        skip();
        std::size_t n = std::strlen(token);
        if (std::strncmp(p_, token, n) != 0) return false;
        p_ += n;
        return true;
    }
    // A missing operand gives null instead of a node, so a failure deep in the expression travels
    // up to parseAll and eval never meets a null operand.
    static NodePtr make(char op, NodePtr a, NodePtr b = nullptr, NodePtr c = nullptr)
    {
        if (!a || (op != '!' && op != '#' && op != 'n' && !b) || (op == '?' && !c)) return nullptr;
        auto node = std::make_shared<PluralRule::Node>();
        node->op = op;
        node->a = a;
        node->b = b;
        node->c = c;
        return node;
    }
    NodePtr ternary()
    {
        NodePtr cond = binary(0);
        if (!cond || !eat("?")) return cond;
        NodePtr yes = ternary();
        if (!eat(":")) return nullptr;
        // The last part is again a whole choice, so "a ? 0 : b ? 1 : 2" nests to the right.
        return make('?', cond, yes, ternary());
    }
    // Binary operators by level, lowest first; at each level the longer
    // token is tried before its prefix ("<=" before "<").
    NodePtr binary(int level)
    {
        static const struct {
            const char* token;
            char op;
            int level;
        } OPS[] = {{"||", '|', 0}, {"&&", '&', 1}, {"==", '=', 2}, {"!=", '!', 2}, {"<=", 'l', 3},
                   {">=", 'g', 3}, {"<", '<', 3},  {">", '>', 3},  {"+", '+', 4},  {"-", '-', 4},
                   {"*", '*', 5},  {"/", '/', 5},  {"%", '%', 5}};
        constexpr int LEVELS = 6;
        if (level == LEVELS) return unary();
        NodePtr left = binary(level + 1);
        // Looping instead of recursing groups to the left: "n - 2 - 1" becomes (n - 2) - 1.
        for (;;) {
            if (!left) return nullptr;
            bool found = false;
            for (const auto& o : OPS)
                if (o.level == level && eat(o.token)) {
                    // Unequal becomes 'N' because '!' in the tree is the unary not, which has no
                    // second operand.
                    left = make(o.op == '!' ? 'N' : o.op, left, binary(level + 1));
                    found = true;
                    break;
                }
            if (!found) return left;
        }
    }
    NodePtr unary()
    {
        if (eat("!")) return make('!', unary());
        if (eat("(")) {
            NodePtr e = ternary();
            return eat(")") ? e : nullptr;
        }
        skip();
        if (*p_ == 'n') {
            p_++;
            auto node = std::make_shared<PluralRule::Node>();
            node->op = 'n';
            return node;
        }
        if (!std::isdigit(static_cast<unsigned char>(*p_))) return nullptr;
        auto node = std::make_shared<PluralRule::Node>();
        node->op = '#';
        // The bound keeps the value within 32 bits. Of "1234567890" nine digits are read, and the
        // leftover "0" makes parseAll refuse the expression.
        while (std::isdigit(static_cast<unsigned char>(*p_)) && node->value < 100000000UL)
            node->value = node->value * 10 + static_cast<unsigned long>(*p_++ - '0');
        return node;
    }

    const char* p_;
};

// Operands are evaluated only when called for, so '?', '|' and '&' skip what C would skip.
// Arithmetic is unsigned and wraps: n - 1 for n = 0 is the largest unsigned long.
unsigned long eval(const PluralRule::Node& e, unsigned long n)
{
    auto a = [&] { return eval(*e.a, n); };
    auto b = [&] { return eval(*e.b, n); };
    switch (e.op) {
    case 'n': return n;
    case '#': return e.value;
    case '?': return a() != 0 ? b() : eval(*e.c, n);
    case '!': return a() == 0;
    case '|': return a() != 0 || b() != 0;
    case '&': return a() != 0 && b() != 0;
    case '=': return a() == b();
    case 'N': return a() != b();
    case '<': return a() < b();
    case '>': return a() > b();
    case 'l': return a() <= b();
    case 'g': return a() >= b();
    case '+': return a() + b();
    case '-': return a() - b();
    case '*': return a() * b();
    // A division by zero would be the catalog's fault: count it as form 0.
    case '/': { unsigned long d = b(); return d == 0 ? 0 : a() / d; }
    case '%': { unsigned long d = b(); return d == 0 ? 0 : a() % d; }
    default: return 0;
    }
}

bool fail(std::string* error, const char* why)
{
    if (error != nullptr) *error = why;
    return false;
}

}  // namespace

// Every early return hands back the untouched default rule. A header without the line is no error
// and leaves *error alone.
PluralRule PluralRule::fromHeader(const std::string& header, std::string* error)
{
    PluralRule rule;
    const std::size_t line = header.find("Plural-Forms:");
    if (line == std::string::npos) return rule;
    const std::size_t forms = header.find("nplurals=", line);
    const std::size_t plural = header.find("plural=", forms == std::string::npos ? line : forms + 9);
    if (forms == std::string::npos || plural == std::string::npos) {
        fail(error, "the catalog's Plural-Forms line has no nplurals or plural");
        return rule;
    }
    // No digits give 0, which the range check below refuses. The 9 and 7 skip "nplurals=" and
    // "plural=".
    unsigned long count = std::strtoul(header.c_str() + forms + 9, nullptr, 10);
    NodePtr e = Parser(header.c_str() + plural + 7).parseAll();
    if (count < 1 || count > 6 || !e) {
        fail(error, "the catalog's plural expression does not parse");
        return rule;
    }
    rule.expression_ = e;
    rule.forms_ = count;
    return rule;
}

// An index the catalog did not declare falls back to 0: with "nplurals=3; plural=n;" the count 2
// gives 2, but 5 gives 0.
unsigned long PluralRule::formFor(unsigned long n) const
{
    unsigned long form = expression_ ? eval(*expression_, n) : (n == 1 ? 0 : 1);
    return form < forms_ ? form : 0;
}

}  // namespace qxl
