// Choosing how the window shows its frames.
#include "toolkit/frame_path.h"

#include <cstring>

namespace qxl {

namespace {

// Two pure decisions: one rates OpenGL from the environment and the server's offer, the other
// turns that rating into a frame path. In both, the first matching test wins, so explicit settings
// come before detection. This helper compares case-sensitively: "0", "false" and empty are false,
// while "no" or "FALSE" count as true.
bool isTrueValue(const char* v)
{
    return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0;
}

constexpr const char* SOFTWARE_GALLIUM_DRIVERS[] = {"llvmpipe", "softpipe", "swrast"};

}  // namespace

FramePath chooseFramePath(const char* override, bool sdlHintsSet, GlSupport gl)
{
    if (override != nullptr && std::strcmp(override, "surface") == 0) return FramePath::Surface;
    if (override != nullptr && std::strcmp(override, "renderer") == 0) return FramePath::Renderer;
    if (sdlHintsSet) return FramePath::Renderer;
    return gl == GlSupport::Software ? FramePath::Surface : FramePath::Renderer;
}

GlSupport glSupportOfX11(bool direct, const char* libglAlwaysSoftware, const char* galliumDriver)
{
    // Tested before `direct`, since these settings force software even where the server offers a
    // GPU.
    if (isTrueValue(libglAlwaysSoftware)) return GlSupport::Software;
    if (galliumDriver != nullptr)
        for (const char* name : SOFTWARE_GALLIUM_DRIVERS)
            if (std::strcmp(galliumDriver, name) == 0) return GlSupport::Software;
    return direct ? GlSupport::Hardware : GlSupport::Software;
}

}  // namespace qxl
