// The screen frame and the element list: texts, colours, counts, friction
// lines and the highlight that recolours without a repaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/course_cursor.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/drawn_course.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The list quarter ends at the frame's right edge (MaxX = 1022): 62 cells
// from MaxX/2 + 8 stay left of it.
constexpr int LIST_CELLS = 62;

// Tests draw through drawEditorScreen and read text and colour back from the pixels, so they check
// what stands on the screen. Each starts with only the base record and adds others. Record
// positions count from 1, the base being 1, whereas the panel rows read by the helpers count from
// 0.
class ElementListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startDrawnCourse(94, 62, 4);
        // With the viewport's origin at (0, 0), coordinates passed to line are the same as those
        // getpixelAbs reads.
        setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
        cleardevice();
    }
    void TearDown() override { project().clear(); }
};

std::string listLine(int j)
{
    return screenText(listLineX(), listLineY(j), LIST_CELLS);
}

int listColor(int j)
{
    return textColor(listLineX(), listLineY(j), LIST_CELLS);
}

std::string header()
{
    return screenText(listHeaderX(), listHeaderY(), LIST_CELLS);
}

TEST_F(ElementListTest, WithoutAListItClearsTheScreenAndDrawsTheFrameAndTheShortHeader)
{
    setcolor(YELLOW);
    line(100, 100, 300, 200);
    session().course = 7;
    // A null list gives a count of 0, no rows, and a header without the zoom. Highlight 0 asks for
    // a full repaint.
    EXPECT_EQ(drawEditorScreen(courseView(session()), nullptr, 0), 0);
    EXPECT_EQ(getpixelAbs(200, 150), 0) << "the screen is cleared";
    EXPECT_EQ(header(), "Banelement bana 7");
    EXPECT_EQ(textColor(listHeaderX(), listHeaderY()), LIGHTGREEN);
    EXPECT_EQ(listLine(0), "");

    // The seven frame lines, each whole and nothing beyond its ends.
    struct Segment {
        // Both ends belong to the line. The dividers sit at half the frame: 1022 / 2 = 511 and 766
        // / 2 = 383.
        int left, top, right, bottom;
    } frame[] = {
        {0, 0, 1022, 0},       {0, 0, 0, 766},     {0, 766, 1022, 766}, {1022, 0, 1022, 766},
        {0, 383, 1022, 383},   {511, 383, 511, 766}, {0, 398, 511, 398},
    };
    // A line is one pixel thick, so its inclusive area equals its length, 1023 * 1 for the top
    // one, and a gap lowers the count.
    for (const Segment& s : frame)
        EXPECT_EQ(countColor(s.left, s.top, s.right, s.bottom, LIGHTGREEN),
                  (s.right - s.left + 1) * (s.bottom - s.top + 1))
            << s.left << "," << s.top << " - " << s.right << "," << s.bottom;
    EXPECT_EQ(countColor(1023, 0, 1023, 767, LIGHTGREEN), 0);
    EXPECT_EQ(countColor(0, 767, 1023, 767, LIGHTGREEN), 0);
    EXPECT_EQ(getpixelAbs(512, 398), 0) << "the menu rule ends at the divider";
    EXPECT_EQ(countColor(1, 1, 1021, 382, LIGHTGREEN), 0) << "nothing in the course area";
    EXPECT_EQ(getcolor(), LIGHTGREEN);

    drawEditorScreen(courseView(session()), nullptr);
    EXPECT_EQ(header(), "Banelement bana 7");
}

TEST_F(ElementListTest, TheHeaderShowsTheCourseAndTheZoom)
{
    session().course = 3;
    session().zoom = 2;
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), 1);
    EXPECT_EQ(header(), "Banelement bana 3  (Förstoring: 2x)");
    EXPECT_EQ(listLine(0), "Banstorlek (x: 94, y: 62)");
    EXPECT_EQ(listColor(0), LIGHTGREEN);
}

