// The document's one entry point, seen through every way the editor changes
// the project: the undo steps each leaves, the saved state, the window title
// and the recovery file written after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/commands/command_handler.h"
#include "editor/document/document.h"
#include "editor/app/page_requests.h"
#include "editor/app/recovery_offer.h"
#include "editor/document/recovery_store.h"
#include "model/project_file.h"
#include "model/recovery_record.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/keys.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

// The project the recovery file holds now, "" when there is none.
std::string recovered()
{
    RecoveryRecord record;
    if (!decodeRecovery(fileBytes(document().recovery().ownPath()), &record)) return "";
    return record.projectBytes;
}

void writeProject(const std::string& path, int width)
{
    Project other;
    other.setCourse(1, buildCourse(width - MIN_COURSE_WIDTH, 8, {{ID_HOLE, {0, 0, 0, 7, 8}}}));
    std::ofstream(path, std::ios::binary) << serializeProject(other);
}

void command(Command c, const std::string& keys)
{
    pushKeys(keys);
    runCommand(session(), document(), c);
    EXPECT_EQ(pendingKeys(), 0u) << "the command ended before reading every key";
}

struct WayCase {
    const char* name;
    std::function<void()> act;
    int undoSteps;      // the history's undo steps afterwards (one before)
    bool unsaved;       // afterwards
    const char* title;  // afterwards
    bool newRecovery;   // the recovery file holds other work than before
};

void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

// Every case starts from DEMO.QXL, saved, with one recorded change on top
// (a hole), so that undo and redo have something to do.
class DocumentWays : public KeptWorkTest, public ::testing::WithParamInterface<WayCase> {
protected:
    void SetUp() override
    {
        KeptWorkTest::SetUp();
        ASSERT_TRUE(document().openRecovery(stateDir(), nullptr));
        makeCourse(100, 70);
        settleDocument("DEMO.QXL");
        addRecordAsChange(ID_HOLE, {0, 0, 0, 50, 35});
        writeProject("OTHER.QXL", 120);
        fs::create_directory("upload");
        writeProject("upload/UP.QXL", 130);
    }
};

TEST_P(DocumentWays, OneStepTheRightSavedStateAndTitleAndOneRecoveryWrite)
{
    const WayCase& c = GetParam();
    ASSERT_EQ(document().history().undoSteps(), 1u);
    ASSERT_TRUE(document().hasUnsavedChanges());
    const std::string before = recovered();
    ASSERT_EQ(before, serializeProject(project())) << "the unsaved hole is kept";
    c.act();
    EXPECT_EQ(document().history().undoSteps(), static_cast<std::size_t>(c.undoSteps));
    EXPECT_EQ(document().hasUnsavedChanges(), c.unsaved);
    EXPECT_EQ(headlessTitle(), c.title);
    const std::string after = recovered();
    EXPECT_EQ(!after.empty() && after != before, c.newRecovery);
    if (c.unsaved) {
        EXPECT_EQ(after, serializeProject(project())) << "the recovery file holds the work";
    }
    EXPECT_EQ(!after.empty(), c.unsaved) << "a recovery file exactly while the work is unsaved";
}

const std::string WALL_KEYS = K_ENTER + K_RIGHT + K_ENTER;

