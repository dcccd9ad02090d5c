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
// - The page's buttons send requests (Module.qxlRequest(kind, argument)).
//   They wake a wait only when the program's handler welcomes them at that
//   moment; otherwise they stay queued for the next wait that does, and the
//   page says that the request waits.
#pragma once

#include "toolkit/backend.h"

// What the program does with the page's requests.  `welcome` says whether a
// request may be served in the wait about to begin; `serve` runs inside that
// wait (it may itself wait for keys, in waits that welcome nothing), and the
// wait goes on afterwards.  `argument` is the page's text, valid during the
// call only.
struct BrowserRequestHandler {
    bool (*welcome)();
    void (*serve)(int kind, const char* argument);
};

// Installs the handler; without one, requests are never served.
void setBrowserRequestHandler(BrowserRequestHandler handler);
