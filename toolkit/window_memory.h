// The window's size and place on the desktop: the size it opens at on a
// display it has never been on (the largest whole enlargement of the raster
// that fits), and what it remembers from its last run in
// $XDG_CONFIG_HOME/qxledit/window (size, position, full screen), used again
// only while it still fits a display.  Everything here but the two file
// functions is pure, so the SDL backend's choices can be tested headless.
#pragma once

#include <string>
#include <vector>

namespace qxl {

// A rectangle in desktop coordinates (points).
struct ScreenRect {
    int x, y, w, h;
};

// The window at its last close: the top-left corner of its frame (where the
// desktop was asked to put it), the size of its picture area, and whether it
// was full screen then.  In full screen the rectangle is the windowed one
// it goes back to.
struct WindowMemory {
    ScreenRect rect{0, 0, 0, 0};
    bool fullScreen = false;
};

// What the window manager draws around a window's picture area (title bar,
// borders), in points; all 0 where there is none or it is not known yet.
struct FrameExtents {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window a display with this usable area (desktop minus panels) gets at
// first, its frame included: a picture of 1024k x 768k for the largest whole
// k >= 1 whose window with `frame` around it fits, the whole centred in the
// area; where not even 1x fits, the largest 4:3 picture that does (at least
// 1 x 1, then scaled down smoothly); an area without pixels gives
// 1024 x 768 at the area's corner.  The rectangle's corner is the frame's,
// its size the picture area's, as WindowMemory holds them.
ScreenRect firstWindowRect(const ScreenRect& usable, const FrameExtents& frame = {});

// Whether a remembered window still fits: it has pixels, and it lies,
// `frame` included, wholly within one of the displays' usable areas.
bool windowMemoryFits(const WindowMemory& memory, const std::vector<ScreenRect>& usableAreas,
                      const FrameExtents& frame = {});

// The file's text, and back.  parseWindowMemory returns false for anything
// but exactly what formatWindowMemory writes (a damaged or foreign file),
// leaving *out untouched then.
std::string formatWindowMemory(const WindowMemory& memory);
bool parseWindowMemory(const std::string& text, WindowMemory* out);

// The file: XDG_CONFIG_HOME/qxledit/window when that variable is an absolute
// path, else HOME/.config/qxledit/window; empty when neither is usable.
// Pure: the caller passes the two variables (null when unset).
std::string windowMemoryPath(const char* xdgConfigHome, const char* home);

// Reads the file at `path`; false when it is missing, unreadable, longer
// than any such file or damaged.
bool loadWindowMemory(const std::string& path, WindowMemory* out);

// Writes the file whole or not at all: a temporary file beside it, flushed
// and renamed over it; the directories are made (mode 0700) as needed.
// Returns false (nothing changed, no temporary left) when it cannot.
bool saveWindowMemory(const std::string& path, const WindowMemory& memory);

}  // namespace qxl
