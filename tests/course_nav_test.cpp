// Zoom and position of the view, new courses, stepping between courses, quit.
#include <gtest/gtest.h>

#include "editor/commands/command_handler.h"
#include "editor/dialogs/course_size.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// The prompt quarter ends at the divider the frame draws at x = MaxX / 2;
// 60 cells from the prompt columns stay left of it.
constexpr int PROMPT_CELLS = 60;

// Checks how the view is fitted to a course and how courses are made, stepped through and released
// on quitting. The tests work on the shared session() and project(), reset before each test and
// cleared after it. Keys are queued before a command runs, because its questions read them while
// it is running. Most checks then compare the session's idea of the current course (number, first
// record, size, zoom) with the list in the project, as the two have to move together.
class CourseNavTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override
    {
        // A key left over means that a command asked for less than the test expected.
        EXPECT_EQ(pendingKeys(), 0u);
        project().clear();
    }
};

TEST_F(CourseNavTest, ZoomIsTheLargestThatFitsAndTheCourseIsCentred)
{
    // The pairs straddle the zoom limits: 239 x 79 still fits at 4, while one unit more either way
    // drops to 3. The origins halve what is left over: (1022 - 4 * 239) / 2 = 33 across, and (383
    // + 4 * 62) / 2 = 315 down, with the half cut off.
    const struct {
        int w, h, zoom, originX, originY;
    } table[] = {
        {94, 62, 4, 323, 315},   {239, 79, 4, 33, 349},  {240, 79, 3, 151, 310}, {239, 80, 3, 152, 311},
        {329, 115, 2, 182, 306}, {504, 100, 1, 259, 241}, {1018, 379, 1, 2, 381},
    };
    for (const auto& row : table) {
        session().courseWidth = row.w;
        session().courseHeight = row.h;
        setPXL(session());
        setWinPos(session());
        EXPECT_EQ(session().zoom, row.zoom) << row.w << "x" << row.h;
        EXPECT_EQ(session().originX, row.originX) << row.w << "x" << row.h;
        EXPECT_EQ(session().originY, row.originY) << row.w << "x" << row.h;
        EXPECT_EQ(session().nextWallX, row.w / 2);
        EXPECT_EQ(session().nextWallY, row.h / 2);
    }
}

TEST_F(CourseNavTest, NewCourseAsksItsSizeAndKeepsOnlyItsBase)
{
    std::vector<std::string> seen;
    // The callback gets a stage's number once its keys are used up: 0 shows the untouched X field,
    // 2 the refused Y. The width 200 is typed across two stages, and Backspace removes the 1
    // before 70 is entered.
    pushStages({"", "2", "00" + K_ENTER + "1" + K_ENTER, K_BACKSPACE + "70" + K_ENTER}, [&](int stage) {
        if (stage == 0) {
            seen.push_back(screenText(20, MaxY / 2 + 30, PROMPT_CELLS));
            seen.push_back(screenText(30, MaxY / 2 + 45, PROMPT_CELLS));
        }
        if (stage == 2) seen.push_back(screenText(30, MaxY / 2 + 55, PROMPT_CELLS));
    });
    startFirstCourse(session(), project());
    // Enter on 1 is refused: the field stays as typed and the range is named
    // beside it.
    const std::vector<std::string> want = {"Ange banans storlek:", "X: _      (94..1018)",
                                           "Y: 1_     (62..379)  Tillåtet: 62..379"};
    EXPECT_EQ(seen, want);
    ASSERT_NE(project().course(1), nullptr);
    EXPECT_EQ(session().pBas, project().course(1));
    EXPECT_EQ(lastElement(session().pBas), session().pBas);
    EXPECT_EQ(session().pBas->pNext, nullptr);
    EXPECT_EQ(session().pBas->id, ID_BASE);
    // The base record holds only what exceeds the smallest course, 94 x 62: here 106 and 8.
    EXPECT_EQ(session().pBas->coords[0], 200 - 94);
    EXPECT_EQ(session().pBas->coords[1], 70 - 62);
    EXPECT_EQ(session().courseWidth, 200);
    EXPECT_EQ(session().zoom, 4);
}

