// Why the window could not open, in words a user can act on: the video
// system's own text only names the drivers it tried.
#pragma once

#include <string>

namespace qxl {

// The reason text for a window that could not open because the video system
// did not start.  `display` and `waylandDisplay` are the values of DISPLAY
// and WAYLAND_DISPLAY (null or empty when unset); `videoError` is the video
// system's message.  With neither variable set the reason says so; else the
// video system's message follows the display names.  Control characters are
// replaced by '?', so the reason is always one line.  Pure.
std::string displayFailureReason(const char* display, const char* waylandDisplay, const std::string& videoError);

}  // namespace qxl
