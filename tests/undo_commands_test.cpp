// Undo and redo of every kind of command run from the menu bar: each change
// is undone to the byte and redone to the byte, with the course it concerned
// shown; commands that change nothing leave no step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

// Course 1 (100 x 70) with a hole and a wall, course 2 (94 x 62) with a
// start plate; course `current` is shown.
void makeTwoCourses(int current)
{
    makeCourse(94, 62, 2);
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    makeCourse(100, 70, 1);
    addRecord(ID_HOLE, {0, 0, 0, 50, 35});
    addRecord(ID_WALL, {10, 10, 60, 40, 0, 0});
    session().course = current;
    viewCourse(session(), project());
}

// A one-course project file a load can read: base 200 x 100 and a hole.
void writeOtherProject(const char* name)
{
    Project other;
    other.setCourse(1, buildCourse(106, 38, {{ID_HOLE, {0, 0, 0, 7, 8}}}));
    std::ofstream(name, std::ios::binary) << serializeProject(other);
}

class UndoCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        ASSERT_TRUE(scratch.enter());
        dir = scratch.path();
    }
    void TearDown() override
    {
        document().end();
        headlessReset();
    }

    // Runs `code` from the menu bar on `keys`, all of which it must read.
    static void runWith(Command code, const std::string& keys)
    {
        pushKeys(keys);
        runCommand(session(), document(), code);
        EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
    }

    ScratchDir scratch{"qxl-undo"};
    std::string dir;
};

