// The scaled drawing primitives: course units as zoom x zoom blocks, y upwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "editor/views/scaled_drawing.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using Pixel = std::pair<long, long>;  // (x, y) relative to the viewport corner
using PixelSet = std::set<Pixel>;

struct Unit {
    long x, y;
};

// The primitives draw relative to the viewport; its corner sits away from the
// screen's so that units left of and above it could show if misplaced.
constexpr int VP_LEFT = 100, VP_TOP = 50;

// The view the cases draw with: each test sets the zoom and the height of
// the course whose y is turned over; the width only bounds an outline.
int zoomNow = 1;
long courseW = 0, courseH = 62;

ScaledView view()
{
    return {zoomNow, courseH + 2};
}

class ScaledTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cleardevice();
        setviewport(VP_LEFT, VP_TOP, SCREEN_W - 1, SCREEN_H - 1, 1);
        setcolor(LIGHTGREEN);
        courseH = 62;
        zoomNow = 1;
    }
    void TearDown() override { setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0); }
};

// Every lit pixel of the raster, or of the screen rectangle given, relative
// to the viewport corner.
PixelSet litPixels(int left = 0, int top = 0, int right = SCREEN_W - 1, int bottom = SCREEN_H - 1)
{
    PixelSet lit;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            if (getpixelAbs(x, y) != 0) lit.insert({x - viewport.left, y - viewport.top});
    return lit;
}

// The pixels of `units` at the current zoom: unit (x, y) covers the columns
// zoomNow*(x+1) .. zoomNow*(x+1)+zoomNow-1 and the rows zoomNow*(courseH+2-y)-zoomNow+1 ..
// zoomNow*(courseH+2-y) of the viewport.
PixelSet blocks(const std::vector<Unit>& units)
{
    PixelSet px;
    for (const Unit& u : units)
        for (long c = 0; c < zoomNow; c++)
            for (long r = 0; r < zoomNow; r++) px.insert({zoomNow * (u.x + 1) + c, zoomNow * (courseH + 2 - u.y) - r});
    return px;
}

// The pixels of `all` that lie in the viewport-relative rectangle.
PixelSet within(const PixelSet& all, long left, long top, long right, long bottom)
{
    PixelSet in;
    for (const Pixel& p : all)
        if (p.first >= left && p.first <= right && p.second >= top && p.second <= bottom) in.insert(p);
    return in;
}

std::vector<Unit> row(long y, long x1, long x2)
{
    std::vector<Unit> u;
    for (long x = x1; x <= x2; x++) u.push_back({x, y});
    return u;
}

std::vector<Unit> column(long x, long y1, long y2)
{
    std::vector<Unit> u;
    for (long y = y1; y <= y2; y++) u.push_back({x, y});
    return u;
}

TEST_F(ScaledTest, PtFillsTheBlockOfItsUnit)
{
    struct Case {
        int zoom;
        long x, y;
        PixelSet pixels;
    } cases[] = {
        {1, 0, 0, {{1, 64}}},
        {1, 0, 62, {{1, 2}}},
        {1, -1, -1, {{0, 65}}},
        {2, 0, 0, {{2, 127}, {3, 127}, {2, 128}, {3, 128}}},
        {2, -1, 62, {{0, 3}, {1, 3}, {0, 4}, {1, 4}}},
        {3, 1, 0, {{6, 190}, {7, 190}, {8, 190}, {6, 191}, {7, 191}, {8, 191}, {6, 192}, {7, 192}, {8, 192}}},
    };
    for (const Case& c : cases) {
        cleardevice();
        zoomNow = c.zoom;
        Pt(view(), c.x, c.y);
        EXPECT_EQ(litPixels(), c.pixels) << "Pt(" << c.x << ", " << c.y << ") at zoom " << c.zoom;
    }
}

TEST_F(ScaledTest, HorizAndVertFillTheirUnitsInEitherOrder)
{
    for (int zoom = 1; zoom <= 4; zoom++) {
        zoomNow = zoom;
        struct Case {
            const char* what;
            void (*draw)();
            std::vector<Unit> units;
        } cases[] = {
            {"Horiz(5, 3, 9)", [] { Horiz(view(), 5, 3, 9); }, row(5, 3, 9)},
            {"Horiz(5, 9, 3)", [] { Horiz(view(), 5, 9, 3); }, row(5, 3, 9)},
            {"Horiz(-1, -1, -1)", [] { Horiz(view(), -1, -1, -1); }, row(-1, -1, -1)},
            {"Vert(4, 8, 8)", [] { Vert(view(), 4, 8, 8); }, column(4, 8, 8)},
            {"Vert(4, 2, 10)", [] { Vert(view(), 4, 2, 10); }, column(4, 2, 10)},
            {"Vert(4, 10, 2)", [] { Vert(view(), 4, 10, 2); }, column(4, 2, 10)},
        };
        for (const Case& c : cases) {
            cleardevice();
            c.draw();
            EXPECT_EQ(litPixels(), blocks(c.units)) << c.what << " at zoom " << zoom;
        }
    }
}

