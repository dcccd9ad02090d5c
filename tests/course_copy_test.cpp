// "Kopiera bana" and "Gå till bana": the copy onto a new and an existing
// course (J, N, Esc), eighteen courses made from one, and choosing a course
// by its number with a refused number naming the range.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/layout.h"
#include "editor/views/layout.h"
#include "export/export_check.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"

namespace qxl {

namespace {

// Runs the copy and go-to commands with scripted keys on a course 1 of 150 x 80 that holds one
// record of each kind added below. run() takes the keys in stages and returns the screen as it
// stood at the pauses between them, so a test can check both what was asked and what the project
// holds afterwards. A copy goes to the place after the current course and becomes current itself,
// so repeated copies walk up the table.
class CourseCopyTest : public EditingTest {
protected:
    void SetUp() override
    {
        // This override replaces the base fixture's SetUp, which runs only because it is called
        // here.
        EditingTest::SetUp();
        makeCourse(150, 80, 1);
        addRecord(ID_STARTPLATE, {1, 20, 20, 0, 0, 12, 9});
        addRecord(ID_HOLE, {0, 0, 0, 100, 60});
        addRecord(ID_WALL, {5, 5, 60, 5, 1, 0});
        addRecord(ID_STARTSCREEN, {3, 4, 970, -1, 45});
    }
};

TEST_F(CourseCopyTest, OntoANewCourseCopiesEveryRecordAndShowsTheCopy)
{
    // Values taken before the command, so that a change to course 1 shows as well as a faulty
    // copy.
    const auto original = courseValues(project().course(1));
    std::vector<Pause> pauses = run(Command::CopyCourse, nullptr, {""});
    EXPECT_TRUE(pauses.empty()) << "nothing is asked for a new course";
    EXPECT_EQ(session().course, 2);
    ASSERT_NE(project().course(2), nullptr);
    EXPECT_EQ(courseValues(project().course(2)), original);
    EXPECT_EQ(courseValues(project().course(1)), original);
    EXPECT_EQ(session().pBas, project().course(2));
    EXPECT_EQ(lastElement(session().pBas)->id, ID_STARTSCREEN);
    EXPECT_EQ(session().courseWidth, 150);
    EXPECT_EQ(session().courseHeight, 80);
    // Records of their own: changing the copy leaves the original.
    for (const element* a = project().course(1); a != nullptr; a = a->pNext)
        for (const element* b = project().course(2); b != nullptr; b = b->pNext) EXPECT_NE(a, b);
}

struct OverwriteCase {
    const char* name;
    std::string answer;
    bool copied;
};

// Found by the test framework through the type's namespace; failures then print the case name
// instead of raw bytes.
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }

class CopyOverwrite : public CourseCopyTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(CopyOverwrite, AnExistingCourseIsReplacedOnlyOnJ)
{
    const OverwriteCase& c = GetParam();
    // Course 2 differs from course 1 in size and records, so the comparisons below can tell which
    // of the two survived.
    makeCourse(94, 62, 2);
    addRecord(ID_HOLE, {0, 0, 0, 1, 2});
    const auto second = courseValues(project().course(2));
    session().course = 1;
    makeCourse(150, 80, 1);  // course 1 current again, now holding only its base
    addRecord(ID_WALL, {1, 2, 3, 4, 0, 1});
    const auto first = courseValues(project().course(1));

    // The empty first stage pauses at the question. The space and "x" before the answer must
    // neither confirm nor cancel: in the J cases the copy still has to follow.
    std::vector<Pause> pauses = run(Command::CopyCourse, nullptr, {"", " x" + c.answer});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].area.prompt, "Bana 2 finns redan, vill du skriva över? (J/N)");
    EXPECT_EQ(readPromptArea().prompt, "") << "the question is erased";
    EXPECT_EQ(courseValues(project().course(1)), first);
    EXPECT_EQ(courseValues(project().course(2)), c.copied ? first : second);
    EXPECT_EQ(session().course, c.copied ? 2 : 1);
    EXPECT_EQ(session().pBas, project().course(session().course));
}

const OverwriteCase OVERWRITE_CASES[] = {
    {"J", "J", true},
    {"LowerJ", "j", true},
    {"N", "N", false},
    {"Esc", K_ESC, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, CopyOverwrite, ::testing::ValuesIn(OVERWRITE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseCopyTest, SeventeenCopiesMakeAnExportableProjectAndCourse18HasNoCopy)
{
    // Starting from course 1, the first copy makes course 2 and the seventeenth course 18, the
    // last place.
    for (int i = 0; i < 17; i++) run(Command::CopyCourse, nullptr, {""});
    EXPECT_EQ(session().course, 18);
    for (int n = 2; n <= 18; n++) EXPECT_EQ(courseValues(project().course(n)), courseValues(project().course(1))) << n;
    EXPECT_EQ(checkExport(project()).refusal, ExportRefusal::None);
    const auto all = snapshot(project());
    run(Command::CopyCourse, nullptr, {""});
    EXPECT_EQ(snapshot(project()), all);
    EXPECT_EQ(session().course, 18);
}

TEST_F(CourseCopyTest, GoToCourseTakesANumberInRangeAndShowsTheRangeOtherwise)
{
    for (int i = 0; i < 3; i++) run(Command::CopyCourse, nullptr, {""});
    // The copies left course 4 current. Starting from 2 makes the arrival at 4 below a real move.
    session().course = 2;
    viewCourse(session(), project());
    // Five stages give four pauses: pauses[i] is the screen after stage i, and the last stage ends
    // the command.
    std::vector<Pause> pauses = run(Command::GotoCourse, nullptr, {"", "7", K_ENTER, K_BACKSPACE, "4" + K_ENTER});
    ASSERT_EQ(pauses.size(), 4u);
    EXPECT_EQ(pauses[0].area.title, "Gå till bana:");
    EXPECT_EQ(pauses[0].area.prompt, "Bana: _      (1..4)");
    EXPECT_EQ(pauses[1].area.prompt, "Bana: 7      (1..4)") << "one digit fills the field";
    EXPECT_EQ(pauses[2].area.prompt, "Bana: 7      (1..4)  Tillåtet: 1..4") << "Enter on 7 is refused with the range";
    EXPECT_EQ(pauses[3].area.prompt, "Bana: _      (1..4)") << "the next key takes the range away";
    EXPECT_EQ(session().course, 4);
    EXPECT_EQ(session().pBas, project().course(4));
    EXPECT_EQ(session().courseWidth, 150);
}

TEST_F(CourseCopyTest, GoToCourseLeftWithEscStaysOnTheCourse)
{
    run(Command::CopyCourse, nullptr, {""});
    // Course 1 exists, so a digit taken in spite of Esc would show as a move from 2 to 1.
    std::vector<Pause> pauses = run(Command::GotoCourse, nullptr, {"1", K_ESC});
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(session().pBas, project().course(2));
}

}  // namespace

}  // namespace qxl
