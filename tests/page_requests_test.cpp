// The web page's buttons as the editor serves them: an uploaded project goes
// through the load checks and messages, downloads are the editor's own bytes,
// and nothing is served outside the menu bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/views/hint_line.h"
#include "editor/views/layout.h"
#include "editor/app/page_requests.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "tests/support/small_project.h"
#include "toolkit/cp437.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

// Checks servePageRequest by its reply (name, bytes, status), by the project and document it
// leaves, and by what stands on the screen. The fixture supplies a reset editor and a scratch
// directory, with uploads in a subdirectory and saves in the directory itself. Where a request
// stops to ask something, pushStages feeds keys in portions and calls the test's handler between
// them, so the handler sees the screen while the request still waits. The closing tests run the
// editor's start, where an upload can replace the first course. Project, document and session are
// shared, so switches turned in a test must be turned back.
constexpr int PROMPT_CELLS = 60;

void writeFile(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps NUL and newline bytes as given, and truncation drops the old contents when
    // a test reuses a name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy the bytes raw, white space included. A file that cannot be
    // opened gives an empty string, so a missing save shows up as a mismatch in the comparison.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps the scratch directory for the length of one test. Relative names in the tests, such as
// "DEMO.QXL", mean files in that directory, while uploads are passed with their full path below
// dir.
class PageRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEditor();
        // This has to come before a file is touched, since the tests use relative names. An ASSERT
        // here makes gtest skip the test body if the directory cannot be entered.
        ASSERT_TRUE(scratch.enter());
        dir = scratch.path();
        // Uploads arrive outside the working directory, so that one never
        // replaces a project kept there.
        fs::create_directory(dir / "upload");
    }
    void TearDown() override
    {
        // A key left over means that a request asked less than the script expected, so a test has
        // to supply exactly the keys that are read.
        EXPECT_EQ(pendingKeys(), 0u);
        // The flag outlives the test that set it. Left on, it would break the first check of the
        // menu bar test, which expects requests to be unwelcome.
        setAtMenuBar(false);
        project().clear();
    }
    // A one-course project with a hole, current, as if just saved.
    void makeProject()
    {
        makeCourse(150, 80, 1);
        // The hole's position is in the fourth and fifth values, here (40, 30). With no start
        // plate and one course of 18, this project is also one that the export refuses.
        addRecord(ID_HOLE, {0, 0, 0, 40, 30});
        // Called without a name, this leaves the document unnamed: a download then has to ask for
        // a name, and the refusal test can expect an empty one.
        settleDocument();
    }
    ScratchDir scratch{"qxl-page-requests"};
    fs::path dir;
};

TEST_F(PageRequestsTest, AreWelcomeOnlyAtTheMenuBarAndNotInsideAnother)
{
    makeProject();
    EXPECT_FALSE(pageRequestsWelcome());
    setAtMenuBar(true);
    EXPECT_TRUE(pageRequestsWelcome());
    // Starts as true, so the test also fails if the handler is not reached because the request
    // asked for nothing.
    bool welcomeInside = true;
    // The project download asks for a name: a wait inside the request.
    pushStages({"", "a" + K_ENTER}, [&](int) { welcomeInside = pageRequestsWelcome(); });
    // The empty first stage makes the handler run at the name question. The keys "a" and Enter
    // then answer it, and the request can return.
    servePageRequest(session(), document(), PageRequest::DownloadProject, "");
    EXPECT_FALSE(welcomeInside);
    // The nested wait must not leave requests switched off once the outer one is done.
    EXPECT_TRUE(pageRequestsWelcome());
}

