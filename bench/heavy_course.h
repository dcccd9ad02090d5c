// The benchmark courses: a course of a given size, zoom and number of walls,
// drawn the same in every run, shared by the repaint and frame benchmarks.
#pragma once

#include "editor/document/session.h"
#include "model/element.h"
#include "model/project.h"

namespace qxl {

struct CourseShape {
    int width, height, zoom, walls;
};

// The largest course, 1018 x 379 at zoom 1, and the largest at zoom 4, each
// with 250 walls.
constexpr CourseShape HEAVY_ZOOM_1 = {1018, 379, 1, 250};
constexpr CourseShape HEAVY_ZOOM_4 = {239, 79, 4, 250};

// The course being drawn and the session that shows it.
struct Bench {
    Project project;
    Session session;
};

// Makes course 1 of `b.project` the given shape and `b.session` show it,
// centred as the editor centres it, with a slope, a start plate, a hole, a
// start screen and `walls` walls of assorted directions and lengths from a
// fixed pseudo-random sequence (some on the slope, some with one end on it,
// some with end points).  Replaces what `b` held.  Returns the last wall, the
// record under edit; the project owns the records.
element* buildCourse(Bench& b, const CourseShape& shape);

}  // namespace qxl
