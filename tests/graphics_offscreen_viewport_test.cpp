// Drawing into a viewport that lies wholly off the screen, as the course view
// does for a course whose size from a foreign file puts it there: nothing is
// drawn and nothing outside the raster is touched.
#include <gtest/gtest.h>

#include <cstring>

#include "toolkit/graphics.h"

namespace qxl {

namespace {

TEST(GraphicsOffscreenViewport, DrawsNothingAndStaysInTheRaster)
{
    const struct {
        int left, top, right, bottom;
    } viewports[] = {
        {60000, 0, 61000, 100},     // right of the screen
        {0, 5000, 100, 6000},       // below it
        {-9000, -9000, -8000, -8000},  // above and left of it
        {500, 300, 400, 200},       // corners the wrong way round
    };
    for (const auto& v : viewports) {
        std::memset(screenPixels, 0, sizeof screenPixels);
        setviewport(v.left, v.top, v.right, v.bottom, 1);
        setcolor(WHITE);
        line(-100000, 10, 100000, 10);
        line(10, -100000, 10, 100000);
        line(-50, -50, 50, 60);
        rectangle(0, 0, 2000, 2000);
        outtextxy(0, 0, "Bana");
        clearviewport();
        int lit = 0;
        for (int y = 0; y < SCREEN_H; y++)
            for (int x = 0; x < SCREEN_W; x++) lit += screenPixels[y][x] != 0;
        EXPECT_EQ(lit, 0) << v.left << "," << v.top;
    }
    setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
}

}  // namespace

}  // namespace qxl
