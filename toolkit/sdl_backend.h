// The editor's window: the SDL2 implementation of the backend interface
// (backend.h).  SDL is used in this file pair only.
//
// - One resizable window titled "qxledit" shows the raster sharp: nearest
//   pixel, 4:3 kept, whole enlargements where the window allows, black bars
//   around it (placement in window_fit.h).  Sizes are taken from the
//   drawable, so a HiDPI desktop gets real pixels.
// - backendWaitKey shows the raster only when no event is waiting, then
//   sleeps in SDL_WaitEvent: a burst of keys draws many rasters and shows
//   the last.  Exposure and resizing only redraw.  How frames reach the
//   window: sdl_frame_presenter.h.
// - Enter (also on the keypad) 13, Esc 27 and Backspace 8 come from the keys
//   themselves, the arrows as code 0 with scan code 72, 80, 75 or 77.
//   Everything else, Space included, comes from the text the keyboard layout
//   produces, one printable ASCII character per key; other text is dropped.
//   Key repeat is the desktop's own.
// - Closing the window (close button, desktop shortcut) is a close request.
// - SIGINT and SIGTERM keep their default action: SDL installs no handlers.
#pragma once

#include "toolkit/backend.h"
