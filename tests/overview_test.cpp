// The overview of all courses on the headless screen: the grid's marks and
// frame, moving courses at the first and last places, removing with J and
// N, pasting into a missing place and over a course, importing from another
// file, going to a course, and undoing each change as one step.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/views/layout.h"
#include "editor/commands/menu.h"
#include "editor/dialogs/load_failure.h"
#include "editor/dialogs/overview.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "model/records.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "editor/views/keys_panel.h"
#include "tests/support/keys.h"
#include "tests/support/pointer_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Drives the course overview through runCommand() with queued keys and checks the project, the
// session and the screen afterwards. start() fills the project with courses of different widths,
// so that order() can tell where each one ended up after a move, a removal or a paste. run()
// queues the keys, starts the overview and keeps a picture of the cells taken just before the last
// stage, since the overview is gone once the command returns. Most tests then undo step by step,
// which shows how many steps the keys made.
const std::string K_SHIFT_LEFT = K_SHIFT + K_LEFT;
const std::string K_SHIFT_RIGHT = K_SHIFT + K_RIGHT;
const std::string K_COPY = K_CTRL + "c";
const std::string K_PASTE = K_CTRL + "v";
const std::string K_IMPORT = K_CTRL + "i";

// Course k is told by its width, 94 + k.
int originOf(const Project& p, int n)
{
    // A missing course gives 0, so the courses are built with numbers from 1 upwards.
    return p.course(n) != nullptr ? baseExtraWidth(*p.course(n)) : 0;
}

// Lists the courses by place. Missing places at the end are dropped, so three courses give {1, 2,
// 3}, while a gap between courses would stay visible as 0.
std::vector<int> order()
{
    std::vector<int> out;
    for (int n = 1; n <= MAX_COURSES; n++) out.push_back(originOf(project(), n));
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

using Order = std::vector<int>;

class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditor(); }
    // Keys left over mean that the overview ended sooner than the script expects.
    void TearDown() override { EXPECT_EQ(pendingKeys(), 0u); }

    // Courses 1..count, each complete, course k 94 + k units wide; course
    // `current` current.
    void start(int count, int current = 1)
    {
        for (int k = 1; k <= count; k++)
            project().setCourse(k, buildCourse(k, 0, {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}, {ID_HOLE, {0, 0, 0, 80, 30}}}));
        // The number has to be set before viewCourse(), which is given no number of its own.
        session().course = current;
        viewCourse(session(), project());
        // The tests count undo steps from here, so building the courses must not appear as one.
        settleDocument();
    }

    // Runs the overview with `keys`, then Esc unless it ends by itself; the
    // screen is read before the last stage.
    void run(const std::string& keys, const std::string& last = K_ESC)
    {
        // Two stages have one gap between them, so the screen is read once: after `keys` and
        // before `last` closes the overview.
        pushStages({keys, last}, [this](int) { screen = readCells(); });
        runCommand(session(), document(), Command::Overview);
    }

    // One cell as drawn: the text of its label line, the colour of the mark in it, and whether the
    // frame is around it.
    struct Cell {
        std::string label;
        int markColor;
        bool framed;
    };

    static std::vector<Cell> readCells()
    {
        std::vector<Cell> cells;
        for (int n = 1; n <= MAX_COURSES; n++) {
            const OverviewCell c = overviewCell(n);
            // The label's line of text ends 5 pixels above the cell's bottom edge. The mark begins
            // four characters into it, for "1   OK" as well as for "18  saknas".
            const int y = c.bottom - 5 - FONT_H;
            cells.push_back({screenText(c.left + 5, y, 20), textColor(c.left + 5 + 4 * FONT_W, y, 10),
                             getpixelAbs(c.left + 1, c.top + 1) == LIGHTBLUE});
        }
        return cells;
    }

    // Gives the number of the framed cell, 0 if none is framed and -1 if several are, so a frame
    // left behind at its old place fails the comparison. It reads `screen`, which must have been
    // filled first.
    int framedCell() const
    {
        int framed = 0;
        for (int n = 1; n <= MAX_COURSES; n++)
            if (screen[static_cast<std::size_t>(n - 1)].framed) framed = framed == 0 ? n : -1;
        return framed;
    }

    std::vector<Cell> screen;
};

