// Where the pointer is on the menu bar: which title, which line of an open
// menu.  The areas come from the same table and positions the bar is drawn
// with (menu_table.h, layout.h).
#pragma once

namespace qxl {

// The menu (1..3) whose title in the bar holds raster point (x, y), or 0.
// A title covers its text's cells.
int menuTitleAt(int x, int y);

// The line (1..shown) of the open menu under (x, y), or 0.  `frame` is the
// rectangle submenu drew around the menu (x1, y1, x2, y2) and `shown` its
// number of lines.  A line covers the frame's width and its share of the
// item spacing, centred on its text.
int menuLineAt(const int* frame, int shown, int x, int y);

// Whether (x, y) lies within `frame`, its border included.
bool inMenuFrame(const int* frame, int x, int y);

}  // namespace qxl
