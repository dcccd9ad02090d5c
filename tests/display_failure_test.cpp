// The reason shown when the window cannot open names what is missing.
#include <gtest/gtest.h>

#include "toolkit/display_failure.h"

namespace {

// Runs a table of DISPLAY and WAYLAND_DISPLAY values through displayFailureReason and compares the
// whole message: null and empty both count as not set, and the sdl text is expected only when at
// least one variable holds a value.
TEST(DisplayFailureTest, SaysWhichDisplayWasMissingOrUnreachable)
{
    const std::string sdl = "x11,wayland,KMSDRM not available";
    struct Case {
        const char* display;
        const char* wayland;
        std::string want;
    } cases[] = {
        {nullptr, nullptr, "no display (DISPLAY and WAYLAND_DISPLAY are not set)"},
        {"", "", "no display (DISPLAY and WAYLAND_DISPLAY are not set)"},
        {":90", nullptr, "cannot reach the display (DISPLAY=:90): " + sdl},
        {nullptr, "wayland-1", "cannot reach the display (WAYLAND_DISPLAY=wayland-1): " + sdl},
        {":0", "wayland-0", "cannot reach the display (DISPLAY=:0, WAYLAND_DISPLAY=wayland-0): " + sdl},
        // One line, whatever the variable holds.
        {":1\nsecond line", nullptr, "cannot reach the display (DISPLAY=:1?second line): " + sdl},
    };
    // The wanted texts are built from the same sdl string passed here, so rewording it breaks no
    // case.
    for (const Case& c : cases) EXPECT_EQ(qxl::displayFailureReason(c.display, c.wayland, sdl), c.want);
}

}  // namespace
