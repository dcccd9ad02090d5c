#!/usr/bin/env python3
"""Measures how long a command takes from its start to its first window.

Usage: DISPLAY=:N measure-window-start.py RUNS COMMAND [ARG...]
Runs COMMAND RUNS times on the X display DISPLAY (an Xvfb, say), each time
from a fresh process until the X server maps its first top-level window,
then ends it, and prints each time and the median in milliseconds, plus
whatever the command printed before its window.  The server's own
notification marks the moment, so nothing is polled.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def one_run(command):
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    with tempfile.TemporaryFile() as out:
        start = time.monotonic()
        proc = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        elapsed = None
        while elapsed is None:
            event = d.next_event()
            if event.type == X.MapNotify:
                elapsed = time.monotonic() - start
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
        out.seek(0)
        printed = out.read().decode(errors="replace")
    d.close()
    return elapsed, printed


def main():
    runs = int(sys.argv[1])
    command = sys.argv[2:]
    times = []
    printed = ""
    for _ in range(runs):
        elapsed, printed = one_run(command)
        times.append(elapsed * 1000)
    print("times (ms): " + " ".join(f"{t:.0f}" for t in times))
    print(f"median: {statistics.median(times):.0f} ms")
    print(f"printed before the window (last run): {len(printed.splitlines())} lines")
    for line in printed.splitlines():
        print("  | " + line)


if __name__ == "__main__":
    main()
