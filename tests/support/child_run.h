// Runs a piece of a test in a child process that is killed when it takes
// longer than it may, so that a call that hangs (an open of a FIFO, a lock
// that is never given) fails its test instead of stopping the suite, and a
// test can run several processes at once.
#pragma once

#include <functional>
#include <string>

namespace qxl {

// How a child run ended.
struct ChildEnd {
    bool hung = false;  // still running at the deadline: killed
    int exitCode = -1;  // what the child returned, when it was not killed
    std::string describe() const;
};

// Starts `body` in a child process, which exits with what it returns.  The
// child must not use gtest's assertions (it reports through its exit code).
// Returns the child's process id, or -1 when none could be started.
int startChild(const std::function<int()>& body);
// Waits at most `seconds` for the child `pid`; one still running then is
// killed (SIGKILL) and reported as hung.
ChildEnd awaitChild(int pid, double seconds);
// startChild and awaitChild together.
ChildEnd runInChild(const std::function<int()>& body, double seconds);

}  // namespace qxl
