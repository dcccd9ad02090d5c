// The editor keeps unsaved work, driven by keys through the whole program:
// the window title, the questions that guard unsaved work, the recovery
// file after every command, recovery after a kill or a termination signal,
// a damaged recovery file, and opening a project named at start.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "editor/app/editor_main.h"
#include "editor/views/layout.h"
#include "editor/document/recovery_store.h"
#include "editor/text/texts.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"
#include "toolkit/termination_signals.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

constexpr int WIDE = 120;  // cells across the screen, before the frame is drawn
// Cells from a column of the prompt area to the frame's divider at MaxX / 2.
int cellsFrom(int x) { return (MaxX / 2 - x) / 8; }

std::string titleLine(int cells = 0) { return cells > 0 ? screenText(TITLE_X, titleY(), cells) : titleText(); }
std::string promptLine() { return screenText(PROMPT_X, promptY(), cellsFrom(PROMPT_X)); }
std::string messageLine() { return screenText(MESSAGE_X, secondY(), WIDE); }
std::string current() { return serializeProject(project()); }

// Waits (a bounded time) until the signal watcher has recorded a signal.
void awaitSignal()
{
    for (int i = 0; i < 500 && terminationSignal() == 0; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST_F(KeptWorkTest, TitleAndRecoveryFileFollowTheSavedState)
{
    struct Seen {
        std::string title;
        std::size_t recoveryFiles;
    };
    std::vector<Seen> seen;
    std::string quitQuestion;
    pushStages({SIZE_100_70, ADD_WALL, SAVE_DEMO, ADD_WALL, REMOVE_LAST, QUIT, "j"}, [&](int stage) {
        if (stage < 5) seen.push_back({headlessTitle(), recoveryFiles().size()});
        else quitQuestion = promptLine();
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].title, "namnlös – qxledit");  // a new course 1 is nothing to lose
    EXPECT_EQ(seen[0].recoveryFiles, 0u);
    EXPECT_EQ(seen[1].title, "*namnlös – qxledit");
    EXPECT_EQ(seen[1].recoveryFiles, 1u);
    EXPECT_EQ(seen[2].title, "DEMO.QXL – qxledit");
    EXPECT_EQ(seen[2].recoveryFiles, 0u) << "a save removes the recovery file";
    EXPECT_EQ(seen[3].title, "*DEMO.QXL – qxledit");
    EXPECT_EQ(seen[3].recoveryFiles, 1u);
    // Removing the wall again brings back exactly what was saved.
    EXPECT_EQ(seen[4].title, "DEMO.QXL – qxledit");
    EXPECT_EQ(seen[4].recoveryFiles, 0u);
    EXPECT_EQ(quitQuestion, TXT_QUIT.id);
    // Nothing but the list of recent projects, which the save put there.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(stateDir())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"recent"}) << "a clean quit leaves no recovery file behind";
}

// Undo back to the saved state counts as saved, and redo makes the work
// unsaved again: the title and the recovery file follow.
TEST_F(KeptWorkTest, UndoBackToTheSavedStateCountsAsSaved)
{
    const InputEvent ctrlZ = keyEvent('z', 0, false, true);
    const InputEvent ctrlY = keyEvent('y', 0, false, true);
    std::vector<std::pair<std::string, std::size_t>> seen;
    pushStages({SIZE_100_70 + SAVE_DEMO, ADD_WALL, "", "", QUIT, "j"}, [&](int stage) {
        if (stage < 4) seen.emplace_back(headlessTitle(), recoveryFiles().size());
        if (stage == 1) pushEvent(ctrlZ);
        if (stage == 2) pushEvent(ctrlY);
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("DEMO.QXL – qxledit"), std::size_t{0}));
    EXPECT_EQ(seen[1], std::make_pair(std::string("*DEMO.QXL – qxledit"), std::size_t{1}));
    EXPECT_EQ(seen[2], std::make_pair(std::string("DEMO.QXL – qxledit"), std::size_t{0})) << "after Ctrl+Z";
    EXPECT_EQ(seen[3], std::make_pair(std::string("*DEMO.QXL – qxledit"), std::size_t{1})) << "after Ctrl+Y";
}

// Each guarded question, asked only with unsaved changes, and what J and N
// do.  `act` leads from the menu bar to the question.
struct Guard {
    const char* name;
    std::string act;
    const char* question;
    bool atPrompt;  // the question stands on the prompt line, else the title line
};

const Guard GUARDS[] = {
    {"quit", QUIT, TXT_QUIT_UNSAVED.id, true},
    {"load", LOAD, TXT_LOAD_UNSAVED.id, false},
};

TEST_F(KeptWorkTest, QuitAndLoadAskTheirOwnQuestionWithUnsavedChanges)
{
    for (const Guard& g : GUARDS) {
        SCOPED_TRACE(g.name);
        resetEditor();
        std::vector<std::string> asked;
        // N first: the project stays; then J: quit ends, load asks the name.
        pushStages({SIZE_100_70, g.act, "n", ADD_WALL, g.act, "n" + g.act, "j", QUIT, "j"}, [&](int stage) {
            if (stage == 1 || stage == 4 || stage == 5) asked.push_back(g.atPrompt ? promptLine() : titleLine());
            if (stage == 6 && !g.atPrompt) {
                asked.push_back(titleLine());
                pushKeys("demo" + K_ENTER + K_ESC);  // no such file: Esc gives up
            }
        });
        EXPECT_EQ(editorMain(session(), document()), 0);
        const std::string saved = g.atPrompt ? TXT_QUIT.id : TXT_LOAD_CONFIRM.id;
        if (g.atPrompt) {
            ASSERT_EQ(asked.size(), 3u);
            EXPECT_EQ(asked[0], saved);
            EXPECT_EQ(asked[1], g.question);
            EXPECT_EQ(asked[2], g.question);
        } else {
            ASSERT_EQ(asked.size(), 4u);
            EXPECT_EQ(asked[0], saved);
            EXPECT_EQ(asked[1], g.question);
            EXPECT_EQ(asked[2], g.question);
            EXPECT_EQ(asked[3], TXT_OPEN.id) << "J goes on to the name";
        }
        setKeysExhaustedHandler(nullptr);
    }
}

TEST_F(KeptWorkTest, ClosingTheWindowWithUnsavedChangesAsksAndJEndsCleanly)
{
    std::string question;
    EXPECT_EXIT(
        {
            pushStages({SIZE_100_70 + ADD_WALL, "", "n", "", "j"}, [&](int stage) {
                if (stage == 0 || stage == 2) pushClose();
                if (stage == 1 && promptLine() != TXT_QUIT_UNSAVED.id) std::exit(5);
                if (stage == 2 && recoveryFiles().size() != 1) std::exit(6);
            });
            editorMain(session(), document());
            std::exit(7);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(stateDir())) << "J to the close question is a clean end";
}

// kill -9 in the middle of a command: the next editor offers the work as it
// stood after the last finished command, and J makes it the unsaved project.
TEST_F(KeptWorkTest, AfterAKillTheNextEditorOffersTheLastFinishedCommand)
{
    EXPECT_EXIT(
        {
            // Stage 2 stops inside a second wall, end 1 placed, end 2 moving.
            pushStages({SIZE_100_70, ADD_WALL, K_ENTER + K_DOWN + K_DOWN + K_ENTER + K_ENTER + K_RIGHT, ""},
                       [](int stage) {
                           if (stage == 2) raise(SIGKILL);
                       });
            editorMain(session(), document());
            std::exit(1);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(recoveryFiles().size(), 1u);

    resetEditor();
    std::string question, restored, title;
    std::size_t aside = 0;
    pushStages({"", "j", QUIT, "j"}, [&](int stage) {
        if (stage == 0) question = titleLine(WIDE);
        if (stage == 1) {
            restored = current();
            title = headlessTitle();
            aside = asideFiles().size();
        }
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    EXPECT_TRUE(std::regex_match(question, std::regex("Det finns osparat arbete från "
                                                      "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d\\. "
                                                      "Vill du återställa det\\? \\(J/N\\)")))
        << question;
    EXPECT_EQ(restored, projectWithWalls(1));
    EXPECT_EQ(title, "*namnlös – qxledit");
    EXPECT_EQ(aside, 1u) << "the restored file is moved aside, not deleted";
}

// SIGTERM, SIGHUP and SIGINT in the middle of a command: the recovery file
// keeps the last finished command and the program ends with 128 + signal.
TEST_F(KeptWorkTest, ATerminationSignalKeepsTheWorkAndEndsWithItsStatus)
{
    for (int signo : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signo));
        resetEditor();
        EXPECT_EXIT(
            {
                if (!installTerminationSignals()) std::exit(3);
                pushStages({SIZE_100_70, ADD_WALL + ADD_WALL, K_ENTER + K_DOWN + K_DOWN + K_ENTER, "x"},
                           [signo](int stage) {
                               if (stage != 2) return;
                               kill(getpid(), signo);
                               awaitSignal();
                           });
                editorMain(session(), document());
                std::exit(4);
            },
            ::testing::ExitedWithCode(128 + signo), "");
        std::vector<std::string> files = recoveryFiles();
        ASSERT_EQ(files.size(), 1u);
        RecoveryRecord record;
        ASSERT_TRUE(decodeRecovery(fileBytes(files[0]), &record));
        EXPECT_EQ(record.projectBytes, projectWithWalls(2));
        EXPECT_EQ(record.workingDirectory, fs::current_path().string());
        fs::remove_all(stateDir());
    }
}

TEST_F(KeptWorkTest, ASignalWithNothingUnsavedLeavesNoRecoveryFile)
{
    EXPECT_EXIT(
        {
            if (!installTerminationSignals()) std::exit(3);
            pushStages({SIZE_100_70, "x"}, [](int) {
                kill(getpid(), SIGTERM);
                awaitSignal();
            });
            editorMain(session(), document());
            std::exit(4);
        },
        ::testing::ExitedWithCode(143), "");
    EXPECT_TRUE(fs::is_empty(stateDir()));
}

TEST_F(KeptWorkTest, NMovesTheWorkAsideAndStartsAsAlways)
{
    {
        RecoveryStore ended;  // ends without close(): its work stays
        ASSERT_TRUE(ended.open(stateDir()));
        RecoveryRecord r;
        r.projectBytes = projectWithWalls(1);
        ASSERT_TRUE(ended.write(r));
    }
    const std::string before = fileBytes(recoveryFiles().at(0));
    std::string next;
    int questionColor = 0;
    pushStages({"", "n", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
        if (stage == 0) questionColor = textColor(TITLE_X, titleY());
        if (stage == 1) next = titleLine();
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    EXPECT_EQ(questionColor, LIGHTGREEN) << "as every other question";
    EXPECT_EQ(next, TXT_ASK_SIZE.id);
    EXPECT_TRUE(recoveryFiles().empty());
    ASSERT_EQ(asideFiles().size(), 1u);
    EXPECT_EQ(fileBytes(asideFiles()[0]), before);
}

// aside/ refused (a link, or open to the group): the offer names it and
// says why, and N leaves the work where it is, to be offered again.
TEST_F(KeptWorkTest, ARefusedAsideIsNamedWhenTheWorkIsOffered)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        Msgid why;
    } cases[] = {
        {"a link", [&](const std::string& aside) { fs::create_directory_symlink(root, aside); }, TXT_DIR_LINK},
        {"mode 0770",
         [](const std::string& aside) {
             fs::create_directory(aside);
             fs::permissions(aside, fs::perms::owner_all | fs::perms::group_all);
         },
         TXT_DIR_OPEN_TO_OTHERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetEditor();
        fs::remove_all(stateDir());
        {
            RecoveryStore ended;  // ends without close(): its work stays
            ASSERT_TRUE(ended.open(stateDir()));
            RecoveryRecord r;
            r.projectBytes = projectWithWalls(1);
            ASSERT_TRUE(ended.write(r));
        }
        const std::string aside = stateDir() + "/aside";
        c.make(aside);
        std::string note, question;
        pushStages({"", "n", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
            if (stage == 0) {
                note = screenText(MESSAGE_X, promptY(), WIDE);
                question = titleLine(WIDE);
            }
        });
        EXPECT_EQ(editorMain(session(), document()), 0);
        EXPECT_EQ(note, "Kan ej lägga undan i " + aside + ": " + c.why.id);
        EXPECT_EQ(question.rfind("Det finns osparat arbete från ", 0), 0u) << question;
        EXPECT_EQ(recoveryFiles().size(), 1u) << "N could not move it: it stays, to be offered again";
        fs::remove_all(aside);
    }
}

TEST_F(KeptWorkTest, ADamagedRecoveryFileIsRefusedAndKept)
{
    fs::create_directories(stateDir());
    const std::string garbage = "QXLRECOVER\x01 this is not what was written";
    std::ofstream(stateDir() + "/99-00000000.qxr", std::ios::binary) << garbage;
    std::string message, kept, next;
    pushStages({"", "x", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
        if (stage == 0) {
            message = messageLine();
            kept = screenText(MESSAGE_X, valueY(), WIDE);
        }
        if (stage == 1) next = titleLine();
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    EXPECT_EQ(message, TXT_RECOVER_DAMAGED.id);
    ASSERT_EQ(asideFiles().size(), 1u);
    EXPECT_NE(asideFiles()[0].find("-damaged.qxr"), std::string::npos);
    EXPECT_EQ(kept.rfind("Filen är sparad undan som ", 0), 0u) << kept;
    EXPECT_EQ(fileBytes(asideFiles()[0]), garbage);
    EXPECT_EQ(next, TXT_ASK_SIZE.id);
}

// Work left by an editor still running is not offered.
TEST_F(KeptWorkTest, ARunningEditorsWorkIsNotOffered)
{
    RecoveryStore running;
    ASSERT_TRUE(running.open(stateDir()));
    RecoveryRecord r;
    r.projectBytes = projectWithWalls(1);
    ASSERT_TRUE(running.write(r));
    std::string first;
    pushStages({"", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
        if (stage == 0) first = titleLine();
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    EXPECT_EQ(first, TXT_ASK_SIZE.id);
    EXPECT_EQ(recoveryFiles().size(), 1u);
}

TEST_F(KeptWorkTest, AProjectNamedAtStartOpensWithoutTheSizeQuestion)
{
    fs::create_directories("sub");
    std::ofstream("sub/DEMO.QXL", std::ios::binary) << projectWithWalls(2);
    std::string title, menu;
    std::string projectPath = fs::absolute("sub/DEMO.QXL").string();
    pushStages({"", QUIT, "j"}, [&](int stage) {
        if (stage == 0) {
            title = headlessTitle();
            menu = screenText(MENU_BAR_X, menuBarY(), cellsFrom(MENU_BAR_X));
        }
    });
    EXPECT_EQ(editorMain(session(), document(), projectPath), 0);
    EXPECT_EQ(title, "DEMO.QXL – qxledit");
    EXPECT_EQ(menu, "Nytt element      Inställningar/Ändra      Spara/Ladda");
    EXPECT_EQ(fs::current_path(), fs::path(workDir()) / "sub") << "saves go beside the file";
}

TEST_F(KeptWorkTest, AProjectAtStartThatCannotBeReadIsReportedThenStartsAsAlways)
{
    std::ofstream("CUT.QXL", std::ios::binary) << projectWithWalls(1).substr(0, 30);
    std::ofstream("WRONG.QXL", std::ios::binary) << "\x01";
    struct Case {
        const char* path;
        std::string message;
    } cases[] = {
        {"NOPE.QXL", "Filen NOPE.QXL finns inte, tryck någon tangent..."},
        {"CUT.QXL", TXT_DAMAGED_FILE.id},
        {"WRONG.QXL", TXT_BAD_VERSION.id},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        resetEditor();
        std::string message, next;
        pushStages({"", "x", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
            if (stage == 0) message = messageLine();
            if (stage == 1) next = titleLine();
        });
        EXPECT_EQ(editorMain(session(), document(), c.path), 0);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(next, TXT_ASK_SIZE.id);
        setKeysExhaustedHandler(nullptr);
    }
}

}  // namespace

}  // namespace qxl
