// Direct editing at the menu bar, headless: clicks, Shift+clicks, Tab and
// Esc choose the selection; drags, arrows, Delete and the clipboard change
// the course, each one undo step (a run of arrows one); a paste asks before
// it replaces a kind the course holds one of.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/direct/direct_edit.h"
#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "model/course_list.h"
#include "model/records.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/pointer_script.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;
using Events = std::vector<InputEvent>;

// Drives direct editing one event at a time on a fresh course with a wall and a hole. Tests call
// click, press or direct, which queue the rest of a gesture and hand its first event to
// runDirectEdit; the results are then read from the session's selection, the records of the course
// and the undo history. Records are numbered from 1 in list order and the base record is 1, so the
// wall is 2 and the hole 3 throughout. Slots 0 to 3 of a wall are x1, y1, x2, y2; a hole keeps its
// centre in slots 3 and 4.
class DirectEditTest : public EditingTest {
public:
    void SetUp() override
    {
        // The base fixture has to be set up before a course can be made, and the course before
        // records are added to it. The order of the two addRecord calls fixes the numbers that the
        // tests expect.
        EditingTest::SetUp();
        makeCourse(94, 62);
        addRecord(ID_WALL, {10, 10, 30, 10, 0, 1});  // 2
        addRecord(ID_HOLE, {0, 0, 0, 60, 40});      // 3
    }

    // One event at the menu bar, with what follows it in the script.
    void direct(const InputEvent& ev, const Events& after = {})
    {
        // Queued before the call, because a press is followed through its moves to the release
        // inside the one runDirectEdit call.
        pushAll(after);
        runDirectEdit(edit, session(), document(), ev);
    }
    // Takes course units and turns them into screen positions. With an empty list of following
    // events, the moves and the release must come from stages queued beforehand, or the press
    // stands alone.
    void press(long x, long y, const Events& after, bool shift = false)
    {
        InputEvent ev = pointerEvent(InputKind::PointerPress, unitSpot(x, y).x, unitSpot(x, y).y, PointerButton::Left);
        ev.shift = shift;
        direct(ev, after);
    }
    void click(long x, long y, bool shift = false) { press(x, y, {release(x, y)}, shift); }
    static InputEvent release(long x, long y)
    {
        return pointerEvent(InputKind::PointerRelease, unitSpot(x, y).x, unitSpot(x, y).y, PointerButton::Left);
    }
    // Also used for Delete: like the arrows it is an extended key, told apart by its scan code
    // alone.
    static InputEvent arrow(unsigned char scan, bool shift = false) { return keyEvent(KEY_EXTENDED, scan, shift); }
    static InputEvent ctrl(unsigned char c) { return keyEvent(c, 0, false, true); }

    // One object serves the whole test, since a run of arrow keys spans several direct() calls.
    DirectEdit edit;
};

// The steps form one chain: each starts from the selection the step before it left, so moving or
// removing one changes what the later ones should give.
TEST_F(DirectEditTest, ClicksShiftClicksTabAndEscChooseTheSelection)
{
    struct Step {
        const char* what;
        std::function<void(DirectEditTest&)> act;
        std::vector<int> selection;
    };
    // The selection is compared in order. Shift+click appends, so adding the wall to the hole
    // gives {3, 2}, while Ctrl+A goes by record number and gives {2, 3}. The base record, number
    // 1, is in neither, and Tab skips it when it wraps from 3 to 2.
    const Step steps[] = {
        {"click on the wall", [](DirectEditTest& t) { t.click(20, 10); }, {2}},
        {"click on the hole", [](DirectEditTest& t) { t.click(60, 43); }, {3}},
        {"Shift+click adds the wall", [](DirectEditTest& t) { t.click(20, 11, true); }, {3, 2}},
        {"Shift+click takes the hole out", [](DirectEditTest& t) { t.click(61, 42, true); }, {2}},
        {"Shift+click on empty ground changes nothing", [](DirectEditTest& t) { t.click(50, 20, true); }, {2}},
        {"click on empty ground clears", [](DirectEditTest& t) { t.click(50, 20); }, {}},
        {"Tab: the first record", [](DirectEditTest& t) { t.direct(keyEvent(KEY_TAB)); }, {2}},
        {"Tab: the next", [](DirectEditTest& t) { t.direct(keyEvent(KEY_TAB)); }, {3}},
        {"Tab wraps past the base record", [](DirectEditTest& t) { t.direct(keyEvent(KEY_TAB)); }, {2}},
        {"Shift+Tab wraps back", [](DirectEditTest& t) { t.direct(keyEvent(KEY_TAB, 0, true)); }, {3}},
        {"Esc clears", [](DirectEditTest& t) { t.direct(keyEvent(KEY_ESC)); }, {}},
        {"Ctrl+A selects every record", [](DirectEditTest& t) { t.direct(ctrl('a')); }, {2, 3}},
        {"a click on one of several selects it alone", [](DirectEditTest& t) { t.click(60, 43); }, {3}},
    };
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(session().selection, s.selection) << s.what;
    }
    EXPECT_EQ(document().history().undoSteps(), 0u) << "choosing changes nothing";
}

