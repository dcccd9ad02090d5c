// Translation catalogs made on the spot for tests: a language of the test's
// own with just the messages it needs, compiled by msgfmt into a scratch
// locale directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace qxl {

class ScratchCatalogs {
public:
    // A new, empty locale directory, removed with the object.
    ScratchCatalogs() = default;
    ScratchCatalogs(const ScratchCatalogs&) = delete;
    ScratchCatalogs& operator=(const ScratchCatalogs&) = delete;

    // Compiles `messages` (msgid, msgstr) as the catalog of `language`.
    // Returns false when msgfmt refused them or could not run.
    bool add(const std::string& language, const std::vector<std::pair<std::string, std::string>>& messages);

    const std::string& dir() const { return dir_.path(); }

private:
    ScratchDir dir_{"qxl-catalogs"};
};

}  // namespace qxl