struct CommandCase {
    const char* name;
    int current;  // the course shown when the command starts
    Command code;
    std::string keys;
    int courseAfter;  // the course the command leaves current
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class UndoEachCommand : public UndoCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(UndoEachCommand, UndoesToTheByteAndRedoesToTheByteOnItsCourse)
{
    const CommandCase& c = GetParam();
    writeOtherProject("OTHER.QXL");
    makeTwoCourses(c.current);
    const std::string before = serializeProject(project());
    const int widthBefore = session().courseWidth;
    EXPECT_FALSE(document().canUndo());

    runWith(c.code, c.keys);
    const std::string after = serializeProject(project());
    ASSERT_NE(after, before) << "the command must change the project";
    ASSERT_EQ(session().course, c.courseAfter);
    const int widthAfter = session().courseWidth;
    EXPECT_TRUE(document().canUndo());
    EXPECT_FALSE(document().canRedo());

    // Undone from another course: the course the change started on is shown.
    session().course = c.courseAfter == 1 ? 2 : 1;
    viewCourse(session(), project());
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_EQ(session().course, c.current);
    EXPECT_EQ(session().pBas, project().course(c.current));
    EXPECT_EQ(session().courseWidth, widthBefore);
    EXPECT_FALSE(document().canUndo());
    EXPECT_TRUE(document().canRedo());

    runCommand(session(), document(), Command::Redo);
    EXPECT_EQ(serializeProject(project()), after);
    EXPECT_EQ(session().course, c.courseAfter);
    EXPECT_EQ(session().courseWidth, widthAfter);
    EXPECT_TRUE(document().canUndo());
    EXPECT_FALSE(document().canRedo());
}

const CommandCase COMMAND_CASES[] = {
    {"PlaceAWall", 1, Command::PlaceWall, times(3, K_RIGHT) + K_ENTER + K_UP + K_ENTER, 1},
    {"PlaceAStartPlate", 1, Command::PlaceStartPlate, K_UP + K_ENTER + K_ENTER + "+" + K_ENTER + K_ENTER, 1},
    {"ChangeTheWall", 1, Command::ChangeElement, K_DOWN + K_DOWN + K_ENTER + K_LEFT + K_ENTER + K_ENTER, 1},
    {"RemoveTheHole", 1, Command::RemoveElement, K_ENTER, 1},
    {"CourseSettings", 2, Command::CourseSettings, K_RIGHT + times(4, K_ENTER), 2},
    {"CourseSize", 1, Command::ChangeElement, K_ENTER + K_RIGHT + K_UP + K_ENTER, 1},
    {"CopyOntoAnExistingCourse", 1, Command::CopyCourse, "j", 2},
    {"CopyOntoANewCourse", 2, Command::CopyCourse, "", 3},
    {"NextCourseCreated", 2, Command::NextCourse, "120" + K_ENTER + "80" + K_ENTER, 3},
    {"LoadAProject", 2, Command::Load, "jother" + K_ENTER, 1},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoEachCommand, ::testing::ValuesIn(COMMAND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoCommandsTest, CommandsThatChangeNothingLeaveNoStep)
{
    makeTwoCourses(1);
    const std::string before = serializeProject(project());
    runWith(Command::ChangeElement, K_DOWN + K_ESC);        // selection left with Esc
    runWith(Command::RemoveElement, K_ESC);
    runWith(Command::NextCourse, "");                // to course 2, which exists
    runWith(Command::PreviousCourse, "");
    runWith(Command::CopyCourse, "n");              // the overwrite question answered N
    runWith(Command::Save, "keep" + K_ENTER + K_ENTER);
    runWith(Command::Undo, "");                      // nothing to undo: nothing happens but a note
    EXPECT_EQ(session().valueNote, "Inget att ångra");
    runWith(Command::Redo, "");
    EXPECT_EQ(session().valueNote, "Inget att göra om");
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_FALSE(document().canUndo());
    EXPECT_FALSE(document().canRedo());
}

// A mixed sequence over two courses undone step by step, each step showing
// its own course, then redone all the way; a new change drops the redo side.
TEST_F(UndoCommandsTest, AMixedSequenceUndoesStepByStepAndANewChangeDropsRedo)
{
    makeTwoCourses(1);
    std::vector<std::string> states{serializeProject(project())};
    std::vector<int> courses{1};
    auto step = [&](Command code, const std::string& keys) {
        runWith(code, keys);
        states.push_back(serializeProject(project()));
        courses.push_back(session().course);
    };
    step(Command::PlaceWall, K_RIGHT + K_ENTER + K_ENTER);
    step(Command::RemoveElement, K_DOWN + K_ENTER);                      // the first wall
    step(Command::CopyCourse, "j");                              // course 1 onto 2, now on 2
    step(Command::CourseSettings, times(4, K_ENTER));                   // on course 2
    step(Command::ChangeElement, K_ENTER + times(2, K_RIGHT) + K_ENTER);  // course 2's size
    runWith(Command::PreviousCourse, "");                             // looking at course 1 again

    for (std::size_t i = states.size() - 1; i > 0; i--) {
        SCOPED_TRACE(i);
        runCommand(session(), document(), Command::Undo);
        EXPECT_EQ(serializeProject(project()), states[i - 1]);
        EXPECT_EQ(session().course, courses[i - 1]) << "the course the undone command started on";
    }
    EXPECT_FALSE(document().canUndo());
    for (std::size_t i = 1; i < states.size(); i++) {
        SCOPED_TRACE(i);
        runCommand(session(), document(), Command::Redo);
        EXPECT_EQ(serializeProject(project()), states[i]);
        EXPECT_EQ(session().course, courses[i]);
    }
    EXPECT_FALSE(document().canRedo());

    runCommand(session(), document(), Command::Undo);
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(serializeProject(project()), states[3]);
    runWith(Command::PlaceWall, K_ENTER + K_ENTER);
    EXPECT_FALSE(document().canRedo()) << "a new change after undo drops what was undone";
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(serializeProject(project()), states[3]);
}

TEST_F(UndoCommandsTest, KeepsTheLastHundredChanges)
{
    makeCourse(100, 70, 1);
    for (int i = 0; i < 120; i++) runWith(Command::PlaceWall, K_ENTER + K_ENTER);
    ASSERT_EQ(countElements(session().pBas), 121);
    int undone = 0;
    while (document().canUndo()) {
        runCommand(session(), document(), Command::Undo);
        undone++;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(countElements(session().pBas), 21) << "the 20 oldest walls are beyond the history";
}

}  // namespace

}  // namespace qxl