// Asks only whether an event would be taken, without running it. What is refused here stays with
// the menu bar, so the answer for arrows, Esc and Delete has to depend on whether something is
// selected.
TEST_F(DirectEditTest, TakesOnlyItsEventsAtTheMenuBar)
{
    const Spot view = unitSpot(5, 5);
    EXPECT_TRUE(takesDirectEvent(session(), pointerEvent(InputKind::PointerPress, view.x, view.y, PointerButton::Left)));
    EXPECT_FALSE(takesDirectEvent(session(), pointerEvent(InputKind::PointerPress, view.x, view.y, PointerButton::Right)));
    EXPECT_FALSE(takesDirectEvent(session(), pointerEvent(InputKind::PointerPress, promptSpot().x, promptSpot().y, PointerButton::Left)));
    EXPECT_FALSE(takesDirectEvent(session(), pointerEvent(InputKind::PointerMove, view.x, view.y)));
    for (const InputEvent& ev : {arrow(SCAN_LEFT), arrow(SCAN_RIGHT), arrow(SCAN_DOWN), keyEvent(KEY_ESC), arrow(SCAN_DELETE)})
        EXPECT_FALSE(takesDirectEvent(session(), ev)) << "with nothing selected the bar keeps key " << int(ev.scan);
    EXPECT_TRUE(takesDirectEvent(session(), keyEvent(KEY_TAB)));
    EXPECT_FALSE(takesDirectEvent(session(), keyEvent(KEY_ENTER)));
    // Set directly rather than by a click, so that the same keys are asked about again with
    // nothing else changed.
    session().selection = {2};
    for (const InputEvent& ev : {arrow(SCAN_LEFT), arrow(SCAN_RIGHT), arrow(SCAN_DOWN), keyEvent(KEY_ESC), arrow(SCAN_DELETE)})
        EXPECT_TRUE(takesDirectEvent(session(), ev)) << "with a selection direct editing takes key " << int(ev.scan);
    EXPECT_FALSE(takesDirectEvent(session(), keyEvent(KEY_ENTER))) << "Enter still opens a menu";
}

// The drag is measured from the point grabbed, not from the hole's centre. Grabbed at (60, 43) and
// let go at (66, 45), the pointer has gone (6, 2), which takes the centre from (60, 40) to (66,
// 42).
TEST_F(DirectEditTest, ADragMovesTheSelectionByWholeUnitsAsOneUndoStep)
{
    click(60, 43);
    std::vector<std::string> values;
    // The callback runs between stages, so four stages give three readings. The empty first stage
    // gives one before the pointer moves, when the value line is still blank; the move to (63, 42)
    // is (3, -1) from the grab and shows 63, 39.
    pushEventStages({{}, {moveTo(unitSpot(63, 42))}, {moveTo(unitSpot(66, 45))}, {release(66, 45)}},
                    [&](int) { values.push_back(readPromptArea().value); });
    // No events are passed along: the stages queued above supply the moves and the release.
    press(60, 43, {});
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 66, 42, 0, 0}));
    EXPECT_EQ(values, (std::vector<std::string>{"", "x: 63  y: 39", "x: 66  y: 42"})) << "the moved point on the value line";
    EXPECT_EQ(session().selection, std::vector<int>{3});
    EXPECT_EQ(document().history().undoSteps(), 1u);
    document().undo(session());
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 60, 40, 0, 0}));
}

