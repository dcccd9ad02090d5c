// The window's size and place on the desktop: the size it opens at on a
// display it has never been on (the largest whole enlargement of the raster
// that fits), and what it remembers from its last run in
// the file `window` of the config directory (privateDirectoryPath(
// PrivatePlace::Config), by default ~/.config/qxledit: size, position, full
// screen), used again only while it still fits a display and is no smaller
// than the picture at 1:1 (or than the display gives, where that is less).  The file is reached only through
// toolkit/private_files.h.  Everything here but the two file functions is
// pure, so the SDL backend's choices can be tested headless.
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

// Whether a remembered window is used again: it lies, `frame` included,
// wholly within one of the displays' usable areas (an edge on the area's
// edge is within), and on it is at least as large as the picture at 1:1
// (SCREEN_W x SCREEN_H), or where that does not fit, as firstWindowRect
// makes it there.
bool windowMemoryFits(const WindowMemory& memory, const std::vector<ScreenRect>& usableAreas,
                      const FrameExtents& frame = {});

// The file's text, and back.  parseWindowMemory returns false for anything
// but exactly what formatWindowMemory writes (a damaged or foreign file),
// leaving *out untouched then.
std::string formatWindowMemory(const WindowMemory& memory);
bool parseWindowMemory(const std::string& text, WindowMemory* out);

// The file's name in the config directory.
constexpr const char* WINDOW_MEMORY_FILE = "window";

// Reads the file in the private directory `configDir`; false when it is
// missing, larger than any such file or damaged, when something else than a
// file stands under its name (never followed, never waited on), or when the
// directory is refused; then *problem (when given) says why for the log,
// empty when there was no file yet.  Temporaries of a write that was killed
// are swept away.
bool loadWindowMemory(const std::string& configDir, WindowMemory* out, std::string* problem = nullptr);

// Replaces the file in `configDir` (made, mode 0700, when missing) whole or
// not at all.  Returns false (nothing changed, no temporary left, *problem
// saying why) when it cannot.
bool saveWindowMemory(const std::string& configDir, const WindowMemory& memory, std::string* problem = nullptr);

}  // namespace qxl
