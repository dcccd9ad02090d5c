// "Översikt" (F2 at the menu bar, and menu 2): all 18 courses in a 6 x 3
// grid of thumbnails with their marks, the framed course's problems beside
// the prompt area, and the whole-course commands: go there, move, remove,
// copy, paste and import.  Every change is one step of the document.
#pragma once

#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {

constexpr int OVERVIEW_COLUMNS = 6;
constexpr int OVERVIEW_ROWS = 3;

// The cell (from the top left, row by row) of course n, 1..18.
struct OverviewCell {
    int left, top, right, bottom;
};
OverviewCell overviewCell(int n);

// The course whose cell holds raster point (x, y), or 0.
int overviewCourseAt(int x, int y);

// Draws the whole screen of the overview of `project` with course `framed`
// framed: every cell's thumbnail, number and mark, the framed course's
// problems in the lower-right panel and the title in the prompt area.
void drawOverview(const Project& project, int framed);

// The command: runs the overview from the session's current course until
// Esc or Enter; changes go through doc.change, and the session's current
// course is the one the overview leaves current.
void overviewCommand(Session& s, Document& doc);

}  // namespace qxl
