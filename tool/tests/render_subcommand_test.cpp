// qxltool render: the PNG holds exactly the editor's course view (the same
// pixels in the same palette, cut to the course area), --scale enlarges it
// pixel by pixel, --all lays every course out under its number, and courses
// that cannot be drawn are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "editor/document/session.h"
#include "model/course_list.h"
#include "model/file_replace.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "tool/course_render.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/png_reader.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using Raster = std::uint8_t[SCREEN_H][SCREEN_W];

// A course with something of every kind the view draws.
element* busyCourse(int dx, int dy)
{
    // The last two walls share their start point (45, 22) and differ in their far end, x 65
    // against x 100, and in their last value. The first test looks for the colours this mix
    // produces, so an element dropped here can make that check fail.
    return buildCourse(dx, dy,
                       {{ID_STARTPLATE, {1, 50, 10, 0, 0, 12, 8}},
                        {ID_HOLE, {0, 0, 0, 80, 50}},
                        {ID_SLOPE, {40, 20, 30, 10, 15}},
                        {ID_WALL, {0, 0, 10, 10, 0, 1}},
                        {ID_WALL, {45, 22, 65, 28, 1, 1}},
                        {ID_WALL, {45, 22, 100, 28, 1, 0}},
                        {ID_STARTSCREEN, {3, 4, 970, -1, 45}}});
}

// Writes the global project, so it has to run before project().clear(). ASSERT_TRUE returns from
// this function alone: after a failed write the calling test is marked failed but carries on.
void saveProject(const std::string& path)
{
    ASSERT_TRUE(writeFile(path, serializeProject(project())));
}

// Each call overwrites out.png, so the picture is read into memory before returning and a test can
// compare two renders. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value; after a failure the caller gets whatever was read, possibly an empty picture.
PngPicture render(const ScratchDir& dir, const std::vector<std::string>& options)
{
    std::vector<std::string> args = {"render", "P.QXL", "-o", "out.png"};
    args.insert(args.end(), options.begin(), options.end());
    RunResult r = runTool(args, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    PngPicture png;
    std::string error;
    EXPECT_TRUE(readPng(dir.file("out.png"), &png, &error)) << error;
    return png;
}

// The screen as the editor's main loop leaves it for course n: the list and
// frame, then the course view.  With `withView` false, the list and frame
// alone.
void editorScreen(int n, bool withView, Raster& out)
{
    // Drawing goes to the global screenPixels, so the graphics must be started before either draw
    // call.
    startHeadlessGraphics();
    Session s;
    s.course = n;
    // A failure here returns with `out` untouched.
    ASSERT_TRUE(viewCourse(s, project()));
    drawEditorScreen(courseView(s), s.pBas);
    if (withView) drawCourseView(courseView(s), nullptr);
    // The copy is needed because the next call draws into the same global raster.
    std::memcpy(out, screenPixels, sizeof screenPixels);
}

// Bounds are inclusive. An empty box keeps right at -1, so right >= 0 tells whether a pixel was
// found; the huge starting left and top give way to the first point added.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

Box boxOf(const IndexImage& img, int color)
{
    Box b;
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++)
            if (img.pixels[static_cast<std::size_t>(y) * img.width + x] == color) b.add(x, y);
    return b;
}

// `maxY` is the last row searched, inclusive, and must stay below SCREEN_H. It keeps pixels of the
// same colour further down the screen from widening the box.
Box boxOf(const Raster& r, int color, int maxY)
{
    Box b;
    for (int y = 0; y <= maxY; y++)
        for (int x = 0; x < SCREEN_W; x++)
            if (r[y][x] == color) b.add(x, y);
    return b;
}