TEST_F(CourseNavTest, NextCreatesTheCourseAndPreviousReturnsToTheOldOne)
{
    makeCourse(300, 100, 3);
    // The pointer is kept to show that the way back finds this very record, not an equal one.
    element* hole = addRecord(ID_HOLE, {0, 0, 0, 5, 5});
    pushKeys("100" + K_ENTER + "70" + K_ENTER);
    runCommand(session(), document(), Command::NextCourse);
    EXPECT_EQ(session().course, 4);
    ASSERT_NE(project().course(4), nullptr);
    EXPECT_EQ(session().pBas, project().course(4));
    EXPECT_EQ(session().courseWidth, 100);
    EXPECT_EQ(session().zoom, 4);

    runCommand(session(), document(), Command::PreviousCourse);
    EXPECT_EQ(session().course, 3);
    EXPECT_EQ(session().pBas, project().course(3));
    EXPECT_EQ(lastElement(session().pBas), hole) << "new records go after the last one of this course";
    EXPECT_EQ(session().courseWidth, 300);
    EXPECT_EQ(session().courseHeight, 100);
    EXPECT_EQ(session().zoom, 3);
    EXPECT_EQ(session().nextWallX, 150);

    runCommand(session(), document(), Command::NextCourse);  // course 4 exists now: no question
    EXPECT_EQ(session().course, 4);
    EXPECT_EQ(session().courseWidth, 100);
}

TEST_F(CourseNavTest, ACourseWithoutBaseRecordGetsANewSize)
{
    makeCourse(300, 100, 1);
    // A list that starts with a hole instead of a base record, with a wall behind it.
    element* odd = newElement();
    odd->id = ID_HOLE;
    odd->pNext = newElement();
    odd->pNext->id = ID_WALL;
    project().setCourse(2, odd);
    pushKeys("120" + K_ENTER + "80" + K_ENTER);
    runCommand(session(), document(), Command::NextCourse);
    // The first record is reused as the base, and the wall after it is gone.
    EXPECT_EQ(session().pBas, odd);
    EXPECT_EQ(session().pBas->id, ID_BASE);
    EXPECT_EQ(session().pBas->pNext, nullptr);
    EXPECT_EQ(session().courseWidth, 120);
}

TEST_F(CourseNavTest, StepsNeverLeaveTheTable)
{
    // No keys are queued here: a step past either end has to stop without asking for a size.
    makeCourse(100, 70, 1);
    runCommand(session(), document(), Command::PreviousCourse);
    EXPECT_EQ(session().course, 1);
    makeCourse(100, 70, 18);
    runCommand(session(), document(), Command::NextCourse);
    EXPECT_EQ(session().course, 18);
}

TEST_F(CourseNavTest, QuitAsksAndReleasesEverythingOnYes)
{
    makeCourse(100, 70, 1);
    addRecord(ID_WALL, {1, 1, 2, 2, 0, 0});
    settleDocument();  // nothing unsaved: today's question
    bool asked = false;
    // Neither the arrow nor "x" answers the question, so it must still be on screen when the first
    // stage is used up; "n" then declines.
    pushStages({K_UP + "x", "n"}, [&](int) { asked = screenText(30, MaxY / 2 + 45) == "Vill du avsluta? (J/N)"; });
    runCommand(session(), document(), Command::Quit);
    // With the handler cleared, the second Quit gets just the J pushed below.
    setKeysExhaustedHandler(nullptr);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(session().isExit);
    EXPECT_NE(project().course(1), nullptr);
    EXPECT_EQ(countElements(session().pBas), 2);

    pushKeys("J");
    runCommand(session(), document(), Command::Quit);
    EXPECT_TRUE(session().isExit);
    // The lists are released by now, so the check asks the project for each place and follows no
    // earlier record pointer.
    for (int n = 1; n <= MAX_COURSES; n++) EXPECT_EQ(project().course(n), nullptr) << "course " << n;
}

}  // namespace

}  // namespace qxl
