// Esc in any step of a placing command, new or changed element, and in the
// course-size dialog: the project is left byte for byte as it was, and no
// undo step is recorded.
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/command_handler.h"
#include "editor/views/layout.h"
#include "model/project_file.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Keys that change something in each kind of step before Esc.
const std::string MOVE = times(3, K_RIGHT) + K_UP;
// Signs of one kind, so the presses add up and do not cancel each other out before the Esc.
const std::string GROW = "+++";

// One step of one command in which Esc is pressed. The keys are split so that toStep ends with the
// Enter that opens the step, while inStep leaves the step unconfirmed. The prompt proves that the
// script stopped in the intended step.
struct CancelCase {
    const char* name;
    Command code;             // the placing command
    int changedEntry;     // 0: a new element; else its entry for "Ändra element"
    std::string toStep;   // Enters (and changes) that reach the step
    std::string inStep;   // changes made in the step before Esc
    const char* prompt;   // the step's instruction
};

// gtest finds this by argument type and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

// Builds the same course for every case, with one element of each kind that can be changed, so
// that a case needs to say no more than which entry it changes and which keys it uses.
class PlacingCancel : public EditingTest, public ::testing::WithParamInterface<CancelCase> {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        settleDocument();
        // The course and its records are added directly and not as changes to the document, so
        // there is no undo step before the command runs. The check on canUndo depends on that.
        makeCourse(200, 100);
        // Entries 2 to 5: start plate, hole, wall, slope.
        addRecord(ID_STARTPLATE, {1, 20, 30, 0, 0, 12, 9});
        addRecord(ID_HOLE, {0, 0, 0, 150, 60});
        addRecord(ID_WALL, {10, 10, 60, 40, 1, 0});
        addRecord(ID_SLOPE, {100, 20, 30, 20, 10});
        // Set to the second end of the wall above, (60, 40). A new wall moves these values when it
        // is completed, so a cancelled one must leave them here.
        session().nextWallX = 60;
        session().nextWallY = 40;
    }
    void TearDown() override
    {
        settleDocument();
        EditingTest::TearDown();
    }
};

// Runs a command up to the chosen step, records the state there, presses Esc and compares the
// project with the one before. The serialized bytes cover the values, and the pointer checks cover
// the list itself.
TEST_P(PlacingCancel, EscLeavesTheProjectByteIdentical)
{
    const CancelCase& c = GetParam();
    const std::string before = serializeProject(project());
    // The node is kept as well as the bytes, since a removed and rebuilt element would serialize
    // the same.
    element* last = lastElement(currentCourse());
    std::string keys = c.toStep + c.inStep;
    // The list opens on entry 1, so entry 4, the wall, takes three times Down and then Enter. The
    // case's own keys follow.
    if (c.changedEntry > 0) keys = times(c.changedEntry - 1, K_DOWN) + K_ENTER + keys;
    // Just before Esc the project has changed, so the cancel has something
    // to take back.
    bool changed = false;
    std::string prompt;
    // With two stages the handler runs once, after the keys are used up and before the Esc is
    // delivered.
    pushStages({keys, K_ESC}, [&](int) {
        changed = serializeProject(project()) != before;
        prompt = readPromptArea().prompt;
    });
    // A changed element is reached through the list, so the case's code is not used and the table
    // holds None there.
    runCommand(session(), document(), c.changedEntry > 0 ? Command::ChangeElement : c.code);
    // The handler refers to local variables of this test, so it is taken out before they go.
    setKeysExhaustedHandler(nullptr);
    EXPECT_TRUE(changed);
    EXPECT_EQ(prompt, c.prompt);
    EXPECT_EQ(pendingKeys(), 0u) << "Esc ends the command at once";
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_EQ(lastElement(session().pBas), last);
    // A new element that was cancelled must be unhooked from the tail too, or the list would lead
    // on to it.
    EXPECT_EQ(lastElement(session().pBas)->pNext, nullptr);
    EXPECT_FALSE(document().canUndo()) << "a cancelled command is no change";
    EXPECT_EQ(session().nextWallX, 60) << "a cancelled wall does not move the wall cursor";
    EXPECT_EQ(session().nextWallY, 40);
}