TEST_F(OverviewTest, MarksEachCourseFramesTheCurrentAndListsItsProblems)
{
    start(3, 2);
    // The base is element 1, the start plate 2 and the hole 3, so this slope is 4 and the wall
    // after it 5, the number in the expected problem text.
    appendTo(project().course(2), {ID_SLOPE, {40, 5, 30, 10, 15}});
    appendTo(project().course(2), {ID_WALL, {45, 8, 60, 40}});
    // Settled again because the two records were added directly, after start() had settled the
    // document.
    settleDocument();
    std::vector<std::string> panel;
    pushStages({"", K_ESC}, [&](int) {
        screen = readCells();
        panel = {screenText(listHeaderX(), listHeaderY(), 60), screenText(listLineX(), listLineY(0), 60)};
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(screen[0].label, "1   OK");
    EXPECT_EQ(screen[0].markColor, LIGHTGREEN);
    EXPECT_EQ(screen[1].label, "2   1 problem");
    EXPECT_EQ(screen[1].markColor, LIGHTRED);
    EXPECT_EQ(screen[3].label, "4   saknas");
    EXPECT_EQ(screen[3].markColor, LIGHTGRAY);
    EXPECT_EQ(screen[17].label, "18  saknas");
    EXPECT_EQ(framedCell(), 2);
    EXPECT_EQ(panel, (std::vector<std::string>{"Problem på bana 2 (1)", "Bana 2, element 5: felaktig vägg, en ände i backen"}));
    // Each existing cell holds its course's picture: the outline's colour.
    const OverviewCell c = overviewCell(1);
    EXPECT_GT(countColor(c.left, c.top, c.right, c.bottom, MAGENTA), 0);
    const OverviewCell missing = overviewCell(4);
    EXPECT_EQ(countColor(missing.left, missing.top, missing.right, missing.bottom, MAGENTA), 0);
    EXPECT_EQ(session().course, 2);
}

TEST_F(OverviewTest, ArrowsAndClicksMoveTheFrameAndStopAtTheEdges)
{
    start(3);
    run(K_LEFT + K_UP + K_DOWN + K_RIGHT);  // down to 7, right to 8
    EXPECT_EQ(framedCell(), 8);
    const OverviewCell c = overviewCell(12);
    pushEventStages({clickAt({c.left + 20, c.top + 20}),
                     {keyEvent(KEY_ESC)}},
                    [&](int) { screen = readCells(); });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(framedCell(), 12);
    run(times(3, K_DOWN) + times(7, K_RIGHT));
    EXPECT_EQ(framedCell(), 18);
    // Right at a row's end goes on to the next row.
    run(times(5, K_RIGHT) + K_RIGHT);
    EXPECT_EQ(framedCell(), 7);
    run(times(6, K_RIGHT) + times(2, K_LEFT));
    EXPECT_EQ(framedCell(), 5);
    EXPECT_EQ(session().course, 1);
}

TEST_F(OverviewTest, DownReachesTheLastRowAndStopsThere)
{
    start(3);
    run(times(11, K_RIGHT) + K_DOWN);  // from 12, one row down
    EXPECT_EQ(framedCell(), 18);
    run(times(11, K_RIGHT) + K_DOWN + K_DOWN);
    EXPECT_EQ(framedCell(), 18);
    run(times(6, K_RIGHT) + K_DOWN);  // from 7 to 13
    EXPECT_EQ(framedCell(), 13);
}

TEST_F(OverviewTest, ASecondClickOnTheFramedCellGoesToTheCourse)
{
    start(3);
    const OverviewCell two = overviewCell(2);
    const Spot onTwo{two.left + 20, two.top + 20};
    // The second click ends the overview at course 2; the Esc after it is
    // only reached when it does not.
    pushEventStages({clickAt(onTwo) + clickAt(onTwo), {keyEvent(KEY_ESC)}}, nullptr);
    runCommand(session(), document(), Command::Overview);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(session().pBas, project().course(2));
}

TEST_F(OverviewTest, MovesACourseAtTheFirstAndLastPlacesAndEachMoveIsOneUndoStep)
{
    start(4);
    // Shift+Left at place 1 has no effect; Shift+Right then swaps places 1 and 2, and the frame
    // goes along with the course.
    run(K_SHIFT_LEFT + K_SHIFT_RIGHT);
    EXPECT_EQ(order(), (Order{2, 1, 3, 4})) << "no place before the first";
    EXPECT_EQ(framedCell(), 2);
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(originOf(project(), session().course), 1);
    // From course 2, where the frame starts now, to the last course: there
    // is no later place.
    run(times(2, K_RIGHT) + K_SHIFT_RIGHT + K_SHIFT_LEFT);
    EXPECT_EQ(order(), (Order{2, 1, 4, 3}));
    // Course 2 was current before this run. Moving a course makes it the current one, so the
    // number follows it from 4 to 3.
    EXPECT_EQ(session().course, 3);
    EXPECT_EQ(session().pBas, project().course(3));
    // Two moves took effect, so two undos empty the history: the presses at the edges left no step
    // behind.
    document().undo(session());
    EXPECT_EQ(order(), (Order{2, 1, 3, 4}));
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2, 3, 4}));
    EXPECT_FALSE(document().canUndo());
}