TEST_F(DirectEditTest, ADragOfOneOfSeveralSelectedMovesThemAll)
{
    // The wall and the hole selected; the hole grabbed and dragged by
    // (3, 2): the wall goes along by the same.
    click(20, 10);
    press(60, 43, {}, true);  // Shift+press adds at once; its release goes to the menu bar
    ASSERT_EQ(session().selection, (std::vector<int>{2, 3}));
    // A plain press on an element already selected keeps the others selected while it is dragged.
    // Without a move the same press and release would select that element alone.
    press(60, 43, {moveTo(unitSpot(63, 45)), release(63, 45)});
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 63, 42, 0, 0}));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{13, 12, 33, 12, 0, 1, 0})) << "the other selected element";
    EXPECT_EQ(session().selection, (std::vector<int>{2, 3}));
    EXPECT_EQ(document().history().undoSteps(), 1u);
}

// Where the wall is grabbed decides what moves. The press at (30, 11) is one unit from end 2 at
// (30, 10); the pointer then goes (170, 9), so y becomes 19 and x would be 200 but stops at the
// course width, 94.
TEST_F(DirectEditTest, ADragNearASelectedWallsEndMovesOnlyThatEnd)
{
    click(20, 10);
    press(30, 11, {moveTo(unitSpot(35, 20)), moveTo(unitSpot(200, 20)), release(200, 20)});
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{10, 10, 94, 19, 0, 1, 0})) << "end 2 alone, stopped at the border, flags kept";
    // The wall now runs from (10, 10) to (94, 19) and passes close to (20, 11), well away from end
    // 2. The drag by (0, 3) therefore shifts both ends, to y 13 and y 22.
    press(20, 11, {moveTo(unitSpot(20, 14)), release(20, 14)});
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{10, 13, 94, 22, 0, 1, 0})) << "grabbed in the middle: the whole wall";
    EXPECT_EQ(document().history().undoSteps(), 2u);
}

// The colour must change while the button is still down, so the screen is examined between stages
// and not after the release. The press is exactly on end 2, which goes to (50, 30) while end 1
// stays at (10, 10).
TEST_F(DirectEditTest, AWallDraggedWithOneEndOntoTheSlopeTurnsRedAtOnce)
{
    addRecord(ID_SLOPE, {40, 20, 30, 20, 5});
    click(20, 10);
    std::vector<Box> red, lightRed;
    pushEventStages({{}, {moveTo(unitSpot(50, 30))}, {release(50, 30)}}, [&](int) {
        red.push_back(colorBox(RED));
        lightRed.push_back(colorBox(LIGHTRED));
    });
    press(30, 10, {});
    ASSERT_EQ(lightRed.size(), 2u);
    EXPECT_TRUE(lightRed[0].empty()) << "before the move the wall is off the slope";
    EXPECT_FALSE(lightRed[1].empty()) << "the selected wall with one end on the slope is light red during the drag";
    // Emptying the selection by hand paints nothing, so the view is drawn again before its colours
    // are looked for.
    session().selection.clear();
    drawCourseView(courseView(session()), nullptr);
    EXPECT_FALSE(colorBox(RED).empty()) << "and red once nothing is selected";
}

// Each press has to start on empty ground, as one on an element would take hold of that instead.
// The first rectangle holds the wall but not the hole at (60, 40); the last holds neither and
// clears what was selected.
TEST_F(DirectEditTest, ARectangleSelectsWhatLiesInsideIt)
{
    press(5, 5, {moveTo(unitSpot(40, 30)), release(40, 30)});
    EXPECT_EQ(session().selection, std::vector<int>{2});
    press(90, 60, {moveTo(unitSpot(5, 5)), release(5, 5)});
    EXPECT_EQ(session().selection, (std::vector<int>{2, 3})) << "drawn the other way round";
    press(70, 5, {moveTo(unitSpot(90, 20)), release(90, 20)});
    EXPECT_TRUE(session().selection.empty());
}

