// The keyboard prompts every command asks its questions with.  Step prompts
// (getDir, getCoords, getLength) change a value by one step per key and return
// at once so that the caller can redraw; question prompts (getJN, getWaitKey)
// show a line and erase it again; entry fields (getInt, getFilename) return a
// confirmed entry and leave it on the screen.  No prompt keeps state, and an
// isESC flag is only ever set, never cleared.
#pragma once

#include <cstdint>

// Erases `str` drawn at (x, y) by drawing it again in colour 0; the current
// colour is kept.
void nottextxy(int x, int y, const char* str);

// An arrow stores its direction (0 right, 1 up, 2 left, 3 down) and returns
// false; Enter returns true.
bool getDir(std::int16_t* dir);
// The same with Esc offered: Esc sets *isESC and returns true, the value
// left as it stands.  The other step prompts below take isESC alike.
bool getDir(std::int16_t* dir, bool* isESC);

// Arrows move (*x, *y) by one within 0..banX, 0..banY and return false (also
// when refused at a border); Enter returns true.  The three-argument form also
// toggles *ExSpace on Space (0 becomes 1, anything else 0) and returns false.
bool getCoords(std::int16_t* x, std::int16_t* y);
bool getCoords(std::int16_t* x, std::int16_t* y, std::int16_t* ExSpace);
bool getCoords(std::int16_t* x, std::int16_t* y, bool* isESC);
bool getCoords(std::int16_t* x, std::int16_t* y, std::int16_t* ExSpace, bool* isESC);

// '+' adds 1 while *len <= max(banX, banY), '-' subtracts 1 while *len > 0;
// both return false.  Enter returns true.
bool getLength(std::int16_t* len);
bool getLength(std::int16_t* len, bool* isESC);
// '+' adds 1 while *len < max, '-' subtracts 1 while *len > 0 (false);
// Enter returns true; Esc sets *isESC and returns true.
bool getLength(std::int16_t* len, int max, bool* isESC);

// Draws str and waits for J/j (true) or N/n (false), then erases str.  The
// four-argument form also takes Esc: erases, sets *isESC, returns false.
bool getJN(int x, int y, const char* str);
bool getJN(int x, int y, const char* str, bool* isESC);

// Draws str, waits for any key, erases str; true when the key was Esc.
bool getWaitKey(int x, int y, const char* str);

// Numeric entry field.  `str` is a format such as "X: _      (%i..%i)" whose
// underscore at index `ofs` marks the first digit; it receives lo and hi.
// Returns the confirmed value, lo <= value <= hi.  There is no cancel.
int getInt(int x, int y, const char* str, int ofs, int lo, long hi);
// The same, and an Enter on a number out of range shows `refused` (a format
// that receives lo and hi) two cells right of the field until the next key.
// With `isESC` given, Esc sets *isESC and returns lo at once, the field left
// as it stands; without it Esc is ignored.
int getInt(int x, int y, const char* str, int ofs, int lo, long hi, const char* refused, bool* isESC = nullptr);

// File-name entry field: 1..maxLength upper-case letters and digits starting
// with a letter, leaving NAME.EXT in `str` (EXT = the first three characters
// of `format`).  `str` must hold maxLength + 5 characters.  No cancel.
void getFilename(int x, int y, char* str, int maxLength, const char* format);
void getFilename(int x, int y, char* str, int maxLength);
