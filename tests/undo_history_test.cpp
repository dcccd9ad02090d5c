// The undo history on its own: order, the courses shown, redo cleared by a
// new change, and the step limit; then whole-project snapshots restored.
#include <gtest/gtest.h>

#include <string>

#include "editor/views/layout.h"
#include "editor/document/project_snapshot.h"
#include "editor/document/undo_history.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"

namespace qxl {

namespace {

using History = UndoHistory<std::string>;

TEST(UndoHistory, UndoAndRedoWalkTheStepsInOrderWithTheirCourses)
{
    History h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.undo("A").has_value());
    EXPECT_FALSE(h.canRedo()) << "a refused undo must not put the present on the redo side";

    // "A" on course 1 became "B" on course 1, then a copy to course 2 made "C".
    h.record({"A", 1}, 1);
    h.record({"B", 1}, 2);

    auto back = h.undo("C");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->snapshot, "B");
    EXPECT_EQ(back->course, 1) << "undoing the copy shows the course copied from";
    back = h.undo("B");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->snapshot, "A");
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.redoSteps(), 2u);

    auto fwd = h.redo("A");
    ASSERT_TRUE(fwd.has_value());
    EXPECT_EQ(fwd->snapshot, "B");
    EXPECT_EQ(fwd->course, 1);
    fwd = h.redo("B");
    ASSERT_TRUE(fwd.has_value());
    EXPECT_EQ(fwd->snapshot, "C");
    EXPECT_EQ(fwd->course, 2) << "redoing the copy shows the copy";
    EXPECT_FALSE(h.redo("C").has_value());
    EXPECT_EQ(h.undoSteps(), 2u);
}

TEST(UndoHistory, ANewChangeClearsRedo)
{
    History h;
    h.record({"A", 3}, 3);
    h.record({"B", 3}, 3);
    ASSERT_TRUE(h.undo("C").has_value());
    ASSERT_TRUE(h.canRedo());
    h.record({"B", 3}, 4);
    EXPECT_FALSE(h.canRedo());
    auto back = h.undo("D");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->snapshot, "B");
    back = h.undo("B");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->snapshot, "A");
}

TEST(UndoHistory, KeepsTheLastHundredStepsAndDropsTheOldest)
{
    History h;
    for (int i = 0; i <= 150; i++) h.record({std::to_string(i), 1}, 1);
    EXPECT_EQ(h.undoSteps(), UNDO_STEPS);
    std::string present = "151";
    std::string last;
    int undone = 0;
    while (auto back = h.undo(present)) {
        present = back->snapshot;
        undone++;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(present, "51") << "the oldest steps are the ones dropped";
    // Everything undone can be redone again, up to the newest state.
    int redone = 0;
    while (auto fwd = h.redo(present)) {
        present = fwd->snapshot;
        redone++;
    }
    EXPECT_EQ(redone, 100);
    EXPECT_EQ(present, "151");
}

// A huge project costs many bytes a step: the oldest steps go once the
// snapshots exceed the byte limit, but the last step is always kept, and
// the bytes counted are those kept, on the undo and on the redo side.
TEST(UndoHistory, KeepsItsStepsWithinTheByteLimitButAlwaysTheLastOne)
{
    const std::size_t step = undoCost(std::string(1000, 'x'));
    History h(100, 3 * step);
    for (char c = 'a'; c <= 'e'; c++) h.record({std::string(1000, c), 1}, 1);
    EXPECT_EQ(h.undoSteps(), 3u);
    EXPECT_EQ(h.bytes(), 3 * step);
    auto back = h.undo(std::string(1000, 'f'));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->snapshot, std::string(1000, 'e')) << "the newest steps are the ones kept";
    EXPECT_EQ(h.bytes(), 3 * step) << "one step went to the redo side";
    EXPECT_EQ(h.undo(std::string(1000, 'e'))->snapshot, std::string(1000, 'd'));
    EXPECT_EQ(h.undo(std::string(1000, 'd'))->snapshot, std::string(1000, 'c'));
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.redoSteps(), 3u);

    // One step larger than the whole limit is still kept: the last command
    // can always be undone.
    h.record({std::string(10000, 'z'), 1}, 1);
    EXPECT_EQ(h.undoSteps(), 1u);
    EXPECT_EQ(h.redoSteps(), 0u);
    EXPECT_EQ(h.bytes(), undoCost(std::string(10000, 'z')));
    // A redo side grown by a larger present is trimmed too.
    auto undone = h.undo(std::string(10000, 'y'));
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(h.bytes(), undoCost(std::string(10000, 'y')));
    h.clear();
    EXPECT_EQ(h.bytes(), 0u);
}

TEST(UndoHistory, ALimitOfNothingKeepsNothing)
{
    History h(0);
    h.record({"A", 1}, 1);
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.undo("B").has_value());
}

// ---------------------------------------------------------------------------

class ProjectSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    void TearDown() override { project().clear(); }
};

TEST_F(ProjectSnapshotTest, RestoresEveryCourseAndShowsTheCourseAsked)
{
    makeCourse(200, 100, 1);
    addRecord(ID_WALL, {1, 2, 3, 4, 1, 0, -7});
    makeCourse(300, 80, 2);
    addRecord(ID_HOLE, {9, 9, 9, 40, 41, 9, 9});
    ProjectSnapshot snap = takeProjectSnapshot(project());

    // Something else entirely, then the snapshot back with course 1 shown.
    project().clear();
    makeCourse(94, 62, 1);
    ASSERT_TRUE(restoreProjectSnapshot(session(), project(), snap, 1));
    EXPECT_EQ(takeProjectSnapshot(project()), snap);
    EXPECT_EQ(session().course, 1);
    EXPECT_EQ(session().pBas, project().course(1));
    EXPECT_EQ(lastElement(session().pBas), session().pBas->pNext);
    EXPECT_EQ(lastElement(session().pBas)->coords[6], -7);
    EXPECT_EQ(session().courseWidth, 200);
    EXPECT_EQ(session().courseHeight, 100);
    EXPECT_EQ(session().zoom, 3);

    ASSERT_TRUE(restoreProjectSnapshot(session(), project(), snap, 2));
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(session().courseWidth, 300);
    EXPECT_EQ(lastElement(session().pBas)->coords[3], 40);
}

TEST_F(ProjectSnapshotTest, RefusesBytesThatAreNoProjectOrACourseNotInIt)
{
    makeCourse(150, 70, 1);
    ProjectSnapshot before = takeProjectSnapshot(project());
    element* base = currentCourse();
    EXPECT_FALSE(restoreProjectSnapshot(session(), project(), before, 2)) << "there is no course 2";
    EXPECT_FALSE(restoreProjectSnapshot(session(), project(), before, 0));
    EXPECT_FALSE(restoreProjectSnapshot(session(), project(), before.substr(0, 10), 1)) << "cut inside a record";
    EXPECT_FALSE(restoreProjectSnapshot(session(), project(), "", 1));
    EXPECT_EQ(takeProjectSnapshot(project()), before);
    EXPECT_EQ(session().pBas, base) << "a refused snapshot leaves the project in place";
    EXPECT_EQ(session().courseWidth, 150);
}

}  // namespace

}  // namespace qxl
