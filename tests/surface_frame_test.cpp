// The raster drawn into a window surface: sharp whole enlargements, black
// bars, a part drawn alone equal to the whole, and nothing written outside.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"
#include "toolkit/surface_frame.h"
#include "toolkit/window_fit.h"

namespace qxl {

namespace {

constexpr std::uint32_t SENTINEL = 0x12345678u;
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000u;

struct Surface {
    int w, h, pitch;
    std::vector<std::uint32_t> px;
    Surface(int w_, int h_) : w(w_), h(h_), pitch(w_ + 3), px(static_cast<size_t>(pitch) * h_, SENTINEL) {}
    SurfaceView view() { return {px.data(), pitch, w, h}; }
    std::uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * pitch + x]; }
};

// A raster where every pixel differs from its right and lower neighbours.
void patternRaster()
{
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) screenPixels[y][x] = static_cast<std::uint8_t>((x + 3 * y) % 16);
}

class SurfaceFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        patternRaster();
        paletteToArgb(argb);
    }
    void TearDown() override { cleardevice(); }
    std::uint32_t argb[256];
};

// Every window size the raster fits at 1x or more: each placement pixel is
// its raster pixel by the nearest rule, the bars are black, the row padding
// untouched.
TEST_F(SurfaceFrameTest, EverySizeShowsTheNearestRasterPixelInBlackBars)
{
    struct Case {
        int w, h;
    };
    for (Case c : {Case{SCREEN_W, SCREEN_H}, Case{2 * SCREEN_W, 2 * SCREEN_H}, Case{1500, 1000}, Case{3 * SCREEN_W + 5, 3 * SCREEN_H}}) {
        Surface s(c.w, c.h);
        RasterPlacement at = fitRaster(c.w, c.h);
        fillSurfaceBars(s.view(), at);
        RowRun out = rasterRowsToSurface(s.view(), at, {0, SCREEN_H});
        EXPECT_EQ(out.first, at.y);
        EXPECT_EQ(out.end, at.y + at.h);
        for (int y = 0; y < c.h; y++) {
            for (int x = 0; x < c.w; x++) {
                bool inside = x >= at.x && x < at.x + at.w && y >= at.y && y < at.y + at.h;
                std::uint32_t want = inside ? argb[screenPixels[static_cast<long>(y - at.y) * SCREEN_H / at.h]
                                                             [static_cast<long>(x - at.x) * SCREEN_W / at.w]]
                                            : OPAQUE_BLACK;
                ASSERT_EQ(s.at(x, y), want) << c.w << "x" << c.h << " at " << x << "," << y;
            }
            for (int x = c.w; x < s.pitch; x++) ASSERT_EQ(s.at(x, y), SENTINEL);
        }
    }
}