// A plain arrow moves by one unit and a shifted one by ten, with up raising y. Two rights, a
// shifted up and a down take the wall from (10, 10) to x 10 + 2 = 12 and y 10 + 10 - 1 = 19.
TEST_F(DirectEditTest, ARunOfArrowsIsOneUndoStepUntilSomethingElseHappens)
{
    click(20, 10);
    for (const InputEvent& ev : {arrow(SCAN_RIGHT), arrow(SCAN_RIGHT), arrow(SCAN_UP, true), arrow(SCAN_DOWN)}) direct(ev);
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{12, 19, 32, 19, 0, 1, 0}));
    EXPECT_EQ(document().history().undoSteps(), 1u);
    // Tab and Shift+Tab go to the hole and back, so the wall is selected again and only the run
    // has been broken.
    direct(keyEvent(KEY_TAB));
    direct(keyEvent(KEY_TAB, 0, true));
    direct(arrow(SCAN_LEFT, true));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{2, 19, 22, 19, 0, 1, 0}));
    EXPECT_EQ(document().history().undoSteps(), 2u) << "Tab ended the run";
    // Just two units are left to the border, so the ten-unit step is cut to two for both ends and
    // the wall keeps its length. It belongs to the same run and adds no undo step.
    direct(arrow(SCAN_LEFT, true));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{0, 19, 20, 19, 0, 1, 0})) << "stopped at the border";
    EXPECT_EQ(document().history().undoSteps(), 2u);
    document().undo(session());
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{12, 19, 32, 19, 0, 1, 0}));
    document().undo(session());
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{10, 10, 30, 10, 0, 1, 0}));
}

// The commands run on from each other: the copy made by Ctrl+D is what Delete removes, and the cut
// is what the paste at the end brings back.
TEST_F(DirectEditTest, DeleteCutAndDuplicate)
{
    click(20, 10);
    direct(ctrl('d'));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_HOLE, ID_WALL}));
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{15, 15, 35, 15, 0, 1, 0})) << "five up and right";
    EXPECT_EQ(session().selection, std::vector<int>{4}) << "the copy is the selection";
    direct(arrow(SCAN_DELETE));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_HOLE}));
    EXPECT_TRUE(session().selection.empty());
    // The end of the list must be the hole again once the copy behind it is gone.
    EXPECT_EQ(lastElement(session().pBas), findNo(session().pBas, 3));
    direct(ctrl('a'));
    direct(ctrl('x'));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE}));
    // With the selection empty after the cut, these three must leave the clipboard and the undo
    // history alone; the paste and the step count below would show it if they did not.
    direct(ctrl('c'));
    direct(ctrl('x'));
    direct(ctrl('d'));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE})) << "nothing selected: nothing to copy, cut or duplicate";
    direct(ctrl('v'));
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_HOLE}));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 60, 40, 0, 0})) << "the clipboard kept the cut";
    EXPECT_EQ(document().history().undoSteps(), 4u) << "duplicate, delete, cut and paste";
}

// H and V, typed as letters are, mirror the selection about its middle as
// one undo step each; with nothing selected they are no key of direct
// editing.
TEST_F(DirectEditTest, HAndVMirrorTheSelection)
{
    EXPECT_FALSE(takesDirectEvent(session(), textEvent('h'))) << "nothing selected";
    direct(ctrl('a'));
    ASSERT_TRUE(takesDirectEvent(session(), textEvent('H')));
    // The wall (x 10..30) and the hole's ring (x 57..62) cover x 10..62:
    // the ring goes to 10..15, the wall to 42..62.
    direct(textEvent('h'));
    // Mirroring takes x to 10 + 62 - x, so end 1 goes from 10 to 62 and end 2 from 30 to 42. The
    // ends are not swapped back into rising order.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{62, 10, 42, 10, 0, 1, 0}));
    // The ring reaches 3 units left of the centre but 2 to the right. Placed at 10..15 it puts the
    // centre at 10 + 3 = 13, where mirroring the centre itself would give 12.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 13, 40, 0, 0}));
    // Across y 10..42 (the ring 37..42) likewise.
    direct(textEvent('v'));
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{0, 0, 0, 13, 13, 0, 0}));
    // The wall's y goes to 10 + 42 - 10 = 42 at both ends, and its x values stay as the first
    // mirroring left them.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 2)), (Slots{62, 42, 42, 42, 0, 1, 0}));
    EXPECT_EQ(document().history().undoSteps(), 2u);
    EXPECT_EQ(session().selection, (std::vector<int>{2, 3})) << "the selection stays";
    EXPECT_TRUE(session().valueNote.empty()) << "no slope: nothing to tell";
}

