// Placing with the pointer: the point follows the pointer over the course
// view on the unit under it and within the course, clicks confirm and
// cancel as Enter and Esc do, the wheel sets directions and lengths, and the
// pointer changes nothing where no point is being placed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/commands/course_settings.h"
#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/commands/placing.h"
#include "editor/direct/pointer_steps.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/pointer_script.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using Events = std::vector<InputEvent>;
using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

class PlacingPointerTest : public EditingTest {};

Events key(unsigned char code, unsigned char scan = 0)
{
    return {keyEvent(code, scan)};
}

// The four corner pixels of unit (x, y)'s block.
std::vector<Spot> blockCorners(long x, long y)
{
    Box b = unitBox(x, y, x, y);
    return {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
}

struct ZoomCase {
    int width, height;
    int zoom;
};

void PrintTo(const ZoomCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " at zoom " << c.zoom;
}

class PlacingPointerZoom : public EditingTest, public ::testing::WithParamInterface<ZoomCase> {};

// End 1 of a new wall, moved by the pointer alone.  Every pixel of a unit's
// block puts the point on that unit, and the point is drawn where the pointer
// is; beyond the course the point stops at its border; over the lower half
// the pointer moves nothing.
TEST_P(PlacingPointerZoom, ThePointSnapsToTheUnitUnderThePointerWithinTheCourse)
{
    const ZoomCase& c = GetParam();
    makeCourse(c.width, c.height);
    ASSERT_EQ(session().zoom, c.zoom);
    const RasterRect view = courseViewArea();
    struct Move {
        Spot at;
        long x, y;     // where the point must be afterwards
        bool overView;
    };
    std::vector<Move> moves;
    for (auto [ux, uy] : {std::pair<long, long>{0, 0}, {session().courseWidth, session().courseHeight}, {session().courseWidth / 3, session().courseHeight / 2}, {session().courseWidth - 1, 1}})
        for (Spot s : blockCorners(ux, uy)) moves.push_back({s, ux, uy, true});
    const long w = session().courseWidth, h = session().courseHeight;
    moves.push_back({unitSpot(-1, -1), 0, 0, true});
    moves.push_back({unitSpot(w + 1, h + 1), w, h, true});
    moves.push_back({{view.left, view.top}, 0, h, true});
    moves.push_back({{view.right, view.top}, w, h, true});
    moves.push_back({{view.left, view.bottom}, 0, 0, true});
    moves.push_back({{view.right, view.bottom}, w, 0, true});
    moves.push_back({unitSpot(7, 5), 7, 5, true});
    moves.push_back({{view.right, view.bottom + 1}, 7, 5, false});  // the line under the view
    moves.push_back({promptSpot(), 7, 5, false});
    moves.push_back({listLineSpot(0), 7, 5, false});

    std::vector<std::vector<InputEvent>> stages{{}};
    for (const Move& m : moves) stages.push_back({moveTo(m.at)});
    stages.push_back(pressAt(unitSpot(w / 2, 3)));  // confirms end 1 there
    stages.push_back(key(KEY_ENTER));              // end 2 where end 1 is
    std::vector<PointerShape> shapes;
    std::vector<Pause> pauses =
        runEvents(Command::PlaceWall, nullptr, stages, [&](int) { shapes.push_back(headlessPointerShape()); });

    ASSERT_EQ(pauses.size(), moves.size() + 2);
    for (std::size_t i = 0; i < moves.size(); i++) {
        const Move& m = moves[i];
        const Pause& p = pauses[i + 1];
        SCOPED_TRACE(testing::Message() << "move " << i << " to " << m.at.x << ", " << m.at.y);
        EXPECT_EQ(p.temp[0], m.x);
        EXPECT_EQ(p.temp[1], m.y);
        EXPECT_EQ(p.temp[2], m.x) << "a new wall's end 2 follows end 1";
        EXPECT_EQ(p.temp[3], m.y);
        EXPECT_EQ(p.highlighted, unitBox(m.x, m.y, m.x, m.y)) << "the point is drawn on its unit";
        EXPECT_EQ(shapes[i + 1], m.overView ? PointerShape::Crosshair : PointerShape::Arrow);
    }
    EXPECT_EQ(pauses.back().area.prompt, "Koordinater (2):  Piltangenterna, ENTER");
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{static_cast<std::int16_t>(w / 2), 3, static_cast<std::int16_t>(w / 2), 3, 0, 0, 0}));
    EXPECT_EQ(headlessPointerShape(), PointerShape::Arrow) << "the step gives the arrow back";
}

