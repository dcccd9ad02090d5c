// The closed menu bar: where each menu's title stands and the bar drawn
// with them.  The menus, the pointer's hit areas and the page's repaint all
// place the titles from here.
#pragma once

namespace qxl {

// Where the title of menu `menuIndex` (0..MENU_COUNT-1) starts in the bar:
// the titles in the current language one after another from MENU_BAR_X,
// MENU_TITLE_GAP blanks apart.
int menuTitleX(int menuIndex);

// Where the items of the open menu `menuIndex` start: under its title, or
// as far left as the widest of its items needs to end, frame included,
// inside the left panel (menu 3's link items are longer than its title's
// room).
int menuItemsX(int menuIndex);

// Draws the closed menu bar: every title in colour 10 (light green), where
// menuTitleX places it.  Leaves the colour at 10.
void drawMenuBar();

}  // namespace qxl
