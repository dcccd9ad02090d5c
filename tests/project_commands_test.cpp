// "Ladda projekt" and "Spara projekt" driven by keys in a fresh directory:
// the dialogue on the screen, what reaches the disk, and that no refused file
// or failed write costs the project in memory or the file on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "editor/dialogs/load_failure.h"
#include "editor/commands/command_handler.h"
#include "editor/document/file_place.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace qxl {

namespace fs = std::filesystem;

namespace {

// The prompt quarter ends at the divider the frame draws at x = MaxX / 2;
// 60 cells from the prompt columns stay left of it.
constexpr int PROMPT_CELLS = 60;

// Truncates, so a name used again in a later round holds just the new bytes. The stream is closed
// on return, so the command run afterwards finds the whole file.
void writeFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file. A test that must
// tell the two apart has to check for existence as well.
std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists the current directory, which is the scratch directory once SetUp has run. Being a set, it
// compares without regard to the order the file system returns, and a leftover temporary file
// shows up as an extra name.
std::set<std::string> directoryEntries()
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
    return names;
}

// Everything a load or save must leave alone when it does not replace the
// project: the records of every course and the current-course state.
struct EditorState {
    ProjectValues courses;
    int course, width, height, zoom, originX, originY, nextWallX, nextWallY;
    // Compared by address: a project that was freed and rebuilt with the same values would
    // normally count as changed, even though the snapshots match.
    const element *pBas, *pCur;
    bool operator==(const EditorState& o) const
    {
        return std::tie(courses, course, width, height, zoom, originX, originY, nextWallX, nextWallY, pBas, pCur) ==
               std::tie(o.courses, o.course, o.width, o.height, o.zoom, o.originX, o.originY, o.nextWallX, o.nextWallY,
                        o.pBas, o.pCur);
    }
};

EditorState editorState()
{
    // The braces below fill EditorState in the order its members are declared. Most of them are
    // ints, so a swapped pair would still compile. The last value is not read from the session but
    // found by walking from pBas to the end of its list.
    const Session& s = session();
    return {snapshot(project()), s.course,  s.courseWidth, s.courseHeight, s.zoom,
            s.originX,           s.originY, s.nextWallX,   s.nextWallY,    s.pBas, lastElement(s.pBas)};
}

// The lines of the prompt area a load or save draws on.
struct PromptArea {
    std::string title, field, message;
    bool operator==(const PromptArea& o) const
    {
        return std::tie(title, field, message) == std::tie(o.title, o.field, o.message);
    }
};

// Used by gtest to print the three strings when a comparison of prompt areas, or of vectors of
// them, fails.
std::ostream& operator<<(std::ostream& os, const PromptArea& a)
{
    return os << "{title \"" << a.title << "\", field \"" << a.field << "\", message \"" << a.message << "\"}";
}

PromptArea promptArea()
{
    // The field and the message are cut at PROMPT_CELLS so that the frame's divider is not read as
    // text.
    return {titleText(), screenText(PROMPT_X, promptY(), PROMPT_CELLS),
            screenText(MESSAGE_X, secondY(), PROMPT_CELLS)};
}

// A five-course project with course 3 current; courses hold far-off values
// and unknown kinds as files from elsewhere may.
void makeFiveCourses()
{
    // The third argument is the course number. With the five base records this makes ten records
    // in all, a number the save test relies on.
    makeCourse(100, 70, 1);
    addRecord(ID_STARTPLATE, {0, 20, 20, 0, 0, 10, 10});
    addRecord(ID_WALL, {10, 10, 60, 40, 1, 0});
    makeCourse(200, 100, 2);
    addRecord(99, {-32768, 32767, -1});
    makeCourse(300, 110, 4);
    makeCourse(94, 62, 5);
    addRecord(ID_HOLE, {0, 0, 0, 5000, -5000});
    // Course 3 is made last, out of number order, so that it is the current one. A load that goes
    // to course 1 is then a visible change.
    makeCourse(240, 79, 3);
    addRecord(ID_SLOPE, {30, 10, -20, 15, 5});
}

