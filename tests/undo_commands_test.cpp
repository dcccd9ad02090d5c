// Undo and redo of every kind of command run from the menu bar: each change
// is undone to the byte and redone to the byte, with the course it concerned
// shown; commands that change nothing leave no step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "editor/command_handler.h"
#include "editor/course_nav.h"
#include "editor/layout.h"
#include "editor/project_snapshot.h"
#include "editor/undo_commands.h"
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
        session().history.clear();
        ASSERT_TRUE(scratch.enter());
        dir = scratch.path();
    }
    void TearDown() override
    {
        session().history.clear();
        project().clear();
        headlessReset();
    }

    // Runs `code` from the menu bar on `keys`, all of which it must read.
    static void runWith(int code, const std::string& keys)
    {
        pushKeys(keys);
        runRecorded(session(), project(), code);
        EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
    }

    ScratchDir scratch{"qxl-undo"};
    std::string dir;
};

struct CommandCase {
    const char* name;
    int current;  // the course shown when the command starts
    int code;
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
    const ProjectSnapshot before = takeProjectSnapshot(project());
    const int widthBefore = session().courseWidth;
    EXPECT_FALSE(session().history.canUndo());

    runWith(c.code, c.keys);
    const ProjectSnapshot after = takeProjectSnapshot(project());
    ASSERT_NE(after, before) << "the command must change the project";
    ASSERT_EQ(session().course, c.courseAfter);
    const int widthAfter = session().courseWidth;
    EXPECT_TRUE(session().history.canUndo());
    EXPECT_FALSE(session().history.canRedo());

    // Undone from another course: the course the change started on is shown.
    session().course = c.courseAfter == 1 ? 2 : 1;
    viewCourse(session(), project());
    runRecorded(session(), project(), CMD_UNDO);
    EXPECT_EQ(takeProjectSnapshot(project()), before);
    EXPECT_EQ(session().course, c.current);
    EXPECT_EQ(session().pBas, project().course(c.current));
    EXPECT_EQ(session().courseWidth, widthBefore);
    EXPECT_FALSE(session().history.canUndo());
    EXPECT_TRUE(session().history.canRedo());

    runRecorded(session(), project(), CMD_REDO);
    EXPECT_EQ(takeProjectSnapshot(project()), after);
    EXPECT_EQ(session().course, c.courseAfter);
    EXPECT_EQ(session().courseWidth, widthAfter);
    EXPECT_TRUE(session().history.canUndo());
    EXPECT_FALSE(session().history.canRedo());
}

