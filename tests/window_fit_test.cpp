// Placing the raster in window drawables of every kind of size.
#include <gtest/gtest.h>

#include <limits>

#include "toolkit/window_fit.h"

namespace qxl {

namespace {

struct FitCase {
    int outW, outH;
    RasterPlacement want;
};

TEST(WindowFitTest, WholeFactorsWhereTheyFitElseLargestPicture)
{
    const FitCase cases[] = {
        {1024, 768, {0, 0, 1024, 768}},        // exact fit, no bars
        {2048, 1536, {0, 0, 2048, 1536}},      // HiDPI drawable of a 1024x768 window
        {1500, 1000, {238, 116, 1024, 768}},   // room for 1.4x: stays at 1x, bars all round
        {3071, 1600, {511, 32, 2048, 1536}},   // just short of 3x in both directions
        {3840, 2160, {896, 312, 2048, 1536}},  // 4K: 3x wide, but only 2x tall
        {1023, 768, {0, 0, 1023, 767}},        // one pixel short: no whole factor, scaled down
        {800, 600, {0, 0, 800, 600}},          // exactly 4:3 below 1x
        {1000, 500, {167, 0, 666, 500}},       // height limits the picture
        {300, 700, {0, 237, 300, 225}},        // width limits the picture
        {1, 1, {0, 0, 1, 1}},                  // still something to see
        {0, 768, {0, 0, 0, 0}},                // minimised window
        {-5, -5, {0, 0, 0, 0}},
    };
    for (const FitCase& c : cases) {
        RasterPlacement got = fitRaster(c.outW, c.outH);
        SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.w, c.want.w);
        EXPECT_EQ(got.h, c.want.h);
    }
}

struct PointCase {
    const char* name;
    int px, py;           // window point
    int winW, winH;       // window in points
    int outW, outH;       // drawable in pixels
    RasterPoint want;
};

// The pointer lands on the raster pixel the picture shows under it, the way
// fitRaster places the picture: whole enlargements, HiDPI drawables, black
// bars (outside the raster there) and pictures below 1x.
TEST(WindowFitTest, WindowPointsMapToTheRasterPixelShownUnderThem)
{
    const PointCase cases[] = {
        {"1x: points are pixels", 100, 50, 1024, 768, 1024, 768, {100, 50}},
        {"1x: the last pixel", 1023, 767, 1024, 768, 1024, 768, {1023, 767}},
        {"2x window: both points of a block", 201, 101, 2048, 1536, 2048, 1536, {100, 50}},
        {"2x window: the block's first point", 200, 100, 2048, 1536, 2048, 1536, {100, 50}},
        {"HiDPI 2: a point is a 2x2 block", 100, 50, 1024, 768, 2048, 1536, {100, 50}},
        {"HiDPI 2: the last point", 1023, 767, 1024, 768, 2048, 1536, {1023, 767}},
        // A 1.5 ratio gives a 1536x1152 drawable: room only for 1x, centred.
        {"HiDPI 1.5: the centre", 512, 384, 1024, 768, 1536, 1152, {512, 384}},
        // Point 171 covers pixels 256.5..258, its centre raster pixel 1.
        {"HiDPI 1.5: next to the picture's corner", 171, 128, 1024, 768, 1536, 1152, {1, 0}},
        {"HiDPI 1.5: on the bar", 170, 127, 1024, 768, 1536, 1152, {-1, -1}},
        {"bars: first picture pixel", 238, 116, 1500, 1000, 1500, 1000, {0, 0}},
        {"bars: left and above", 5, 5, 1500, 1000, 1500, 1000, {-233, -111}},
        {"bars: right and below", 1499, 999, 1500, 1000, 1500, 1000, {1261, 883}},
        // 1x in a 2x drawable: a point covers two raster pixels; its centre
        // is on the second.
        {"HiDPI 2 with bars", 119, 58, 750, 500, 1500, 1000, {1, 1}},
        {"HiDPI 2 with bars: on the bar", 118, 57, 750, 500, 1500, 1000, {-1, -1}},
        {"below 1x: 666x500 at x 167", 167 + 333, 250, 1000, 500, 1000, 500, {512, 384}},
        {"below 1x: last column", 832, 499, 1000, 500, 1000, 500, {1022, 766}},
        {"outside the window", -10, -10, 1024, 768, 1024, 768, {-10, -10}},
        {"minimised", 5, 5, 0, 0, 0, 0, {-1, -1}},
        {"no drawable", 5, 5, 1024, 768, 0, 0, {-1, -1}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        RasterPoint got = windowPointToRaster(c.px, c.py, c.winW, c.winH, c.outW, c.outH);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
    }
}

// Extreme inputs stay defined (the sanitizer run checks for overflow) and
// keep to their side of the picture.
TEST(WindowFitTest, ExtremePointsStayOutsideTheRaster)
{
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    RasterPoint far = windowPointToRaster(big, big, 1, 1, big, big);
    EXPECT_GE(far.x, 1024);
    EXPECT_GE(far.y, 768);
    RasterPoint near = windowPointToRaster(small, small, 1, 1, big, big);
    EXPECT_LT(near.x, 0);
    EXPECT_LT(near.y, 0);
    RasterPoint tiny = windowPointToRaster(big, small, big, big, 1, 1);
    EXPECT_GE(tiny.x, 1024);
    EXPECT_LT(tiny.y, 0);
}

}  // namespace

}  // namespace qxl
