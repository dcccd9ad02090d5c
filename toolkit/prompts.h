// The keyboard prompts every command asks its questions with.  Step prompts
// (getDir, getCoords, getLength) change a value by one step per key and return
// at once so that the caller can redraw; question prompts (askYesNo, getWaitKey)
// show a line and erase it again; entry fields (getInt, getFilename) return a
// confirmed entry and leave it on the screen.  No prompt keeps state, and an
// isESC flag is only ever set, never cleared.  Every prompt waits through
// waitEvent with the caller's hooks (what a close request does), and reads
// only keystrokes (keystrokeOf): other events are passed over.  The step
// prompts take the pointer too where hooks.steer allows it (step_input.h): a
// left click is Enter, a right click Esc, the wheel turns the direction and
// steps a length, and a point follows the pointer over the steer's area.
// Where hooks.view has a view that moves under the step (step_view.h), the
// events it takes pan and zoom it, and the step prompt then returns false
// (the value as it stands, a point put on the unit now under the pointer)
// so that the caller reads its steer's grid again and redraws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// false; Enter returns true.  Where a step prompt takes isESC (non-null),
// Esc sets *isESC and returns true with the value as it stands; without it
// Esc is ignored.  A wheel step turns a quarter counter-clockwise away from
// the user, clockwise towards (false).
bool getDir(const EventHooks& hooks, std::int16_t* dir, bool* isESC = nullptr);

// Where the hooks carry a typed field (hooks.typed), a digit in getDir and
// both getLength opens it (typed_number.h): getDir takes degrees, the
// lengths their own units.  Enter on a value within the prompt's limits sets
// it and ends the prompt (true); a value beyond them is brought to the limit
// (getDir: to the nearest quarter turn) and the prompt returns false, so
// that the caller shows it; Esc returns false with the value as it was.

// Arrows move (*x, *y) by one within `bounds`, or by FAST_STEP (step_size.h)
// with Shift, never past a border, and return false (also when refused at a
// border); Enter returns true.  The ExSpace form also toggles *ExSpace on
// Space (0 becomes 1, anything else 0) and returns false.  The pointer over
// the steer's area puts the point on the unit under it, kept within
// `bounds`, and returns false (a move within the same unit is passed over);
// a left click there does so and returns true.  With hooks.view, a key
// that moved the point lets the view follow it (StepView::reveal) before
// the prompt returns.
bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y,
               bool* isESC = nullptr);
bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y,
               std::int16_t* ExSpace, bool* isESC = nullptr);

// '+' adds 1 (FAST_STEP with Shift) up to max(bounds.width, bounds.height)
// + 1, '-' subtracts as much down to 0; PageUp adds FAST_STEP and PageDown
// subtracts it within the same limits; all return false.  Enter returns
// true.  A wheel step away from the user is a '+', towards a '-', ten of
// them with Shift (false).
bool getLength(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* len, bool* isESC = nullptr);
// '+' adds 1 (FAST_STEP with Shift) up to max, '-' subtracts as much down to
// 0, PageUp and PageDown add and subtract FAST_STEP likewise (false); Enter returns true; Esc sets *isESC and returns true.
bool getLength(const EventHooks& hooks, std::int16_t* len, int max, bool* isESC);

// The two letters that answer a question, upper case; the prompt takes
// either case.  The caller chooses them with the language of its texts (J
// and N, ja and nej, in the Swedish original), and its question shows them.
struct YesNoKeys {
    char yes;
    char no;
};

// Draws str and waits for keys.yes (true) or keys.no (false) in either case,
// then erases str; Esc answers no.  The form with isESC tells Esc apart:
// erases, sets *isESC, returns false.
bool askYesNo(const EventHooks& hooks, YesNoKeys keys, int x, int y, const char* str);
bool askYesNo(const EventHooks& hooks, YesNoKeys keys, int x, int y, const char* str, bool* isESC);

// The answers of a question with a third way out besides yes and no (the
// quit question's "save first").
enum class Answer { Yes, No, Third };

// Draws str and waits for keys.yes, keys.no or `third` (an upper-case
// letter other than those two) in either case, then erases str; Esc
// answers no.
Answer askYesNoOr(const EventHooks& hooks, YesNoKeys keys, char third, int x, int y, const char* str);

// Draws str, waits for any key, erases str; true when the key was Esc.
bool getWaitKey(const EventHooks& hooks, int x, int y, const char* str);

// Numeric entry field.  `str` is a format such as "X: _      (%i..%i)" whose
// underscore at index `ofs` marks the first digit; it receives lo and hi.
// Returns the confirmed value, lo <= value <= hi.  There is no cancel.
int getInt(const EventHooks& hooks, int x, int y, const char* str, int ofs, int lo, long hi);
// The same, and an Enter on a number out of range shows `refused` (a format
// that receives lo and hi) two cells right of the field until the next key.
// With `isESC` given, Esc sets *isESC and returns lo at once, the field left
// as it stands; without it Esc is ignored.  A key the hooks' `leave` takes
// returns lo at once too (event_wait.h), *isESC untouched.
int getInt(const EventHooks& hooks, int x, int y, const char* str, int ofs, int lo, long hi, const char* refused,
           bool* isESC = nullptr);

// File-name entry field: 1..maxLength upper-case letters and digits starting
// with a letter, leaving NAME.EXT in `str` (EXT = the first three characters
// of `format`).  `str` must hold maxLength + 5 characters.  No cancel.
void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength, const char* format);
void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength);

// Names the user may pick instead of typing, for the file-name field below.
// Up and Down step through `names` (wrapping, starting from none) and put
// the name stepped to in the field; typing edits the field as ever.  `show`
// is called with the index of the picked name, or -1 for none, before every
// key is read, so that the caller can draw its list.  Every name must be one
// the field could hold (1..maxLength upper-case letters and digits,
// beginning with a letter), or empty for a choice the field cannot show (it
// then shows an empty field while that choice is picked).
//
// The rest is offered only where the caller sets it:
// - chosen: Enter while a choice is picked ends the field with its index in
//   *chosen (also with the field empty); Enter on a typed name sets -1.
// - gone: choices that cannot be taken; Enter on one of them is passed over.
// - escaped: Esc ends the field and sets *escaped.
// - lineAt: the choice under a raster point, or -1; a left click there
//   picks it, a click on the picked one is Enter.  The prompt then reads the
//   pointer too.
struct NameChoices {
    std::vector<std::string> names;
    std::function<void(int picked)> show;
    int* chosen = nullptr;
    std::vector<bool> gone;
    bool* escaped = nullptr;
    std::function<int(int x, int y)> lineAt;
};

// getFilename with names to pick from (NameChoices).  With no names it is
// exactly getFilename.
void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength, const char* format,
                 const NameChoices& choices);

}  // namespace qxl
