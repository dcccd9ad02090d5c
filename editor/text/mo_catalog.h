// A compiled gettext catalog (a .mo file) read into memory, for a C library
// whose gettext cannot read catalogs: the WebAssembly build's libc has no
// mapping of files, which its gettext needs.  The desktop build keeps using
// gettext itself.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "editor/text/plural_rule.h"

namespace qxl {

class MoCatalog {
public:
    // Reads the catalog in `bytes` (either byte order).  Returns false and
    // leaves the catalog as it was when `bytes` is not a complete .mo file:
    // a wrong magic number, a table or a string outside the bytes, or a string
    // without its terminating NUL; *error (when given) then says which.  The
    // header (the entry with the empty msgid) gives only the plural rule; a
    // plural entry is found by its singular msgid, through find (its first
    // form) and findPlural.
    bool load(const std::string& bytes, std::string* error = nullptr);

    // The translation of `msgid`, or null when the catalog has none (or an
    // empty one).  The pointer stays valid until the next load.
    const char* find(const char* msgid) const;

    // The form of the plural entry `singular` for the count `n`, by the
    // catalog's plural rule; null when the catalog has no such entry (or an
    // empty form).  Valid until the next load.
    const char* findPlural(const char* singular, unsigned long n) const;

    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<std::string, std::vector<std::string>> plurals_;
    PluralRule rule_;
};

}  // namespace qxl