// The two slots after the id hold the size as what it exceeds 94 x 62 by: 100 - 94 = 6 and 70 - 62
// = 8. A 94 x 62 base therefore has zeros there.
const RecordValues BASE_100x70 = {ID_BASE, 6, 8, 0, 0, 0, 0, 0};
const RecordValues HOLE_50_35 = {ID_HOLE, 0, 0, 0, 50, 35, 0, 0};
const RecordValues BASE_94x62 = {ID_BASE, 0, 0, 0, 0, 0, 0, 0};

// The two-course, 61-byte file: a base and a hole, then a base.
std::string sixtyOneBytes()
{
    // One version byte and three records of 20 bytes: the first base is at offsets 1 to 20, the
    // hole at 21 to 40 and the second base at 41 to 60. The tests that cut the file short count on
    // these offsets.
    Project t;
    buildTable({{BASE_100x70, HOLE_50_35}, {BASE_94x62}}, &t);
    std::string file = serializeProject(t);
    return file;
}

// Runs each test on a reset editor inside its own scratch directory, so the tests can use plain
// relative names. gtest builds a new fixture object for each test, and with it a new directory.
class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test writes its
        // files in the directory the program was started from.
        ASSERT_TRUE(scratch.enter());
        dir = scratch.path();
    }
    void TearDown() override
    {
        // Keys left over mean that the dialogue ended sooner than the test thought, even if the
        // screen looked right.
        EXPECT_EQ(pendingKeys(), 0u);
        // The stage callbacks capture locals of the test body by reference, and those are gone by
        // now, so the handler must not outlive the test.
        setKeysExhaustedHandler(nullptr);
        project().clear();
    }
    ScratchDir scratch{"qxl-project-cmd"};
    std::string dir;
};

// ---- Ladda projekt ----

TEST_F(ProjectCommandsTest, LoadAnsweredNoAsksNoNameAndChangesNothing)
{
    makeFiveCourses();
    settleDocument();  // nothing unsaved: today's question
    EditorState before = editorState();
    std::vector<PromptArea> seen;
    // The callback runs between stages, when the keys of one are used up and before the next are
    // given. Three stages thus give two looks at the screen, here before any key and after the
    // keys that must not count as an answer. What the last stage leads to is read after the
    // command returns.
    pushStages({"", K_UP + " x", "n"}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Load);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (PromptArea{TXT_LOAD_CONFIRM.id, "", ""}));
    EXPECT_EQ(seen[1], seen[0]) << "only J, j, N, n and Esc answer";
    EXPECT_EQ(promptArea(), (PromptArea{"", "", ""}));
    EXPECT_TRUE(editorState() == before);
}

TEST_F(ProjectCommandsTest, LoadOfAMissingFileEndsWithEscAndKeepsTheProject)
{
    makeFiveCourses();
    EditorState before = editorState();
    std::vector<PromptArea> seen;
    // The first look comes after "j", so this test does not depend on which question was asked
    // before it.
    pushStages({"j", "nope" + K_ENTER, K_ESC}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Load);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (PromptArea{TXT_OPEN.id, "_.QXL", ""}));
    EXPECT_EQ(seen[1], (PromptArea{TXT_OPEN.id, "NOPE.QXL", TXT_NO_FILE.id}));
    // The title and the message are erased when the dialogue ends, but the name stays in the
    // field.
    EXPECT_EQ(promptArea(), (PromptArea{"", "NOPE.QXL", ""}));
    EXPECT_TRUE(editorState() == before);
}

