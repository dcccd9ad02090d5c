// What a screen backend provides: a place to show the raster and a source of
// keys.  One backend is linked into each program: the SDL window into the
// editor, the headless one (headless.h) into the tests and the tool.
#pragma once

namespace qxl {

// One key as the keyboard layer sees it.  `code` is the character (13 Enter,
// 27 Esc, 8 Backspace, ...), or 0 for an extended key whose scan code is in
// `scan` (72 up, 80 down, 75 left, 77 right).  `close` marks a request to
// close the window instead of a key.
struct KeyEvent {
    unsigned char code;
    unsigned char scan;
    bool close;
};

// Opens the screen.  Returns false and a reason in *error on failure.
bool backendOpen(const char** error);
// Shows the raster and blocks until the next key or close request.
KeyEvent backendWaitKey();
// Shows the raster without waiting (used before long work and at exit).
void backendPresent();
// Closes the screen; harmless when it is not open.
void backendClose();

}  // namespace qxl
