// The window's title: the project's name, and a mark while work is unsaved.
#pragma once

#include <string>

namespace qxl {

// "NAME.QXL – qxledit", or "namnlös – qxledit" when `projectName` is empty
// (never saved nor loaded), or "namnlös från QXLEVEL.8xv – qxledit" for an
// untitled project read from the calculator file `importedFrom`, with a
// leading "*" when `unsaved`.  Always valid
// UTF-8: each byte of the name that does not begin a valid UTF-8 character
// (a Latin-1 "ä", say) is shown as U+FFFD, the rest of the name as it is.
// Pure but for the translation lookup.
std::string windowTitle(const std::string& projectName, bool unsaved, const std::string& importedFrom = "");

}  // namespace qxl
