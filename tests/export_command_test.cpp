// The export command through the headless screen and keyboard, in a fresh
// directory: the refusals, the overwrite question, the messages, and that
// ZQXLEVEL.Z80 is only ever replaced by a complete export.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "editor/commands/command_handler.h"
#include "editor/document/course_cursor.h"
#include "editor/commands/export_dialog.h"
#include "editor/views/layout.h"
#include "export/course_records.h"
#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "tests/support/small_project.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const char* path, const std::string& data)
{
    std::ofstream(path, std::ios::binary) << data;
}

std::set<std::string> directoryEntries()
{
    std::set<std::string> names;
    DIR* dir = opendir(".");
    for (dirent* d = dir != nullptr ? readdir(dir) : nullptr; d != nullptr; d = readdir(dir)) {
        std::string name = d->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    if (dir != nullptr) closedir(dir);
    return names;
}

const std::string OLD_FILE = "the previous export\r\n";

class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        ASSERT_TRUE(scratch.enter());
        buildSmallProject(project());
        session().course = 1;
        enterCourse(session(), project());
    }
    void TearDown() override
    {
        EXPECT_EQ(pendingKeys(), 0u);
        project().clear();
        headlessReset();
        EXPECT_TRUE(scratch.remove());
    }

    // Runs the command from the menu; `keys` answer its prompts one by one,
    // and before each answer the texts at the prompt lines are recorded.
    void run(const std::vector<std::string>& keys)
    {
        std::vector<std::string> stages = {""};
        stages.insert(stages.end(), keys.begin(), keys.end());
        pushStages(stages, [this](int) { screens.push_back(promptLines()); });
        runCommand(session(), document(), Command::Export);
        after = promptLines();
    }

    // The title, name, message and second message lines.
    std::vector<std::string> promptLines()
    {
        return {screenText(20, MaxY / 2 + 30), screenText(30, MaxY / 2 + 45), screenText(30, MaxY / 2 + 55),
                screenText(30, MaxY / 2 + 65)};
    }

    ScratchDir scratch{"qxl-export"};
    std::vector<std::vector<std::string>> screens;  // before each answer
    std::vector<std::string> after;                 // when the command has ended
};

using Lines = std::vector<std::string>;

TEST_F(ExportCommand, WritesTheWholeProjectWithoutAskingWhenThereIsNoFile)
{
    session().course = 7;
    enterCourse(session(), project());
    const element* bas = session().pBas;
    run({"x"});
    ASSERT_EQ(screens.size(), 1u);
    // The title is erased once the target is settled; the name stays until
    // the main loop repaints.
    EXPECT_EQ(screens[0], (Lines{"", "ZQXLEVEL.Z80", "Projektet exporterat, tryck någon tangent...", ""}));
    EXPECT_EQ(after, (Lines{"", "ZQXLEVEL.Z80", "", ""}));
    EXPECT_TRUE(readFile(EXPORT_FILE) == expectedSmallExport());
    EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
    EXPECT_EQ(session().course, 7);
    EXPECT_EQ(session().pBas, bas);
}

TEST_F(ExportCommand, AsksBeforeReplacingAnExistingFile)
{
    const struct {
        std::string key;
        bool replaced;
    } answers[] = {{"J", true}, {"j", true}, {"N", false}, {"n", false}, {K_ESC, false}};
    for (const auto& a : answers) {
        SCOPED_TRACE("answer " + a.key);
        writeFile(EXPORT_FILE, OLD_FILE);
        screens.clear();
        if (a.replaced) {
            run({a.key, "x"});
            ASSERT_EQ(screens.size(), 2u);
            EXPECT_EQ(screens[1][2], "Projektet exporterat, tryck någon tangent...");
            EXPECT_TRUE(readFile(EXPORT_FILE) == expectedSmallExport());
        } else {
            run({a.key});
            ASSERT_EQ(screens.size(), 1u);
            EXPECT_EQ(readFile(EXPORT_FILE), OLD_FILE);
        }
        EXPECT_EQ(screens[0], (Lines{"Exportera, spara som:", "ZQXLEVEL.Z80", "Filen finns redan, vill du skriva över? (J/N)", ""}));
        EXPECT_EQ(after, (Lines{"", "ZQXLEVEL.Z80", "", ""}));
        EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
        cleardevice();
    }
}