TEST(RenderSubcommand, PictureIsTheEditorsCourseView)
{
    ScratchDir dir;
    // A plain course 1 beside the busy course 2 makes the test notice if --course were ignored and
    // the first course drawn.
    project().setCourse(1, buildCourse(0, 0));
    project().setCourse(2, busyCourse(106, 38));
    saveProject(dir.file("P.QXL"));
    PngPicture png = render(dir, {"--course", "2"});
    EXPECT_TRUE(png.paletted);
    EXPECT_TRUE(png.allInPalette);

    static Raster full, frameOnly;
    editorScreen(2, true, full);
    editorScreen(2, false, frameOnly);
    // editorScreen reads the project, so it can only be cleared once both rasters are taken.
    project().clear();

    // Line the picture up with the screen by the course outline.
    Box inPng = boxOf(png.image, MAGENTA), onScreen = boxOf(full, MAGENTA, MaxY / 2);
    ASSERT_GE(inPng.right, 0) << "no outline in the picture";
    // Equal outline sizes mean that the two pictures differ by a shift alone, which is what the
    // comparison below relies on.
    ASSERT_EQ(inPng.right - inPng.left, onScreen.right - onScreen.left);
    ASSERT_EQ(inPng.bottom - inPng.top, onScreen.bottom - onScreen.top);
    // With the outline's left edge at x 200 on the screen and x 10 in the picture, ox would be
    // 190, and picture column 0 would be compared with screen column 190.
    int ox = onScreen.left - inPng.left, oy = onScreen.top - inPng.top;
    ASSERT_GE(ox, 0);
    ASSERT_GE(oy, 0);
    int mismatches = 0, outside = 0;
    for (int y = 0; y < png.image.height; y++)
        for (int x = 0; x < png.image.width; x++)
            if (png.image.pixels[static_cast<std::size_t>(y) * png.image.width + x] != full[oy + y][ox + x])
                mismatches++;
    EXPECT_EQ(mismatches, 0);
    // Everything the view drew lies inside the picture.
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) {
            bool inside = x >= ox && x < ox + png.image.width && y >= oy && y < oy + png.image.height;
            // Comparing with the raster without the view singles out the pixels that the view
            // changed; the list and frame outside the picture are the same in both and do not
            // count.
            if (!inside && full[y][x] != frameOnly[y][x]) outside++;
        }
    EXPECT_EQ(outside, 0);
    // And the course's colours are in it: walls, the invalid wall, end points.
    for (int color : {LIGHTGREEN, RED, WHITE, LIGHTGRAY})
        EXPECT_GE(boxOf(png.image, color).right, 0) << "colour " << color;
}

TEST(RenderSubcommand, ScaleEnlargesEveryPixel)
{
    ScratchDir dir;
    project().setCourse(1, busyCourse(0, 0));
    saveProject(dir.file("P.QXL"));
    // The tool runs as its own process and reads P.QXL, so the project in memory is no longer
    // needed.
    project().clear();
    PngPicture one = render(dir, {});
    PngPicture three = render(dir, {"--scale", "3"});
    // These sizes must hold before the loop, since they keep y / 3 and x / 3 inside the small
    // picture. Integer division maps each 3 by 3 block to one pixel: (7, 4) comes from (2, 1).
    ASSERT_EQ(three.image.width, 3 * one.image.width);
    ASSERT_EQ(three.image.height, 3 * one.image.height);
    int mismatches = 0;
    for (int y = 0; y < three.image.height; y++)
        for (int x = 0; x < three.image.width; x++)
            if (three.image.pixels[static_cast<std::size_t>(y) * three.image.width + x] !=
                one.image.pixels[static_cast<std::size_t>(y / 3) * one.image.width + x / 3])
                mismatches++;
    EXPECT_EQ(mismatches, 0);
}