TEST_F(ScaledTest, RectOutlinesTheCourseOneUnitOutsideItsRange)
{
    courseW = 120;
    for (int zoom : {1, 2}) {
        cleardevice();
        zoomNow = zoom;
        Rect(view(), -1, -1, courseW, courseH);
        std::vector<Unit> outline = row(-1, -1, courseW);
        for (const Unit& u : row(courseH, -1, courseW)) outline.push_back(u);
        for (const Unit& u : column(-1, -1, courseH)) outline.push_back(u);
        for (const Unit& u : column(courseW, -1, courseH)) outline.push_back(u);
        EXPECT_EQ(litPixels(), blocks(outline)) << "zoom " << zoom;
    }
}

TEST_F(ScaledTest, LinesFillTheirUnitsWithHalvesUpAndRight)
{
    struct Case {
        long x1, y1, x2, y2;
        std::vector<Unit> units;
    } cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {5, 5, 5, 5, {{5, 5}}},
        // The same segments drawn from the other end.
        {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {2, 1, 0, 0, {{0, 0}, {1, 1}, {2, 1}}},
        {1, 3, 0, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // Halfway points go to the upper row and the right column whichever
        // way the line falls.
        {5, 5, 3, 6, {{5, 5}, {4, 6}, {3, 6}}},
        {5, 5, 7, 4, {{5, 5}, {6, 5}, {7, 4}}},
        {5, 5, 6, 3, {{5, 5}, {6, 4}, {6, 3}}},
        {5, 5, 4, 7, {{5, 5}, {5, 6}, {4, 7}}},
        // Straight and diagonal.
        {2, 7, 6, 7, row(7, 2, 6)},
        {2, 7, 2, 3, column(2, 3, 7)},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    };
    for (int zoom : {1, 2}) {
        zoomNow = zoom;
        for (const Case& c : cases) {
            cleardevice();
            Line(view(), c.x1, c.y1, c.x2, c.y2);
            EXPECT_EQ(litPixels(), blocks(c.units))
                << "Line(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ") at zoom " << zoom;
        }
    }
}

TEST_F(ScaledTest, EveryShortLineHasOneUnitPerStepAndIsTheSameBothWays)
{
    // Units 0..6 lie well inside this part of the screen.
    const int left = VP_LEFT - 20, top = VP_TOP + zoomNow * (courseH + 2) - 40;
    const int right = VP_LEFT + 40, bottom = VP_TOP + zoomNow * (courseH + 2) + 20;
    for (long x1 = 0; x1 <= 6; x1++)
        for (long y1 = 0; y1 <= 6; y1++)
            for (long x2 = 0; x2 <= 6; x2++)
                for (long y2 = 0; y2 <= 6; y2++) {
                    cleardevice();
                    Line(view(), x1, y1, x2, y2);
                    PixelSet forward = litPixels(left, top, right, bottom);
                    cleardevice();
                    Line(view(), x2, y2, x1, y1);
                    long steps = std::max(std::labs(x2 - x1), std::labs(y2 - y1));
                    ASSERT_EQ(forward.size(), static_cast<size_t>(steps + 1))
                        << "Line(" << x1 << ", " << y1 << ", " << x2 << ", " << y2 << ")";
                    ASSERT_EQ(litPixels(left, top, right, bottom), forward)
                        << "Line(" << x2 << ", " << y2 << ", " << x1 << ", " << y1 << ")";
                    ASSERT_TRUE(forward.count(*blocks({{x1, y1}}).begin()));
                    ASSERT_TRUE(forward.count(*blocks({{x2, y2}}).begin()));
                }
}

// floor(num / den + 1/2) in exact integer arithmetic, for den != 0.
long roundHalfUp(long num, long den)
{
    if (den < 0) num = -num, den = -den;
    long twice = 2 * num + den, q = twice / (2 * den);
    return (twice % (2 * den) != 0 && twice < 0) ? q - 1 : q;
}

// Every unit of the segment, from the exact rational offsets.
std::vector<Unit> exactLine(long x1, long y1, long x2, long y2)
{
    std::vector<Unit> u;
    long dx = x2 - x1, dy = y2 - y1;
    if (std::labs(dx) >= std::labs(dy)) {
        for (long x = std::min(x1, x2); x <= std::max(x1, x2); x++) u.push_back({x, y1 + roundHalfUp((x - x1) * dy, dx)});
    } else {
        for (long y = std::min(y1, y2); y <= std::max(y1, y2); y++) u.push_back({x1 + roundHalfUp((y - y1) * dx, dy), y});
    }
    return u;
}

