// Editor-wide state besides the course table (model/course_table.h).
// Defined in editor_globals.cpp.
#pragma once

namespace qxl {

extern int MaxX, MaxY;    // getmaxx() - 1 and getmaxy() - 1
extern int PXL;           // zoom of the course view, 1..4
extern int winX, winY;    // screen position of course point (0, 0)
extern bool isExit;       // set when the user confirms quitting
extern char filename[25]; // the last project name entered, NAME.QXL


}  // namespace qxl