TEST_F(ProjectCommandsTest, LoadAsksAgainAfterAMissingFileAndLoadsOverFiveCourses)
{
    makeFiveCourses();
    writeFile("TWO.QXL", sixtyOneBytes());
    std::vector<PromptArea> seen;
    // Names are typed in lower case without an extension. The field turns "two" into TWO.QXL, the
    // name the file was written under.
    pushStages({"j", "nope" + K_ENTER, K_DOWN, "two" + K_ENTER}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Load);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], (PromptArea{TXT_OPEN.id, "_.QXL", ""})) << "any key but Esc asks a new name";
    EXPECT_EQ(promptArea(), (PromptArea{"", "TWO.QXL", ""}));
    EXPECT_EQ(document().name(), "TWO.QXL");

    EXPECT_EQ(snapshot(project()), (ProjectValues{{BASE_100x70, HOLE_50_35}, {BASE_94x62}}));
    // Courses are numbered from 1, so k = 2 checks course 3, the first that the file does not
    // have. Courses 3 to 5 of the old project must be gone, not left behind the two loaded ones.
    for (int k = 2; k < MAX_COURSES; k++) EXPECT_EQ(project().course(k + 1), nullptr) << "course " << k + 1;
    EXPECT_EQ(session().course, 1);
    EXPECT_EQ(session().pBas, project().course(1));
    EXPECT_EQ(lastElement(session().pBas), project().course(1)->pNext);
    EXPECT_EQ(session().pTemp, nullptr);
    // 50 and 35 are the values in the slots of the hole, the last record of course 1. The size 100
    // x 70 comes from the base record's 6 and 8.
    EXPECT_EQ(std::tie(session().courseWidth, session().courseHeight, session().zoom, session().originX, session().originY, session().nextWallX, session().nextWallY), std::make_tuple(100, 70, 4, 311, 331, 50, 35));
}

TEST_F(ProjectCommandsTest, RefusedFilesShowWhyAndKeepTheProject)
{
    const std::string good = sixtyOneBytes();
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The cuts follow the offsets in the 61 bytes. 50 leaves 9 bytes of the third record. 57 keeps
    // that record's 16 value bytes, and the link added after them is not zero, so it promises a
    // record that is not there. 21 stops after the first record, whose link also promises more.
    // The explicit length 4 keeps the zero bytes in the string.
    const Case cases[] = {
        {"empty file", "", TXT_BAD_VERSION.id},
        {"version 1", "\1" + good.substr(1), TXT_BAD_VERSION.id},
        {"cut inside a record", good.substr(0, 50), TXT_DAMAGED_FILE.id},
        {"cut before the record that ends course 2", good.substr(0, 57) + std::string("\1\0\0\0", 4),
         TXT_DAMAGED_FILE.id},
        {"cut before the record that ends course 1", good.substr(0, 21), TXT_DAMAGED_FILE.id},
    };
    makeFiveCourses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("BAD.QXL", c.bytes);
        EditorState before = editorState();
        std::vector<PromptArea> seen;
        pushStages({"J", "bad" + K_ENTER, K_ESC}, [&](int) { seen.push_back(promptArea()); });
        runCommand(session(), document(), Command::Load);
        ASSERT_EQ(seen.size(), 2u);
        // The title is already gone here, unlike after a missing file: a refused file ends the
        // dialogue, and the last key just dismisses the message instead of leading to a new name.
        EXPECT_EQ(seen[1], (PromptArea{"", "BAD.QXL", c.message}));
        EXPECT_EQ(promptArea(), (PromptArea{"", "BAD.QXL", ""}));
        EXPECT_TRUE(editorState() == before);
        // Checked in each round, because leftover keys would answer the next case's dialogue and
        // TearDown sees just what the last one left.
        EXPECT_EQ(pendingKeys(), 0u);
    }
}

