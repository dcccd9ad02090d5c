// The virtual TiEmu cable for one test at a time, with the calculator
// stand-in at its far end.  libticables2 names the cable's two FIFOs and its
// shared-memory segment from /tmp itself (not from TMPDIR), so every test on
// the machine shares one cable: a lock on one file serialises them across
// processes (the plain and sanitizer suites run side by side), and the names
// are removed before and after each use, since a killed end leaves them.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace qxl {

class VirtualCable {
public:
    // Takes the machine-wide lock (waiting for it) and removes what an
    // earlier user left.
    VirtualCable();
    // Stops a stand-in still running, removes the names, releases the lock.
    ~VirtualCable();
    VirtualCable(const VirtualCable&) = delete;
    VirtualCable& operator=(const VirtualCable&) = delete;

    // Starts the stand-in with `args` (calculator_standin's options) and a
    // trace in `dir`, and waits until its end of the cable is open.  Returns
    // false when it did not come up within 5 s.
    bool startStandin(const std::vector<std::string>& args, const std::string& dir);
    // Waits up to `ms` for the stand-in to end (then stops it with SIGTERM)
    // and returns its exit status, -1 when it had to be stopped.
    int finishStandin(int ms);
    // The packets the stand-in saw and sent so far, one line each.
    std::string trace() const;
    // Waits up to `ms` until the trace holds `text`.
    bool waitForTrace(const std::string& text, int ms) const;

private:
    int lock_ = -1;
    pid_t standin_ = -1;
    std::string trace_;
};

// Removes the cable's FIFOs and shared-memory segment.
void clearVirtualCable();

}  // namespace qxl