// Undo gives the selection from before the step and redo the one from after it. The two parts
// check this for a step that empties the selection and for one that moves it to a new record.
TEST_F(DirectEditTest, UndoAndRedoBringBackTheSelectionOfTheirStep)
{
    click(20, 10);
    direct(ctrl('a'));
    direct(arrow(SCAN_DELETE));
    EXPECT_TRUE(session().selection.empty());
    document().undo(session());
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_HOLE}));
    EXPECT_EQ(session().selection, (std::vector<int>{2, 3})) << "what was deleted is selected again";
    document().redo(session());
    EXPECT_TRUE(session().selection.empty());
    document().undo(session());
    // Undo has just selected both records again; Tab narrows that to the wall, so the duplicate is
    // a single record, number 4.
    direct(keyEvent(KEY_TAB));
    direct(ctrl('d'));
    EXPECT_EQ(session().selection, std::vector<int>{4});
    document().undo(session());
    EXPECT_EQ(session().selection, std::vector<int>{2}) << "the duplicated wall, as before the step";
    document().redo(session());
    EXPECT_EQ(session().selection, std::vector<int>{4}) << "the copy again";
}

// What the answer to the question decides: the hole's x in course 2 afterwards, and which records
// the paste leaves selected.
struct PasteCase {
    const char* answer;
    int holeX;
    std::vector<int> selection;
};

class DirectPaste : public DirectEditTest, public ::testing::WithParamInterface<PasteCase> {};

// Three walls, a hole and a start plate copied from course 1 into course 2,
// which has a hole and is smaller: J replaces its hole, N pastes the rest.
TEST_P(DirectPaste, IntoAnotherCourseAskingForTheHole)
{
    addRecord(ID_WALL, {200, 5, 210, 90, 0, 0});
    addRecord(ID_WALL, {1, 1, 2, 2, 1, 1});
    addRecord(ID_STARTPLATE, {1, 20, 20, 0, 0, 4, 4});
    direct(ctrl('a'));
    direct(ctrl('c'));
    // From here the session works on course 2, whose own hole at x 7 is record 2. The clipboard
    // holds five records from course 1, without its base record.
    makeCourse(94, 62, 2);
    addRecord(ID_HOLE, {0, 0, 0, 7, 7});
    std::string question;
    // Ctrl+V and the answer are separate stages so that the callback can read the question while
    // it waits on the prompt line.
    pushEventStages({{ctrl('v')}, {textEvent(static_cast<unsigned char>(GetParam().answer[0]))}},
                    [&](int) { question = readPromptArea().prompt; });
    // Ctrl+V is taken from the queue instead of being passed in directly, because it belongs to
    // the first stage.
    runDirectEdit(edit, session(), document(), waitEvent(session().hooks));
    EXPECT_EQ(question, "Banan har redan ett hål. Vill du ersätta det? (J/N)");
    // The order is the same for both answers: a replaced hole keeps place 2 and the other four
    // records are appended as 3 to 6. With J the selection includes record 2, with N it starts at
    // 3.
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_HOLE, ID_WALL, ID_WALL, ID_WALL, ID_STARTPLATE}));
    EXPECT_EQ(holeX(*findNo(session().pBas, 2)), GetParam().holeX);
    EXPECT_EQ(slotsOf(findNo(session().pBas, 3)), (Slots{10, 10, 30, 10, 0, 1, 0})) << "at the same position";
    // The copied wall was {200, 5, 210, 90}: both x values are cut to the width 94 and the second
    // y to the height 62, while y 5 already fits.
    EXPECT_EQ(slotsOf(findNo(session().pBas, 4)), (Slots{94, 5, 94, 62, 0, 0, 0})) << "moved inside the course";
    EXPECT_EQ(session().selection, GetParam().selection);
    EXPECT_EQ(countElements(project().course(1)), 6) << "course 1 keeps its records";
    EXPECT_EQ(document().history().undoSteps(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DirectPaste,
                         ::testing::Values(PasteCase{"j", 60, {2, 3, 4, 5, 6}}, PasteCase{"n", 7, {3, 4, 5, 6}}),
                         [](const ::testing::TestParamInfo<PasteCase>& i) { return std::string(i.param.answer); });

}  // namespace

}  // namespace qxl