TEST_F(PageRequestsTest, AnUploadedProjectReplacesTheOneInMemory)
{
    makeProject();
    Project two;
    // Course 1 has a hole but no start plate, and course 2 has a base record alone. That gives the
    // problem count expected below: one for course 1, two for course 2 and one for the missing
    // courses, 4 together.
    buildTable({{{ID_BASE, 6, 8, 0, 0, 0, 0, 0}, {ID_HOLE, 0, 0, 0, 50, 35, 0, 0}}, {{ID_BASE, 0, 0, 0, 0, 0, 0, 0}}}, &two);
    // Serialized before the upload, these bytes serve both as the file's contents and as the
    // expected state of the project in memory.
    std::string bytes = serializeProject(two);
    writeFile(dir / "upload" / "TWO.QXL", bytes);

    PageReply reply = servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / "TWO.QXL").generic_string());
    EXPECT_EQ(reply.name, "TWO.QXL") << "the name it is open under, for the page to keep it by";
    EXPECT_EQ(reply.bytes, "") << "nothing to download";
    EXPECT_EQ(reply.status, "");
    EXPECT_EQ(serializeProject(project()), bytes);
    EXPECT_EQ(session().course, 1);
    EXPECT_EQ(document().name(), "TWO.QXL") << "a later save or download offers the uploaded name";
    EXPECT_FALSE(document().hasUnsavedChanges()) << "the uploaded file is the saved state";
    const char* bar = "Nytt element      Inställningar/Ändra      Spara/Ladda";
    // The width is counted in CP437, where a letter takes one cell. In UTF-8 the two letters ä and
    // Ä take two bytes each, so bar.size() would read two cells too many.
    EXPECT_EQ(screenText(MENU_BAR_X, menuBarY(), static_cast<int>(toCp437(bar).size())), bar)
        << "repainted as after a command";
    // The uploaded project's problems: course 1 without start plate, course
    // 2 without either, courses 3 to 18 missing.
    EXPECT_EQ(screenText(hintLineX(), hintLineY(), 40), "F1 hjälp  F2 översikt  F3 problem (4)")
        << "the hint line counts the uploaded project's problems";
    EXPECT_FALSE(fs::exists("TWO.QXL")) << "nothing is written to the working directory";
}

// Each refusal shows the load command's own message, waits for a key, and
// leaves the project as it was.
TEST_F(PageRequestsTest, ARefusedUploadShowsTheEditorsMessageAndKeepsTheProject)
{
    struct Case {
        const char* name;
        // A std::string and not a C string, because the contents hold NUL bytes.
        std::string bytes;
        const char* message;
    };
    // The explicit length 3 keeps the NULs: without it the first string would be empty and the
    // second one byte long. The first byte tells the cases apart, as a file starting with 1 is
    // refused for its version.
    const Case cases[] = {
        {"DAMAGED.QXL", std::string("\0\0\0", 3), tr(TXT_DAMAGED_FILE)},
        {"VERSION.QXL", std::string("\x01\0\0", 3), tr(TXT_BAD_VERSION)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeProject();
        std::string before = serializeProject(project());
        writeFile(dir / "upload" / c.name, c.bytes);
        std::string shown;
        // The handler reads the message line while the request waits, and the space is the key
        // that ends the wait. Reading after the request would be too late to prove that the
        // message was shown.
        pushStages({"", " "}, [&](int) { shown = screenText(MESSAGE_X, secondY(), PROMPT_CELLS); });
        PageReply reply = servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / c.name).generic_string());
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(serializeProject(project()), before);
        EXPECT_EQ(reply.name, "");
        // A refused file must not lend its name to the document, or a later save would go out
        // under it.
        EXPECT_EQ(document().name(), "");
        // The next round builds its project from nothing, so that its "before" does not depend on
        // this one.
        project().clear();
    }
}

// Unsaved changes are only given up on the load command's own question.
TEST_F(PageRequestsTest, AnUploadOverUnsavedWorkAsksFirst)
{
    makeProject();
    // Unlike addRecord in makeProject, this goes in as a change to the document, which is what
    // makes the load question appear.
    addRecordAsChange(ID_WALL, {1, 1, 20, 20, 0, 0});  // unsaved now
    std::string before = serializeProject(project());
    // The leading byte is set to 0 and the rest is the current project, so the file does not start
    // with the 1 that the test above has refused as a bad version.
    writeFile(dir / "upload" / "OTHER.QXL", std::string("\0", 1) + before.substr(1));
    std::string asked;
    // The question stands on the title line, not on the message line where refusals are read. The
    // answer "n" declines the load.
    pushStages({"", "n"}, [&](int) { asked = screenText(TITLE_X, titleY(), PROMPT_CELLS); });
    servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / "OTHER.QXL").generic_string());
    EXPECT_EQ(asked, tr(TXT_LOAD_UNSAVED));
    EXPECT_EQ(serializeProject(project()), before);
    EXPECT_TRUE(document().hasUnsavedChanges());
}

TEST_F(PageRequestsTest, AnUploadWhoseNameNoProjectCanHaveIsNotRead)
{
    makeProject();
    std::string before = serializeProject(project());
    // The names break different rules: nine characters before the dot, a leading digit, another
    // extension, nothing before the dot, and a space. The contents are the serialized project
    // itself, so the name is what gets the file refused.
    for (const char* name : {"toolong12.QXL", "1ABC.QXL", "DEMO.TXT", ".QXL", "de mo.QXL"}) {
        writeFile(dir / "upload" / name, before);
        // No keys are queued, so this refusal must come back in the status without waiting for a
        // key, unlike the refusals by content.
        PageReply reply = servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / name).generic_string());
        EXPECT_NE(reply.status, "") << name;
        EXPECT_EQ(serializeProject(project()), before) << name;
    }
}

