// Random complete projects for the import's round trip: every course with
// its start plate and hole, random settings, often a slope, and walls in
// every direction, on the slope and beside it, with free ends on either end.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace qxl {

// What a generated project may hold.
struct RandomProjectShape {
    int maxWalls = 12;     // walls per course: 0..maxWalls
    bool maximal = false;  // every course as large and as full as the export allows
};

// Fills all 18 courses of `project` from `seed`.  Every value fits its
// field, and no wall has exactly one end on the slope, so the export writes
// both files.  A point wall is never put at an end of the wall before it,
// where its record and that end's end-point record would be the same bytes.
void buildRandomProject(Project& project, std::uint32_t seed, RandomProjectShape shape = {});

}  // namespace qxl