TEST_F(OverviewTest, MovesTheEighteenthCourse)
{
    start(18, 18);
    run(K_SHIFT_LEFT);
    EXPECT_EQ(originOf(project(), 17), 18);
    EXPECT_EQ(originOf(project(), 18), 17);
    EXPECT_EQ(framedCell(), 17);
    document().undo(session());
    EXPECT_EQ(originOf(project(), 18), 18);
}

TEST_F(OverviewTest, DeleteAsksAndTheLaterCoursesMoveUp)
{
    start(4, 4);
    std::string question;
    // The question is read at stage 0, while it waits for its answer. The frame goes from 4 to 2,
    // and after N it is still there, so the second Delete asks about the same course.
    pushStages({K_LEFT + K_LEFT + K_DELETE, "n", K_DELETE, "j", K_ESC}, [&](int stage) {
        if (stage == 0) question = screenText(MESSAGE_X, secondY(), 58);
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(question, "Ta bort bana 2? (J/N)");
    EXPECT_EQ(order(), (Order{1, 3, 4})) << "N kept course 2, J removed it";
    // The current course was the fourth; with place 2 gone it is the third, and the number must
    // follow it, or the session would point at a missing course.
    EXPECT_EQ(session().course, 3) << "the current course moved up with the others";
    EXPECT_EQ(originOf(project(), session().course), 4);
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2, 3, 4}));
    EXPECT_FALSE(document().canUndo()) << "N changed nothing";
}

TEST_F(OverviewTest, TheOnlyCourseIsNotRemoved)
{
    start(1);
    std::string message;
    // The "x" answers the message, which waits for a key; without it the message would take the
    // Esc meant for the overview.
    pushStages({K_DELETE, "x", K_ESC}, [&](int stage) {
        if (stage == 0) message = screenText(MESSAGE_X, secondY(), 58);
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(message, "Den enda banan kan ej tas bort, tryck någon tangent...");
    EXPECT_EQ(order(), (Order{1}));
    EXPECT_FALSE(document().canUndo());
}

TEST_F(OverviewTest, PastesIntoTheFirstMissingPlaceAndOverACourseAfterAsking)
{
    start(3);
    // Copy course 1, paste onto the missing cell 9: it lands on place 4.
    pushStages({K_COPY + K_RIGHT + K_RIGHT + K_DOWN + K_PASTE, K_ESC}, [&](int) { screen = readCells(); });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(order(), (Order{1, 2, 3, 1}));
    EXPECT_EQ(framedCell(), 5) << "the frame goes on to the next cell";
    // Over course 2: N keeps it, J replaces it.
    std::string question;
    pushStages({K_COPY + K_RIGHT + K_PASTE, "n", K_PASTE, "J", K_ESC}, [&](int stage) {
        if (stage == 0) question = screenText(MESSAGE_X, secondY(), 58);
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(question, "Bana 2 finns redan, vill du skriva över? (J/N)");
    EXPECT_EQ(order(), (Order{1, 1, 3, 1}));
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2, 3, 1}));
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2, 3}));
}

