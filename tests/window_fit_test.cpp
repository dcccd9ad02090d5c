// Placing the raster in window drawables of every kind of size.
#include <gtest/gtest.h>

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

}  // namespace

}  // namespace qxl