TEST_F(ElementListTest, EachKindHasItsLine)
{
    // Slots that a kind does not print hold values too, to show they stay out of the text: a hole
    // takes x and y from slots 3 and 4, so {5, 6, 7, 12, 34, 8, 9} gives 12 and 34.
    struct Case {
        int id;
        // The direction is printed times 90: 3 gives 270, and 32767 gives 2949030, which does not
        // fit in 16 bits. Any non-zero wall flag marks its end, -5 and 7 as well as 1. A start
        // screen shows its angle for 45 but not for -1.
        std::vector<int> coords;
        const char* text;
    } cases[] = {
        {ID_STARTPLATE, {3, 47, 31, 99, 99, 10, 10}, "Startplatta (270°, x: 47, y: 31, sida 1: 10, sida 2: 10)"},
        {ID_STARTPLATE, {32767, 1, 2, 0, 0, 3, 4}, "Startplatta (2949030°, x: 1, y: 2, sida 1: 3, sida 2: 4)"},
        {ID_HOLE, {5, 6, 7, 12, 34, 8, 9}, "Hål (x: 12, y: 34)"},
        {ID_WALL, {3, 4, 10, 4, 1, 1}, "Vägg ((Ändp.) x1: 3, y1: 4; (Ändp.) x2: 10, y2 4)"},
        {ID_WALL, {3, 4, 10, 4, 0, -5}, "Vägg (x1: 3, y1: 4; (Ändp.) x2: 10, y2 4)"},
        {ID_WALL, {-32768, 32767, 0, 0, 7, 0}, "Vägg ((Ändp.) x1: -32768, y1: 32767; x2: 0, y2 0)"},
        {ID_SLOPE, {40, 20, 30, 10, 15}, "Backe (x: 40, y: 20, längd: 30, bredd: 10, höjd: 15)"},
        {ID_STARTSCREEN, {0, 0, -1, -1, -1}, "Startskärm (x: 0, y: 0)"},
        {ID_STARTSCREEN, {5, 6, -1, -1, 45}, "Startskärm (x: 5, y: 6)   Bollvinkel: 45°"},
        {7, {1, -2, 3, -4, 5, -6, 7}, "Okänt element 7 (1, -2, 3, -4, 5, -6, 7)"},
        {-32768, {0, 0, 0, 0, 0, 0, 0}, "Okänt element -32768 (0, 0, 0, 0, 0, 0, 0)"},
    };
    for (const Case& c : cases) {
        // A fresh course for each case keeps the list at the base and one record, hence the count
        // of 2 and the text on row 1.
        startDrawnCourse(94, 62, 4);
        element* e = addDrawnRecord(c.id, {});
        for (size_t i = 0; i < c.coords.size(); i++) e->coords[i] = static_cast<std::int16_t>(c.coords[i]);
        EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), 2) << c.text;
        EXPECT_EQ(listLine(1), c.text);
        EXPECT_EQ(listColor(1), LIGHTGREEN) << c.text;
    }
}

TEST_F(ElementListTest, TheBaseLineShowsTheWholeSizeWithoutWrapping)
{
    // The stored size counts from 94 by 62: 32767 + 94 = 32861 and -32768 + 62 = -32706. The first
    // sum is past the 16-bit range and must be formed in a wider type.
    currentCourse()->coords[0] = 32767;
    currentCourse()->coords[1] = -32768;
    drawEditorScreen(courseView(session()), session().pBas);
    EXPECT_EQ(listLine(0), "Banstorlek (x: 32861, y: -32706)");
}

