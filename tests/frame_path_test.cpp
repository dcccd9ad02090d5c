// Which frame path the window takes: the user's word first, then SDL's own
// hints, then what the display offers OpenGL.
#include <gtest/gtest.h>

#include "toolkit/frame_path.h"

namespace qxl {

namespace {

// Two tables of literal cases drive chooseFramePath and glSupportOfX11. The second function
// returns a GlSupport, the type the first takes as its last argument, but each is tested by itself
// here. No window or display is opened, so the results depend on the rows alone.
TEST(FramePathTest, OverrideThenSdlHintsThenTheDisplay)
{
    struct Case {
        const char* override;
        bool sdlHints;
        GlSupport gl;
        FramePath want;
    };
    // With no override and no hints, only Software gives Surface, so Unknown is treated like
    // Hardware. An ignored word is paired with the display that exposes it: "Surface" with
    // Hardware must give Renderer, while a match that overlooked case would give Surface.
    const Case cases[] = {
        {nullptr, false, GlSupport::Software, FramePath::Surface},
        {nullptr, false, GlSupport::Hardware, FramePath::Renderer},
        {nullptr, false, GlSupport::Unknown, FramePath::Renderer},
        {nullptr, true, GlSupport::Software, FramePath::Renderer},
        {"surface", true, GlSupport::Hardware, FramePath::Surface},
        {"renderer", false, GlSupport::Software, FramePath::Renderer},
        {"", false, GlSupport::Software, FramePath::Surface},
        {"Surface", false, GlSupport::Hardware, FramePath::Renderer},  // not a value: ignored
        {"opengl", false, GlSupport::Software, FramePath::Surface},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseFramePath(c.override, c.sdlHints, c.gl), c.want)
            << (c.override ? c.override : "(unset)") << " " << c.sdlHints << " " << static_cast<int>(c.gl);
}

TEST(FramePathTest, MesaSoftwareSettingsOutweighDirectRendering)
{
    struct Case {
        bool direct;
        const char* alwaysSoftware;
        const char* gallium;
        GlSupport want;
    };
    // Hardware needs a direct context and no setting that asks for software. The last row shows
    // that "0" and a hardware driver name cannot turn an indirect context into Hardware.
    const Case cases[] = {
        {true, nullptr, nullptr, GlSupport::Hardware},
        {false, nullptr, nullptr, GlSupport::Software},
        {true, "1", nullptr, GlSupport::Software},
        {true, "true", nullptr, GlSupport::Software},
        {true, "0", nullptr, GlSupport::Hardware},
        {true, "", nullptr, GlSupport::Hardware},
        {true, nullptr, "llvmpipe", GlSupport::Software},
        {true, nullptr, "softpipe", GlSupport::Software},
        {true, nullptr, "swrast", GlSupport::Software},
        {true, nullptr, "radeonsi", GlSupport::Hardware},
        {false, "0", "iris", GlSupport::Software},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glSupportOfX11(c.direct, c.alwaysSoftware, c.gallium), c.want)
            << c.direct << " " << (c.alwaysSoftware ? c.alwaysSoftware : "-") << " " << (c.gallium ? c.gallium : "-");
}

}  // namespace

}  // namespace qxl