// Refusals come before any file is touched, and name the first course.
TEST_F(ExportCommand, RefusesMissingCoursesInvalidWallsAndOverfullCourses)
{
    const struct {
        const char* name;
        void (*change)();
        const char* message;
        const char* keyLine;
    } refusals[] = {
        {"17 courses, the last one current",
         [] {
             project().setCourse(18, nullptr);
             session().course = 17;
             enterCourse(session(), project());
         },
         "Projektet kan ej exporteras, det saknas banor", "tryck någon tangent..."},
        {"invalid walls on courses 4 and 9",
         [] {
             for (int n : {4, 9}) {
                 appendTo(project().course(n), {ID_SLOPE, {40, 20, 30, 10, 15}});
                 appendTo(project().course(n), {ID_WALL, {30, 25, 50, 25, 0, 0}});
             }
         },
         "Projektet kan ej exporteras, felaktig vägg på bana 4",
         // Course 4 holds base, start plate, hole and start screen, then
         // the slope: the wall is its sixth entry.
         "Väggen är element 6 i listan, tryck någon tangent..."},
        {"256 records on course 6",
         [] {
             for (int i = 0; i < 254; i++) appendTo(project().course(6), {ID_WALL, {1, 1, 5, 5, 0, 0}});
         },
         "Projektet kan ej exporteras, för många element på bana 6", "tryck någon tangent..."},
        {"missing course and an invalid wall",
         [] {
             project().setCourse(18, nullptr);
             appendTo(project().course(5), {ID_SLOPE, {40, 20, 30, 10, 15}});
             appendTo(project().course(5), {ID_WALL, {30, 25, 50, 25, 0, 0}});
         },
         "Projektet kan ej exporteras, det saknas banor", "tryck någon tangent..."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        buildSmallProject(project());
        writeFile(EXPORT_FILE, OLD_FILE);
        r.change();
        screens.clear();
        cleardevice();
        run({"x"});
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_EQ(screens[0], (Lines{"", "", r.message, r.keyLine}));
        EXPECT_EQ(after, (Lines{"", "", "", ""}));
        EXPECT_EQ(readFile(EXPORT_FILE), OLD_FILE);
        EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
    }
}

// A wall with both ends on the slope, one with neither, and a course of
// exactly 255 records pass the checks.
TEST_F(ExportCommand, AcceptsWallsInAndBesideTheSlopeAndFullCourses)
{
    appendTo(project().course(4), {ID_SLOPE, {40, 20, 30, 10, 15}});
    appendTo(project().course(4), {ID_WALL, {40, 20, 70, 30, 0, 0}});
    appendTo(project().course(4), {ID_WALL, {0, 0, 39, 19, 0, 0}});
    for (int i = 0; i < 253; i++) appendTo(project().course(6), {ID_WALL, {1, 1, 5, 5, 0, 0}});
    ASSERT_EQ(courseRecordCount(project().course(6)), 255);
    run({"x"});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0][2], "Projektet exporterat, tryck någon tangent...");
    EXPECT_NE(readFile(EXPORT_FILE).find("ELev18:"), std::string::npos);
}

// A course without hole or start plate is found while the text is built; the
// message is the only answer, and the old file (or no file) stays.
TEST_F(ExportCommand, MissingHoleOrStartPlateLeavesTheOldFile)
{
    const struct {
        int course;
        int kind;
        bool oldFile;
        const char* message;
    } cases[] = {
        {3, ID_HOLE, true, "Fel: Hål saknas på bana 3, tryck någon tangent..."},
        {11, ID_STARTPLATE, false, "Fel: Startplatta saknas på bana 11, tryck någon tangent..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        buildSmallProject(project());
        element* course = project().course(c.course);
        element* prev = course;
        while (prev->pNext->id != c.kind) prev = prev->pNext;
        element* gone = prev->pNext;
        prev->pNext = gone->pNext;
        delete gone;

        screens.clear();
        unlink(EXPORT_FILE);
        if (c.oldFile) {
            writeFile(EXPORT_FILE, OLD_FILE);
            run({"J", "x"});
        } else {
            run({"x"});
        }
        EXPECT_EQ(screens.back()[2], c.message);
        EXPECT_EQ(after[2], "");
        if (c.oldFile) {
            EXPECT_EQ(readFile(EXPORT_FILE), OLD_FILE);
            EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
        } else {
            EXPECT_TRUE(directoryEntries().empty());
        }
    }
}

// When the file cannot be replaced (here a directory stands in its place),
// the command says so and leaves no temporary file behind.
TEST_F(ExportCommand, ReportsAFileThatCannotBeCreated)
{
    ASSERT_TRUE(std::filesystem::create_directory(EXPORT_FILE));
    run({"J", "x"});
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[1][2], "Filen kan ej skapas, tryck någon tangent...");
    EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
}

// A read-only ZQXLEVEL.Z80 is named as read-only before any question, as
// J could only lead to "cannot be created"; the file stays as it was.
TEST_F(ExportCommand, NamesAReadOnlyTargetInsteadOfAskingToOverwriteIt)
{
    writeFile(EXPORT_FILE, OLD_FILE);
    ASSERT_EQ(chmod(EXPORT_FILE, 0444), 0);
    run({"x"});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0], (Lines{"Exportera, spara som:", "ZQXLEVEL.Z80",
                                 "ZQXLEVEL.Z80 är skrivskyddad, tryck någon tangent...", ""}));
    EXPECT_EQ(readFile(EXPORT_FILE), OLD_FILE);
    EXPECT_EQ(directoryEntries(), std::set<std::string>{EXPORT_FILE});
    chmod(EXPORT_FILE, 0644);
}

}  // namespace

}  // namespace qxl
