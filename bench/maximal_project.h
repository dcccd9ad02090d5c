// The largest project the export accepts, shared by the benchmarks: 18
// courses of 255 records each, mostly slanted walls with both ends marked,
// in the slope and beside it.
#pragma once

#include "model/element.h"
#include "model/project.h"

namespace qxl {

// One course of 255 records: window, start plate and hole, settings, slope
// (4 records), then 82 walls with both ends marked and one with end 1 marked
// (248 records).  Every third wall lies in the slope, the others beside it;
// one in eight is axis-parallel.  The caller owns the list.
element* maximalCourse(int n);

// Fills all 18 courses of `project` with maximalCourse, releasing what it
// held.
void buildMaximalProject(Project& project);

}  // namespace qxl