// A directory or a FIFO under the name is told as what it is (and the FIFO
// is never opened, so the command cannot hang on it); the project stays.
TEST_F(ProjectCommandsTest, ADirectoryOrAFifoUnderTheNameIsNamedAsSuch)
{
    makeFiveCourses();
    // Taken once, before both cases, so the second comparison also covers the first case.
    EditorState before = editorState();
    fs::create_directory("DIR.QXL");
    ASSERT_EQ(mkfifo("PIPE.QXL", 0600), 0);
    const struct {
        const char* typed;
        std::string message;
    } cases[] = {
        {"dir", loadFailureText(LoadResult::IsDirectory, "DIR.QXL")},
        {"pipe", loadFailureText(LoadResult::NotRegular, "PIPE.QXL")},
    };
    for (const auto& c : cases) {
        std::vector<PromptArea> seen;
        pushStages({"j", c.typed + K_ENTER, "x"}, [&](int) { seen.push_back(promptArea()); });
        runCommand(session(), document(), Command::Load);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].message, c.message);
        // The expected message comes from loadFailureText itself, so its wording is checked here
        // against literal text too. The std::string makes the comparison one of characters, not of
        // pointers.
        EXPECT_NE(seen[1].message.find(std::string(c.typed) == "dir" ? "DIR.QXL är en katalog" : "PIPE.QXL är ingen vanlig fil"),
                  std::string::npos);
        EXPECT_TRUE(editorState() == before);
    }
}

TEST_F(ProjectCommandsTest, LoadedCourseOneWithoutBaseRecordIsAskedItsSize)
{
    makeFiveCourses();
    Project t;
    // Course 1 begins with a hole instead of a base record, so the file parses but gives no size
    // for it. Course 2 is complete and must come through unchanged.
    buildTable({{HOLE_50_35, {ID_WALL, 1, 2, 3, 4, 0, 0, 77}}, {BASE_94x62, HOLE_50_35}}, &t);
    writeFile("ODD.QXL", serializeProject(t));

    std::vector<PromptArea> seen;
    // The answers 120 and 80 become 120 - 94 = 26 and 80 - 62 = 18 in the new base record. The
    // second look comes before them, while the size is being asked for.
    pushStages({"j", "odd" + K_ENTER, "120" + K_ENTER + "80" + K_ENTER},
               [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Load);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, TXT_ASK_SIZE.id);
    // Course 1 starts afresh: one base record with nothing left from the file.
    EXPECT_EQ(snapshot(project()),
              (ProjectValues{{{ID_BASE, 26, 18, 0, 0, 0, 0, 0}}, {BASE_94x62, HOLE_50_35}}));
    EXPECT_EQ(session().course, 1);
    EXPECT_EQ(session().pBas, project().course(1));
    // The base is its own last element, so the hole and the wall from the file are no longer in
    // the list.
    EXPECT_EQ(lastElement(session().pBas), session().pBas);
    EXPECT_EQ(std::tie(session().courseWidth, session().courseHeight, session().zoom), std::make_tuple(120, 80, 3));
}

TEST_F(ProjectCommandsTest, AFileWithoutCoursesStartsCourseOneAfresh)
{
    makeFiveCourses();
    // The version byte alone is a valid project with no courses, unlike an empty file, which is
    // refused. The answers 94 and 62 then give a base record with zeros in its size slots.
    writeFile("NONE.QXL", std::string(1, '\0'));
    pushKeys("j" + std::string("none") + K_ENTER + "94" + K_ENTER + "62" + K_ENTER);
    runCommand(session(), document(), Command::Load);
    EXPECT_EQ(snapshot(project()), (ProjectValues{{BASE_94x62}}));
    EXPECT_EQ(std::tie(session().course, session().courseWidth, session().courseHeight, session().zoom), std::make_tuple(1, 94, 62, 4));
    EXPECT_EQ(lastElement(session().pBas), session().pBas);
}

// ---- Spara projekt ----

