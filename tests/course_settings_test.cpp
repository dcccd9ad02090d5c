// "Baninställningar" (the start-screen record) and the course-size dialog of
// "Ändra element" on the base record, driven through the command handler.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/element_list.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editing_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using Slots = std::array<std::int16_t, ELEMENT_SLOTS>;

class CourseSettingsTest : public EditingTest {};

const char* const POSITION_TITLE = "Ställ in startskärm:  Piltangenterna, ENTER";
const char* const FRICTION_TITLE = "Friktion (standard 97.0% bevarad energi):";
const char* const BOUNCE_TITLE = "Bevarad energi vid studs (standard 85.0%):";
const char* const ANGLE_TITLE = "Vinkel för boll (standard automatisk):";
const char* const HELP = "+/-, ENTER  (ESC: Använd standard)";

// ---------------------------------------------------------------------------
// Enter, Esc and the bounds of the four steps, on a course that has no
// start-screen record yet.

struct SettingsCase {
    const char* name;
    std::string keys;
    Slots slots;
    const char* listed[2];  // the record's lines in the element list
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsPaths : public EditingTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsPaths, StoreWhatTheStepsEndedWith)
{
    const SettingsCase& c = GetParam();
    run(Command::CourseSettings, nullptr, {c.keys});
    ASSERT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_STARTSCREEN}));
    EXPECT_EQ(lastElement(session().pBas), session().pTemp);
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), c.slots);
    drawEditorScreen(courseView(session()), session().pBas);
    EXPECT_EQ(listedLine(1), c.listed[0]);
    EXPECT_EQ(listedLine(2), c.listed[1]);
}

const SettingsCase SETTINGS_CASES[] = {
    {"EscKeepsEveryStandard", K_ENTER + K_ESC + K_ESC + K_ESC, {0, 0, -1, -1, -1, 0, 0},
     {"Startskärm (x: 0, y: 0)", ""}},
    // Enter keeps the shown value even when it is the standard's.
    {"EnterStoresTheShownValues", times(4, K_ENTER), {0, 0, 970, 850, 0, 0, 0},
     {"Startskärm (x: 0, y: 0)   Bollvinkel: 0°", "Friktion: 97.0%   Friktion studs: 85.0%"}},
    {"EscAfterAChangeStoresTheStandard",
     K_ENTER + times(15, "-") + K_ESC + "+" + K_ESC + "++" + K_ENTER, {0, 0, -1, -1, 2, 0, 0},
     {"Startskärm (x: 0, y: 0)   Bollvinkel: 2°", ""}},
    // The corner may go up to the course size; Esc does not end the position
    // step.
    {"UpperBounds",
     times(100, K_RIGHT) + K_ESC + times(70, K_UP) + K_ENTER + times(31, "+") + K_ENTER +
         times(151, "+") + K_ENTER + times(400, "+") + K_ENTER,
     {94, 62, 1000, 1000, 359, 0, 0},
     {"Startskärm (x: 94, y: 62)   Bollvinkel: 359°", "Friktion: 100.0%   Friktion studs: 100.0%"}},
    {"LowerBounds",
     K_LEFT + K_DOWN + K_ENTER + times(971, "-") + K_ENTER + times(851, "-") + K_ENTER + "-" +
         K_ENTER,
     {0, 0, 0, 0, 0, 0, 0},
     {"Startskärm (x: 0, y: 0)   Bollvinkel: 0°", "Friktion: 0.0%   Friktion studs: 0.0%"}},
    // Digits open a typed field: the energies take a decimal (comma or
    // point), a value beyond the limit is brought to it and shown until
    // Enter confirms it, and Esc inside the field goes back to stepping.
    {"TypedValues", K_ENTER + "97,5" + K_ENTER + "1005" + K_ENTER + K_ENTER + "7" + K_ESC + "+" + K_ENTER,
     {0, 0, 975, 1000, 1, 0, 0},
     {"Startskärm (x: 0, y: 0)   Bollvinkel: 1°", "Friktion: 97.5%   Friktion studs: 100.0%"}},
};

