// The project the tool's tests build before they write it to a file.  Every
// test starts with a new, empty one.
#pragma once

#include "model/project.h"

namespace qxl {

// The current test's project; replaced by a new one before each test.
Project& project();

}  // namespace qxl