TEST_F(PageRequestsTest, TheProjectDownloadIsTheProjectUnderItsNameOrOneAskedFor)
{
    makeProject();
    // The name is typed in lower case and without extension. The reply is expected to carry the
    // finished form, DEMO.QXL.
    pushKeys("demo" + K_ENTER);
    PageReply asked = servePageRequest(session(), document(), PageRequest::DownloadProject, "");
    EXPECT_EQ(asked.name, "DEMO.QXL");
    EXPECT_EQ(asked.bytes, serializeProject(project()));
    EXPECT_EQ(readBytes("DEMO.QXL"), asked.bytes) << "the download is saved as Ctrl+S saves it";

    // No keys are queued this time, so a second name question would find nothing to read and fail
    // the test.
    PageReply again = servePageRequest(session(), document(), PageRequest::DownloadProject, "");
    EXPECT_EQ(again.name, "DEMO.QXL") << "the name is asked once";
}

TEST_F(PageRequestsTest, DownloadingTheProjectCountsAsSavingIt)
{
    makeCourse(150, 80, 1);
    // Giving the document a name here means that the download has no question to ask.
    settleDocument("LOADED.QXL");
    addRecordAsChange(ID_WALL, {1, 1, 20, 20, 0, 0});
    // Checked first, because the later check that the download clears the unsaved state would
    // otherwise prove nothing.
    ASSERT_TRUE(document().hasUnsavedChanges());
    PageReply reply = servePageRequest(session(), document(), PageRequest::DownloadProject, "");
    EXPECT_EQ(reply.name, "LOADED.QXL");
    EXPECT_EQ(reply.bytes, serializeProject(project()));
    EXPECT_FALSE(document().hasUnsavedChanges()) << "the download is the saved state now";
    EXPECT_EQ(document().name(), "LOADED.QXL");
    // Shows that the saved state is the project as it was at the download, and that tracking of
    // changes goes on from there.
    addRecordAsChange(ID_WALL, {2, 2, 30, 30, 0, 0});
    EXPECT_TRUE(document().hasUnsavedChanges()) << "a change after it is unsaved again";
}

TEST_F(PageRequestsTest, ADownloadWhoseSaveFailsIsHandedOverAndStaysUnsaved)
{
    makeCourse(150, 80, 1);
    settleDocument("LOADED.QXL");
    addRecordAsChange(ID_WALL, {1, 1, 20, 20, 0, 0});
    // A directory already holding the name makes opening a file for writing fail, without
    // depending on file permissions.
    fs::create_directory("LOADED.QXL");  // nothing can be saved under the name
    PageReply reply = servePageRequest(session(), document(), PageRequest::DownloadProject, "");
    EXPECT_EQ(reply.name, "LOADED.QXL");
    EXPECT_EQ(reply.bytes, serializeProject(project())) << "the download still comes";
    // The fixed start of the message is matched and the cause after the colon is left open. The
    // whole status is printed if the match fails.
    EXPECT_NE(reply.status.find("LOADED.QXL är nedladdad men sparades inte: "), std::string::npos) << reply.status;
    EXPECT_TRUE(document().hasUnsavedChanges()) << "not stored, so not saved";
}

TEST_F(PageRequestsTest, TheExportDownloadsNeedNoKeyAndWriteNoFile)
{
    buildSmallProject(project());
    PageReply reply = servePageRequest(session(), document(), PageRequest::DownloadExport, "");
    EXPECT_EQ(reply.name, EXPORT_FILE);
    // Compared inside EXPECT_TRUE, so a failure does not print both byte strings as EXPECT_EQ
    // would.
    EXPECT_TRUE(reply.bytes == expectedSmallExport());
    EXPECT_EQ(reply.status, "");
    EXPECT_FALSE(fs::exists(EXPORT_FILE)) << "the download is the export's only copy";
    // Nothing pending: TearDown checks that no key was left unread, and the
    // fixture would fail a wait that found no key.
}

