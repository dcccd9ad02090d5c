// Where a course of a given size lies on the screen: the zoom and the
// screen position of its point (0, 0), and the whole view of a project's
// course from them.  The editor steps to a course with these, and qxltool
// draws a course the same way.
#pragma once

#include "editor/views/course_view.h"
#include "model/project.h"

namespace qxl {

constexpr int MAX_ZOOM = 4;  // pixels per course unit at most

// The zoom a course of this size is shown in: the largest of 1..MAX_ZOOM at
// which it fits the screen's width and upper half with a margin of 4 * zoom
// units each side (the width decides first, the height can only lower it).
int zoomFor(int courseWidth, int courseHeight);

// The screen position of course point (0, 0): the course centred across the
// screen and in its upper half.
int originXFor(int zoom, int courseWidth);
int originYFor(int zoom, int courseHeight);

// The view the editor shows course `n` of `project` in when it steps there:
// the size from its base record, the zoom and origin above.  Returns false,
// leaving *out alone, when the course has no base record (or does not
// exist).  Reads only.
bool courseViewOf(const Project& project, int n, CourseView* out);

}  // namespace qxl
