// The element list's scroll window: which entries are drawn, for a highlight
// moving through lists that do and do not fit the panel.
#include <gtest/gtest.h>

#include <vector>

#include "editor/views/layout.h"
#include "editor/views/layout.h"
#include "editor/views/list_window.h"
#include "tests/support/editor_fixture.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Lines the window takes: its entries plus a line for each marker.
int linesUsed(const std::vector<int>& lines, const ListWindow& w)
{
    int n = (w.hiddenAbove > 0) + (w.hiddenBelow > 0);
    for (int i = w.first; i < w.end; i++) n += lines[i];
    return n;
}

void expectConsistent(const std::vector<int>& lines, const ListWindow& w, int rows)
{
    const int n = static_cast<int>(lines.size());
    EXPECT_EQ(w.hiddenAbove, w.first);
    EXPECT_EQ(w.hiddenBelow, n - w.end);
    EXPECT_LE(linesUsed(lines, w), rows);
    EXPECT_LT(w.first, w.end);
}

TEST(ListWindow, AListThatFitsIsShownWhole)
{
    const std::vector<int> lines{1, 1, 2, 1};
    for (int hi : {-1, 0, 3}) {
        ListWindow w = scrollListWindow(lines, hi, 5, 2);
        EXPECT_EQ(w.first, 0);
        EXPECT_EQ(w.end, 4);
        EXPECT_EQ(w.hiddenAbove + w.hiddenBelow, 0);
    }
}

struct WindowCase {
    const char* name;
    int highlighted;
    int previousFirst;
    int first, end;
};

// 255 one-line entries in a panel of 36 lines, as a full course shows them.
class FullCourse : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FullCourse, HoldsTheHighlightAndItsMarkers)
{
    const WindowCase& c = GetParam();
    const std::vector<int> lines(255, 1);
    ListWindow w = scrollListWindow(lines, c.highlighted, 36, c.previousFirst);
    expectConsistent(lines, w, 36);
    EXPECT_EQ(w.first, c.first);
    EXPECT_EQ(w.end, c.end);
}

const WindowCase FULL_COURSE_CASES[] = {
    // At the top: 35 entries and the marker for the 220 below.
    {"Top", 0, 0, 0, 35},
    {"LastOnTheFirstPage", 34, 0, 0, 35},
    // One further down: both markers now, so the window moves by two.
    {"OneBelowTheFirstPage", 35, 0, 2, 36},
    // Back up past the top of the window: it moves only as far as needed.
    {"UpIntoTheWindowAbove", 9, 10, 9, 43},
    {"StaysWhereItWas", 20, 10, 10, 44},
    // Wrapped from the first entry to the last: the window is filled from
    // below, 35 entries under the marker line.
    {"Last", 254, 0, 220, 255},
    // A window left far down by a longer list is pulled back to the end.
    {"StaleFirstPastTheEnd", 250, 400, 220, 255},
    {"NoHighlight", -1, 0, 0, 35},
};

INSTANTIATE_TEST_SUITE_P(Scroll, FullCourse, ::testing::ValuesIn(FULL_COURSE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListWindow, StepsOneEntryAtATimeThroughTheWholeList)
{
    // A start screen with its energy line (two lines) in the middle.
    std::vector<int> lines(255, 1);
    lines[120] = 2;
    int first = 0;
    for (int hi = 0; hi < 255; hi++) {
        ListWindow w = scrollListWindow(lines, hi, 36, first);
        SCOPED_TRACE(hi);
        expectConsistent(lines, w, 36);
        EXPECT_GE(hi, w.first);
        EXPECT_LT(hi, w.end);
        EXPECT_LE(w.first - first, 2) << "moving down one entry scrolls by a line or a marker";
        first = w.first;
    }
    for (int hi = 254; hi >= 0; hi--) {
        ListWindow w = scrollListWindow(lines, hi, 36, first);
        SCOPED_TRACE(hi);
        EXPECT_GE(hi, w.first);
        EXPECT_LT(hi, w.end);
        EXPECT_LE(first - w.first, 1);
        first = w.first;
    }
    EXPECT_EQ(first, 0);
}

TEST(ListWindow, ATwoLineEntryIsNeverCutInHalf)
{
    // Entry 3 takes two lines; in 6 rows below a marker and above one there
    // is room for entries 2..4 only when entry 3 fits whole.
    const std::vector<int> lines{1, 1, 1, 2, 1, 1, 1, 1};
    ListWindow w = scrollListWindow(lines, 3, 6, 1);
    expectConsistent(lines, w, 6);
    EXPECT_EQ(w.first, 1);
    EXPECT_EQ(w.end, 4);
}

TEST(ListWindow, TinyPanelsAndEmptyListsStillGiveAWindow)
{
    EXPECT_EQ(scrollListWindow({}, 0, 36, 0).end, 0);
    const std::vector<int> lines(10, 2);
    for (int rows : {-5, 0, 1, 4}) {
        ListWindow w = scrollListWindow(lines, 7, rows, 0);
        EXPECT_LE(w.first, 7);
        EXPECT_GT(w.end, 7);
        EXPECT_LE(linesUsed(lines, w), MIN_LIST_ROWS);
    }
}

TEST(ListWindow, ThePanelHoldsThirtySixLinesAboveItsFrame)
{
    resetEditor();
    ASSERT_EQ(MaxY, 766);
    EXPECT_EQ(listRows(), 36);
    EXPECT_LE(listLineY(listRows() - 1) + FONT_H, MaxY) << "the last line clears the frame";
    EXPECT_GT(listLineY(listRows()) + FONT_H, MaxY) << "one more would touch it";
}

}  // namespace

}  // namespace qxl
