// Reading the headless raster back in tests: texts by matching 8x8 cells
// against the font, and pixel colours.
#pragma once

#include <string>

namespace qxl {

// Decodes `cells` character cells starting at screen (x, y) into UTF-8.  A
// cell with no lit pixel is a blank; one showing the font's replacement
// glyph is U+FFFD; one that matches no glyph is '?'.  Trailing blanks are
// dropped.
std::string screenText(int x, int y, int cells = 100);

// The prompt area's title line (TITLE_X, titleY()) up to the folder the
// file dialogs show after their title, two blanks further on.
std::string titleText();

// Colour of the first lit pixel in the `cells` cells at (x, y), or 0.
int textColor(int x, int y, int cells = 100);

// Number of screen pixels of colour `color` in the rectangle, corners included.
int countColor(int left, int top, int right, int bottom, int color);

// Writes the raster as a PNG-free PPM image, for looking at a failing test.
bool dumpScreen(const char* path);

}  // namespace qxl
