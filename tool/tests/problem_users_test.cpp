// The project's one list of problems as its three users show it: the
// editor's problem list (F3), the export's refusal or message, and qxltool
// info.  Each project has exactly one problem, of one kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/commands/export_dialog.h"
#include "editor/views/layout.h"
#include "editor/dialogs/problem_list.h"
#include "export/project_problems.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "model/records.h"
#include "tests/support/course_builder.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "tool/course_render.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// A row pairs one change with what three places must then say about it: the editor's list line,
// the prompt the export leaves on the screen, and the section, line and exit code of info. The
// change has to raise a single problem, because the test asserts a list of one and lets info list
// nothing after it. A new kind needs just a new row, as long as its prompt follows one of the
// layouts the test loop knows.
struct OneProblem {
    const char* name;
    std::function<void(Project&)> make;  // applied to a complete project of 18 courses
    ProblemKind kind;
    const char* editorLine;
    const char* exportMessage;  // the export's message line
    const char* exportKeyLine;  // the line under it ("" when the message asks for the key itself)
    const char* infoSection;
    const char* infoLine;
    // 0 for the kinds info lists as warnings, 1 for the others. The misfit value gives 1 too,
    // although the export still writes ZQXLEVEL.Z80 for it.
    int infoExit;
};

// Record numbers in the texts count from 1 along the course's list. A minimal course holds base,
// start plate and hole as 1, 2 and 3, so the first record appended to it is number 4.
const OneProblem CASES[] = {
    {"course 18 missing", [](Project& p) { p.setCourse(18, nullptr); }, ProblemKind::MissingCourses,
     "Banor saknas: 18", "Projektet kan ej exporteras, det saknas banor", "tryck någon tangent...",
     "The export would refuse the project:", "the export needs all 18 courses (it has 17)", 1},
    {"no start plate", [](Project& p) { p.setCourse(3, buildCourse(0, 0, {{ID_HOLE, {0, 0, 0, 80, 30}}})); },
     ProblemKind::NoStartPlate, "Bana 3: startplatta saknas", "Fel: Startplatta saknas på bana 3, tryck någon tangent...",
     "", "The export would refuse the project:", "course 3 has no start plate", 1},
    {"no hole", [](Project& p) { p.setCourse(4, buildCourse(0, 0, {{ID_STARTPLATE, {0, 10, 30, 0, 0, 10, 10}}})); },
     ProblemKind::NoHole, "Bana 4: hål saknas", "Fel: Hål saknas på bana 4, tryck någon tangent...", "",
     "The export would refuse the project:", "course 4 has no hole", 1},
    {"invalid wall",
     [](Project& p) {
         // The slope goes in before the wall and becomes element 4, which makes the wall element
         // 5, the number that the expected texts name.
         appendTo(p.course(5), {ID_SLOPE, {40, 5, 30, 10, 15}});
         appendTo(p.course(5), {ID_WALL, {45, 8, 60, 40}});
     },
     ProblemKind::InvalidWall, "Bana 5, element 5: felaktig vägg, en ände i backen",
     "Projektet kan ej exporteras, felaktig vägg på bana 5", "Väggen är element 5 i listan, tryck någon tangent...",
     "The export would refuse the project:", "course 5: record 5 is a wall with exactly one end on the slope", 1},
    {"too many records",
     [](Project& p) {
         // With the base, plate and hole the list then has 257 records, but the plate and the hole
         // share one export record, so the export counts 256, one more than its count byte can
         // hold.
         for (int i = 0; i < 254; i++) appendTo(p.course(6), {ID_WALL, {1, 1, 5, 5}});
     },
     ProblemKind::TooManyRecords, "Bana 6: för många element (256 poster, högst 255)",
     "Projektet kan ej exporteras, för många element på bana 6", "tryck någon tangent...",
     "The export would refuse the project:", "course 6 needs 256 records; its count byte holds at most 255", 1},
    {"a value that does not fit its byte", [](Project& p) { plateSide1(*findID(p.course(7), ID_STARTPLATE)) = 300; },
     ProblemKind::FieldMisfit, "Bana 7, element 2: värdet 300 ryms inte i en byte",
     "Projektet exporterat, tryck någon tangent...", "", "Values that do not fit their fields (no QXLEVEL.8xv):",
     "course 7: record 2, export record 2 \"Starplatta och hål\", field \"start-plate side 1 length\": 300 does not fit a byte (-128 to 255)",
     1},
    {"hole outside the course", [](Project& p) { holeX(*findID(p.course(8), ID_HOLE)) = 100; }, ProblemKind::OutsideCourse,
     "Bana 8, element 3: utanför banan (varning)", "Projektet exporterat, tryck någon tangent...", "",
     "Warnings (the export goes ahead):", "course 8: record 3 lies outside the course", 0},
    {"start screen past the course", [](Project& p) { appendTo(p.course(9), {ID_STARTSCREEN, {10, 0, -1, -1, -1}}); },
     ProblemKind::StartScreenPastCourse, "Bana 9, element 4: startskärmen går utanför banan (varning)",
     "Projektet exporterat, tryck någon tangent...", "", "Warnings (the export goes ahead):",
     "course 9: record 4 is a start screen that reaches past the course", 0},
    {"start plate on a wall", [](Project& p) { appendTo(p.course(10), {ID_WALL, {10, 20, 10, 40}}); },
     ProblemKind::PlateOnWall, "Bana 10, element 2: startplattan ligger på en vägg (varning)",
     "Projektet exporterat, tryck någon tangent...", "", "Warnings (the export goes ahead):",
     "course 10: record 2 is a start plate that lies on a wall", 0},
    {"hole on a wall", [](Project& p) { appendTo(p.course(11), {ID_WALL, {70, 30, 90, 30}}); }, ProblemKind::HoleOnWall,
     "Bana 11, element 3: hålet ligger på en vägg (varning)", "Projektet exporterat, tryck någon tangent...", "",
     "Warnings (the export goes ahead):", "course 11: record 3 is a hole that lies on a wall", 0},
    {"a course wider than the size question lets it be",
     [](Project& p) { baseExtraWidth(*findID(p.course(12), ID_BASE)) = MAX_COURSE_WIDTH + 1 - MIN_COURSE_WIDTH; },
     ProblemKind::CourseSizeBeyond, "Bana 12: banstorlek utanför gränserna (varning)",
     "Projektet exporterat, tryck någon tangent...", "", "Warnings (the export goes ahead):",
     "course 12: record 1 is a course size beyond the size question's limits (94..1018 x 62..379): the editor "
     "shows it clipped",
     0},
};