TEST_F(PageRequestsTest, ARefusedExportGivesNoDownloadOfEitherFileAndTellsThePage)
{
    makeProject();  // one course of 18
    // Both downloads have to refuse the incomplete project with the same message, so they share
    // one script.
    for (PageRequest r : {PageRequest::DownloadExport, PageRequest::DownloadAppVar}) {
        std::string shown;
        std::vector<std::string> told;
        pushStages({"", " "}, [&](int) { shown = screenText(MESSAGE_X, secondY(), PROMPT_CELLS); });
        // The last argument is called with the message while the request is still running. The
        // page can show it then, before the reply exists.
        PageReply reply = servePageRequest(session(), document(), r, "", [&](const std::string& s) { told.push_back(s); });
        EXPECT_EQ(shown, tr(TXT_EXPORT_MISSING_COURSES));
        // An ASSERT, since told[0] is read next and must exist.
        ASSERT_EQ(told.size(), 1u) << "told once, while the screen waits for the key";
        EXPECT_EQ(told[0], tr(TXT_EXPORT_MISSING_COURSES));
        EXPECT_EQ(reply.status, told[0]) << "and kept on the status line after";
        EXPECT_EQ(reply.name, "");
        EXPECT_FALSE(fs::exists(EXPORT_FILE));
    }
}

TEST_F(PageRequestsTest, TheAppVarDownloadIsAVariableFileNamedQxlevel)
{
    buildSmallProject(project());
    // The small project's course 4 holds two values too big for their bytes;
    // here they fit.
    findID(project().course(4), ID_STARTPLATE)->coords[5] = 30;
    // The result of findID is used unchecked, so the small project's course 4 must keep both its
    // start plate and its start screen record.
    findID(project().course(4), ID_STARTSCREEN)->coords[2] = -1;
    PageReply reply = servePageRequest(session(), document(), PageRequest::DownloadAppVar, "");
    ASSERT_EQ(reply.name, APPVAR_FILE) << reply.status;
    // The eight characters are the signature that opens a TI-83 Plus family variable file.
    EXPECT_EQ(reply.bytes.substr(0, 8), "**TI83F*");
    // The variable's own name is stored inside the file, apart from the file name in the reply.
    EXPECT_NE(reply.bytes.find("QXLEVEL"), std::string::npos);
}

TEST_F(PageRequestsTest, AValueTooBigForItsFieldGivesNoAppVarAndSaysWhich)
{
    buildSmallProject(project());  // course 4: a side wall of 300 and 25.6 % rolling energy
    std::string shown;
    std::vector<std::string> told;
    pushStages({"", " "}, [&](int) { shown = screenText(MESSAGE_X, secondY(), PROMPT_CELLS); });
    PageReply reply = servePageRequest(session(), document(), PageRequest::DownloadAppVar, "",
                                       [&](const std::string& s) { told.push_back(s); });
    EXPECT_EQ(reply.name, "");
    EXPECT_EQ(shown, tr(TXT_APPVAR_REFUSED));
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the status begins with the text.
    EXPECT_EQ(reply.status.rfind("QXLEVEL.8xv kan ej skapas: ", 0), 0u) << reply.status;
    EXPECT_NE(reply.status.find("course 4, export record 2"), std::string::npos) << reply.status;
    // A byte ends at 255, so the side wall of 300 is refused. Of the two oversized values, this is
    // the one the message is expected to name.
    EXPECT_NE(reply.status.find("300 does not fit a byte"), std::string::npos) << reply.status;
    // Comparing whole vectors checks two things at once: the page was told exactly once, and with
    // the same text as the final status.
    EXPECT_EQ(told, std::vector<std::string>{reply.status});
}

}  // namespace

}  // namespace qxl

namespace qxl {

namespace {

TEST_F(PageRequestsTest, ALanguageSwitchRepaintsTheScreenInTheNewLanguage)
{
    makeProject();
    // The catalog is loaded straight from the build directory before the request, so the request
    // finds the English texts already in use.
    ASSERT_TRUE(useCatalogFile(QXL_BINARY_DIR "/share/locale/en/LC_MESSAGES/qxledit.mo"));
    PageReply reply = servePageRequest(session(), document(), PageRequest::SetLanguage, "en");
    const std::string first = "New element";
    // The text is plain ASCII, so its byte count is also its number of cells.
    EXPECT_EQ(screenText(MENU_BAR_X, menuBarY(), static_cast<int>(first.size())), first);
    EXPECT_EQ(reply.name, "");
    EXPECT_EQ(reply.status, "");
    EXPECT_FALSE(document().hasUnsavedChanges()) << "nothing changed";
    // The translation is shared by the whole process, and other tests compare against Swedish
    // text, so Swedish has to be put back.
    initTranslation(QXL_BINARY_DIR "/share/locale", "sv");
}

}  // namespace

}  // namespace qxl