TEST_F(ElementListTest, WallsAreClassifiedByTheSlopeOfTheCurrentCourse)
{
    // This slope takes in x 40 to 70 and y 20 to 30, borders included. A wall with both ends on it
    // is a wall in the slope, one with a single end on it is invalid. The last wall tests the
    // border: (70, 30) counts as on the slope, (71, 30) does not.
    addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15});
    addDrawnRecord(ID_WALL, {0, 0, 10, 10});
    addDrawnRecord(ID_WALL, {45, 22, 60, 28});
    addDrawnRecord(ID_WALL, {0, 0, 50, 25});
    addDrawnRecord(ID_WALL, {70, 30, 71, 30, 1});
    const struct {
        const char* text;
        // The highlight depends on the normal colour: light green turns light blue, red turns
        // light red, so an invalid wall still stands out when selected.
        int color, highlighted;
    } lines[] = {
        {"Banstorlek (x: 94, y: 62)", LIGHTGREEN, LIGHTBLUE},
        {"Backe (x: 40, y: 20, längd: 30, bredd: 10, höjd: 15)", LIGHTGREEN, LIGHTBLUE},
        {"Vägg (x1: 0, y1: 0; x2: 10, y2 10)", LIGHTGREEN, LIGHTBLUE},
        {"Vägg i backe (x1: 45, y1: 22; x2: 60, y2 28)", LIGHTGREEN, LIGHTBLUE},
        {"Felaktig vägg (x1: 0, y1: 0; x2: 50, y2 25)", RED, LIGHTRED},
        {"Felaktig vägg ((Ändp.) x1: 70, y1: 30; x2: 71, y2 30)", RED, LIGHTRED},
    };
    const int n = sizeof lines / sizeof lines[0];
    ASSERT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), n);
    for (int j = 0; j < n; j++) {
        EXPECT_EQ(listLine(j), lines[j].text);
        EXPECT_EQ(listColor(j), lines[j].color) << lines[j].text;
    }
    EXPECT_EQ(getcolor(), RED) << "the colour stays at the last line's";
    // Highlights are record positions from 1 and rows count from 0, hence j + 1 == h below. No
    // full repaint comes between the passes, so each one must also give the previously highlighted
    // line its normal colour back.
    for (int h = 1; h <= n; h++) {
        ASSERT_EQ(drawEditorScreen(courseView(session()), session().pBas, h), n);
        for (int j = 0; j < n; j++)
            EXPECT_EQ(listColor(j), j + 1 == h ? lines[j].highlighted : lines[j].color) << "highlight " << h << ": " << lines[j].text;
    }
    EXPECT_EQ(getcolor(), LIGHTRED);
}

TEST_F(ElementListTest, ALevelSlopeStillMakesAWallWithOneEndOnItInvalid)
{
    // Height 0 does not switch the slope off: (2, 2) is on its 10 by 10 ground and (20, 20) is
    // not.
    addDrawnRecord(ID_SLOPE, {0, 0, 10, 10, 0});
    addDrawnRecord(ID_WALL, {2, 2, 20, 20});
    drawEditorScreen(courseView(session()), session().pBas);
    EXPECT_EQ(listLine(2), "Felaktig vägg (x1: 2, y1: 2; x2: 20, y2 20)");
    EXPECT_EQ(listColor(2), RED);
}

TEST_F(ElementListTest, AnotherListsWallsAreJudgedAgainstTheCurrentCourse)
{
    addDrawnRecord(ID_SLOPE, {40, 20, 30, 10, 15});
    // Only the id and end 2 are set; end 1 stays at (0, 0) with no end marks. This list has no
    // base record, so the wall itself is row 0 and the count is 1. It is not part of the project,
    // so the test frees it.
    element* other = newElement();
    other->id = ID_WALL;
    other->coords[2] = 50;
    other->coords[3] = 25;
    EXPECT_EQ(drawEditorScreen(courseView(session()), other, 0), 1);
    EXPECT_EQ(listLine(0), "Felaktig vägg (x1: 0, y1: 0; x2: 50, y2 25)");
    freeList(other);
}

