// Pointer events and target points for tests.
#include "tests/support/pointer_script.h"

#include "tests/support/editor_fixture.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/commands/menu_table.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

// Builds pointer events as values that tests can join with + and push later, and works out where
// on the raster the editor's targets lie. The target points come from the editor's own layout
// functions and the current session, so they have to be asked for after the zoom, position or
// layout they depend on is set.
std::vector<InputEvent> clickAt(Spot at, PointerButton button)
{
    return {moveTo(at), pointerEvent(InputKind::PointerPress, at.x, at.y, button),
            pointerEvent(InputKind::PointerRelease, at.x, at.y, button)};
}

std::vector<InputEvent> pressAt(Spot at, PointerButton button)
{
    return {moveTo(at), pointerEvent(InputKind::PointerPress, at.x, at.y, button)};
}

InputEvent moveTo(Spot at)
{
    return pointerEvent(InputKind::PointerMove, at.x, at.y);
}

InputEvent wheelAt(Spot at, int steps, bool shift)
{
    return wheelEvent(at.x, at.y, steps, shift);
}

void pushAll(const std::vector<InputEvent>& events)
{
    for (const InputEvent& ev : events) pushEvent(ev);
}

std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Spot unitSpot(long x, long y)
{
    const Session& s = session();
    // Course y grows upwards and raster y downwards, hence the minus; half the zoom leads from the
    // block's corner to its middle. With zoom 4 and origin (100, 200), unit (3, 5) gives (114,
    // 182).
    return {static_cast<int>(s.originX + s.zoom * x + s.zoom / 2), static_cast<int>(s.originY - s.zoom * y + s.zoom / 2)};
}

Spot titleSpot(int m)
{
    // Menus count from 1 here but from 0 in the layout functions. Half a character cell puts the
    // point inside the first letter.
    return {menuTitleX(m - 1) + FONT_W / 2, menuBarY() + FONT_H / 2};
}

Spot menuLineSpot(int m, int n)
{
    return {menuItemsX(m - 1) + FONT_W / 2, menuItemsY() + MENU_ITEM_SPACING * (n - 1) + FONT_H / 2};
}

Spot listLineSpot(int j)
{
    return {listLineX() + FONT_W / 2, listLineY(j) + FONT_H / 2};
}

Spot promptSpot()
{
    // Below the frame of the longest menu, above the hint line.
    return {MaxX / 4, menuItemsY() + MENU_ITEM_SPACING * (MENU_MAX_ITEMS + 1) + 3 * FONT_H};
}

}  // namespace qxl
