// Editor-wide state besides the course table (model/course_table.h).
// Defined in editor_globals.cpp.
#pragma once

extern int MaxX, MaxY;    // getmaxx() - 1 and getmaxy() - 1
extern int PXL;           // zoom of the course view, 1..4
extern int winX, winY;    // screen position of course point (0, 0)
extern bool isExit;       // set when the user confirms quitting
extern char filename[25]; // the last project name entered, NAME.QXL

// The circle constant the course view and the export compute with.  It is a
// rounded value, and exported angles depend on exactly this one.
constexpr double PI = 3.141592654;
