// Paths of the unsaved-work handling that only a fault could show: the
// title's mark without a recovery store, a recovery file after every
// command, no write at all at a clean quit, and the rewrite at signal time
// after a write that failed.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "editor/app/editor_main.h"
#include "editor/document/recovery_store.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "model/project_file.h"
#include "model/recovery_record.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"
#include "toolkit/termination_signals.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

// The project bytes in the one recovery file, or "" when there is not
// exactly one that reads back.
std::string recoveredBytes(const std::vector<std::string>& files)
{
    RecoveryRecord record;
    if (files.size() != 1 || !decodeRecovery(fileBytes(files[0]), &record)) return "";
    return record.projectBytes;
}

// An environment variable set for as long as this lives (null: unset).
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// Without a place for recovery files the editor says why on its error
// output and works on; the title's "*" still follows the unsaved work.
TEST_F(KeptWorkTest, TheTitleMarksUnsavedWorkWithoutARecoveryStore)
{
    std::ofstream(root + "/plain-file") << "not a directory";
    const struct {
        const char* stateHome;
        const char* home;
        const char* why;
    } cases[] = {
        {nullptr, "relative/home", "HOME (relative/home) is not an absolute path, so it is refused"},
        {nullptr, nullptr, "XDG_STATE_HOME is not set and HOME is not set"},
        {"PLAIN", "/nonexistent-home", "plain-file/qxledit: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        resetEditor();
        const std::string plain = root + "/plain-file";
        EnvironmentValue state("XDG_STATE_HOME", c.stateHome == nullptr ? nullptr : plain.c_str());
        EnvironmentValue home("HOME", c.home);
        std::vector<std::string> titles;
        testing::internal::CaptureStderr();
        pushStages({SIZE_100_70, ADD_WALL, QUIT, "j"}, [&](int stage) {
            if (stage < 2) titles.push_back(headlessTitle());
        });
        EXPECT_EQ(editorMain(session(), document()), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(titles.size(), 2u);
        EXPECT_EQ(titles[0], "namnlös – qxledit");
        EXPECT_EQ(titles[1], "*namnlös – qxledit");
        EXPECT_EQ(said.rfind("qxledit: unsaved work will not be kept: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(stateDir()));
}

// Every command that changes the project rewrites the recovery file, not
// only the first.
TEST_F(KeptWorkTest, TheRecoveryFileFollowsEveryCommand)
{
    std::vector<std::string> kept;
    pushStages({SIZE_100_70, ADD_WALL, ADD_WALL, ADD_WALL, QUIT, "j"}, [&](int stage) {
        if (stage >= 1 && stage <= 3) kept.push_back(recoveredBytes(recoveryFiles()));
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    ASSERT_EQ(kept.size(), 3u);
    for (int walls = 1; walls <= 3; walls++) EXPECT_EQ(kept[walls - 1], projectWithWalls(walls)) << walls << " walls";
}

// J to the quit question removes the recovery file and writes nothing: no
// file is created, renamed into place or written in the directory on the
// way out, so that a crash then cannot leave an empty project as work.
TEST_F(KeptWorkTest, ACleanQuitWritesNoRecoveryFile)
{
    int watch = -1;
    pushStages({SIZE_100_70, ADD_WALL, QUIT, "j"}, [&](int stage) {
        if (stage != 2) return;
        ASSERT_EQ(recoveryFiles().size(), 1u);
        watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, stateDir().c_str(), IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_DELETE), 0);
    });
    EXPECT_EQ(editorMain(session(), document()), 0);
    ASSERT_GE(watch, 0);
    std::vector<std::string> written, removed;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            std::string name = event->len > 0 ? event->name : "";
            ((event->mask & IN_DELETE) != 0 ? removed : written).push_back(name);
            p += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_TRUE(written.empty()) << "first written: " << (written.empty() ? "" : written[0]);
    EXPECT_EQ(removed.size(), 2u) << "the recovery file and the lock";
    EXPECT_TRUE(fs::is_empty(stateDir()));
}

// A write that failed (here: the file size limit) leaves the previous work;
// a termination signal then writes the last finished command after all.
TEST_F(KeptWorkTest, ASignalRewritesTheWorkAfterAFailedWrite)
{
    EXPECT_EXIT(
        {
            if (!installTerminationSignals()) std::exit(3);
            // The death test's own error output is a file under the same
            // limit: its writes must fail quietly too.
            signal(SIGXFSZ, SIG_IGN);
            rlimit unlimited {};
            getrlimit(RLIMIT_FSIZE, &unlimited);
            pushStages({SIZE_100_70, ADD_WALL, ADD_WALL, "x"}, [&](int stage) {
                if (stage == 1) {
                    rlimit tiny = unlimited;
                    tiny.rlim_cur = 16;  // less than any recovery file
                    setrlimit(RLIMIT_FSIZE, &tiny);
                }
                if (stage == 2) {
                    if (recoveredBytes(recoveryFiles()) != projectWithWalls(1)) std::exit(5);
                    setrlimit(RLIMIT_FSIZE, &unlimited);
                    kill(getpid(), SIGTERM);
                    for (int i = 0; i < 500 && terminationSignal() == 0; i++)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
            editorMain(session(), document());
            std::exit(4);
        },
        ::testing::ExitedWithCode(143), "");
    EXPECT_EQ(recoveredBytes(recoveryFiles()), projectWithWalls(2));
}

// A FIFO named at start is told as not a regular file, at once (an open for
// reading would wait for a writer for ever), and the editor starts as always.
TEST_F(KeptWorkTest, AFifoNamedAtStartIsReportedWithoutWaiting)
{
    ASSERT_EQ(mkfifo("PIPE.QXL", 0600), 0);
    std::string message, next;
    pushStages({"", "x", SIZE_100_70 + QUIT, "j"}, [&](int stage) {
        if (stage == 0) message = screenText(MESSAGE_X, secondY(), 60);
        if (stage == 1) next = screenText(TITLE_X, titleY(), 30);
    });
    EXPECT_EQ(editorMain(session(), document(), "PIPE.QXL"), 0);
    EXPECT_EQ(message.substr(0, message.find_last_not_of(' ') + 1), "PIPE.QXL är ingen vanlig fil, tryck någon tangent...");
    EXPECT_EQ(next.substr(0, next.find_last_not_of(' ') + 1), TXT_ASK_SIZE.id);
}

// Saving into a FIFO nobody reads waits for a reader; a termination signal
// ends that wait, and the editor ends with the signal's status, the work
// kept.  An alarm ends a run that would wait for ever.
TEST_F(KeptWorkTest, ASignalEndsASaveWaitingForAFifosReader)
{
    ASSERT_EQ(mkfifo("PIPE.QXL", 0600), 0);
    const std::string saveToPipe = K_LEFT + K_ENTER + K_DOWN + K_ENTER + "pipe" + K_ENTER + "j";
    EXPECT_EXIT(
        {
            if (!installTerminationSignals()) std::exit(3);
            alarm(30);
            pushStages({SIZE_100_70, ADD_WALL, saveToPipe, "x"}, [](int stage) {
                if (stage != 1) return;
                std::thread([] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    kill(getpid(), SIGTERM);
                }).detach();
            });
            editorMain(session(), document());
            std::exit(4);
        },
        ::testing::ExitedWithCode(143), "");
    EXPECT_EQ(recoveredBytes(recoveryFiles()), projectWithWalls(1));
}

}  // namespace

}  // namespace qxl