TEST_F(OverviewTest, OneCourseBecomesEighteenWithRightAndPasteSeventeenTimes)
{
    start(1);
    std::string keys = K_COPY;
    // One copy serves all the pastes. They go into missing places, so no question comes up between
    // the keys.
    for (int n = 2; n <= MAX_COURSES; n++) keys += K_RIGHT + K_PASTE;
    run(keys);
    // Compares whole record lists, where order() would compare just the widths.
    for (int n = 2; n <= MAX_COURSES; n++) EXPECT_TRUE(sameList(project().course(n), project().course(1))) << n;
    EXPECT_EQ(framedCell(), 18);
    // Each paste is a step of its own.
    int steps = 0;
    while (document().canUndo()) {
        document().undo(session());
        steps++;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(order(), (Order{1}));
}

TEST_F(OverviewTest, RepeatedPastesFillTheFollowingCourses)
{
    start(1);
    run(K_COPY + K_RIGHT + times(17, K_PASTE));
    for (int n = 2; n <= MAX_COURSES; n++) EXPECT_TRUE(sameList(project().course(n), project().course(1))) << n;
    EXPECT_EQ(framedCell(), 18) << "the frame stops at the last cell";
}

TEST_F(OverviewTest, UndoAndRedoWorkInsideIt)
{
    start(3);
    std::vector<Order> seen;
    pushStages({K_SHIFT_RIGHT, K_CTRL + "z", K_CTRL + "y", K_CTRL + "z", K_ESC}, [&](int) { seen.push_back(order()); });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(seen, (std::vector<Order>{{2, 1, 3}, {1, 2, 3}, {2, 1, 3}, {1, 2, 3}}));
    EXPECT_FALSE(document().canUndo());
}

struct DragCase {
    int from, to;
    Order want;
    int framed;
};

TEST_F(OverviewTest, ACourseDraggedToAnotherCellMovesThereAndTheOthersMakeRoom)
{
    const DragCase cases[] = {
        {1, 3, {2, 3, 1, 4}, 3},
        {4, 2, {1, 4, 2, 3}, 2},
        {2, 9, {1, 3, 4, 2}, 4},  // past the last course: to the last place
        {2, 2, {1, 2, 3, 4}, 2},  // let go where it began: a click, which frames
    };
    for (const DragCase& c : cases) {
        resetEditor();
        start(4);
        const OverviewCell a = overviewCell(c.from), b = overviewCell(c.to);
        const std::vector<InputEvent> drag = pressAt({a.left + 20, a.top + 20}) +
                                             std::vector<InputEvent>{moveTo({b.left + 20, b.top + 20}),
                                                                     pointerEvent(InputKind::PointerRelease, b.left + 20, b.top + 20, PointerButton::Left)};
        pushEventStages({drag, {keyEvent(KEY_ESC)}},
                        [&](int) { screen = readCells(); });
        runCommand(session(), document(), Command::Overview);
        EXPECT_EQ(order(), c.want) << c.from << " to " << c.to;
        EXPECT_EQ(framedCell(), c.framed) << c.from << " to " << c.to;
        if (c.from != c.to) {
            document().undo(session());
            EXPECT_EQ(order(), (Order{1, 2, 3, 4})) << "one undo step";
        }
    }
}

TEST_F(OverviewTest, MarksCountInTheirLanguagesNumberAndWarningsAreYellow)
{
    start(3);
    // Course 2 gets a second problem kind: a wall outside the course is a
    // warning only; course 3 loses its hole, an error.
    appendTo(project().course(2), {ID_WALL, {200, 10, 210, 10}});
    freeList(project().takeCourse(3));
    project().setCourse(3, buildCourse(3, 0, {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}}));
    settleDocument();
    run("");
    EXPECT_EQ(screen[0].label, "1   OK");
    EXPECT_EQ(screen[1].label, "2   1 problem");
    EXPECT_EQ(screen[1].markColor, YELLOW);
    EXPECT_EQ(screen[2].label, "3   1 problem");
    EXPECT_EQ(screen[2].markColor, LIGHTRED);
    EXPECT_EQ(screenText(TITLE_X, keysPanelY(), 40), "Piltangenterna: välj bana");
}

TEST_F(OverviewTest, PastingOverTheCurrentCourseShowsTheNewOne)
{
    start(2, 2);
    run(K_LEFT + K_COPY + K_RIGHT + K_PASTE + "j");
    EXPECT_EQ(order(), (Order{1, 1}));
    EXPECT_EQ(session().course, 2);
    // The list the session pointed to has been replaced, so pBas must be set to the new one. The
    // width is now 94 + 1 = 95, where course 2 had 96.
    EXPECT_EQ(session().pBas, project().course(2));
    EXPECT_EQ(session().courseWidth, 95);
}

// Adds a second project file for the import tests. Its three courses are numbered 51 to 53 by
// their widths, so an imported one cannot be mistaken for a course of the open project.
class ImportTest : public OverviewTest {
protected:
    void SetUp() override
    {
        OverviewTest::SetUp();
        ASSERT_TRUE(dir.made());
        // The tests name the file without a directory and pick it from the list with a single
        // Down, so the working directory has to be the scratch one.
        ASSERT_TRUE(dir.enter());
        Project other;
        for (int k = 1; k <= 3; k++) other.setCourse(k, buildCourse(50 + k, 0, {{ID_HOLE, {0, 0, 0, 5, 5}}}));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the overview reads it. Binary mode keeps its bytes unchanged.
        std::ofstream("OTHER.QXL", std::ios::binary) << serializeProject(other);
    }
    ScratchDir dir{"qxl-import"};
};

