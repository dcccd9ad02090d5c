// The screen frame and the element list in the lower-right quarter.
#pragma once

#include "model/element.h"

// highlight 0: clears the screen, draws the frame and the header, then one
// line per record of the list from `ptr` (may be null).  highlight n > 0: only
// redraws the lines, with record n highlighted.  Returns the number of records.
int drawBasic(element* ptr, int highlight);
void drawBasic(element* ptr);