TEST_F(ProjectCommandsTest, SaveUnderANewNameWritesTheProject)
{
    makeFiveCourses();
    EditorState before = editorState();
    std::vector<PromptArea> seen;
    std::string titleRow, afterRow;
    pushStages({"", "demo" + K_ENTER, "x"}, [&](int stage) {
        seen.push_back(promptArea());
        // Reads the whole row from the title to the middle of the screen, counted in character
        // cells. titleText() gives the title without the folder, so the folder has to be checked
        // separately.
        if (stage == 0) titleRow = screenText(TITLE_X, titleY(), (MaxX / 2 - TITLE_X) / FONT_W);
        if (stage == 1) afterRow = screenText(TITLE_X, titleY(), (MaxX / 2 - TITLE_X) / FONT_W);
    });
    runCommand(session(), document(), Command::Save);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (PromptArea{TXT_SAVE_AS.id, "_.QXL", ""}));
    // The folder the name is written in follows the title, and goes with it.
    ASSERT_LT(currentDirectory().size(), 40u) << "a scratch directory short enough to be shown whole";
    EXPECT_EQ(titleRow, std::string(TXT_SAVE_AS.id) + "  " + currentDirectory());
    EXPECT_EQ(afterRow, "");
    EXPECT_EQ(seen[1], (PromptArea{"", "DEMO.QXL", TXT_SAVED.id}));
    EXPECT_EQ(promptArea(), (PromptArea{"", "DEMO.QXL", ""}));
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"DEMO.QXL"}));
    EXPECT_EQ(readFile("DEMO.QXL"), serializeProject(project()));
    // Ten records of 20 bytes after the version byte, 201 bytes in all: courses 1 to 5 have 3, 2,
    // 2, 1 and 2 records.
    EXPECT_EQ(readFile("DEMO.QXL").size(), 1u + 20 * 10);
    EXPECT_TRUE(editorState() == before);
}

TEST_F(ProjectCommandsTest, SaveOverAnExistingNameAsksFirst)
{
    makeFiveCourses();
    const std::string saved = serializeProject(project());
    struct Case {
        const char* what;
        // The stages after an empty first one, which the loop puts in front.
        std::vector<std::string> keys;
        std::vector<PromptArea> seen;
        std::string oldAfter, newAfter;
    };
    const PromptArea asked{TXT_SAVE_AS.id, "OLD.QXL", TXT_OVERWRITE_ESC.id};
    // In the first case the looks after "old", "n" and "new" give the three expected prompt areas,
    // and Esc dismisses the last message. An empty newAfter means that NEW.QXL must not exist.
    const Case cases[] = {
        {"N asks another name",
         {"old" + K_ENTER, "n", "new" + K_ENTER, K_ESC},
         {asked, {TXT_SAVE_AS.id, "_.QXL", ""}, {"", "NEW.QXL", TXT_SAVED.id}},
         "keep me",
         saved},
        {"J overwrites", {"old" + K_ENTER, "J", " "}, {asked, {"", "OLD.QXL", TXT_SAVED.id}}, saved, ""},
        {"Esc ends without writing or a message", {"old" + K_ENTER, K_ESC}, {asked}, "keep me", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from OLD.QXL alone. Without this, the NEW.QXL of the first case would
        // still be there in the later ones.
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        writeFile("OLD.QXL", "keep me");
        EditorState before = editorState();
        std::vector<std::string> stages = {""};
        stages.insert(stages.end(), c.keys.begin(), c.keys.end());
        std::vector<PromptArea> seen;
        pushStages(stages, [&](int stage) {
            // Stage 0 is the look before any key, the same in all the cases, so it is left out of
            // the comparison.
            if (stage > 0) seen.push_back(promptArea());
        });
        runCommand(session(), document(), Command::Save);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(promptArea().title, "");
        EXPECT_EQ(promptArea().message, "");
        EXPECT_EQ(readFile("OLD.QXL"), c.oldAfter);
        // readFile gives an empty string for a missing file as well, so whether the file exists is
        // checked on its own.
        EXPECT_EQ(fs::exists("NEW.QXL"), !c.newAfter.empty());
        EXPECT_EQ(readFile("NEW.QXL"), c.newAfter);
        EXPECT_LE(directoryEntries().size(), 2u) << "no temporary file stays";
        EXPECT_TRUE(editorState() == before);
        EXPECT_EQ(pendingKeys(), 0u);
    }
}

TEST_F(ProjectCommandsTest, ANameThatCannotBeReadIsStillAskedAbout)
{
    // A socket exists under the name but cannot be opened at all; it must
    // not count as a new name.
    makeFiveCourses();
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // bind creates the socket under this path, in the scratch directory, where the command will
    // look up the typed name.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s/SOCK.QXL", dir.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Confirms the premise: a test for existence that tried to open the file would take the name
    // for a free one.
    ASSERT_FALSE(std::ifstream("SOCK.QXL").is_open());
    std::vector<PromptArea> seen;
    pushStages({"sock" + K_ENTER, K_ESC}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Save);
    close(sock);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, TXT_OVERWRITE_ESC.id);
    // Closing the descriptor does not remove the name, so the socket is still there unless the
    // save replaced it.
    EXPECT_TRUE(fs::is_socket("SOCK.QXL"));
}