// A new start plate goes through direction, position, side 1 and side 2. NewStartPlateSide2 thus
// needs Up and Enter, Enter, then +++ and Enter to arrive, and its own +++ is what Esc meets.
// Entries 2 to 5 follow the order in which SetUp adds the records, so a change there has to be
// made here as well.
const CancelCase CANCEL_CASES[] = {
    {"NewStartPlateDirection", Command::PlaceStartPlate, 0, "", K_DOWN, "Riktning:  Piltangenterna, ENTER"},
    {"NewStartPlatePosition", Command::PlaceStartPlate, 0, K_ENTER, MOVE, "Placering:  Piltangenterna, ENTER"},
    {"NewStartPlateSide1", Command::PlaceStartPlate, 0, K_UP + K_ENTER + MOVE + K_ENTER, GROW, "Övre/högra sidan: +/-, ENTER"},
    {"NewStartPlateSide2", Command::PlaceStartPlate, 0, K_UP + K_ENTER + K_ENTER + GROW + K_ENTER, GROW, "Undre/vänstra sidan: +/-, ENTER"},
    {"NewHole", Command::PlaceHole, 0, "", MOVE, "Placering:  Piltangenterna, ENTER"},
    {"NewWallEnd1", Command::PlaceWall, 0, "", MOVE + K_SPACE, "Koordinater (1):  Piltangenterna, ENTER"},
    {"NewWallEnd2", Command::PlaceWall, 0, MOVE + K_ENTER, MOVE + K_SPACE, "Koordinater (2):  Piltangenterna, ENTER"},
    {"NewSlopeCorner", Command::PlaceSlope, 0, "", MOVE, "Fixpunkt:  Piltangenterna, ENTER"},
    {"NewSlopeLength", Command::PlaceSlope, 0, MOVE + K_ENTER, GROW, "Längd:  +/-, ENTER"},
    {"NewSlopeWidth", Command::PlaceSlope, 0, K_ENTER + GROW + K_ENTER, GROW, "Bredd:  +/-, ENTER"},
    {"NewSlopeHeight", Command::PlaceSlope, 0, K_ENTER + K_ENTER + GROW + K_ENTER, GROW, "Höjd: +/-, ENTER"},
    {"ChangedStartPlateDirection", Command::None, 2, "", K_DOWN, "Riktning:  Piltangenterna, ENTER"},
    {"ChangedStartPlatePosition", Command::None, 2, K_RIGHT + K_ENTER, MOVE, "Placering:  Piltangenterna, ENTER"},
    {"ChangedStartPlateSide1", Command::None, 2, K_DOWN + K_ENTER + MOVE + K_ENTER, "---", "Övre/högra sidan: +/-, ENTER"},
    {"ChangedStartPlateSide2", Command::None, 2, K_LEFT + K_ENTER + MOVE + K_ENTER + GROW + K_ENTER, "-", "Undre/vänstra sidan: +/-, ENTER"},
    {"ChangedHole", Command::None, 3, "", MOVE, "Placering:  Piltangenterna, ENTER"},
    {"ChangedWallEnd1", Command::None, 4, "", MOVE + K_SPACE, "Koordinater (1):  Piltangenterna, ENTER"},
    {"ChangedWallEnd2", Command::None, 4, MOVE + K_SPACE + K_ENTER, MOVE + K_SPACE, "Koordinater (2):  Piltangenterna, ENTER"},
    {"ChangedSlopeCorner", Command::None, 5, "", MOVE, "Fixpunkt:  Piltangenterna, ENTER"},
    {"ChangedSlopeLength", Command::None, 5, MOVE + K_ENTER, GROW, "Längd:  +/-, ENTER"},
    {"ChangedSlopeWidth", Command::None, 5, MOVE + K_ENTER + GROW + K_ENTER, "--", "Bredd:  +/-, ENTER"},
    {"ChangedSlopeHeight", Command::None, 5, MOVE + K_ENTER + GROW + K_ENTER + GROW + K_ENTER, GROW, "Höjd: +/-, ENTER"},
};

// The case name becomes the last part of the test's name. gtest accepts letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(EveryStep, PlacingCancel, ::testing::ValuesIn(CANCEL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The course-size dialog: Esc after the size crossed zoom thresholds gives
// back the size, the zoom and the view.
TEST_F(EditingTest, EscInTheSizeDialogRestoresTheSizeAndTheView)
{
    settleDocument();
    makeCourse(230, 75);
    addRecord(ID_HOLE, {0, 0, 0, 10, 10});
    const std::string before = serializeProject(project());
    const int zoom = session().zoom, x0 = session().originX, y0 = session().originY;
    // The starting zoom is fixed here because the test is about leaving it: if this size gave
    // another zoom, the keys below might cross no threshold.
    ASSERT_EQ(zoom, 4);
    std::vector<int> zooms;
    // Enter picks entry 1, the course itself, which opens the size dialog. The zoom is noted after
    // the 30 arrow keys and before the Esc.
    pushStages({K_ENTER + times(20, K_RIGHT) + times(10, K_UP), K_ESC}, [&](int) { zooms.push_back(session().zoom); });
    runCommand(session(), document(), Command::ChangeElement);
    setKeysExhaustedHandler(nullptr);
    ASSERT_EQ(zooms, std::vector<int>{3}) << "the dialog did change the zoom on the way";
    EXPECT_EQ(pendingKeys(), 0u);
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_EQ(session().courseWidth, 230);
    EXPECT_EQ(session().courseHeight, 75);
    EXPECT_EQ(session().zoom, zoom);
    // The origin is compared as well as the zoom, since a view with the right scale could still be
    // shifted.
    EXPECT_EQ(session().originX, x0);
    EXPECT_EQ(session().originY, y0);
    EXPECT_FALSE(document().canUndo());
}

}  // namespace

}  // namespace qxl
