// Where the translation catalogs are, for a program run from its build tree
// as for an installed one.
#pragma once

#include <string>

namespace qxl {

// The locale directory for the program file `executable`: the first of
//   DIR/share/locale     (a build tree: the build puts the catalogs there)
//   DIR/../share/locale  (installed under any prefix, also from the .deb)
//   the configured install directory (CMAKE_INSTALL_FULL_LOCALEDIR)
// that is a directory, DIR being the executable's directory; the last one
// when none is, or when `executable` is empty.
std::string catalogDir(const std::string& executable);

// The running program's file (from /proc/self/exe), or "" where the system
// does not tell.
std::string runningExecutable();

}  // namespace qxl