TEST(RenderSubcommand, SheetShowsEveryCourseUnderItsNumber)
{
    // Four courses of one size: three in the first row, one in the second,
    // each cell 8 pixels from the next, its label line 12 pixels high.
    ScratchDir dir;
    for (int n = 1; n <= 4; n++) project().setCourse(n, busyCourse(20, 10));
    // Moves the hole's fourth value from 80 to 20 before saving, so a sheet with another course in
    // cell 3 can be told from the right one.
    findID(project().course(3), ID_HOLE)->coords[3] = 20;  // course 3 differs
    saveProject(dir.file("P.QXL"));
    project().clear();
    PngPicture single = render(dir, {"--course", "3"});
    PngPicture sheet = render(dir, {"--all"});
    const int w = single.image.width, h = single.image.height;
    constexpr int MARGIN = 8, LABEL = 12;
    // One margin on the left, then one after each cell: a width of 100 gives 8 + 3 * 108 = 332.
    ASSERT_EQ(sheet.image.width, MARGIN + 3 * (w + MARGIN));
    ASSERT_EQ(sheet.image.height, MARGIN + 2 * (LABEL + h + MARGIN));

    // Read the labels with the font, from the raster.
    std::memset(screenPixels, 0, sizeof screenPixels);
    for (int y = 0; y < std::min(sheet.image.height, SCREEN_H); y++)
        for (int x = 0; x < std::min(sheet.image.width, SCREEN_W); x++)
            screenPixels[y][x] = sheet.image.pixels[static_cast<std::size_t>(y) * sheet.image.width + x];
    for (int n = 1; n <= 4; n++) {
        // Course 4 gives column 3 % 3 = 0 and row 3 / 3 = 1, so x is 8 and y is h + 28.
        int x = MARGIN + ((n - 1) % 3) * (w + MARGIN), y = MARGIN + ((n - 1) / 3) * (LABEL + h + MARGIN);
        // Ten characters of 8 pixels take 80 by 8 pixels; labels that would not fit on the screen
        // raster are skipped.
        if (x + 80 >= SCREEN_W || y + 8 >= SCREEN_H) continue;
        EXPECT_EQ(screenText(x, y, 10), "Course " + std::to_string(n));
    }
    // Course 3's cell holds course 3's picture.
    int mismatches = 0, cx = MARGIN + 2 * (w + MARGIN), cy = MARGIN + LABEL;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (sheet.image.pixels[static_cast<std::size_t>(cy + y) * sheet.image.width + cx + x] !=
                single.image.pixels[static_cast<std::size_t>(y) * w + x])
                mismatches++;
    EXPECT_EQ(mismatches, 0);
}

TEST(RenderSubcommand, CoursesThatCannotBeDrawnAreReported)
{
    ScratchDir dir;
    project().setCourse(1, busyCourse(0, 0));
    element* noBase = buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 5, 6}}});
    // Overwriting the id of the list's first element, the base record, leaves course 2 present but
    // without a base.
    noBase->id = ID_HOLE;
    project().setCourse(2, noBase);
    saveProject(dir.file("P.QXL"));
    project().clear();

    RunResult r = runTool({"render", "P.QXL", "-o", "out.png", "--course", "3"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "qxltool: error: cannot render P.QXL: course 3 does not exist\n");
    r = runTool({"render", "P.QXL", "-o", "out.png", "--course", "2"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("course 2 has no base record"), std::string::npos) << r.err;
    // Must come before the --all run, which does write out.png; here it shows that neither failed
    // run left a file.
    EXPECT_FALSE(fileExists(dir.file("out.png")));

    // With --all the undrawable course 2 costs only a warning, and the exit code stays 0 because
    // course 1 can still be drawn.
    r = runTool({"render", "P.QXL", "-o", "out.png", "--all"}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("qxltool: warning: course 2 has no base record"), std::string::npos) << r.err;
    EXPECT_TRUE(fileExists(dir.file("out.png")));
}

TEST(RenderSubcommand, RefusesAPictureTooLargeToWrite)
{
    ScratchDir dir;
    for (int n = 1; n <= 18; n++) project().setCourse(n, buildCourse(900, 300));
    saveProject(dir.file("P.QXL"));
    project().clear();
    // A scale of 8 multiplies the sheet's pixel count by 64, on top of 18 large courses.
    RunResult r = runTool({"render", "P.QXL", "-o", "out.png", "--all", "--scale", "8"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("use a smaller --scale"), std::string::npos) << r.err;
    EXPECT_FALSE(fileExists(dir.file("out.png")));
}

}  // namespace

}  // namespace qxl
