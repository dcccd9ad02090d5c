// The lines that divide the screen into its three regions.
#include "editor/views/screen_frame.h"

#include "editor/views/layout.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The line under the menu bar lies this far below the middle of the screen.
constexpr int MENU_RULE_OFFSET = 15;

}  // namespace

void drawScreenFrame()
{
    const int midX = MaxX / 2, midY = MaxY / 2;
    const int segments[][4] = {
        {0, 0, MaxX, 0},
        {0, 0, 0, MaxY},
        {0, MaxY, MaxX, MaxY},
        {MaxX, 0, MaxX, MaxY},
        {0, midY, MaxX, midY},
        {midX, midY, midX, MaxY},
        {0, midY + MENU_RULE_OFFSET, midX, midY + MENU_RULE_OFFSET},
    };
    for (const auto& s : segments) line(s[0], s[1], s[2], s[3]);
}

}  // namespace qxl
