// Which rows a frame has to send: the changed ones, in few runs, all of them
// after a loss or a palette change.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/shown_raster.h"

namespace qxl {

namespace {

std::vector<std::pair<int, int>> runs(const RowChanges& c)
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < c.count; i++) out.emplace_back(c.runs[i].first, c.runs[i].end);
    return out;
}

using Runs = std::vector<std::pair<int, int>>;

class ShownRasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cleardevice();
        shown.takeChanges();
    }
    void TearDown() override { cleardevice(); }
    ShownRaster shown;
};

TEST_F(ShownRasterTest, FirstFrameAndAfterInvalidateAreWhole)
{
    ShownRaster fresh;
    EXPECT_EQ(runs(fresh.takeChanges()), (Runs{{0, SCREEN_H}}));
    EXPECT_EQ(runs(fresh.takeChanges()), Runs{});
    fresh.invalidate();
    EXPECT_EQ(runs(fresh.takeChanges()), (Runs{{0, SCREEN_H}}));
}

TEST_F(ShownRasterTest, ChangedRowsOnlyAndCloseRunsMerge)
{
    screenPixels[0][0] = WHITE;
    screenPixels[10][SCREEN_W - 1] = WHITE;
    screenPixels[10 + ShownRaster::MERGE_GAP][5] = WHITE;  // a gap of MERGE_GAP - 1 rows: merged
    screenPixels[500][7] = RED;
    screenPixels[501][7] = RED;
    screenPixels[SCREEN_H - 1][9] = RED;
    EXPECT_EQ(runs(shown.takeChanges()), (Runs{{0, 1}, {10, 11 + ShownRaster::MERGE_GAP}, {500, 502}, {SCREEN_H - 1, SCREEN_H}}));
    // What was sent is now what is shown; drawing the same pixels again
    // changes nothing, and undoing one shows as a change.
    screenPixels[500][7] = RED;
    EXPECT_EQ(runs(shown.takeChanges()), Runs{});
    screenPixels[500][7] = BLACK;
    EXPECT_EQ(runs(shown.takeChanges()), (Runs{{500, 501}}));
}

TEST_F(ShownRasterTest, ManyScatteredChangesMergeTheClosestButLoseNone)
{
    // Twelve single changed rows; the gaps grow, except one small one at the
    // end.
    const std::vector<int> rows = {0, 20, 50, 90, 140, 200, 270, 350, 440, 540, 650, 665};
    for (int y : rows) screenPixels[y][1] = WHITE;
    RowChanges c = shown.takeChanges();
    ASSERT_EQ(c.count, RowChanges::MAX_RUNS);
    for (int y : rows) {
        bool covered = false;
        for (int i = 0; i < c.count; i++) covered = covered || (c.runs[i].first <= y && y < c.runs[i].end);
        EXPECT_TRUE(covered) << "row " << y;
    }
    for (int i = 1; i < c.count; i++) EXPECT_LT(c.runs[i - 1].end, c.runs[i].first);
    // Taken from the top, each run past the eighth joins the closest pair:
    // the first rows three times, then the small gap at the end.
    EXPECT_EQ(runs(c), (Runs{{0, 91}, {140, 141}, {200, 201}, {270, 271}, {350, 351}, {440, 441}, {540, 541}, {650, 666}}));
}

TEST_F(ShownRasterTest, APaletteChangeSendsEverything)
{
    Rgb saved = palette[3];
    palette[3] = {1, 2, 3};
    EXPECT_EQ(runs(shown.takeChanges()), (Runs{{0, SCREEN_H}}));
    palette[3] = saved;
    EXPECT_EQ(runs(shown.takeChanges()), (Runs{{0, SCREEN_H}}));
    EXPECT_EQ(runs(shown.takeChanges()), Runs{});
}

}  // namespace

}  // namespace qxl
