// Course state for the drawing tests, built straight into the test's project
// and session without the editor's commands: course 1 with its base record,
// and the zoom and view origin of the course view.
#pragma once

#include <initializer_list>

#include "model/element.h"
#include "tests/support/editor_fixture.h"

namespace qxl {

// Releases every course, then makes course 1 a `width` x `height` course
// (base record only) shown at `zoom`, centred as the editor centres a course.
void startDrawnCourse(int width, int height, int zoom);

// Appends a record of kind `id` to the current course, its slots set from
// `coords` in order and the rest 0, and returns it.  The course owns it.
element* addDrawnRecord(int id, std::initializer_list<int> coords);

// Colour of course unit (x, y) in the course view when every one of its
// zoom x zoom pixels has that colour, or -1 when they differ.
int unitColor(long x, long y);

}  // namespace qxl
