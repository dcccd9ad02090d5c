// Reading the translation sources po/XX.po in tests: their messages, and
// which catalogs there are.
#pragma once

#include <string>
#include <vector>

namespace qxl {

struct PoMessage {
    std::string msgid;   // the Swedish original; "" is the header entry
    std::string msgstr;  // the translation, escapes resolved
};

// The messages of the PO file at `path`, in file order, obsolete ones (#~)
// left out.  Returns false with the reason in *error when the file cannot be
// read or a line is not of the PO forms the catalogs use.
bool readPoFile(const std::string& path, std::vector<PoMessage>* messages, std::string* error);

// Every po/*.po of the source tree, sorted.
std::vector<std::string> poFiles();

}  // namespace qxl
