// Zoom and position of the view, new courses, stepping between courses, quit.
#include <gtest/gtest.h>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/editor_globals.h"
#include "model/course_table.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace {

// The prompt quarter ends at the divider the frame draws at x = MaxX / 2;
// 60 cells from the prompt columns stay left of it.
constexpr int PROMPT_CELLS = 60;

class CourseNavTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override
    {
        EXPECT_EQ(pendingKeys(), 0u);
        freeAllLevels();
    }
};

TEST_F(CourseNavTest, ZoomIsTheLargestThatFitsAndTheCourseIsCentred)
{
    const struct {
        int w, h, pxl, winX, winY;
    } table[] = {
        {94, 62, 4, 323, 315},   {239, 79, 4, 33, 349},  {240, 79, 3, 151, 310}, {239, 80, 3, 152, 311},
        {329, 115, 2, 182, 306}, {504, 100, 1, 259, 241}, {1018, 379, 1, 2, 381},
    };
    for (const auto& row : table) {
        banX = row.w;
        banY = row.h;
        setPXL();
        setWinPos();
        EXPECT_EQ(PXL, row.pxl) << row.w << "x" << row.h;
        EXPECT_EQ(winX, row.winX) << row.w << "x" << row.h;
        EXPECT_EQ(winY, row.winY) << row.w << "x" << row.h;
        EXPECT_EQ(lineX, row.w / 2);
        EXPECT_EQ(lineY, row.h / 2);
    }
}

TEST_F(CourseNavTest, NewCourseAsksItsSizeAndKeepsOnlyItsBase)
{
    std::vector<std::string> seen;
    pushStages({"", "2", "00" + K_ENTER + "1" + K_ENTER, K_BACKSPACE + "70" + K_ENTER}, [&](int stage) {
        if (stage == 0) {
            seen.push_back(screenText(20, MaxY / 2 + 30, PROMPT_CELLS));
            seen.push_back(screenText(30, MaxY / 2 + 45, PROMPT_CELLS));
        }
        if (stage == 2) seen.push_back(screenText(30, MaxY / 2 + 55, PROMPT_CELLS));
    });
    startFirstLevel();
    // Enter on 1 is refused: the field stays as typed and the range is named
    // beside it.
    const std::vector<std::string> want = {"Ange banans storlek:", "X: _      (94..1018)",
                                           "Y: 1_     (62..379)  Tillåtet: 62..379"};
    EXPECT_EQ(seen, want);
    ASSERT_NE(pLevels[0], nullptr);
    EXPECT_EQ(pBas, pLevels[0]);
    EXPECT_EQ(pCur, pBas);
    EXPECT_EQ(pBas->pNext, nullptr);
    EXPECT_EQ(pBas->id, ID_BASE);
    EXPECT_EQ(pBas->coords[0], 200 - 94);
    EXPECT_EQ(pBas->coords[1], 70 - 62);
    EXPECT_EQ(banX, 200);
    EXPECT_EQ(PXL, 4);
}

TEST_F(CourseNavTest, NextCreatesTheCourseAndPreviousReturnsToTheOldOne)
{
    makeCourse(300, 100, 3);
    element* hole = addRecord(ID_HOLE, {0, 0, 0, 5, 5});
    pushKeys("100" + K_ENTER + "70" + K_ENTER);
    handleMenu(CMD_NEXT_LEVEL, nullptr);
    EXPECT_EQ(level, 4);
    ASSERT_NE(pLevels[3], nullptr);
    EXPECT_EQ(pBas, pLevels[3]);
    EXPECT_EQ(banX, 100);
    EXPECT_EQ(PXL, 4);

    handleMenu(CMD_PREV_LEVEL, nullptr);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(pBas, pLevels[2]);
    EXPECT_EQ(pCur, hole) << "new records go after the last one of this course";
    EXPECT_EQ(banX, 300);
    EXPECT_EQ(banY, 100);
    EXPECT_EQ(PXL, 3);
    EXPECT_EQ(lineX, 150);

    handleMenu(CMD_NEXT_LEVEL, nullptr);  // course 4 exists now: no question
    EXPECT_EQ(level, 4);
    EXPECT_EQ(banX, 100);
}

TEST_F(CourseNavTest, ACourseWithoutBaseRecordGetsANewSize)
{
    makeCourse(300, 100, 1);
    element* odd = newElement();
    odd->id = ID_HOLE;
    odd->pNext = newElement();
    odd->pNext->id = ID_WALL;
    pLevels[1] = odd;
    pushKeys("120" + K_ENTER + "80" + K_ENTER);
    handleMenu(CMD_NEXT_LEVEL, nullptr);
    EXPECT_EQ(pBas, odd);
    EXPECT_EQ(pBas->id, ID_BASE);
    EXPECT_EQ(pBas->pNext, nullptr);
    EXPECT_EQ(banX, 120);
}

TEST_F(CourseNavTest, StepsNeverLeaveTheTable)
{
    makeCourse(100, 70, 1);
    handleMenu(CMD_PREV_LEVEL, nullptr);
    EXPECT_EQ(level, 1);
    makeCourse(100, 70, 18);
    handleMenu(CMD_NEXT_LEVEL, nullptr);
    EXPECT_EQ(level, 18);
}

TEST_F(CourseNavTest, QuitAsksAndReleasesEverythingOnYes)
{
    makeCourse(100, 70, 1);
    addRecord(ID_WALL, {1, 1, 2, 2, 0, 0});
    bool asked = false;
    pushStages({K_UP + "x" + K_ESC, "n"}, [&](int) { asked = screenText(30, MaxY / 2 + 45) == "Vill du avsluta? (J/N)"; });
    handleMenu(CMD_QUIT, nullptr);
    setKeysExhaustedHandler(nullptr);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(isExit);
    EXPECT_NE(pLevels[0], nullptr);
    EXPECT_EQ(countElements(pBas), 2);

    pushKeys("J");
    handleMenu(CMD_QUIT, nullptr);
    EXPECT_TRUE(isExit);
    for (element* head : pLevels) EXPECT_EQ(head, nullptr);
}

}  // namespace
