// The editor's window: the SDL2 implementation of the backend interface
// (backend.h).  SDL is used in this file pair only.
//
// - One resizable window titled "qxledit" shows the raster sharp: nearest
//   pixel, 4:3 kept, whole enlargements where the window allows, black bars
//   around it (placement in window_fit.h).  Sizes are taken from the
//   drawable, so a HiDPI desktop gets real pixels.
// - It opens at the largest whole enlargement that fits the display's usable
//   area, or where the last run left it (window_memory.h), full screen
//   included, while that still fits a display.  F11 toggles full screen at
//   the desktop's resolution; the key goes no further.
// - backendWaitEvent shows the raster only when no event is waiting (and
//   only the rows that differ from what the window shows, nothing when none
//   does), then sleeps in SDL_WaitEvent: a burst of keys draws many rasters
//   and shows the last.  Exposure and resizing redraw, and a size change is
//   also a Resize event.  How frames reach the window:
//   sdl_frame_presenter.h.
// - Enter (also on the keypad) 13, Esc 27, Backspace 8 and Tab 9 come from
//   the keys themselves, the arrows as code 0 with scan code 72, 80, 75 or
//   77 (F1..F12, Home, End, Page Up/Down, Insert, Delete likewise), each
//   with its Shift and Ctrl state.  Characters, Space included, come as Text
//   events from what the keyboard layout produces, one printable ASCII
//   character each; other text is dropped.  With Ctrl held a character key
//   comes as a key with its character instead.  Key repeat is the desktop's.
// - The pointer's moves, left/right/middle buttons and wheel come at raster
//   positions (HiDPI and the black bars accounted for).
// - Closing the window (close button, desktop shortcut) is a Close event.
// - SDL installs no signal handlers: SIGTERM, SIGINT and SIGHUP are the
//   program's (termination_signals.h), and the watcher wakes the wait
//   through sdl_wake.h.
#pragma once

#include "toolkit/backend.h"

namespace qxl {

}  // namespace qxl
