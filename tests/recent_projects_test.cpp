// The list of recent projects: kept as whole paths, newest first, capped at
// eight, a damaged or oversized list file ignored, never through a link, a
// FIFO or another user's directory, no entry lost to editors writing at
// once; and "Ladda projekt" offering them first, one that cannot be opened
// marked with why and refused, one from another directory opened where it
// is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "editor/commands/command_handler.h"
#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/document/recent_projects.h"
#include "editor/text/texts.h"
#include "model/project_file.h"
#include "tests/support/child_run.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/private_files.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

using Paths = std::vector<std::string>;

TEST(RecentProjects, NewestFirstNoTwiceAtMostEight)
{
    // Ten paths go in one by one, so /p/1 and /p/2, the oldest, have dropped off the end and /p/10
    // leads.
    Paths list;
    for (int i = 1; i <= 10; i++) list = withRecentProject(list, "/p/" + std::to_string(i) + ".QXL");
    EXPECT_EQ(list, (Paths{"/p/10.QXL", "/p/9.QXL", "/p/8.QXL", "/p/7.QXL", "/p/6.QXL", "/p/5.QXL", "/p/4.QXL",
                           "/p/3.QXL"}));
    // /p/6 is already fifth of the eight, so naming it again must take out the old entry before
    // putting it in front; otherwise /p/3 would be pushed off for a duplicate.
    list = withRecentProject(list, "/p/6.QXL");
    EXPECT_EQ(list.front(), "/p/6.QXL");
    EXPECT_EQ(list.size(), RECENT_KEPT) << "a project named again moves up, no copy";
    EXPECT_EQ(std::count(list.begin(), list.end(), "/p/6.QXL"), 1);
    // A refused path gives the list back unchanged. The file holds one path per line, so a newline
    // inside a path would read back as two entries, and a relative path would depend on the
    // directory the editor runs in.
    for (const std::string& bad : {std::string("REL.QXL"), std::string("/a\nb.QXL"), std::string()})
        EXPECT_EQ(withRecentProject(list, bad), list) << "cannot be kept: " << bad;
}

TEST(RecentProjects, TheFileTextAndItsDamage)
{
    const Paths paths = {"/home/u/A.QXL", "/tmp/x y/B.QXL"};
    Paths back;
    ASSERT_TRUE(parseRecentProjects(formatRecentProjects(paths), &back));
    EXPECT_EQ(back, paths);
    ASSERT_TRUE(parseRecentProjects(formatRecentProjects({}), &back));
    EXPECT_TRUE(back.empty());
    std::string nine = "qxledit-recent 1\n";
    for (int i = 0; i < 9; i++) nine += "/p" + std::to_string(i) + "\n";
    for (const std::string& damaged :
         {std::string(""), std::string("qxledit-recent 2\n/a\n"), std::string("qxledit-recent 1\nrelative\n"),
          std::string("qxledit-recent 1\n/a\n\n"), std::string("qxledit-recent 1\n/a"), nine,
          std::string("qxledit-recent 1\n/a\0b\n", 22)}) {
        Paths untouched = {"/kept"};
        EXPECT_FALSE(parseRecentProjects(damaged, &untouched)) << damaged;
        EXPECT_EQ(untouched, Paths{"/kept"});
    }
}

// What the list looks at under a recent project's path, on a real disk: a
// FIFO is named without being opened (in a child with a deadline, so a wait
// fails the test), and a link to a project is the project.
TEST(RecentChoices, WhatStandsUnderAPathIsSeenWithoutOpeningIt)
{
    ScratchDir dir{"qxl-kinds"};
    ASSERT_TRUE(dir.made());
    std::ofstream(dir.file("FILE.QXL")) << "x";
    fs::create_directory(dir.file("DIR.QXL"));
    ASSERT_EQ(mkfifo(dir.file("FIFO.QXL").c_str(), 0600), 0);
    ASSERT_EQ(symlink(dir.file("FILE.QXL").c_str(), dir.file("LINK.QXL").c_str()), 0);
    const struct {
        const char* name;
        EntryKind kind;
    } cases[] = {
        {"FILE.QXL", EntryKind::Regular}, {"LINK.QXL", EntryKind::Regular}, {"DIR.QXL", EntryKind::Directory},
        {"FIFO.QXL", EntryKind::Other},   {"NONE.QXL", EntryKind::Missing},
    };
    for (const auto& c : cases) {
        ChildEnd end = runInChild([&] { return static_cast<int>(projectPathKind(dir.file(c.name))); }, 10);
        EXPECT_FALSE(end.hung) << c.name;
        EXPECT_EQ(end.exitCode, static_cast<int>(c.kind)) << c.name;
    }
}

