// The cable's names as libticables2 1.3.6 makes them: the FIFOs
// /tmp/.vlc_0_1 and /tmp/.vlc_1_0 and the System V segment of the key
// ftok("/tmp", 0x1234), which counts the ends that are open.
#include "tests/link/virtual_cable.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace qxl {

namespace {

// The cable's names are the same for the whole machine, so test processes take turns by locking
// this file.
constexpr const char* LOCK_FILE = "/tmp/qxledit-virtual-cable.lock";
constexpr const char* CABLE_DIR = "/tmp";
constexpr int CABLE_KEY_ID = 0x1234;
constexpr const char* FIFOS[] = {"/tmp/.vlc_0_1", "/tmp/.vlc_1_0"};

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

// Called with no cable open, at the start, at the end and between rounds. Names that do not exist
// are passed over.
void clearVirtualCable()
{
    for (const char* f : FIFOS) unlink(f);
    key_t key = ftok(CABLE_DIR, CABLE_KEY_ID);
    // Size 0 without IPC_CREAT finds an existing segment and never makes one.
    int id = key == -1 ? -1 : shmget(key, 0, 0);
    if (id != -1) shmctl(id, IPC_RMID, nullptr);
}

VirtualCable::VirtualCable()
{
    lock_ = open(LOCK_FILE, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (lock_ != -1) {
        // Anyone's tests may take it after us.
        fchmod(lock_, 0666);
        // Waits for its turn; a signal that interrupts the wait starts it again.
        while (flock(lock_, LOCK_EX) == -1 && errno == EINTR) {
        }
    }
    clearVirtualCable();
}

VirtualCable::~VirtualCable()
{
    // The lock goes last, so the next holder finds the names already cleared.
    if (standin_ > 0) finishStandin(0);
    clearVirtualCable();
    if (lock_ != -1) close(lock_);
}

bool VirtualCable::startStandin(const std::vector<std::string>& args, const std::string& dir)
{
    const std::string ready = dir + "/standin-ready";
    trace_ = dir + "/standin-trace";
    unlink(ready.c_str());
    unlink(trace_.c_str());
    std::vector<std::string> all{CALCULATOR_STANDIN_PATH, "--ready", ready, "--trace", trace_};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    standin_ = pid;
    // Waits up to 500 times 10 ms, about 5 s, and stops early if the child has ended.
    for (int i = 0; i < 500 && pid > 0; i++) {
        if (exists(ready)) return true;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            standin_ = -1;
            return false;
        }
        sleepMs(10);
    }
    return false;
}

// Gives the exit code, or -1 when nothing runs, a signal ended it or the time ran out. With ms =
// 25 it looks at 0, 10, 20 and 30, then terminates the child.
int VirtualCable::finishStandin(int ms)
{
    if (standin_ <= 0) return -1;
    int status = 0;
    for (int waited = 0;; waited += 10) {
        if (waitpid(standin_, &status, WNOHANG) == standin_) break;
        if (waited >= ms) {
            kill(standin_, SIGTERM);
            waitpid(standin_, &status, 0);
            standin_ = -1;
            return -1;
        }
        sleepMs(10);
    }
    standin_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A trace file not yet made reads as an empty string.
std::string VirtualCable::trace() const
{
    std::ifstream in(trace_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool VirtualCable::waitForTrace(const std::string& text, int ms) const
{
    for (int waited = 0; waited <= ms; waited += 10) {
        if (trace().find(text) != std::string::npos) return true;
        sleepMs(10);
    }
    return false;
}

}  // namespace qxl