// Appends `count` walls after the last record of `course`, fast: a project
// just over the file size bound has over three million records.
void appendWalls(element* course, long count)
{
    // Finds the end once and then moves along with it. Searching from the start for each new
    // record would take quadratic time over millions of them. The course must have at least its
    // base record.
    element* last = course;
    while (last->pNext != nullptr) last = last->pNext;
    for (long i = 0; i < count; i++) {
        // pNext is not set here, so the end of the list depends on newElement handing out an
        // element whose pNext is null.
        element* e = newElement();
        e->id = ID_WALL;
        last->pNext = e;
        last = e;
    }
}

// The largest record count whose file readProjectFile still reads.
constexpr long RECORDS_AT_THE_BOUND = (MAX_PROJECT_FILE_SIZE - 1) / PROJECT_RECORD_SIZE;

TEST_F(ProjectCommandsTest, AProjectTheReaderWouldRefuseIsNotSavedAndTheOldFileStays)
{
    // One record over the bound: the editor and qxltool would refuse the
    // file ("för stor (över 64 MiB)"), so the save refuses first and says why.
    makeCourse(100, 70, 1);
    // The bound is 67108864 bytes, and 3355443 records fit below it. With the base there are
    // 3355444, which makes 1 + 20 * 3355444 = 67108881 bytes, 17 too many.
    appendWalls(project().course(1), RECORDS_AT_THE_BOUND);  // with the base: one over
    ASSERT_GT(projectFileSize(project()), MAX_PROJECT_FILE_SIZE);
    writeFile("BIG.QXL", "the old file");
    std::vector<PromptArea> seen;
    // The question about overwriting comes first and must be answered with "j"; the size is
    // reported after that. Both looks are needed to see this order.
    pushStages({"big" + K_ENTER, "j", "x"}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Save);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, TXT_OVERWRITE_ESC.id);
    EXPECT_EQ(seen[1].message, TXT_SAVE_TOO_LARGE.id);
    EXPECT_EQ(readFile("BIG.QXL"), "the old file");
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"BIG.QXL"}));
    EXPECT_EQ(document().name(), "") << "the project has no file yet";
}

TEST(ProjectFileSize, TheWriterSaysWhatTheReaderWouldRead)
{
    Project p;
    buildTable({{BASE_100x70, HOLE_50_35}, {BASE_94x62}}, &p);
    // Ties the computed size to the bytes really written on a small project, so the large ones
    // below can be judged without writing them out.
    EXPECT_EQ(projectFileSize(p), static_cast<long long>(serializeProject(p).size()));
    // Three records are there already, so this brings the total to exactly RECORDS_AT_THE_BOUND.
    // The file would be 67108861 bytes, and one more record of 20 passes the bound.
    appendWalls(p.course(2), RECORDS_AT_THE_BOUND - 3);
    EXPECT_EQ(projectFileSize(p), 1 + RECORDS_AT_THE_BOUND * PROJECT_RECORD_SIZE);
    EXPECT_TRUE(readableProjectFile(p)) << "at the bound";
    appendWalls(p.course(2), 1);
    EXPECT_FALSE(readableProjectFile(p)) << "one record over it";
}