// Below the raster's size the picture is smooth: a plain area keeps its
// colour exactly, the bars are black and the padding untouched, and no
// raster row or column is dropped: a lone lit row or column shows, wherever
// it lies.
TEST_F(SurfaceFrameTest, BelowTheRastersSizeEveryRowAndColumnStillShows)
{
    struct Case {
        int w, h;
    };
    for (Case c : {Case{989, 742}, Case{1000, 500}, Case{333, 700}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Surface s(c.w, c.h);
        const RasterPlacement at = fitRaster(c.w, c.h);
        ASSERT_LT(at.w, SCREEN_W);
        cleardevice();
        for (int y = 0; y < SCREEN_H; y++)
            for (int x = 0; x < SCREEN_W; x++) screenPixels[y][x] = LIGHTGREEN;
        fillSurfaceBars(s.view(), at);
        rasterRowsToSurface(s.view(), at, {0, SCREEN_H});
        for (int y = 0; y < c.h; y++) {
            for (int x = 0; x < c.w; x++) {
                bool inside = x >= at.x && x < at.x + at.w && y >= at.y && y < at.y + at.h;
                ASSERT_EQ(s.at(x, y), inside ? argb[LIGHTGREEN] : OPAQUE_BLACK) << x << "," << y;
            }
            for (int x = c.w; x < s.pitch; x++) ASSERT_EQ(s.at(x, y), SENTINEL);
        }
        // A lone row: drawn alone with the row after it, it lights a row.
        cleardevice();
        for (int r = 0; r < SCREEN_H; r++) {
            for (int x = 0; x < SCREEN_W; x++) screenPixels[r][x] = WHITE;
            const RowRun out = rasterRowsToSurface(s.view(), at, {r, std::min(r + 1, SCREEN_H)});
            bool lit = false;
            for (int y = out.first; y < out.end && !lit; y++) lit = s.at(at.x + at.w / 2, y) != argb[BLACK];
            ASSERT_TRUE(lit) << "raster row " << r << " is dropped";
            for (int x = 0; x < SCREEN_W; x++) screenPixels[r][x] = BLACK;
        }
        // A lone column, shown by the first rows.
        for (int col = 0; col < SCREEN_W; col++) {
            for (int y = 0; y < 8; y++) screenPixels[y][col] = WHITE;
            const RowRun out = rasterRowsToSurface(s.view(), at, {0, 8});
            bool lit = false;
            for (int x = at.x; x < at.x + at.w && !lit; x++) lit = s.at(x, out.first) != argb[BLACK];
            ASSERT_TRUE(lit) << "raster column " << col << " is dropped";
            for (int y = 0; y < 8; y++) screenPixels[y][col] = BLACK;
        }
    }
}

// An update of a few rows gives exactly what a whole frame gives, and
// touches only the surface rows that show them.
TEST_F(SurfaceFrameTest, APartDrawnAloneEqualsTheWholeFrame)
{
    for (int scale : {1, 2, 3}) {
        const int w = SCREEN_W * scale + 40, h = SCREEN_H * scale + 10;
        for (int small : {0, 1}) {
            const int sw = small ? 700 : w, sh = small ? 400 : h;
            RasterPlacement at = fitRaster(sw, sh);
            Surface whole(sw, sh), part(sw, sh);
            rasterRowsToSurface(whole.view(), at, {0, SCREEN_H});
            RowRun out = rasterRowsToSurface(part.view(), at, {300, 307});
            ASSERT_LT(out.first, out.end);
            for (int y = 0; y < sh; y++)
                for (int x = 0; x < sw; x++) {
                    bool written = y >= out.first && y < out.end && x >= at.x && x < at.x + at.w;
                    ASSERT_EQ(part.at(x, y), written ? whole.at(x, y) : SENTINEL)
                        << sw << "x" << sh << " at " << x << "," << y;
                }
            // Together the updated rows show raster rows 300 to 306 and no
            // other (below 1x a row may mix in its neighbour's, so at most
            // one row more on each side).
            if (small) {
                EXPECT_LE(out.end - out.first, 7 * at.h / SCREEN_H + 2);
                continue;
            }
            for (int y = out.first; y < out.end; y++) {
                long r = static_cast<long>(y - at.y) * SCREEN_H / at.h;
                EXPECT_TRUE(r >= 300 && r < 307) << y;
            }
        }
    }
}

TEST_F(SurfaceFrameTest, WhatDoesNotFitWritesNothing)
{
    Surface s(SCREEN_W, SCREEN_H);
    const RasterPlacement fit = fitRaster(SCREEN_W, SCREEN_H);
    struct Case {
        RasterPlacement at;
        RowRun rows;
    };
    for (Case c : {Case{fit, {-1, 4}}, Case{fit, {5, SCREEN_H + 1}}, Case{fit, {9, 9}}, Case{fit, {9, 3}},
                   Case{{1, 0, SCREEN_W, SCREEN_H}, {0, 4}}, Case{{0, 0, 0, 0}, {0, 4}},
                   Case{{-1, 0, 10, 10}, {0, 4}}}) {
        RowRun out = rasterRowsToSurface(s.view(), c.at, c.rows);
        EXPECT_GE(out.first, out.end) << c.rows.first << ".." << c.rows.end;
        fillSurfaceBars(s.view(), c.at);  // no bars around the fit; no place for the others
    }
    SurfaceView none{nullptr, SCREEN_W, SCREEN_W, SCREEN_H};
    RowRun out = rasterRowsToSurface(none, fit, {0, 4});
    EXPECT_GE(out.first, out.end);
    fillSurfaceBars(none, fit);
    for (std::uint32_t v : s.px) ASSERT_EQ(v, SENTINEL);
}

}  // namespace

}  // namespace qxl
