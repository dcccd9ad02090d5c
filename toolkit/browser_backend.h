// The editor in a web page: the browser implementation of the backend
// interface (backend.h), built with emscripten only.
//
// - The page holds a <canvas id="screen"> inside an element id "stage" that
//   gives it its room.  The canvas keeps the raster's 1024 x 768 pixels and
//   is shown sharp (no smoothing), at the largest whole number of device
//   pixels per raster pixel that fits the stage, so a HiDPI screen gets real
//   pixels; a stage too small for 1:1 gets the largest 4:3 picture instead.
// - backendWaitKey shows the raster with putImageData and then suspends the
//   program (Asyncify) on a promise that only a key settles: nothing runs
//   while the editor waits.
// - Keys are read on the canvas.  Enter 13, Esc 27 and Backspace 8 come from
//   the key itself, the arrows as code 0 with scan code 72, 80, 75 or 77;
//   everything else, Space included, from the character the keyboard layout
//   produces (the key event's text), printable ASCII only.  Keys held with
//   Ctrl or Meta are left to the browser.
#pragma once

#include "toolkit/backend.h"