INSTANTIATE_TEST_SUITE_P(Steps, SettingsPaths, ::testing::ValuesIn(SETTINGS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What the prompt area shows.

struct Shown {
    const char* prompt;
    const char* second;
    const char* value;
};

void expectShown(const std::vector<Pause>& pauses, const std::vector<Shown>& expected)
{
    ASSERT_EQ(pauses.size(), expected.size());
    for (std::size_t i = 0; i < pauses.size(); i++) {
        SCOPED_TRACE("pause " + std::to_string(i));
        EXPECT_EQ(pauses[i].area.title, "");
        EXPECT_EQ(pauses[i].area.prompt, expected[i].prompt);
        EXPECT_EQ(pauses[i].area.second, expected[i].second);
        EXPECT_EQ(pauses[i].area.value, expected[i].value);
    }
    PromptArea after = readPromptArea();
    EXPECT_EQ(after.prompt, "");
    EXPECT_EQ(after.second, "");
    EXPECT_EQ(after.value, "");
}

TEST_F(CourseSettingsTest, EachStepShowsItsTitleHelpAndValueReplacedAfterEveryKey)
{
    std::vector<Pause> pauses =
        run(Command::CourseSettings, nullptr, {"", K_RIGHT, K_ENTER, "+", K_ENTER, "-", K_ESC, "+", K_ENTER});
    // The position step shows where the corner is, after every arrow too.
    expectShown(pauses, {
                            {POSITION_TITLE, "", "x: 0  y: 0"},
                            {POSITION_TITLE, "", "x: 1  y: 0"},
                            {FRICTION_TITLE, HELP, "97.0 %"},
                            {FRICTION_TITLE, HELP, "97.1 %"},
                            {BOUNCE_TITLE, HELP, "85.0 %"},
                            {BOUNCE_TITLE, HELP, "84.9 %"},
                            {ANGLE_TITLE, HELP, "0°"},
                            {ANGLE_TITLE, HELP, "1°"},
                        });
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{1, 0, 971, -1, 1, 0, 0}));
}

TEST_F(CourseSettingsTest, SetValuesStartWhereTheyAreAndStopAtTheirBounds)
{
    element* screen = addRecord(ID_STARTSCREEN, {5, 6, 1000, 0, 359});
    std::vector<Pause> pauses =
        run(Command::CourseSettings, nullptr, {K_ENTER, "+", K_ENTER, "-", K_ENTER, "+", K_ENTER});
    expectShown(pauses, {
                            {FRICTION_TITLE, HELP, "100.0 %"},
                            {FRICTION_TITLE, HELP, "100.0 %"},
                            {BOUNCE_TITLE, HELP, "0.0 %"},
                            {BOUNCE_TITLE, HELP, "0.0 %"},
                            {ANGLE_TITLE, HELP, "359°"},
                            {ANGLE_TITLE, HELP, "359°"},
                        });
    EXPECT_EQ(slotsOf(screen), (Slots{5, 6, 1000, 0, 359, 0, 0}));
}

// The course view during the steps: the grey start screen follows the
// arrows, and the ball's direction line appears with the angle step and
// turns with it.
TEST_F(CourseSettingsTest, TheStartScreenFollowsTheArrows)
{
    makeCourse(100, 70);
    std::vector<Pause> pauses =
        run(Command::CourseSettings, nullptr, {"", times(3, K_RIGHT) + K_UP, K_ENTER + K_ESC + K_ESC + K_ESC});
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].startScreen, unitBox(0, 0, 93, 61));
    EXPECT_EQ(pauses[1].startScreen, unitBox(3, 1, 96, 62));
}

TEST_F(CourseSettingsTest, TheBallDirectionLineTurnsWithTheAngle)
{
    makeCourse(200, 100);
    addRecord(ID_STARTPLATE, {0, 50, 40, 0, 0, 10, 10});
    // Units on the line of angle 0 from the plate at (50, 40), and of 90.
    auto isGrey = [](long x, long y) {
        Box b = unitBox(x, y, x, y);
        return countColor(b.left, b.top, b.right, b.bottom, LIGHTGRAY) == session().zoom * session().zoom;
    };
    std::vector<bool> right, up;
    auto look = [&](int) {
        right.push_back(isGrey(70, 39));
        up.push_back(isGrey(49, 60));
    };
    run(Command::CourseSettings, nullptr, {K_ENTER + K_ENTER, K_ENTER, times(90, "+"), K_ENTER}, look);
    // At the bounce step the angle is standard: no line.  The angle step
    // starts at 0 (right), and 90 "+" turn the line upwards.
    EXPECT_EQ(right, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(up, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lastElement(session().pBas)->coords[4], 90);
}

TEST_F(CourseSettingsTest, ASecondRunEditsTheSameRecord)
{
    addRecord(ID_WALL, {10, 10, 30, 10, 0, 0});
    run(Command::CourseSettings, nullptr, {K_ENTER + times(15, "-") + K_ENTER + K_ESC + K_ESC});
    element* screen = lastElement(currentCourse());
    ASSERT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_STARTSCREEN}));

    // A later record does not move the start screen, and the second run
    // starts from the value set by the first.
    addRecord(ID_HOLE, {0, 0, 0, 1, 1});
    std::vector<Pause> pauses =
        run(Command::CourseSettings, nullptr, {K_RIGHT + K_ENTER, K_ENTER + K_ESC + K_ESC});
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].area.value, "95.5 %");
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_WALL, ID_STARTSCREEN, ID_HOLE}));
    EXPECT_EQ(session().pTemp, screen);
    EXPECT_EQ(slotsOf(screen), (Slots{1, 0, 955, -1, -1, 0, 0}));
}