TEST_F(ProjectCommandsTest, ANameThatCannotBeReplacedIsReported)
{
    // A directory under the name: J is asked for, and the rename then fails
    // with the directory and its contents intact.
    makeFiveCourses();
    fs::create_directory("DIR.QXL");
    writeFile("DIR.QXL/inside", "x");
    std::vector<PromptArea> seen;
    pushStages({"dir" + K_ENTER, "j", K_ESC}, [&](int) { seen.push_back(promptArea()); });
    runCommand(session(), document(), Command::Save);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, TXT_OVERWRITE_ESC.id);
    EXPECT_EQ(seen[1].message, TXT_CANNOT_CREATE.id);
    EXPECT_EQ(readFile("DIR.QXL/inside"), "x");
    // What was written under another name before the failed rename must have been removed again.
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"DIR.QXL"}));
}

// The file size limit is lowered in a child, so the write fails part way the
// way a full disk would: the old file must survive byte for byte, no
// temporary file may stay, and the user is told it failed.
TEST_F(ProjectCommandsTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    makeFiveCourses();
    const std::string old = sixtyOneBytes();
    writeFile("DEMO.QXL", old);
    // The limit set in the child is 100 bytes, so a project this size cannot be written whole. It
    // is 201 bytes long.
    ASSERT_GT(serializeProject(project()).size(), 100u);
    // Empties the stdio buffers before the fork, so the child does not start with a copy of output
    // the parent has yet to write.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child has its own copy of the project, the screen and the key queue but shares the
    // directory. The lowered limit ends with it, and the parent can inspect the files afterwards.
    if (child == 0) {
        rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        std::string message;
        pushStages({"demo" + K_ENTER, "j", "x"}, [&](int stage) {
            if (stage == 1) message = screenText(MESSAGE_X, secondY());
        });
        runCommand(session(), document(), Command::Save);
        // A failed expectation in the child would not reach the parent's gtest, so the outcome
        // travels as the exit status. _exit also skips the destructors and the test reporting,
        // which are the parent's to run.
        _exit(message == TXT_CANNOT_CREATE.id && pendingKeys() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. This requires
    // that the child got as far as its own _exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the message was not \"" << TXT_CANNOT_CREATE.id << "\"";
    EXPECT_EQ(readFile("DEMO.QXL"), old);
    EXPECT_EQ(directoryEntries(), (std::set<std::string>{"DEMO.QXL"}));
}

TEST_F(ProjectCommandsTest, SavedProjectLoadsBackWithCourseOneCurrent)
{
    makeFiveCourses();
    const ProjectValues saved = snapshot(project());
    pushKeys("demo" + K_ENTER + "x");
    runCommand(session(), document(), Command::Save);

    // Replaces the project with a single course of another size, so the comparison below can hold
    // only if the load brought back all five.
    project().clear();
    makeCourse(500, 200, 1);
    pushKeys("j" + std::string("demo") + K_ENTER);
    runCommand(session(), document(), Command::Load);
    EXPECT_EQ(snapshot(project()), saved);
    // The project was saved with course 3 current, but a load makes course 1 current, so the size
    // is that of course 1.
    EXPECT_EQ(std::tie(session().course, session().courseWidth, session().courseHeight, session().zoom), std::make_tuple(1, 100, 70, 4));
    EXPECT_EQ(lastElement(session().pBas)->id, ID_WALL);

    // Saving the loaded project again gives the same bytes.
    pushKeys("demo" + K_ENTER + "j" + "x");
    // pushKeys has only queued the keys, so these are still the bytes of the first save. The "j"
    // among the keys is for the question about overwriting, since DEMO.QXL now exists.
    const std::string first = readFile("DEMO.QXL");
    runCommand(session(), document(), Command::Save);
    EXPECT_EQ(readFile("DEMO.QXL"), first);
}

}  // namespace

}  // namespace qxl
