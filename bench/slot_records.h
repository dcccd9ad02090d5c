// Records made from a list of slot values, and the courses the benchmarks
// build from them by hand.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/element.h"
#include "model/project.h"

namespace qxl {

// Appends a record of kind `id` after `last`, its slots taken in order from
// `slots` (at most seven; the rest stay zero), and returns it.  The record
// belongs to the list `last` is in.
element* appendSlots(element* last, std::int16_t id, std::initializer_list<int> slots);

// A new course list of 94 + extraWidth by 62 + extraHeight units with a
// start plate at (20, 20) and the hole at (holeX, holeY); returns its base
// record, the hole its last.  The caller owns the list (a project takes it
// with setCourse).
element* plateAndHoleCourse(int extraWidth, int extraHeight, int holeX, int holeY);

// Courses `from` to MAX_COURSES of `project` set to the smallest course
// with a start plate and a hole, so that whatever runs over the whole
// project meets every course.
void fillMinimalCourses(Project& project, int from);

}  // namespace qxl