TEST_F(ScaledTest, LinesReachingFarBeyondTheScreenShowExactlyTheirVisibleUnits)
{
    struct View {
        int left, top, right, bottom, clip;
    };
    const View views[] = {
        {VP_LEFT, VP_TOP, 700, 400, 1},     // clipped to a window
        {VP_LEFT, VP_TOP, 200, 200, 0},     // not clipped: the raster is the limit
        {-100, -100, 600, 500, 1},          // clipped partly by the raster's edges
    };
    struct Case {
        long x1, y1, x2, y2;
    } cases[] = {
        {-3000, 10, 3000, 40}, {4000, 30, -4000, 0},  {5, -2000, 30, 2500},
        {40, 2600, -20, -1900}, {-2500, -300, 2500, 300}, {-60, 70, 4000, 70},
        // Long enough that the offsets go through single precision, which
        // still lands on the exact units here.
        {-3000, -300, 3000, 400}, {-250, -3000, 450, 3000},
    };
    courseH = 200;
    for (int zoom : {1, 2}) {
        zoomNow = zoom;
        for (const Case& c : cases) {
            bool shown = false;
            for (const View& v : views) {
                cleardevice();
                setviewport(v.left, v.top, v.right, v.bottom, v.clip);
                Line(view(), c.x1, c.y1, c.x2, c.y2);
                long left = -v.left, top = -v.top, right = SCREEN_W - 1 - v.left, bottom = SCREEN_H - 1 - v.top;
                if (v.clip) {
                    left = std::max(left, 0L);
                    top = std::max(top, 0L);
                    right = std::min(right, static_cast<long>(v.right - v.left));
                    bottom = std::min(bottom, static_cast<long>(v.bottom - v.top));
                }
                PixelSet expected = within(blocks(exactLine(c.x1, c.y1, c.x2, c.y2)), left, top, right, bottom);
                shown = shown || !expected.empty();
                EXPECT_EQ(litPixels(), expected) << "Line(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2
                                                 << ") at zoom " << zoom << " in view " << v.left << "," << v.top;
            }
            EXPECT_TRUE(shown) << "a case that no view shows tests nothing";
        }
    }
}

TEST_F(ScaledTest, LongLinesRoundTheirOffsetsThroughSinglePrecision)
{
    // 4096 * 2049 / 4097 = 2048.49988 becomes 2048.5 in single precision and
    // rounds up, one unit above the exact rounding.
    courseH = 100;
    Line(view(), -4000, -2000, 97, 49);
    PixelSet lit = litPixels();
    EXPECT_EQ(lit.count(*blocks({{96, 49}}).begin()), 1u);
    EXPECT_EQ(lit.count(*blocks({{96, 48}}).begin()), 0u);
    EXPECT_EQ(lit.count(*blocks({{95, 48}}).begin()), 1u);
}

TEST_F(ScaledTest, ExtremeArgumentsDrawTheirVisiblePartWithoutOverflow)
{
    zoomNow = 2;
    Horiz(view(), 0, LONG_MIN, LONG_MAX);
    Vert(view(), 10, LONG_MAX, LONG_MIN);
    Line(view(), LONG_MIN, 20, LONG_MAX, 20);
    Line(view(), LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX);  // only must not overflow or hang
    Rect(view(), LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX);  // entirely off the screen
    // The visible parts are whole: across every column, down every row.
    long right = SCREEN_W - 1 - VP_LEFT, bottom = SCREEN_H - 1 - VP_TOP;
    for (long x = 0; x <= right; x++) {
        EXPECT_EQ(getpixelAbs(static_cast<int>(x + VP_LEFT), zoomNow * (courseH + 2) + VP_TOP), LIGHTGREEN) << x;
        EXPECT_EQ(getpixelAbs(static_cast<int>(x + VP_LEFT), zoomNow * (courseH + 2 - 20) + VP_TOP), LIGHTGREEN) << x;
    }
    for (long y = 0; y <= bottom; y++) EXPECT_EQ(getpixelAbs(zoomNow * 11 + VP_LEFT, static_cast<int>(y + VP_TOP)), LIGHTGREEN);

    // Without a zoom nothing is drawn, and nothing divides by it.
    cleardevice();
    zoomNow = 0;
    Line(view(), -5000, 0, 5000, 40);
    Line(view(), 0, -5000, 40, 5000);
    EXPECT_TRUE(litPixels().empty());
}

}  // namespace

}  // namespace qxl