INSTANTIATE_TEST_SUITE_P(Zooms, PlacingPointerZoom,
                         ::testing::Values(ZoomCase{94, 62, 4}, ZoomCase{240, 79, 3}, ZoomCase{329, 115, 2},
                                           ZoomCase{504, 100, 1}),
                         [](const ::testing::TestParamInfo<ZoomCase>& i) {
                             return "zoom" + std::to_string(i.param.zoom);
                         });

// One pass of the editor's loop, as editorMain runs it.
void loopOnce()
{
    drawEditorScreen(courseView(session()), session().pBas);
    drawCourseView(courseView(session()), nullptr);
    runCommand(session(), document(), menu(session(), document()));
}

// A whole course by pointer alone: menus opened and chosen with clicks, the
// direction and the sides with the wheel, every point placed with a click.
TEST_F(PlacingPointerTest, AStartPlateAHoleAndTwoWallsByPointerAlone)
{
    makeCourse(100, 70);
    ASSERT_EQ(session().zoom, 4);
    const Spot off = promptSpot();
    auto choose = [](int m, int line) { return clickAt(titleSpot(m)) + pressAt(menuLineSpot(m, line)); };
    Events script = choose(1, 1)                                     // "Startplatta"
                    + Events{wheelAt(off, 1)} + clickAt(off)         // facing up
                    + clickAt(unitSpot(30, 40))                      // the ball
                    + Events{wheelAt(off, 1, true), wheelAt(off, -1)} + clickAt(off)  // side 1: 10 + 10 - 1
                    + Events{wheelAt(off, -2)} + clickAt(off)        // side 2: 10 - 2
                    + choose(1, 1)                                   // "Hål" comes first now
                    + clickAt(unitSpot(80, 20))                      //
                    + choose(1, 1)                                   // then "Vägg"
                    + clickAt(unitSpot(10, 10)) + clickAt(unitSpot(10, 60))  //
                    + choose(1, 1)                                   // a second wall from (10, 60)
                    + clickAt(unitSpot(50, 60)) + pressAt(unitSpot(90, 5));
    for (const InputEvent& ev : script) ASSERT_NE(ev.kind, InputKind::Key) << "the pointer alone";
    pushAll(script);
    for (int i = 0; i < 4; i++) loopOnce();
    EXPECT_EQ(pendingKeys(), 0u);

    std::vector<RecordValues> want = {
        {ID_BASE, 6, 8, 0, 0, 0, 0, 0},
        {ID_STARTPLATE, 1, 30, 40, 0, 0, 19, 8},
        {ID_HOLE, 0, 0, 0, 80, 20, 0, 0},
        {ID_WALL, 10, 10, 10, 60, 0, 0, 0},
        {ID_WALL, 50, 60, 90, 5, 0, 0, 0},
    };
    EXPECT_EQ(courseValues(session().pBas), want);
    EXPECT_EQ(session().nextWallX, 90);
    EXPECT_EQ(session().nextWallY, 5);
}

// A press with no move before it both places the point and confirms it, and
// a new wall's end 2 then starts there, as after Enter.
TEST_F(PlacingPointerTest, APressAloneMovesThePointAndConfirms)
{
    const Spot end1 = unitSpot(20, 30);
    std::vector<Pause> pauses =
        runEvents(Command::PlaceWall, nullptr,
                  {{pointerEvent(InputKind::PointerPress, end1.x, end1.y, PointerButton::Left)}, key(KEY_ENTER)});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].highlighted, unitBox(20, 30, 20, 30)) << "drawn where the press put it";
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{20, 30, 20, 30, 0, 0, 0}));
}

// Where a step's Esc and Enter stand, a right click and a left click off the
// course view do exactly the same.
TEST_F(PlacingPointerTest, ClicksDoWhatEscAndEnterDoInEveryStep)
{
    const Spot off = promptSpot();
    const InputEvent right = pointerEvent(InputKind::PointerPress, off.x, off.y, PointerButton::Right);
    const InputEvent left = pointerEvent(InputKind::PointerPress, off.x, off.y, PointerButton::Left);
    const struct {
        const char* name;
        Command val;
        int steps;
    } commands[] = {{"start plate", Command::PlaceStartPlate, 4}, {"hole", Command::PlaceHole, 1}, {"wall", Command::PlaceWall, 2},
                    {"slope", Command::PlaceSlope, 4}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        auto outcome = [&](const InputEvent& esc, const InputEvent& enter) {
            project().clear();
            resetEditor();
            makeCourse(94, 62);
            for (int i = 0; i < c.steps; i++) {
                pushEvent(esc);
                pushEvent(enter);
            }
            runCommand(session(), document(), c.val);
            std::size_t left = pendingKeys();
            headlessReset();
            return std::make_pair(courseValues(session().pBas), left);
        };
        const auto byPointer = outcome(right, left);
        EXPECT_EQ(byPointer, outcome(keyEvent(KEY_ESC), keyEvent(KEY_ENTER)));
        // Esc in the first step cancels the command: nothing is added, and
        // the events after it are left for the menu.
        EXPECT_EQ(byPointer.first.size(), 1u);
        EXPECT_EQ(byPointer.second, 2u * c.steps - 1);
    }
}

