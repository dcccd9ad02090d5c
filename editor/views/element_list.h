// The screen frame and the element list in the lower-right quarter.
#pragma once

#include <cstddef>

#include "editor/views/course_view.h"
#include "model/element.h"

namespace qxl {

// highlight 0: clears the screen, draws the frame and the header, then one
// line per record of the list from `ptr` (may be null).  highlight n > 0: only
// redraws the lines, with record n highlighted.  Returns the number of records.
// The header names v.course and v.zoom; walls are judged against the slope
// of v.first, whichever list is shown.  A list longer than the panel shows
// the window of it that holds the highlighted record (from the top on a full
// repaint), with a line above and below that counts the records out of
// sight; all records count.  The drawing colour is left at the last record
// line's (10 after a full repaint without lines).  When `ptr` is v.first,
// the lines of v.selection are marked as the highlighted one.
int drawEditorScreen(const CourseView& v, const element* ptr, int highlight);
// The same for a selection that moves the highlight: *firstShown is the
// first record (from 0) the window showed before, and receives the one it
// shows now, so that the window moves only as far as the highlight needs.
int drawEditorScreen(const CourseView& v, const element* ptr, int highlight, int* firstShown);
// drawEditorScreen(courseView(ptr), 0) with the count dropped.
void drawEditorScreen(const CourseView& v, const element* ptr);

// The list line of record `e` into `out` (cut to `size`), walls judged
// against the slope of v.first.  Returns whether it is an invalid wall (a
// red line).
bool elementLine(const CourseView& v, const element* e, char* out, std::size_t size);

// The record (1-based position in the list from `ptr`) whose line of the
// list holds raster point (x, y), or 0: the lines as drawEditorScreen laid them out
// with `highlight` and the *firstShown it returned, a start-screen record's
// friction line included (it belongs to that record) and the marker lines
// not.  A line covers the list's width and its share of the line spacing.
int listElementAt(const element* ptr, int highlight, int firstShown, int x, int y);

}  // namespace qxl
