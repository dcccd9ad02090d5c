// Random but valid 18-course projects for the tests that run the export
// through other programs: every course complete, every wall valid, every
// value within its field, and the data small enough for the calculator's
// memory.
#pragma once

#include "model/project.h"

namespace qxl {

// Fills all 18 courses of `project` (releasing what was there) from `seed`.
// Courses get a size, a start plate and hole, often a start screen with some
// settings, often a slope with walls in it, and walls beside it, slanted and
// axis-parallel, some with free end points.
void buildGeneratedProject(Project& project, unsigned seed);

}  // namespace qxl
