// The screen's frame: the outer border, the split between the course view
// above and the lower half, the divider between the prompt area and the
// element list, and the line under the menu bar.
#pragma once

namespace qxl {

// Draws the frame in the current colour over whatever the screen holds.
void drawScreenFrame();

}  // namespace qxl