TEST_F(ElementListTest, AStartScreenWithEnergiesSetHasAFrictionLineBelowIt)
{
    struct Case {
        // Energies are in tenths of a percent: 970 reads 97.0% and 5 reads 0.5%. A value of -1
        // means not set, while 0 is a set value and prints 0.0%.
        int rolling, bounce;
        const char* friction;  // null: no friction line
    } cases[] = {
        {970, -1, "Friktion: 97.0%"},
        {-1, 850, "Friktion studs: 85.0%"},
        {1000, 0, "Friktion: 100.0%   Friktion studs: 0.0%"},
        {5, 999, "Friktion: 0.5%   Friktion studs: 99.9%"},
        {-1, -1, nullptr},
    };
    for (const Case& c : cases) {
        startDrawnCourse(94, 62, 4);
        addDrawnRecord(ID_STARTSCREEN, {0, 0, c.rolling, c.bounce, -1});
        addDrawnRecord(ID_HOLE, {0, 0, 0, 12, 34});
        std::string what = c.friction != nullptr ? c.friction : "no friction line";
        // The friction line is a line, not a record: three records either way.
        ASSERT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), 3) << what;
        EXPECT_EQ(listLine(1), "Startskärm (x: 0, y: 0)") << what;
        // The hole is record 3 in every case, but a friction line pushes it from row 2 to row 3.
        int hole = c.friction != nullptr ? 3 : 2;
        if (c.friction != nullptr) {
            EXPECT_EQ(listLine(2), c.friction);
            EXPECT_EQ(listColor(2), LIGHTGREEN) << what;
        }
        EXPECT_EQ(listLine(hole), "Hål (x: 12, y: 34)") << what;
        EXPECT_EQ(listLine(hole + 1), "") << what;

        // The friction line takes the start screen's highlight; the hole keeps
        // its record position 3 though it sits lower.
        drawEditorScreen(courseView(session()), session().pBas, 2);
        EXPECT_EQ(listColor(1), LIGHTBLUE) << what;
        if (c.friction != nullptr) {
            EXPECT_EQ(listColor(2), LIGHTBLUE) << what;
        }
        EXPECT_EQ(listColor(hole), LIGHTGREEN) << what;
        drawEditorScreen(courseView(session()), session().pBas, 3);
        EXPECT_EQ(listColor(1), LIGHTGREEN) << what;
        if (c.friction != nullptr) {
            EXPECT_EQ(listColor(2), LIGHTGREEN) << what;
        }
        EXPECT_EQ(listColor(hole), LIGHTBLUE) << what;
    }
}

TEST_F(ElementListTest, AHighlightRecoloursTheLinesWithoutARepaint)
{
    addDrawnRecord(ID_HOLE, {0, 0, 0, 12, 34});
    addDrawnRecord(ID_WALL, {1, 2, 3, 4});
    session().course = 2;
    drawEditorScreen(courseView(session()), session().pBas);
    // Stored row by row, so pixel (x, y) is at y * SCREEN_W + x. The snapshot is taken before the
    // yellow line is drawn, which is why the comparison below leaves out that line's 11 pixels.
    std::vector<bool> lit;
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) lit.push_back(getpixelAbs(x, y) != 0);
    setcolor(YELLOW);
    line(100, 100, 110, 100);  // stands for the course view, which must survive

    // Position 2 is the hole on row 1. A call that cleared the screen would take the yellow pixels
    // with it.
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 2), 3);
    EXPECT_EQ(countColor(100, 100, 110, 100, YELLOW), 11);
    EXPECT_EQ(listColor(0), LIGHTGREEN);
    EXPECT_EQ(listColor(1), LIGHTBLUE);
    EXPECT_EQ(listColor(2), LIGHTGREEN);
    EXPECT_EQ(header(), "Banelement bana 2  (Förstoring: 4x)");
    // Only colours changed: the same pixels are lit as after the repaint.
    int changed = 0;
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++)
            if (!(y == 100 && x >= 100 && x <= 110)) changed += (getpixelAbs(x, y) != 0) != lit[y * SCREEN_W + x];
    EXPECT_EQ(changed, 0);

    // A position past the end highlights nothing, and still counts.
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 4), 3);
    for (int j = 0; j < 3; j++) EXPECT_EQ(listColor(j), LIGHTGREEN) << j;
    EXPECT_EQ(countColor(100, 100, 110, 100, YELLOW), 11);
}