class RecentDialogTest : public KeptWorkTest {
protected:
    std::string listFile() const { return stateDir() + "/" + RECENT_FILE; }
    // A file of the user's outside the state directory, and a link to it
    // or a dangling one put under the list's name.
    std::string usersFile() const { return root + "/users-file"; }
};

TEST_F(RecentDialogTest, TheFileKeepsTheListAndADamagedOneIsIgnored)
{
    const std::string dir = stateDir();
    std::string problem = "stale";
    EXPECT_TRUE(loadRecentProjects(dir, &problem).empty());
    EXPECT_EQ(problem, "") << "no list yet is nothing to report";
    ASSERT_TRUE(rememberRecentProject(dir, "/a/ONE.QXL", &problem)) << problem << "; the directory is made";
    ASSERT_TRUE(rememberRecentProject(dir, "/b/TWO.QXL"));
    EXPECT_EQ(loadRecentProjects(dir), (Paths{"/b/TWO.QXL", "/a/ONE.QXL"}));
    std::ofstream(listFile(), std::ios::binary) << "qxledit-recent 1\n/b/TWO.QXL\nbroken";
    EXPECT_TRUE(loadRecentProjects(dir, &problem).empty());
    EXPECT_EQ(problem, listFile() + " is damaged; its entries are passed over");
    ASSERT_TRUE(rememberRecentProject(dir, "/c/NEW.QXL")) << "a damaged list is started afresh";
    EXPECT_EQ(loadRecentProjects(dir), Paths{"/c/NEW.QXL"});
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    EXPECT_EQ(names, std::set<std::string>{RECENT_FILE}) << "no temporary file or lock is left";
}

// A list larger than any the editor writes is not read into memory: eight
// paths of 8.2 KB each make a well-formed list just over the limit.
TEST_F(RecentDialogTest, AnOversizedListIsNotRead)
{
    Paths long8;
    for (int i = 0; i < 8; i++) long8.push_back("/" + std::string(RECENT_MAX_FILE / 8, 'a' + i) + ".QXL");
    const std::string text = formatRecentProjects(long8);
    ASSERT_GT(text.size(), RECENT_MAX_FILE);
    ASSERT_LT(text.size(), RECENT_MAX_FILE + 200);
    Paths parsed;
    ASSERT_TRUE(parseRecentProjects(text, &parsed)) << "only its size is wrong";
    fs::create_directories(stateDir());
    std::ofstream(listFile(), std::ios::binary) << text;
    std::string problem;
    EXPECT_TRUE(loadRecentProjects(stateDir(), &problem).empty());
    EXPECT_EQ(problem, listFile() + " is larger than " + std::to_string(RECENT_MAX_FILE) + " bytes; it is not read");
    ASSERT_TRUE(rememberRecentProject(stateDir(), "/n/NEW.QXL"));
    EXPECT_EQ(loadRecentProjects(stateDir()), Paths{"/n/NEW.QXL"}) << "started afresh";
}

