// Which way the window shows its frames.  SDL's default on X11 is OpenGL,
// also where OpenGL is itself Mesa's software rasteriser (llvmpipe, softpipe,
// swrast: no GPU, as under Xvfb, in most virtual machines and remote
// desktops).  There a frame costs milliseconds of CPU and llvmpipe's threads
// take about 100 MB, while writing the window's own pixel surface and sending
// the changed rows costs a fraction of that.  So the surface is used where
// no GPU serves OpenGL, and OpenGL where one does.
#pragma once

namespace qxl {

enum class FramePath {
    Surface,   // the window's pixel surface, changed rows sent to the display
    Renderer,  // an SDL renderer (OpenGL where SDL picks it) and a texture
};

// What is known of OpenGL on the display before any OpenGL is loaded.
enum class GlSupport {
    Unknown,   // not an X11 display, or nothing could be asked
    Software,  // Mesa can only rasterise on the CPU here
    Hardware,  // the display offers direct rendering by a GPU driver
};

// The name of the environment variable that overrides the choice.
constexpr const char* RENDERER_ENV = "QXL_RENDERER";

// The path to use.  `override` is the value of QXL_RENDERER (null when
// unset): "surface" or "renderer" choose that path; any other value is
// ignored.  `sdlHintsSet` tells that the user steers SDL's renderer through
// SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION, which then keep
// precedence over the guess: the renderer path, chosen by SDL under those
// hints.  Otherwise Software gives the surface, Hardware and Unknown the
// renderer (SDL's own choice where nothing better is known).
FramePath chooseFramePath(const char* override, bool sdlHintsSet, GlSupport gl);

// What an X11 display's extensions and Mesa's environment say of OpenGL.
// `direct` is true when the server offers DRI3 or DRI2 (Mesa's GPU drivers
// need one) or a GPU vendor's own GLX (NVIDIA's "NV-GLX").
// `libglAlwaysSoftware` and `galliumDriver` are the values of Mesa's
// LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER (null when unset): a true value of
// the first, or llvmpipe, softpipe or swrast in the second, make Mesa
// rasterise on the CPU whatever the server offers.
GlSupport glSupportOfX11(bool direct, const char* libglAlwaysSoftware, const char* galliumDriver);

}  // namespace qxl