const WayCase WAYS[] = {
    {"place a wall", [] { command(Command::PlaceWall, WALL_KEYS); }, 2, true, "*DEMO.QXL – qxledit", true},
    {"change the hole", [] { command(Command::ChangeElement, K_DOWN + K_ENTER + K_RIGHT + K_ENTER); }, 2, true,
     "*DEMO.QXL – qxledit", true},
    {"remove the hole: back at the saved state", [] { command(Command::RemoveElement, K_ENTER); }, 2, false,
     "DEMO.QXL – qxledit", false},
    {"course settings", [] { command(Command::CourseSettings, K_ENTER + K_ESC + K_ESC + K_ESC); }, 2, true,
     "*DEMO.QXL – qxledit", true},
    {"a new next course", [] { command(Command::NextCourse, "94" + K_ENTER + "62" + K_ENTER); }, 2, true,
     "*DEMO.QXL – qxledit", true},
    {"copy the course", [] { command(Command::CopyCourse, ""); }, 2, true, "*DEMO.QXL – qxledit", true},
    {"load", [] { command(Command::Load, "j" + std::string("other") + K_ENTER); }, 2, false, "OTHER.QXL – qxledit",
     false},
    {"save", [] { command(Command::Save, "demo" + K_ENTER + "x"); }, 1, false, "DEMO.QXL – qxledit", false},
    {"export changes nothing", [] { command(Command::Export, "x"); }, 1, true, "*DEMO.QXL – qxledit", false},
    {"undo", [] { command(Command::Undo, ""); }, 0, false, "DEMO.QXL – qxledit", false},
    {"redo after undo",
     [] {
         command(Command::Undo, "");
         command(Command::Redo, "");
     },
     // Written again after the undo removed it, with the same work in it.
     1, true, "*DEMO.QXL – qxledit", false},
    {"an upload",
     [] {
         pushKeys("j");  // over the unsaved hole
         servePageRequest(session(), document(), PageRequest::OpenProject, "upload/UP.QXL");
         EXPECT_EQ(pendingKeys(), 0u);
     },
     2, false, "UP.QXL – qxledit", false},
    // Undoing a load goes back to the file before it: its name, and the
    // unsaved hole against its saved state; redo brings the load's file.
    {"undo a load", [] {
         command(Command::Load, "j" + std::string("other") + K_ENTER);
         command(Command::Undo, "");
     },
     1, true, "*DEMO.QXL – qxledit", false},
    {"redo a load", [] {
         command(Command::Load, "j" + std::string("other") + K_ENTER);
         command(Command::Undo, "");
         command(Command::Redo, "");
     },
     2, false, "OTHER.QXL – qxledit", false},
    {"undo an upload",
     [] {
         pushKeys("j");
         servePageRequest(session(), document(), PageRequest::OpenProject, "upload/UP.QXL");
         command(Command::Undo, "");
     },
     1, true, "*DEMO.QXL – qxledit", false},
    {"redo an upload",
     [] {
         pushKeys("j");
         servePageRequest(session(), document(), PageRequest::OpenProject, "upload/UP.QXL");
         command(Command::Undo, "");
         command(Command::Redo, "");
     },
     2, false, "UP.QXL – qxledit", false},
    {"save as another name, then undo the hole: the new name stays", [] {
         command(Command::Save, "third" + K_ENTER + "x");
         command(Command::Undo, "");
     },
     0, true, "*THIRD.QXL – qxledit", true},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, DocumentWays, ::testing::ValuesIn(WAYS));

// An upload is one step like a load: Ctrl+Z after it brings back the project
// just before it, hole and all, and Ctrl+Y the upload again.
TEST_F(KeptWorkTest, AnUploadIsUndoneToTheProjectBeforeIt)
{
    makeCourse(100, 70);
    settleDocument();
    addRecordAsChange(ID_HOLE, {0, 0, 0, 50, 35});
    const std::string withHole = serializeProject(project());
    fs::create_directory("upload");
    writeProject("upload/UP.QXL", 130);
    pushKeys("j");  // the question over unsaved work
    servePageRequest(session(), document(), PageRequest::OpenProject, "upload/UP.QXL");
    const std::string uploaded = serializeProject(project());
    ASSERT_NE(uploaded, withHole);
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(serializeProject(project()), withHole);
    EXPECT_TRUE(document().hasUnsavedChanges());
    runCommand(session(), document(), Command::Redo);
    EXPECT_EQ(serializeProject(project()), uploaded);
    EXPECT_FALSE(document().hasUnsavedChanges()) << "the uploaded file is the saved state again";
}