// A link planted as the list or its lock, to a file of the user's or
// dangling: neither followed when reading nor when writing, so the user's
// file keeps its bytes and nothing is created outside the directory.
TEST_F(RecentDialogTest, LinksUnderTheListsNamesAreNeverFollowed)
{
    fs::create_directories(stateDir());
    const std::string dangling = root + "/created-outside";
    for (const std::string& name : {std::string(RECENT_FILE), std::string(RECENT_LOCK)}) {
        for (const std::string& target : {usersFile(), dangling}) {
            SCOPED_TRACE(name + " -> " + target);
            std::ofstream(usersFile(), std::ios::binary) << formatRecentProjects({"/users/OWN.QXL"});
            fs::remove(stateDir() + "/" + RECENT_FILE);
            fs::remove(stateDir() + "/" + RECENT_LOCK);
            if (target == dangling) fs::remove(usersFile());
            ASSERT_EQ(symlink(target.c_str(), (stateDir() + "/" + name).c_str()), 0);
            if (name == RECENT_FILE) {
                EXPECT_TRUE(loadRecentProjects(stateDir()).empty()) << "not read through it";
            }
            std::string problem;
            EXPECT_FALSE(rememberRecentProject(stateDir(), "/p/NEW.QXL", &problem));
            EXPECT_EQ(problem, stateDir() + "/" + name + " is a symbolic link; it is left alone");
            EXPECT_TRUE(fs::is_symlink(stateDir() + "/" + name)) << "left as it was";
            if (target == usersFile()) {
                EXPECT_EQ(fileBytes(usersFile()), formatRecentProjects({"/users/OWN.QXL"}));
            }
            EXPECT_FALSE(fs::exists(dangling)) << "nothing created through a dangling link";
        }
    }
}

// A state directory that belongs to another user: the list there is
// neither read nor written, even by root, whatever that user put in it.
TEST_F(RecentDialogTest, AnotherUsersStateDirectoryIsNeitherReadNorWritten)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can hand a directory to another user (chown)";
    fs::create_directories(stateDir());
    std::ofstream(listFile(), std::ios::binary) << formatRecentProjects({"/planted/BAIT.QXL"});
    ASSERT_EQ(chown(stateDir().c_str(), 1000, 1000), 0);
    std::string problem;
    EXPECT_TRUE(loadRecentProjects(stateDir(), &problem).empty());
    EXPECT_EQ(problem, stateDir() + " belongs to user 1000, not to this user (0)");
    EXPECT_FALSE(rememberRecentProject(stateDir(), "/p/NEW.QXL", &problem));
    EXPECT_EQ(problem, stateDir() + " belongs to user 1000, not to this user (0)");
    EXPECT_EQ(fileBytes(listFile()), formatRecentProjects({"/planted/BAIT.QXL"}));
    EXPECT_FALSE(fs::exists(stateDir() + "/" + RECENT_LOCK)) << "nothing made there";
}

// A FIFO, or a directory, under the list's name: reading and writing it
// return at once (in a child with a deadline, so a hang fails the test) and
// leave it as it is.
TEST_F(RecentDialogTest, AFifoOrADirectoryAsTheListIsPassedOverAtOnce)
{
    fs::create_directories(stateDir());
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "directory");
        fs::remove(listFile());
        if (fifo) ASSERT_EQ(mkfifo(listFile().c_str(), 0600), 0);
        else fs::create_directory(listFile());
        ChildEnd end = runInChild(
            [&] {
                std::string problem;
                if (!loadRecentProjects(stateDir(), &problem).empty() || problem.empty()) return 1;
                return rememberRecentProject(stateDir(), "/p/NEW.QXL", &problem) ? 2 : 0;
            },
            10);
        EXPECT_FALSE(end.hung) << end.describe();
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(fifo ? fs::is_fifo(listFile()) : fs::is_directory(listFile()), true) << "left as it was";
    }
}

