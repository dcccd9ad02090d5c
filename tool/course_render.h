// Pictures of courses drawn by the editor's own course view on the headless
// raster: one course, or a sheet of all courses with their numbers.
#pragma once

#include <string>

#include "model/project.h"
#include "tool/index_image.h"

namespace qxl {

// Starts the graphics as the editor does (on the headless backend, which
// never opens a window) and sets the screen size the view is laid out for.
// Call once before the other functions.
void startHeadlessGraphics();

// Draws course `n` (1..18) of `project` as the editor's course view shows
// it when the course is current, and returns the course area the view
// clears and draws in.  Returns false with a reason in *error when the
// course does not exist or has no base record.
bool renderCourse(const Project& project, int n, IndexImage* out, std::string* error);

// Returns a sheet with every existing course of `project` in reading order,
// three to a row, each under its label "Course N".  A course that cannot be
// drawn keeps its label and an empty cell, and its reason is appended to
// *problems (one line each).
IndexImage renderSheet(const Project& project, std::string* problems);

}  // namespace qxl
