// The raster operations: viewports, clipping, lines, rectangles and text.
#include <gtest/gtest.h>

#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Draws with the toolkit's calls and reads the result back from the raster. Viewport, colour and
// pixels are state shared by the tests, so SetUp puts all three back before each one. Drawing
// coordinates are relative to the viewport, while getpixelAbs and countColor take screen
// coordinates, which lets a test see where a shifted viewport really put its pixels.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cleardevice();
        setviewport(0, 0, getmaxx(), getmaxy(), 0);
        setcolor(LIGHTGREEN);
    }
};

TEST_F(GraphicsTest, LinesIncludeBothEndsInEveryDirection)
{
    line(10, 10, 20, 10);
    line(30, 20, 30, 10);
    line(40, 40, 44, 44);
    // Columns 10 to 20 make 11 pixels, rows 20 up to 10 another 11, and the diagonal from 40 to 44
    // makes 5.
    EXPECT_EQ(countColor(0, 0, 100, 100, LIGHTGREEN), 11 + 11 + 5);
    EXPECT_EQ(getpixelAbs(10, 10), LIGHTGREEN);
    EXPECT_EQ(getpixelAbs(20, 10), LIGHTGREEN);
    EXPECT_EQ(getpixelAbs(30, 20), LIGHTGREEN);
    EXPECT_EQ(getpixelAbs(44, 44), LIGHTGREEN);
}

TEST_F(GraphicsTest, ViewportMovesOriginAndClipsOnlyWhenAsked)
{
    setviewport(100, 200, 109, 209, 1);
    line(-5, 0, 20, 0);
    // The line covers screen columns 95 to 120, and clipping leaves 100 to 109, which is 10
    // pixels. Unclipped, on the next row, all 26 remain.
    EXPECT_EQ(countColor(0, 200, SCREEN_W - 1, 200, LIGHTGREEN), 10);
    EXPECT_EQ(getpixelAbs(100, 200), LIGHTGREEN);
    setviewport(100, 200, 109, 209, 0);
    line(-5, 1, 20, 1);
    EXPECT_EQ(countColor(0, 201, SCREEN_W - 1, 201, LIGHTGREEN), 26);
}

TEST_F(GraphicsTest, ClearViewportClearsOnlyTheViewport)
{
    line(0, 50, 200, 50);
    setviewport(10, 40, 19, 60, 1);
    clearviewport();
    setviewport(0, 0, getmaxx(), getmaxy(), 0);
    // The line has 201 pixels, and the viewport takes out columns 10 to 19.
    EXPECT_EQ(countColor(0, 50, 200, 50, LIGHTGREEN), 201 - 10);
}

TEST_F(GraphicsTest, RectangleIsAnOutline)
{
    rectangle(10, 10, 14, 13);
    // The box is 5 wide and 4 high: 2 * 5 + 2 * 4 less 4 shared corners is 14. Filled, it would be
    // 20.
    EXPECT_EQ(countColor(0, 0, 30, 30, LIGHTGREEN), 14);
    EXPECT_EQ(getpixelAbs(12, 11), 0);
}

TEST_F(GraphicsTest, TextIsCodePage437WithoutBackground)
{
    setcolor(WHITE);
    line(0, 100, 300, 100);
    setcolor(LIGHTBLUE);
    outtextxy(8, 96, "H");
    EXPECT_EQ(getpixelAbs(15, 100), WHITE) << "text must not paint a background";
    cleardevice();
    outtextxy(8, 96, "Hål ä ö Å Ä Ö 90°");
    EXPECT_EQ(screenText(8, 96), "Hål ä ö Å Ä Ö 90°");
    EXPECT_EQ(textColor(8, 96), LIGHTBLUE);
    // Black text paints over just the glyph pixels, which is enough to make the earlier text
    // unreadable.
    setcolor(BLACK);
    outtextxy(8, 96, "Hål ä ö Å Ä Ö 90°");
    EXPECT_EQ(screenText(8, 96), "");
}

}  // namespace

}  // namespace qxl
