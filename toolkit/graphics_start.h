// Starting the graphics: the screen driver installed and graphics mode
// entered on whichever backend the program is linked with (the SDL window,
// the page's canvas, the headless raster).  The editor and qxltool both
// start the screen this way.
#pragma once

namespace qxl {

// Enters graphics mode.  Returns graphresult(): 0 when the screen is there,
// otherwise grapherrormsg() of it says why.
int startGraphics();

}  // namespace qxl
