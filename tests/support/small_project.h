// The small 18-course project whose export tests/data/export_small.z80 holds,
// worked out by hand.
#pragma once

#include "model/project.h"

#include <string>

namespace qxl {

// Fills all 18 courses of `project` with the small project (releasing what was
// there).
void buildSmallProject(Project& project);

// The bytes of tests/data/export_small.z80; empty when it cannot be read.
std::string expectedSmallExport();

}  // namespace qxl
