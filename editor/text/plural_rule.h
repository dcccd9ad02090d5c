// A catalog's plural rule: the C expression of its header's Plural-Forms
// line ("nplurals=2; plural=(n != 1);"), which says which form a count
// takes.  Read once, then evaluated for each count.
#pragma once

#include <memory>
#include <string>

namespace qxl {

class PluralRule {
public:
    // The rule of the header text `header` (the .mo entry with the empty
    // msgid).  A header without a Plural-Forms line, or with one that does
    // not parse, gives the germanic rule (singular for 1, plural else),
    // which is also the Swedish original's; *error then says why, where given.
    static PluralRule fromHeader(const std::string& header, std::string* error = nullptr);

    // The index of the form for `n`: 0 to forms() - 1.
    unsigned long formFor(unsigned long n) const;
    unsigned long forms() const { return forms_; }

    struct Node;

private:
    std::shared_ptr<const Node> expression_;  // null: the germanic rule
    unsigned long forms_ = 2;
};

}  // namespace qxl