// Moves all over the screen between the keys of steps that place no point
// leave the project as the keys alone leave it, and the pointer an arrow
// (each stage that ends with the pointer over the course view ends in such a
// step; the point steps are entered with the pointer away from it).
TEST_F(PlacingPointerTest, ThePointerChangesNothingWhereNoPointIsPlaced)
{
    const Events sweep = {moveTo(unitSpot(0, 0)),  moveTo(unitSpot(40, 50)),   moveTo(unitSpot(94, 62)),
                          moveTo(listLineSpot(1)), moveTo(menuLineSpot(1, 2)), moveTo(titleSpot(2)),
                          moveTo(promptSpot()),    moveTo(unitSpot(10, 60))};
    // In the questions and entry fields even clicks and the wheel do nothing.
    const Events clicks = sweep + clickAt(unitSpot(5, 5)) + clickAt(promptSpot(), PointerButton::Right) +
                          Events{wheelAt(unitSpot(5, 5), 1), wheelAt(promptSpot(), -1, true)};
    auto keys = [](const std::string& k) {
        Events out;
        for (char c : k) out.push_back(c == '\r' ? keyEvent(KEY_ENTER) : c == 27 ? keyEvent(KEY_ESC) : textEvent(c));
        return out;
    };
    const Events up = key(KEY_EXTENDED, SCAN_UP), down = key(KEY_EXTENDED, SCAN_DOWN),
                 right = key(KEY_EXTENDED, SCAN_RIGHT), away = {moveTo(promptSpot())};
    const struct {
        const char* name;
        std::function<void()> command;
        std::vector<Events> stages;
    } cases[] = {
        {"start plate: direction and sides", [] { runCommand(session(), document(), Command::PlaceStartPlate); },
         {sweep + up + sweep, away + keys("\r"), keys("\r"), sweep + keys("+") + sweep, keys("\r") + sweep,
          away + keys("\r")}},
        {"slope: the lengths", [] { runCommand(session(), document(), Command::PlaceSlope); },
         {keys("\r"), sweep + keys("++") + sweep, keys("\r") + sweep, keys("\r") + sweep + keys("+"), keys("\r")}},
        {"removing: the list", [] { removeElement(session(), project()); }, {sweep + down, sweep, keys("\r")}},
        {"the course size", [] { runCommand(session(), document(), Command::ChangeElement); }, {sweep + keys("\r"), sweep + right + sweep, keys("\r")}},
        {"course settings: the values", [] { courseSettings(session(), project()); },
         {keys("\r"), sweep + keys("-") + sweep, keys("\r") + sweep, keys("\x1b") + sweep + keys("+"),
          away + keys("\r")}},
        {"the quit question", [] { runCommand(session(), document(), Command::Quit); }, {clicks + keys("x") + clicks, keys("n")}},
        {"a new course's size", [] { runCommand(session(), document(), Command::NextCourse); },
         {clicks + keys("100") + clicks, keys("\r") + clicks + keys("70"), clicks + keys("\r")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = [&](bool withPointer) {
            project().clear();
            resetEditor();
            makeCourse(94, 62);
            addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
            addRecord(ID_HOLE, {0, 0, 0, 70, 40});
            std::vector<std::vector<InputEvent>> stages;
            // Both runs start with the pointer away from the course view,
            // wherever the run before left it.
            for (const Events& st : c.stages) {
                Events kept;
                for (const InputEvent& ev : st)
                    if (withPointer || ev.kind == InputKind::Key || ev.kind == InputKind::Text) kept.push_back(ev);
                stages.push_back(kept);
            }
            stages[0].insert(stages[0].begin(), away.begin(), away.end());
            std::vector<PointerShape> shapes;
            pushEventStages(stages, [&](int) { shapes.push_back(headlessPointerShape()); });
            c.command();
            setKeysExhaustedHandler(nullptr);
            EXPECT_EQ(pendingKeys(), 0u);
            for (PointerShape s : shapes) EXPECT_EQ(s, PointerShape::Arrow);
            EXPECT_EQ(shapes.size() + 1, stages.size());
            return std::make_tuple(snapshot(project()), session().course, session().isExit, session().nextWallX, session().nextWallY);
        };
        EXPECT_EQ(outcome(true), outcome(false));
    }
}

}  // namespace

}  // namespace qxl
