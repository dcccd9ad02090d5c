// The keyboard prompts every command asks its questions with.  Step prompts
// (getDir, getCoords, getLength) change a value by one step per key and return
// at once so that the caller can redraw; question prompts (getJN, getWaitKey)
// show a line and erase it again; entry fields (getInt, getFilename) return a
// confirmed entry and leave it on the screen.  No prompt keeps state, and an
// isESC flag is only ever set, never cleared.  Every prompt waits through
// waitEvent with the caller's hooks (what a close request does), and reads
// only keystrokes (keystrokeOf): other events are passed over.
#pragma once

#include <cstdint>

#include "toolkit/event_wait.h"

namespace qxl {

// The area a point prompt keeps to: 0..width, 0..height, borders included.
struct PromptBounds {
    int width;
    int height;
};

// Erases `str` drawn at (x, y) by drawing it again in colour 0; the current
// colour is kept.
void nottextxy(int x, int y, const char* str);

// An arrow stores its direction (0 right, 1 up, 2 left, 3 down) and returns
// false; Enter returns true.
bool getDir(const EventHooks& hooks, std::int16_t* dir);

// Arrows move (*x, *y) by one within `bounds` and return false (also
// when refused at a border); Enter returns true.  The three-argument form also
// toggles *ExSpace on Space (0 becomes 1, anything else 0) and returns false.
bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y);
bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y,
               std::int16_t* ExSpace);

// '+' adds 1 while *len <= max(bounds.width, bounds.height), '-' subtracts 1
// while *len > 0; both return false.  Enter returns true.
bool getLength(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* len);
// '+' adds 1 while *len < max, '-' subtracts 1 while *len > 0 (false);
// Enter returns true; Esc sets *isESC and returns true.
bool getLength(const EventHooks& hooks, std::int16_t* len, int max, bool* isESC);

// Draws str and waits for J/j (true) or N/n (false), then erases str.  The
// four-argument form also takes Esc: erases, sets *isESC, returns false.
bool getJN(const EventHooks& hooks, int x, int y, const char* str);
bool getJN(const EventHooks& hooks, int x, int y, const char* str, bool* isESC);

// Draws str, waits for any key, erases str; true when the key was Esc.
bool getWaitKey(const EventHooks& hooks, int x, int y, const char* str);

// Numeric entry field.  `str` is a format such as "X: _      (%i..%i)" whose
// underscore at index `ofs` marks the first digit; it receives lo and hi.
// Returns the confirmed value, lo <= value <= hi.  There is no cancel.
int getInt(const EventHooks& hooks, int x, int y, const char* str, int ofs, int lo, long hi);

// File-name entry field: 1..maxLength upper-case letters and digits starting
// with a letter, leaving NAME.EXT in `str` (EXT = the first three characters
// of `format`).  `str` must hold maxLength + 5 characters.  No cancel.
void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength, const char* format);
void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength);

}  // namespace qxl