// Eight editors opening a project at the same moment, ten times over: every
// round's eight entries are all on the list, none lost to another's write.
TEST_F(RecentDialogTest, EightEditorsAtOnceLoseNoEntry)
{
    constexpr int EDITORS = 8, ROUNDS = 10;
    static_assert(EDITORS <= static_cast<int>(RECENT_KEPT), "every round's entries fit the list");
    for (int round = 0; round < ROUNDS; round++) {
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<int> editors;
        for (int e = 0; e < EDITORS; e++)
            editors.push_back(startChild([&, e] {
                ::close(start[1]);
                char c;
                if (::read(start[0], &c, 1) != 0) return 3;  // all start when the pipe closes
                const std::string path = "/r" + std::to_string(round) + "/E" + std::to_string(e) + ".QXL";
                return rememberRecentProject(stateDir(), path) ? 0 : 1;
            }));
        ::close(start[0]);
        ::close(start[1]);
        for (int pid : editors) {
            ChildEnd end = awaitChild(pid, 30);
            EXPECT_FALSE(end.hung);
            EXPECT_EQ(end.exitCode, 0) << end.describe();
        }
        Paths list = loadRecentProjects(stateDir());
        std::set<std::string> kept(list.begin(), list.end());
        for (int e = 0; e < EDITORS; e++)
            EXPECT_EQ(kept.count("/r" + std::to_string(round) + "/E" + std::to_string(e) + ".QXL"), 1u)
                << "round " << round << ", editor " << e;
    }
}

TEST(RecentChoices, RecentFirstThenTheDirectoryOnesThatCannotBeOpenedMarked)
{
    const Paths recent = {"/w/NEW.QXL", "/other/GONE.QXL", "/w/sub/lower.qxl", "/w/DIR.QXL", "/w/FIFO.QXL"};
    auto kindOf = [](const std::string& p) {
        return p == "/other/GONE.QXL" ? EntryKind::Missing
               : p == "/w/DIR.QXL"    ? EntryKind::Directory
               : p == "/w/FIFO.QXL"   ? EntryKind::Other
                                      : EntryKind::Regular;
    };
    std::vector<ProjectChoice> list = loadChoices(recent, {"A", "NEW"}, "/w", kindOf);
    ASSERT_EQ(list.size(), 6u) << "NEW.QXL of the directory is the recent one already";
    EXPECT_EQ(list[0].label, "/w/NEW.QXL");
    EXPECT_EQ(list[0].fieldName, "NEW");
    EXPECT_FALSE(list[0].gone);
    EXPECT_EQ(list[1].label, "/other/GONE.QXL (finns inte)");
    EXPECT_TRUE(list[1].gone);
    EXPECT_EQ(list[2].fieldName, "") << "a name the field cannot hold";
    EXPECT_EQ(list[2].path, "/w/sub/lower.qxl");
    EXPECT_EQ(list[3].label, "/w/DIR.QXL (är en katalog)");
    EXPECT_TRUE(list[3].gone);
    EXPECT_EQ(list[4].label, "/w/FIFO.QXL (är ingen vanlig fil)");
    EXPECT_TRUE(list[4].gone);
    EXPECT_EQ(list[5].label, "A.QXL");
    EXPECT_EQ(list[5].path, "A.QXL");

    const std::string deep = "/" + std::string(100, 'd') + "/LONG.QXL";
    std::vector<ProjectChoice> cut = loadChoices({deep}, {}, "/w", kindOf);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].label.substr(0, 3), "...");
    EXPECT_EQ(cut[0].label.substr(cut[0].label.size() - 9), "/LONG.QXL") << "the end of the path stays";
    EXPECT_LE(textWidth(cut[0].label.c_str()), MaxX / 2 - 4 - VALUE_X);
}