TEST_F(ImportTest, ImportsACourseOfAnotherFileIntoTheFirstMissingPlace)
{
    start(2);
    std::string asked;
    // Picked from the file list with Down, then course 3 of it.
    // The other file's courses are shown as the overview's own, to pick with
    // the arrows.
    std::vector<Cell> other;
    pushStages({times(4, K_RIGHT) + K_IMPORT, K_DOWN + K_ENTER, K_RIGHT + K_RIGHT + K_ENTER, K_ESC}, [&](int stage) {
        if (stage == 1) asked = screenText(TITLE_X, menuBarY(), 58);
        if (stage == 1) other = readCells();
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(asked, "Hämta bana från OTHER.QXL:");
    EXPECT_EQ(other[0].label, "1   1 problem");
    EXPECT_EQ(other[3].label, "4   saknas");
    EXPECT_EQ(order(), (Order{1, 2, 53}));
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2}));
}

TEST_F(ImportTest, ImportsOverACourseAfterAsking)
{
    start(2);
    pushStages({K_RIGHT + K_IMPORT, "OTHER" + K_ENTER, K_ENTER, "j", K_ESC}, nullptr);
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(order(), (Order{1, 51}));
    document().undo(session());
    EXPECT_EQ(order(), (Order{1, 2}));
}

TEST_F(ImportTest, ACourseIsPickedWithAClickAndEscPicksNone)
{
    start(1);
    const OverviewCell two = overviewCell(2);
    const Spot onTwo{two.left + 20, two.top + 20};
    // The file typed, then course 2 of it framed by one click and taken by
    // a second.
    std::vector<InputEvent> typed = {keyEvent(KEY_EXTENDED, SCAN_RIGHT), keyEvent('i', 0, false, true)};
    for (char c : std::string("OTHER")) typed.push_back(textEvent(static_cast<unsigned char>(c)));
    typed.push_back(keyEvent(KEY_ENTER));
    pushEventStages({typed, clickAt(onTwo) + clickAt(onTwo), {keyEvent(KEY_ESC)}}, nullptr);
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(order(), (Order{1, 52}));
    // Esc in the picture of the other file's courses takes none.
    run(K_RIGHT + K_RIGHT + K_IMPORT + "OTHER" + K_ENTER + K_RIGHT + K_ESC);
    EXPECT_EQ(order(), (Order{1, 52}));
}

// A raster point on line `i` (from 0) of the file list under the name
// field: the list starts 12 pixels below the value line, a line every 10.
Spot fileListLine(int i)
{
    return {VALUE_X + 4, valueY() + 12 + 10 * i + 3};
}

