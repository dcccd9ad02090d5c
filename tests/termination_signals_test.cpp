// The termination signals: recorded by the watcher, which then wakes the
// window's wait once; a signal ignored from the start stays ignored.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <csignal>
#include <thread>
#include <unistd.h>

#include "toolkit/termination_signals.h"

namespace {

std::atomic<int> wakes{0};

void countWake()
{
    wakes++;
}

bool waitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 500; i++) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// Each in a child of its own: the handlers stay for the process's life.
TEST(TerminationSignalsTest, TheFirstSignalIsRecordedAndWakesOnce)
{
    EXPECT_EXIT(
        {
            qxl::setTerminationWake(countWake);
            if (!qxl::installTerminationSignals() || qxl::terminationSignal() != 0) std::exit(1);
            kill(getpid(), SIGHUP);
            if (!waitFor([] { return wakes.load() == 1; })) std::exit(2);
            kill(getpid(), SIGTERM);  // a later signal changes nothing
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::exit(qxl::terminationSignal() == SIGHUP && wakes.load() == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TerminationSignalsTest, ASignalIgnoredFromTheStartStaysIgnored)
{
    EXPECT_EXIT(
        {
            signal(SIGHUP, SIG_IGN);  // as nohup starts a program
            if (!qxl::installTerminationSignals()) std::exit(1);
            kill(getpid(), SIGHUP);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (qxl::terminationSignal() != 0) std::exit(2);
            kill(getpid(), SIGINT);
            std::exit(waitFor([] { return qxl::terminationSignal() == SIGINT; }) ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
