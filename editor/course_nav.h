// Course-level helpers: zoom and position of the view, new courses, moving
// between courses and quitting.
#pragma once

#include "toolkit/prompts.h"

// Sets PXL from banX, banY, MaxX and MaxY, and puts lineX, lineY in the middle
// of the course.
void setPXL();
// The current course's size as the area a point prompt keeps to: a point
// may stand anywhere from 0 to banX, 0 to banY.
PromptBounds courseBounds();
// Sets winX and winY for the current size and zoom (the course is centred).
void setWinPos();
// Asks the size of the current course (no cancel) and makes pBas its only
// record, releasing any others.
void initLevel();
// Commands 14 and 15: step to the previous or next course, creating it (and
// asking its size) when it does not exist yet.
void previousLevel();
void nextLevel();
// Command 23: asks "Vill du avsluta? (J/N)"; on yes releases every course and
// sets isExit.
void quitCommand();
// Start-up: creates course 1 and asks its size.
void startFirstLevel();
// Makes course `level` (which must exist) current: pBas, pCur, and, when it
// has a base record, banX, banY, the zoom and the view position from it.
// Returns whether it has a base record; without one only pBas and pCur are set.
bool viewLevel();
// Makes course `level` current as stepping to it does: a course that does not
// exist yet is created and one without a base record gets a new size, both
// asked with initLevel.
void showLevel();