TEST_F(ImportTest, TheFileListTakesClicksAsTheLoadDialogsDoes)
{
    // OTHER.QXL clicked once (picked) and again (taken), then course 1 of
    // it with Enter, into the first missing place.
    std::ofstream("ANOTHER.QXL", std::ios::binary) << serializeProject(project());
    start(2);
    std::vector<InputEvent> open(4, keyEvent(KEY_EXTENDED, SCAN_RIGHT));  // framed on 5, no course there
    open.push_back(keyEvent('i', 0, false, true));
    Spot other{0, 0};
    std::string field;
    pushEventStages({open, {}, {}, {keyEvent(KEY_ENTER)}, {keyEvent(KEY_ESC)}}, [&](int stage) {
        if (stage == 0) {
            other = fileListLine(1);  // after ANOTHER.QXL
            pushAll(clickAt(other));
        }
        if (stage == 1) {
            field = screenText(PROMPT_X, promptY(), 10);
            pushAll(clickAt(other));
        }
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(field, "OTHER_.QXL") << "the first click picks the line";
    EXPECT_EQ(order(), (Order{1, 2, 51}));
}

// Esc in the import's name field: nothing read, nothing asked, the overview
// as it was; in the remove question: the course stays.
TEST_F(ImportTest, EscBacksOutOfTheImportAndAnswersNoToTheRemoveQuestion)
{
    start(2);
    std::string title;
    pushStages({K_RIGHT + K_IMPORT, K_ESC, K_ESC}, [&](int stage) {
        if (stage == 1) title = screenText(TITLE_X, titleY(), 30);
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(title, "") << "back in the overview";
    EXPECT_EQ(order(), (Order{1, 2}));
    EXPECT_FALSE(document().canUndo());

    std::string asked;
    pushStages({K_DELETE, K_ESC, K_ESC}, [&](int stage) {
        if (stage == 0) asked = screenText(MESSAGE_X, secondY(), 24);
    });
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(asked, "Ta bort bana 1? (J/N)");
    EXPECT_EQ(order(), (Order{1, 2}));
    EXPECT_FALSE(document().canUndo());
}

// Ctrl+I on what is no project file says what "Ladda projekt" says of it.
TEST_F(ImportTest, ARefusedFileGetsTheLoadDialogsSentence)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs and no files that their owner cannot read";
#else
    ASSERT_EQ(mkfifo("PIPE.QXL", 0600), 0);
    std::filesystem::create_directory("DIR.QXL");
    { std::ofstream("HUGE.QXL", std::ios::binary) << ""; }
    std::filesystem::resize_file("HUGE.QXL", static_cast<std::uintmax_t>(MAX_PROJECT_FILE_SIZE) + 1);
    { std::ofstream("LOCKED.QXL", std::ios::binary) << serializeProject(project()); }
    ASSERT_EQ(chmod("LOCKED.QXL", 0), 0);
    const bool root = geteuid() == 0;  // root reads any file
    struct Case {
        const char* typed;
        LoadResult result;
        const char* file;
    } cases[] = {
        {"PIPE", LoadResult::NotRegular, "PIPE.QXL"},
        {"DIR", LoadResult::IsDirectory, "DIR.QXL"},
        {"HUGE", LoadResult::TooLarge, "HUGE.QXL"},
        {"LOCKED", LoadResult::Unreadable, "LOCKED.QXL"},
    };
    start(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (root && c.result == LoadResult::Unreadable) continue;  // said below
        std::string shown;
        pushStages({K_RIGHT + K_IMPORT, std::string(c.typed) + K_ENTER, "x", K_ESC}, [&](int stage) {
            if (stage == 1) shown = screenText(MESSAGE_X, secondY(), 60);
        });
        runCommand(session(), document(), Command::Overview);
        EXPECT_EQ(shown, loadFailureText(c.result, c.file));
        EXPECT_EQ(order(), (Order{1, 2}));
    }
    if (root) std::printf("note: LOCKED.QXL not tried: root reads a file of mode 0\n");
#endif
}

TEST_F(OverviewTest, EnterGoesToTheFramedCourseAndOnAMissingOneMakesTheNext)
{
    start(3);
    // Enter ends the overview by itself, so it is part of the last stage and no Esc follows; an
    // Esc would be left in the queue.
    run("", K_RIGHT + K_RIGHT + K_ENTER);
    EXPECT_EQ(session().course, 3);
    EXPECT_EQ(session().pBas, project().course(3));
    EXPECT_FALSE(document().canUndo());
    // On cell 10 the first missing course, 4, is made and its size asked.
    pushStages({times(9, K_RIGHT) + K_ENTER, "200" + K_ENTER, "100" + K_ENTER}, nullptr);
    runCommand(session(), document(), Command::Overview);
    EXPECT_EQ(session().course, 4);
    ASSERT_NE(project().course(4), nullptr);
    EXPECT_EQ(session().courseWidth, 200);
    EXPECT_EQ(project().course(10), nullptr);
    // Making the course and giving it its size count as one step, so a single undo removes it.
    document().undo(session());
    EXPECT_EQ(project().course(4), nullptr);
}

TEST_F(OverviewTest, EscLeavesTheCourseAsItWas)
{
    start(3, 2);
    // The frame ends on cell 9, which has no course; leaving with Esc makes none there.
    run(K_RIGHT + K_DOWN);
    EXPECT_EQ(session().course, 2);
    EXPECT_EQ(session().pBas, project().course(2));
    EXPECT_FALSE(document().canUndo());
}

TEST_F(OverviewTest, F2OpensItFromTheMenuBar)
{
    start(2);
    pushStages({"", K_F2}, nullptr);
    // menu() just returns the command and does not open the overview, so no Esc is needed after
    // F2.
    EXPECT_EQ(menu(session(), document()), Command::Overview);
}

}  // namespace

}  // namespace qxl