// After `qxledit A.QXL`, a load of B and Ctrl+Z, Ctrl+S writes A again and
// leaves B as it was; after Ctrl+Y it writes B.
TEST_F(KeptWorkTest, CtrlSAfterUndoingALoadSavesTheFileBeforeIt)
{
    makeCourse(100, 70);
    std::ofstream("A.QXL", std::ios::binary) << serializeProject(project());
    settleDocument("A.QXL");
    addRecordAsChange(ID_HOLE, {0, 0, 0, 50, 35});
    const std::string withHole = serializeProject(project());
    writeProject("B.QXL", 120);
    const std::string b = fileBytes("B.QXL");
    command(Command::Load, "j" + std::string("b") + K_ENTER);
    command(Command::Undo, "");
    command(Command::SaveUnderName, "");
    EXPECT_EQ(fileBytes("A.QXL"), withHole);
    EXPECT_EQ(fileBytes("B.QXL"), b) << "B is no copy of A";
    EXPECT_EQ(headlessTitle(), "A.QXL – qxledit");
    command(Command::Redo, "");
    EXPECT_EQ(headlessTitle(), "B.QXL – qxledit");
    addRecordAsChange(ID_HOLE, {0, 0, 0, 60, 40});
    command(Command::SaveUnderName, "");
    EXPECT_EQ(fileBytes("B.QXL"), serializeProject(project()));
    EXPECT_EQ(fileBytes("A.QXL"), withHole);
}

// The recovery offer starts the document: the restored work is unsaved,
// kept in this editor's own file, and not a step to undo.
TEST_F(KeptWorkTest, RestoredWorkIsUnsavedKeptAndNoUndoStep)
{
    ASSERT_TRUE(document().openRecovery(stateDir(), nullptr));
    Project work;
    work.setCourse(1, buildCourse(6, 8, {{ID_HOLE, {0, 0, 0, 7, 8}}}));
    RecoveryRecord record;
    record.writtenAt = 1790000000;
    record.projectName = "OLD.QXL";
    record.workingDirectory = workDir();
    record.projectBytes = serializeProject(work);
    std::ofstream(stateDir() + "/ENDED.qxr", std::ios::binary) << encodeRecovery(record);
    bool restored = false;
    OrphanRecovery from;
    pushKeys("j");
    document().begin([&](Edit& e) { restored = offerRecovery(session(), e, document().recovery(), &from); });
    ASSERT_TRUE(restored);
    EXPECT_EQ(serializeProject(project()), record.projectBytes);
    EXPECT_FALSE(document().canUndo());
    EXPECT_TRUE(document().hasUnsavedChanges());
    EXPECT_EQ(document().name(), "OLD.QXL");
    EXPECT_EQ(headlessTitle(), "*OLD.QXL – qxledit");
    EXPECT_EQ(fileBytes(document().recovery().ownPath()).empty(), false) << "kept in this editor's own file";
    document().recovery().moveAside(&from);
}

// Changes with one merge key are one step until something else happens.
TEST_F(KeptWorkTest, ChangesWithOneMergeKeyAreOneStep)
{
    makeCourse(100, 70);
    element* hole = addRecord(ID_HOLE, {0, 0, 0, 50, 35});
    const std::string start = serializeProject(project());
    auto nudge = [&](int key) { document().change(session(), [&](Edit&) { hole->coords[3]++; }, {key}); };
    nudge(7);
    nudge(7);
    nudge(7);
    EXPECT_EQ(document().history().undoSteps(), 1u);
    document().breakMerge();
    nudge(7);
    nudge(8);
    EXPECT_EQ(document().history().undoSteps(), 3u);
    runCommand(session(), document(), Command::Undo);
    runCommand(session(), document(), Command::Undo);
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(serializeProject(project()), start) << "three undos take back all five nudges";
}

// Undo and redo show the selection each state had, as far as its elements
// still exist.
TEST_F(KeptWorkTest, UndoAndRedoRestoreTheSelection)
{
    makeCourse(100, 70);
    addRecord(ID_HOLE, {0, 0, 0, 50, 35});
    session().selection = {2};
    document().change(session(), [&](Edit&) {
        addElement(project(), session(), ID_WALL);
        session().selection = {3};
    });
    runCommand(session(), document(), Command::Undo);
    EXPECT_EQ(session().selection, std::vector<int>{2});
    runCommand(session(), document(), Command::Redo);
    EXPECT_EQ(session().selection, std::vector<int>{3});
}

}  // namespace

}  // namespace qxl
