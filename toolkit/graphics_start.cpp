// The screen driver's detection and the entry into graphics mode.
#include "toolkit/graphics_start.h"

#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The one driver there is: the 256-colour mode, always found.
int detectVGA256()
{
    return 4;
}

}  // namespace

int startGraphics()
{
    int graphDriver = 0;  // auto-detect
    int graphMode = 0;
    installuserdriver("Svga256", detectVGA256);
    initgraph(&graphDriver, &graphMode, "");
    return graphresult();
}

}  // namespace qxl