TEST_F(CourseSettingsTest, ARemovedStartScreenComesBackWithDefaultsAtTheEnd)
{
    addRecord(ID_STARTSCREEN, {20, 20, 500, 500, 45});
    addRecord(ID_HOLE, {0, 0, 0, 1, 1});
    run(Command::RemoveElement, nullptr, {K_ENTER});
    run(Command::CourseSettings, nullptr, {K_ENTER + K_ESC + K_ESC + K_ESC});
    EXPECT_EQ(kinds(), (std::vector<int>{ID_BASE, ID_HOLE, ID_STARTSCREEN}));
    EXPECT_EQ(slotsOf(lastElement(session().pBas)), (Slots{0, 0, -1, -1, -1, 0, 0}));
}

// ---------------------------------------------------------------------------
// The course-size dialog: "Ändra element", Enter on the base record.

struct SizeCase {
    const char* name;
    int width, height;  // before
    std::string arrows;
    int newWidth, newHeight, zoom, x, y;  // after: session().courseWidth, session().courseHeight, session().zoom, session().originX, session().originY
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeDialog : public EditingTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeDialog, ArrowsResizeWithinTheScreenAndTheViewFollows)
{
    const SizeCase& c = GetParam();
    makeCourse(c.width, c.height);
    element* wall = addRecord(ID_WALL, {0, 0, 94, 62, 0, 0});
    session().nextWallX = session().nextWallY = 0;
    std::vector<Pause> pauses = run(Command::ChangeElement, nullptr, {K_ENTER, c.arrows, K_ENTER});

    EXPECT_EQ(session().courseWidth, c.newWidth);
    EXPECT_EQ(session().courseHeight, c.newHeight);
    EXPECT_EQ(session().pBas->coords[0], c.newWidth - 94);
    EXPECT_EQ(session().pBas->coords[1], c.newHeight - 62);
    EXPECT_EQ(session().zoom, c.zoom);
    EXPECT_EQ(session().originX, c.x);
    EXPECT_EQ(session().originY, c.y);
    EXPECT_EQ(session().nextWallX, c.newWidth / 2);
    EXPECT_EQ(session().nextWallY, c.newHeight / 2);
    // Nothing is moved into a smaller course.
    EXPECT_EQ(slotsOf(wall), (Slots{0, 0, 94, 62, 0, 0, 0}));

    ASSERT_EQ(pauses.size(), 2u);
    for (const Pause& p : pauses)
        EXPECT_EQ(p.area.prompt, "Fönsterstorlek (X och Y):  Piltangenterna, ENTER");
    EXPECT_EQ(readPromptArea().prompt, "");
    // After the arrow the whole screen shows the new size and zoom.
    EXPECT_EQ(pauses[1].outline, unitBox(-1, -1, c.newWidth, c.newHeight));
    EXPECT_EQ(pauses[1].header, "Banelement bana 1  (Förstoring: " + std::to_string(c.zoom) + "x)");
    EXPECT_EQ(pauses[1].listText[0], "Banstorlek (x: " + std::to_string(c.newWidth) +
                                         ", y: " + std::to_string(c.newHeight) + ")");
}

const SizeCase SIZE_CASES[] = {
    {"LeftAndDownStopAtTheMinimum", 94, 62, K_LEFT + K_DOWN, 94, 62, 4, 323, 315},
    {"RightAndUpStopAtTheScreen", 1018, 379, K_RIGHT + K_UP, 1018, 379, 1, 2, 381},
    {"WiderThanZoomFour", 239, 79, K_RIGHT, 240, 79, 3, 151, 310},
    {"HigherThanZoomFour", 239, 79, K_UP, 239, 80, 3, 152, 311},
    {"BackIntoZoomFour", 240, 80, K_LEFT + K_DOWN, 239, 79, 4, 33, 349},
    {"IntoZoomOne", 503, 100, K_RIGHT, 504, 100, 1, 259, 241},
    // A file may hold a size beyond the screen; the first arrow caps both.
    {"AFileSizeIsCapped", 2000, 500, K_DOWN, 1018, 379, 1, 2, 381},
};

INSTANTIATE_TEST_SUITE_P(Bounds, SizeDialog, ::testing::ValuesIn(SIZE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace qxl
