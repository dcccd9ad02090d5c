// Child runs with a deadline (child_run.h).
#include "tests/support/child_run.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace qxl {

std::string ChildEnd::describe() const
{
    if (hung) return "hung: killed at the deadline";
    return "exited with " + std::to_string(exitCode);
}

int startChild(const std::function<int()>& body)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        // A body that throws leaves 125 as the exit code. The exception stops here, since it would
        // otherwise unwind into the child's copy of the test that called startChild.
        int code = 125;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    return static_cast<int>(pid);
}

ChildEnd awaitChild(int pid, double seconds)
{
    ChildEnd end;
    // A failed fork arrives here as -1, which waitpid would take to mean any child; the result
    // keeps exitCode -1 and hung false.
    if (pid <= 0) return end;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // A child ended by a signal reports 128 plus its number, so an abort (signal 6) gives
            // 134.
            end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return end;
        }
        if (done < 0) return end;
        // Tested only after the poll, so even a deadline of 0 seconds looks at the child once.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            end.hung = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ChildEnd runInChild(const std::function<int()>& body, double seconds)
{
    return awaitChild(startChild(body), seconds);
}

}  // namespace qxl