namespace qxl {

namespace {

// The whole loop: direct editing's keys at the menu bar between commands.
// A wall placed with the keys, Tab selects it (the value line shows its
// line), Ctrl+D forty times makes a list longer than the panel, which
// scrolls to the selected copy; Right moves the selection instead of
// choosing a menu; Esc clears it and Right chooses a menu again (menu 2,
// from which Right and Up reach "Avsluta").
TEST(DirectEditLoop, KeysAtTheMenuBarBetweenCommands)
{
    // This test has no fixture, so the editor's shared session and document are reset by hand
    // first.
    resetEditor();
    const std::string placeWall = K_ENTER + K_DOWN + K_DOWN + K_ENTER + K_ENTER + K_RIGHT + K_RIGHT + K_ENTER;
    std::string duplicates;
    for (int i = 0; i < 40; i++) duplicates += K_CTRL + "d";
    std::vector<std::string> value, last;
    std::vector<int> selectedCount;
    // Five stages give four readings, one after each of the first four. The last stage leaves the
    // editor, which is what lets editorMain return.
    pushStages({"100" + K_ENTER + "70" + K_ENTER + placeWall + "\t", duplicates, K_RIGHT, K_ESC + K_RIGHT,
                K_RIGHT + K_ENTER + K_UP + K_ENTER + "j"},
               [&](int) {
                   // Reads the value line from VALUE_X to the middle of the screen, with the width
                   // counted in characters.
                   value.push_back(screenText(VALUE_X, valueY(), (MaxX / 2 - VALUE_X) / FONT_W));
                   last.push_back(screenText(listLineX(), listLineY(0), 60));
                   selectedCount.push_back(static_cast<int>(session().selection.size()));
               });
    EXPECT_EQ(editorMain(session(), document()), 0);
    // The readings are indexed below, so the test stops here if one is missing.
    ASSERT_EQ(value.size(), 4u);
    EXPECT_EQ(value[0], "Vägg (x1: 50, y1: 35; x2: 52, y2 35)") << "the selected wall's list line";
    // Each copy goes five up and five right until the border stops it. From y 35 the top, 70, is
    // reached with the seventh copy; from x2 52 the right edge, 100, with the tenth, where the
    // two-unit wall fits at 98. The remaining copies land on the same spot.
    EXPECT_EQ(value[1], "Vägg (x1: 98, y1: 70; x2: 100, y2 70)") << "the last copy, up and right, stopped at the border";
    EXPECT_EQ(last[0], "Banstorlek (x: 100, y: 70)");
    // 42 records on 36 rows: the marker above and the last 35 records.
    ASSERT_EQ(listRows(), 36);
    EXPECT_EQ(last[1], "(7 element ovanför)") << "the list scrolled to the selected copy, the last record";
    EXPECT_EQ(value[2], "Vägg (x1: 98, y1: 70; x2: 100, y2 70)") << "Right at the border moves nothing";
    EXPECT_EQ(selectedCount[2], 1) << "and chose no menu: the selection is still there";
    EXPECT_EQ(value[3], "") << "Esc cleared it";
    EXPECT_EQ(selectedCount[3], 0);
}

}  // namespace

}  // namespace qxl
