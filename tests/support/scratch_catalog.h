// Translation catalogs made on the spot for tests: a language of the test's
// own with just the messages it needs, compiled by msgfmt into a scratch
// locale directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qxl {

class ScratchCatalogs {
public:
    ScratchCatalogs();   // a new, empty locale directory under /tmp
    ~ScratchCatalogs();  // removes it
    ScratchCatalogs(const ScratchCatalogs&) = delete;
    ScratchCatalogs& operator=(const ScratchCatalogs&) = delete;

    // Compiles `messages` (msgid, msgstr) as the catalog of `language`.
    // Returns false when msgfmt refused them or could not run.
    bool add(const std::string& language, const std::vector<std::pair<std::string, std::string>>& messages);

    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

}  // namespace qxl