// In the dialog: the recent projects above the directory's files, newest at
// the top; Down picks the first; a gone one cannot be opened; one from
// another directory opens, and the editor works in its directory then.
TEST_F(RecentDialogTest, TheDialogOffersRecentProjectsAndOpensThemWhereTheyAre)
{
    fs::create_directories("far");
    std::ofstream("far/FAR.QXL", std::ios::binary) << projectWithWalls(2);
    std::ofstream("HERE.QXL", std::ios::binary) << projectWithWalls(1);
    const std::string far = fs::absolute("far/FAR.QXL").string();
    const std::string gone = fs::absolute("GONE.QXL").string();
    const std::string here = fs::absolute("HERE.QXL").string();
    rememberRecentProject(stateDir(), here);
    rememberRecentProject(stateDir(), gone);
    rememberRecentProject(stateDir(), far);

    resetEditor();
    makeCourse(100, 70);
    settleDocument();
    const int lineCells = (MaxX / 2 - VALUE_X) / FONT_W;
    std::vector<std::string> lines;
    std::string field;
    int firstColor = 0;
    // Down, Down picks the gone one: Enter is passed over; Up back to FAR.
    pushStages({"j", K_DOWN + K_DOWN, K_ENTER, K_UP + K_ENTER}, [&](int stage) {
        if (stage == 1) {
            for (int i = 0; i < 4; i++) lines.push_back(screenText(VALUE_X, valueY() + 12 + 10 * i, lineCells));
            firstColor = textColor(VALUE_X, valueY() + 12, lineCells);
        }
        if (stage == 2) field = screenText(PROMPT_X, promptY(), 12);
    });
    runCommand(session(), document(), Command::Load);
    setKeysExhaustedHandler(nullptr);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], far);
    EXPECT_EQ(lines[1], gone + " (finns inte)");
    EXPECT_EQ(lines[2], here);
    EXPECT_EQ(lines[3], "") << "HERE.QXL of the directory is listed once, as a recent project";
    EXPECT_EQ(firstColor, LIGHTGREEN) << "the second line is picked, not the first";
    EXPECT_EQ(field, "GONE_.QXL") << "Enter on the gone one left the field waiting";
    EXPECT_EQ(serializeProject(project()), projectWithWalls(2));
    EXPECT_EQ(document().name(), "FAR.QXL");
    EXPECT_EQ(fs::current_path(), fs::path(workDir()) / "far") << "saves go beside the file";
    EXPECT_EQ(loadRecentProjects(stateDir()), (Paths{far, gone, here})) << "opening moves it up";
}

// The pointer: a click picks a line, a second click on it opens it.
TEST_F(RecentDialogTest, AClickPicksASecondClickOpens)
{
    std::ofstream("ONE.QXL", std::ios::binary) << projectWithWalls(1);
    std::ofstream("TWO.QXL", std::ios::binary) << projectWithWalls(2);
    resetEditor();
    makeCourse(100, 70);
    settleDocument();
    // 12 down to the first line, 10 more to the second, and 3 to land inside it and not on its
    // edge.
    const int secondLineY = valueY() + 12 + 10 + 3;
    auto click = [&](int y) {
        return std::vector<InputEvent>{pointerEvent(InputKind::PointerPress, VALUE_X + 10, y, PointerButton::Left),
                                       pointerEvent(InputKind::PointerRelease, VALUE_X + 10, y, PointerButton::Left)};
    };
    std::string field;
    int secondColor = 0;
    pushEventStages({{textEvent('j')}, click(secondLineY), click(secondLineY)}, [&](int stage) {
        // After the first click the dialog is still open with the name filled in; only the second
        // click, at the same place, loads the file.
        if (stage == 1) {
            field = screenText(PROMPT_X, promptY(), 12);
            // 22 is the top of the second line, 12 + 10. A line that is not picked is LIGHTGREEN,
            // as the test above shows.
            secondColor = textColor(VALUE_X, valueY() + 22, 8);
        }
    });
    runCommand(session(), document(), Command::Load);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(field, "TWO_.QXL");
    EXPECT_EQ(secondColor, LIGHTBLUE);
    EXPECT_EQ(serializeProject(project()), projectWithWalls(2));
    EXPECT_EQ(document().name(), "TWO.QXL");
}

// Saving and opening at start put the project on the list too.
TEST_F(RecentDialogTest, SavesAndTheStartFileAreRemembered)
{
    std::ofstream("START.QXL", std::ios::binary) << projectWithWalls(1);
    pushStages({K_CTRL + "s", K_SHIFT + K_CTRL + "s", "copy" + K_ENTER, "x", QUIT, "j"}, [](int) {});
    EXPECT_EQ(editorMain(session(), document(), "START.QXL"), 0);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(loadRecentProjects(stateDir()),
              (Paths{fs::absolute("COPY.QXL").string(), fs::absolute("START.QXL").string()}));
}

}  // namespace

}  // namespace qxl
