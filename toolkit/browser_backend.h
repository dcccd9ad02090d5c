// The editor in a web page: the browser implementation of the backend
// interface (backend.h), built with emscripten only.
//
// - The page holds a <canvas id="screen"> inside an element id "stage" that
//   gives it its room.  The canvas keeps the raster's 1024 x 768 pixels and
//   is shown sharp (no smoothing), at the largest whole number of device
//   pixels per raster pixel that fits the stage, so a HiDPI screen gets real
//   pixels.  A stage too small for 1:1 gets the largest 4:3 picture, scaled
//   smoothly so that no pixel row is dropped, or, when the page sets
//   Module.qxlScaling = "actual" (and calls Module.qxlRefit()), the picture
//   at 1:1 for the stage to scroll.
// - backendWaitEvent shows the raster with putImageData (only when it
//   changed since the last wait) and then suspends the program (Asyncify) on
//   a promise that only an event settles: nothing runs while it waits.
// - Events come from the canvas.  Enter 13, Esc 27, Backspace 8 and Tab 9
//   are Key events from the key itself, as are the arrows, F1..F12, Home,
//   End, Page Up/Down, Insert and Delete (code 0 and their scan codes), each
//   with Shift and Ctrl.  Every other key gives a Text event with the
//   character the keyboard layout produces (the key event's text, printable
//   ASCII only; å is dropped whole), or with Ctrl held a Key event with that
//   character, lower case for letters.  Ctrl, Meta and function-key
//   combinations still reach the browser too.
// - The pointer over the canvas gives moves (a run of them collapses into
//   the last), presses and releases at raster positions, held beyond the
//   canvas while a button is down, with Shift, Ctrl and Space as the
//   keyboard holds them (Space from its key going down and up, forgotten
//   when the canvas loses the keys); each wheel notch is one Wheel step.  A
//   change of the picture's size in device pixels is a Resize.  A page has no
//   close request to give: closing the tab ends the program where it stands.
// - backendSetTitle sets the page's title, backendSetPointerShape the
//   canvas's cursor.
// - The page's buttons send requests (Module.qxlRequest(kind, argument),
//   kinds 1 to 30).  They wake a wait only when the program's handler
//   welcomes their kind at that moment; otherwise they stay queued, in
//   order, for the next wait that does, and the page says that the request
//   waits.
#pragma once

#include "toolkit/backend.h"

namespace qxl {

// What the program does with the page's requests.  `welcome` gives the
// kinds that may be served in the wait about to begin (bit k for kind k;
// 0: none); `serve` runs inside that wait (it may itself wait for keys, in
// waits that welcome nothing), and the wait goes on afterwards, unless
// `endsWait` (when given) then says true: the wait returns an Esc key.
// `argument` is the page's text, valid during the call only.
struct BrowserRequestHandler {
    int (*welcome)();
    void (*serve)(int kind, const char* argument);
    bool (*endsWait)();
};

// Installs the handler; without one, requests are never served.
void setBrowserRequestHandler(BrowserRequestHandler handler);

}  // namespace qxl
