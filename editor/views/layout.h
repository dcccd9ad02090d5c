// Screen positions of the lower-left quarter (menu bar and prompts) and of the
// element list.  Everything is computed from MaxX and MaxY.
#pragma once

#include "toolkit/graphics.h"

namespace qxl {

// The last column and row inside the screen frame.  The raster has one fixed
// size, so these are constants.
constexpr int MaxX = SCREEN_W - 2;
constexpr int MaxY = SCREEN_H - 2;

// Menu bar and open menus.
inline int menuBarY() { return MaxY / 2 + 5; }
inline int menuItemsY() { return MaxY / 2 + 28; }
constexpr int MENU_BAR_X = 38;   // the first title; the others follow it
constexpr int MENU_TITLE_GAP = 6;  // blanks between two titles
constexpr int MENU_ITEM_SPACING = 12;

// Prompt area.
constexpr int TITLE_X = 20;
inline int titleY() { return MaxY / 2 + 30; }
constexpr int PROMPT_X = 30;
inline int promptY() { return MaxY / 2 + 45; }
constexpr int SECOND_X = 40;   // second instruction line of the wall command
constexpr int MESSAGE_X = 30;  // messages and questions of load, save and export
inline int secondY() { return MaxY / 2 + 55; }
constexpr int VALUE_X = 40;
inline int valueY() { return MaxY / 2 + 65; }

// Element list in the lower-right quarter.
inline int listHeaderX() { return MaxX / 2 + 5; }
inline int listHeaderY() { return MaxY / 2 + 5; }
inline int listLineX() { return MaxX / 2 + 8; }
inline int listLineY(int line) { return MaxY / 2 + 20 + 10 * line; }

// Lines of the element list that fit above the bottom frame line, whole
// glyphs included (36 on the 1024x768 raster).
inline int listRows()
{
    const int lastTop = MaxY - FONT_H;  // the last glyph top that clears the frame
    return lastTop < listLineY(0) ? 0 : (lastTop - listLineY(0)) / (listLineY(1) - listLineY(0)) + 1;
}

}  // namespace qxl