namespace qxl {

namespace {

// Plain ASCII, so the tests can use its length, 20, as the number of cells to read.
const char* const SIZE_QUESTION = "Ange banans storlek:";

// The first size question of a start, with the page's requests in use;
// `whileAsked` runs while the width is asked, as the backend would serve a
// request there, and `after` is what is typed after it.
void startWithUpload(const std::function<void()>& whileAsked, const std::string& after)
{
    // Must be on before the question is asked: with it off, an Esc there is passed over and does
    // not end the question.
    usePageRequests(true);
    pushStages({"", after}, [&](int stage) {
        if (stage == 0) whileAsked();
    });
    // The start runs inside begin, so whatever it makes becomes the starting state and not a step
    // to undo.
    document().begin([&](Edit& e) { startFirstCourseOrUpload(session(), e); });
    usePageRequests(false);
}

TEST_F(PageRequestsTest, AnUploadAtTheFirstSizeQuestionOpensInPlaceOfTheNewCourse)
{
    Project two;
    buildTable({{{ID_BASE, 6, 8, 0, 0, 0, 0, 0}, {ID_HOLE, 0, 0, 0, 50, 35, 0, 0}}}, &two);
    const std::string bytes = serializeProject(two);
    writeFile(dir / "upload" / "TWO.QXL", bytes);
    // Neither -1 nor the empty values below can satisfy the checks, so a handler that is not
    // called makes the test fail.
    int welcome = -1;
    std::string asked;
    PageReply reply;
    bool ends = false;
    startWithUpload(
        [&] {
            asked = screenText(TITLE_X, titleY(), static_cast<int>(std::string(SIZE_QUESTION).size()));
            welcome = pageRequestsWelcome();
            reply = servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / "TWO.QXL").generic_string());
            // Read directly after the request, as the code that waits for keys would do, to learn
            // whether the question is to be abandoned.
            ends = pageRequestEndsWait();
        },
        K_ESC);  // what the backend returns after such a request
    EXPECT_EQ(asked, SIZE_QUESTION);
    // The result is a set of bits, one for each request at the position of its enum value.
    // Comparing the whole number also proves that no other bit is set.
    EXPECT_EQ(welcome, 1 << static_cast<int>(PageRequest::OpenProject)) << "only the upload is served there";
    EXPECT_TRUE(ends);
    // The first read clears the mark. If it stayed, a later question would be ended by an upload
    // long since handled.
    EXPECT_FALSE(pageRequestEndsWait()) << "read once";
    EXPECT_EQ(reply.name, "TWO.QXL");
    EXPECT_EQ(serializeProject(project()), bytes) << "the upload, not a new course";
    EXPECT_EQ(document().name(), "TWO.QXL");
    EXPECT_FALSE(document().hasUnsavedChanges());
    EXPECT_FALSE(document().canUndo()) << "the start itself, no step to undo";
    EXPECT_EQ(pageRequestsWelcome(), 0) << "the question is over";
}

TEST_F(PageRequestsTest, ARefusedUploadAtTheFirstSizeQuestionAsksTheSizeAgain)
{
    writeFile(dir / "upload" / "1ABC.QXL", std::string("\0", 1));  // a name no project can have
    PageReply reply;
    std::string askedAgain;
    usePageRequests(true);
    // The upload is refused at the first question, and the Esc then ends that question. The
    // handler's second call sees the question asked anew, and the last stage answers it with 120
    // and 70.
    pushStages({"", K_ESC, "120" + K_ENTER + "70" + K_ENTER}, [&](int stage) {
        if (stage == 0) reply = servePageRequest(session(), document(), PageRequest::OpenProject, (dir / "upload" / "1ABC.QXL").generic_string());
        if (stage == 1) askedAgain = screenText(TITLE_X, titleY(), static_cast<int>(std::string(SIZE_QUESTION).size()));
    });
    document().begin([&](Edit& e) { startFirstCourseOrUpload(session(), e); });
    usePageRequests(false);
    EXPECT_NE(reply.status, "");
    EXPECT_EQ(reply.name, "");
    EXPECT_EQ(askedAgain, SIZE_QUESTION);
    EXPECT_EQ(session().courseWidth, 120);
    EXPECT_EQ(session().courseHeight, 70);
    // The rejected name must not stick to the new course, which is still unnamed.
    EXPECT_EQ(document().name(), "");
}

TEST_F(PageRequestsTest, WithoutThePageAnEscAtTheFirstSizeQuestionIsPassedOver)
{
    // The digits 1, then 5 and 0 after the Esc, make 150. If the Esc had restarted the entry, the
    // width would be 50, and if it had ended the question, keys would be left over.
    pushKeys("1" + K_ESC + "50" + K_ENTER + "70" + K_ENTER);
    document().begin([&](Edit& e) { startFirstCourseOrUpload(session(), e); });
    EXPECT_EQ(session().courseWidth, 150) << "the digit before the Esc counts";
    EXPECT_EQ(session().courseHeight, 70);
}

}  // namespace

}  // namespace qxl
