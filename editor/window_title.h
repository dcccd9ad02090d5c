// The window's title: the project's name, and a mark while work is unsaved.
#pragma once

#include <string>

namespace qxl {

// "NAME.QXL – qxledit", or "namnlös – qxledit" when `projectName` is empty
// (never saved nor loaded), with a leading "*" when `unsaved`.  Pure.
std::string windowTitle(const std::string& projectName, bool unsaved);

}  // namespace qxl