const CommandCase COMMAND_CASES[] = {
    {"PlaceAWall", 1, CMD_WALL, times(3, K_RIGHT) + K_ENTER + K_UP + K_ENTER, 1},
    {"PlaceAStartPlate", 1, CMD_STARTPLATE, K_UP + K_ENTER + K_ENTER + "+" + K_ENTER + K_ENTER, 1},
    {"ChangeTheWall", 1, CMD_CHANGE, K_DOWN + K_DOWN + K_ENTER + K_LEFT + K_ENTER + K_ENTER, 1},
    {"RemoveTheHole", 1, CMD_REMOVE, K_ENTER, 1},
    {"CourseSettings", 2, CMD_SETTINGS, K_RIGHT + times(4, K_ENTER), 2},
    {"CourseSize", 1, CMD_CHANGE, K_ENTER + K_RIGHT + K_UP + K_ENTER, 1},
    {"CopyOntoAnExistingCourse", 1, CMD_COPY_COURSE, "j", 2},
    {"CopyOntoANewCourse", 2, CMD_COPY_COURSE, "", 3},
    {"NextCourseCreated", 2, CMD_NEXT_COURSE, "120" + K_ENTER + "80" + K_ENTER, 3},
    {"LoadAProject", 2, CMD_LOAD, "jother" + K_ENTER, 1},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoEachCommand, ::testing::ValuesIn(COMMAND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoCommandsTest, CommandsThatChangeNothingLeaveNoStep)
{
    makeTwoCourses(1);
    const ProjectSnapshot before = takeProjectSnapshot(project());
    runWith(CMD_CHANGE, K_DOWN + K_ESC);        // selection left with Esc
    runWith(CMD_REMOVE, K_ESC);
    runWith(CMD_NEXT_COURSE, "");                // to course 2, which exists
    runWith(CMD_PREV_COURSE, "");
    runWith(CMD_COPY_COURSE, "n");              // the overwrite question answered N
    runWith(CMD_SAVE, "keep" + K_ENTER + K_ENTER);
    runWith(CMD_UNDO, "");                      // nothing to undo: nothing happens
    runWith(CMD_REDO, "");
    EXPECT_EQ(takeProjectSnapshot(project()), before);
    EXPECT_FALSE(session().history.canUndo());
    EXPECT_FALSE(session().history.canRedo());
}

// A mixed sequence over two courses undone step by step, each step showing
// its own course, then redone all the way; a new change drops the redo side.
TEST_F(UndoCommandsTest, AMixedSequenceUndoesStepByStepAndANewChangeDropsRedo)
{
    makeTwoCourses(1);
    std::vector<ProjectSnapshot> states{takeProjectSnapshot(project())};
    std::vector<int> courses{1};
    auto step = [&](int code, const std::string& keys) {
        runWith(code, keys);
        states.push_back(takeProjectSnapshot(project()));
        courses.push_back(session().course);
    };
    step(CMD_WALL, K_RIGHT + K_ENTER + K_ENTER);
    step(CMD_REMOVE, K_DOWN + K_ENTER);                      // the first wall
    step(CMD_COPY_COURSE, "j");                              // course 1 onto 2, now on 2
    step(CMD_SETTINGS, times(4, K_ENTER));                   // on course 2
    step(CMD_CHANGE, K_ENTER + times(2, K_RIGHT) + K_ENTER);  // course 2's size
    runWith(CMD_PREV_COURSE, "");                             // looking at course 1 again

    for (std::size_t i = states.size() - 1; i > 0; i--) {
        SCOPED_TRACE(i);
        runRecorded(session(), project(), CMD_UNDO);
        EXPECT_EQ(takeProjectSnapshot(project()), states[i - 1]);
        EXPECT_EQ(session().course, courses[i - 1]) << "the course the undone command started on";
    }
    EXPECT_FALSE(session().history.canUndo());
    for (std::size_t i = 1; i < states.size(); i++) {
        SCOPED_TRACE(i);
        runRecorded(session(), project(), CMD_REDO);
        EXPECT_EQ(takeProjectSnapshot(project()), states[i]);
        EXPECT_EQ(session().course, courses[i]);
    }
    EXPECT_FALSE(session().history.canRedo());

    runRecorded(session(), project(), CMD_UNDO);
    runRecorded(session(), project(), CMD_UNDO);
    EXPECT_EQ(takeProjectSnapshot(project()), states[3]);
    runWith(CMD_WALL, K_ENTER + K_ENTER);
    EXPECT_FALSE(session().history.canRedo()) << "a new change after undo drops what was undone";
    runRecorded(session(), project(), CMD_UNDO);
    EXPECT_EQ(takeProjectSnapshot(project()), states[3]);
}

TEST_F(UndoCommandsTest, KeepsTheLastHundredChanges)
{
    makeCourse(100, 70, 1);
    for (int i = 0; i < 120; i++) runWith(CMD_WALL, K_ENTER + K_ENTER);
    ASSERT_EQ(countElements(session().pBas), 121);
    int undone = 0;
    while (session().history.canUndo()) {
        runRecorded(session(), project(), CMD_UNDO);
        undone++;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(countElements(session().pBas), 21) << "the 20 oldest walls are beyond the history";
}

}  // namespace

}  // namespace qxl