// Lit pixels between the panel's 36th line and the frame below it.
int nothingBelowThePanel()
{
    // Rows count from 0, so the panel is rows 0 to 35 and row 36 is the first one outside. MaxX -
    // 1 and MaxY - 1 keep the light green frame lines out of the count.
    return countColor(listLineX(), listLineY(36), MaxX - 1, MaxY - 1, LIGHTGREEN) +
           countColor(listLineX(), listLineY(36), MaxX - 1, MaxY - 1, LIGHTBLUE);
}

// A full course: 255 records in a panel of 36 lines.  The full repaint shows
// the top with a marker for the rest; a selection moving the highlight keeps
// it in the window, with markers that count what is out of sight, and every
// record still counts.
TEST_F(ElementListTest, AListLongerThanThePanelScrollsToTheHighlight)
{
    // Wall i stands at position i + 2 and has x equal to i, so each row tells which record it
    // shows. Row 34 holds position 35, which is wall 33. The marker takes row 35, and 255 - 35 =
    // 220 records remain.
    for (int i = 0; i < 254; i++) addDrawnRecord(ID_WALL, {i, 0, i, 10});
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), 255);
    EXPECT_EQ(listLine(0), "Banstorlek (x: 94, y: 62)");
    EXPECT_EQ(listLine(34), "Vägg (x1: 33, y1: 0; x2: 33, y2 10)");
    EXPECT_EQ(listLine(35), "(220 element nedanför)");
    EXPECT_EQ(nothingBelowThePanel(), 0) << "nothing below the panel's last line";

    struct Step {
        int highlight;
        int firstShown;  // what the window showed before
        // For 255, rows 1 to 35 hold positions 221 to 255, so 220 are above. For 40 both markers
        // take a row: rows 1 to 34 hold positions 7 to 40, leaving 6 above and 255 - 40 = 215
        // below.
        std::string top, highlighted, bottom;
        int highlightedRow;
    } steps[] = {
        // The last record, as Up from the first wraps to it.
        {255, 0, "(220 element ovanför)", "Vägg (x1: 253, y1: 0; x2: 253, y2 10)",
         "Vägg (x1: 253, y1: 0; x2: 253, y2 10)", 35},
        // In the middle, coming down from the top: both markers.
        {40, 0, "(6 element ovanför)", "Vägg (x1: 38, y1: 0; x2: 38, y2 10)", "(215 element nedanför)", 34},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.highlight);
        // The window's start is passed by pointer, so the const step lends a copy. Both steps
        // begin at the top instead of where the former one ended.
        int first = st.firstShown;
        EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, st.highlight, &first), 255);
        EXPECT_EQ(listLine(0), st.top);
        EXPECT_EQ(listLine(35), st.bottom);
        EXPECT_EQ(listLine(st.highlightedRow), st.highlighted);
        EXPECT_EQ(listColor(st.highlightedRow), LIGHTBLUE);
        EXPECT_EQ(nothingBelowThePanel(), 0);
    }
    EXPECT_EQ(getcolor(), LIGHTBLUE) << "the last record line drawn, not the marker after it, leaves its colour";
}

TEST_F(ElementListTest, AListThatFitsIsDrawnAsBeforeWithoutMarkers)
{
    // With the base these fill the 36 rows exactly, so the last row still shows a record and not a
    // marker.
    for (int i = 0; i < 35; i++) addDrawnRecord(ID_WALL, {i, 0, i, 10});
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 0), 36);
    EXPECT_EQ(listLine(35), "Vägg (x1: 34, y1: 0; x2: 34, y2 10)");
    int first = 0;
    EXPECT_EQ(drawEditorScreen(courseView(session()), session().pBas, 36, &first), 36);
    // Selecting the last row of a full panel must not scroll it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(listLine(0), "Banstorlek (x: 94, y: 62)");
    EXPECT_EQ(listColor(35), LIGHTBLUE);
    EXPECT_EQ(getcolor(), LIGHTBLUE) << "the highlighted line was drawn last";
}

}  // namespace

}  // namespace qxl
