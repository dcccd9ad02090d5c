// A compiled gettext catalog (a .mo file) read into memory, for a C library
// whose gettext cannot read catalogs: the WebAssembly build's libc has no
// mapping of files, which its gettext needs.  The desktop build keeps using
// gettext itself.
#pragma once

#include <string>
#include <unordered_map>

namespace qxl {

class MoCatalog {
public:
    // Reads the catalog in `bytes` (either byte order).  Returns false and
    // leaves the catalog as it was when `bytes` is not a complete .mo file:
    // a wrong magic number, a table or a string outside the bytes, or a string
    // without its terminating NUL; *error (when given) then says which.  The
    // header (the entry with the empty msgid) is not kept; of a plural entry
    // the singular msgid and the first form are.
    bool load(const std::string& bytes, std::string* error = nullptr);

    // The translation of `msgid`, or null when the catalog has none (or an
    // empty one).  The pointer stays valid until the next load.
    const char* find(const char* msgid) const;

    std::size_t size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace qxl
