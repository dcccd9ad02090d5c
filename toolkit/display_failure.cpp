// The reason text for a window that could not open.
#include "toolkit/display_failure.h"

namespace qxl {

namespace {

// Builds the reason from whichever display variables are set and filters the finished line, so
// control characters in the variables' values are replaced as well as those in the video message.
bool isSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

std::string oneLine(std::string text)
{
    // The cast keeps UTF-8 bytes from 0x80 up: as signed chars they would be negative and turn
    // into '?'.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

}  // namespace

std::string displayFailureReason(const char* display, const char* waylandDisplay, const std::string& videoError)
{
    if (!isSet(display) && !isSet(waylandDisplay)) return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    std::string names;
    if (isSet(display)) names = std::string("DISPLAY=") + display;
    if (isSet(waylandDisplay)) names += std::string(names.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + waylandDisplay;
    return oneLine("cannot reach the display (" + names + "): " + videoError);
}

}  // namespace qxl
