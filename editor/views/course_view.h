// The course view in the upper half of the screen.
#pragma once

#include <vector>

#include "model/element.h"

namespace qxl {

// What the course view needs to draw one course: which course it is, its
// size in units, the zoom and the screen position of course point (0, 0),
// and the course's first record.  A plain value, so that anything that
// draws a course (the editor, qxltool, the benchmarks) need not build an
// editing session for it.
struct CourseView {
    int course = 1;                    // its number, 1..18, for the list's header
    int courseWidth = 0, courseHeight = 0;
    int zoom = 2;                      // pixels per course unit, 1..4
    int originX = 0, originY = 0;
    const element* first = nullptr;    // the base record; walls are judged against its list's slope
    // The selected records (1-based positions in the list from `first`),
    // drawn highlighted; null or empty: none.  Not owned.
    const std::vector<int>* selection = nullptr;
    // Drawn over the large view's whole picture (large_place.h) rather than
    // the upper half: the ground around the course and what lies on it
    // shown too, and the grid from 4x up when `grid`.
    bool large = false;
    bool grid = false;
    // In the large view: the records (1-based positions) a problem names,
    // each marked with a cross beside it, so that a fault shows by more
    // than its colour.  Null: none.  Not owned.
    const std::vector<int>* flagged = nullptr;
};


// Clears the course area of `v` (its size, zoom and origin) and draws the
// course from v.first: the outline, the start screen with the ball's
// direction, then every record in light green except `cur`, which is drawn
// last in light blue (light red for a wall with exactly one end on the
// slope).  `cur` may be null.  With v.large the area is the large view's
// picture, where records outside the course are drawn as well.  The records of v.selection are drawn after the
// others in light blue as well.  The colour is as on entry and the viewport
// is the full screen on return.
void drawCourseView(const CourseView& v, const element* cur);

}  // namespace qxl