// What the export's one key wait showed: the message lines of the prompt
// area, read when the keys run out, before the key that closes it.
std::vector<std::string> exportLines;

// Runs in the middle of exportCommand, at the moment it waits for a key and none is left. The
// prompt is still on the screen then, so this is where its text can be read.
void readExportLines()
{
    // The third row is found by going down from valueY() by the same distance that separates it
    // from secondY().
    exportLines = {screenText(MESSAGE_X, secondY()), screenText(MESSAGE_X, valueY()),
                   screenText(MESSAGE_X, valueY() + (valueY() - secondY()))};
    // The key must come after the reading, since it ends the wait and lets exportCommand return.
    pushKeys("x");
}

// Runs the export inside the scratch directory, so that its files land there, and returns the
// three prompt rows. If the export never waits for a key, the handler does not run and the result
// is empty, which the caller's size check catches.
std::vector<std::string> runExport(const Project& p, ScratchDir& dir)
{
    EXPECT_TRUE(dir.enter());
    // Without this, a case whose export shows no prompt would be compared with the rows of the
    // case before it.
    exportLines.clear();
    setKeysExhaustedHandler(readExportLines);
    EventHooks hooks;
    exportCommand(hooks, p);
    setKeysExhaustedHandler(nullptr);
    EXPECT_TRUE(dir.leave());
    return exportLines;
}

TEST(ProblemUsers, EachKindIsShownAlikeByTheEditorTheExportAndInfo)
{
    startHeadlessGraphics();
    for (const OneProblem& c : CASES) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        ASSERT_TRUE(dir.made());
        // project() is shared by all cases, so the full set of courses is built again to replace
        // the one the last case changed.
        buildMinimalProject(project(), 18);
        c.make(project());

        const std::vector<Problem> problems = findProblems(project());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].kind, c.kind);

        // Cleared before each user draws, so that no text left from an earlier screen can satisfy
        // the checks.
        cleardevice();
        int first = 0;
        drawProblemList(problems, 0, &first);
        EXPECT_EQ(screenText(listHeaderX(), listHeaderY()), "Problem i projektet (1)");
        EXPECT_EQ(screenText(listLineX(), listLineY(0)), c.editorLine);
        EXPECT_EQ(textColor(listLineX(), listLineY(0)), LIGHTBLUE);

        cleardevice();
        const std::vector<std::string> shown = runExport(project(), dir);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], c.exportMessage);
        // Warnings do not stop the export, and neither does a value too large for its byte,
        // although info counts that one as a failure.
        const bool exported = isError(c.kind) == false || c.kind == ProblemKind::FieldMisfit;
        if (exported) {
            EXPECT_EQ(shown[1], "");
            EXPECT_EQ(shown[2], "");
            EXPECT_FALSE(readFile(dir.file("ZQXLEVEL.Z80")).empty());
        } else {
            // Two layouts of a refusal. If the request for a key has its own row, the F3 hint
            // stands on the third row; if the message ends with the request, as for the missing
            // start plate, the hint moves up to the second row and the third stays blank.
            const bool keyOwnLine = *c.exportKeyLine != '\0';
            EXPECT_EQ(shown[1], keyOwnLine ? c.exportKeyLine : "F3 visar alla problem");
            EXPECT_EQ(shown[2], keyOwnLine ? "F3 visar alla problem" : "");
            EXPECT_TRUE(readFile(dir.file("ZQXLEVEL.Z80")).empty());
        }

        // The tool gets the same project through a file, written to the directory it is run in.
        ASSERT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(project())));
        RunResult r = runTool({"info", "P.QXL"}, dir.path());
        EXPECT_EQ(r.exitCode, c.infoExit) << r.err;
        // The leading line end makes the section title start a line, and the problem has to follow
        // directly under it, indented by two spaces.
        const std::string listed = std::string("\n") + c.infoSection + "\n  " + c.infoLine + "\n";
        const std::size_t at = r.out.find(listed);
        ASSERT_NE(at, std::string::npos) << r.out;
        // Nothing else is listed after the one problem; warnings leave the
        // project ready to export.
        const std::string rest = r.out.substr(at + listed.size());
        // The text up to the first colon is compared. For an error it must be empty; without a
        // colon find gives npos and the whole rest is taken, so output after the problem line
        // fails the check.
        EXPECT_EQ(rest.substr(0, rest.find(':')), c.infoExit == 0 ? "Ready to export" : "") << r.out;
    }
}

}  // namespace

}  // namespace qxl
