// A number typed into a step prompt.  Where a step prompt changes a length
// or an angle one step per key, a digit opens a small entry field instead,
// starting with that digit: the user types the value, Enter sets it and Esc
// goes back to stepping with the value as it was.  The caller says where
// the field goes (over its own value line, which it redraws after every
// return of the prompt) and how many decimals the value has.
#pragma once

#include "toolkit/event_wait.h"

namespace qxl {

// Where a step prompt opens its typed field, and the value's form.  A
// value with decimals is held in units of its last decimal (tenths with 1).
struct TypedNumber {
    int x;           // top-left of the field, raster pixels
    int y;
    int clearCells;  // 8-pixel cells erased to the right of x before the field is drawn
    int decimals;    // 0 or 1; the decimal sign may be typed as ',' or '.'
};

// How a typed field ended.
enum class TypedEnd {
    Set,        // Enter on a value within the limits: *value holds it
    Clamped,    // Enter on a value beyond them: *value holds the limit it was brought to
    Cancelled,  // Esc (or Enter on an empty field): *value untouched
};

// Whether `code` opens a typed field (a digit).
bool opensTypedNumber(int code);

// Runs the field opened by the digit `first` and returns how it ended.
// Digits, one decimal sign where `form.decimals` allows it, and Backspace
// edit the text; other keys are passed over.  The field is erased before
// it returns.  lo <= hi, both in the value's units.
TypedEnd typeNumber(const EventHooks& hooks, const TypedNumber& form, int first, long lo, long hi, long* value);

// The value of `text` typed into a field of `decimals` (digits, at most one
// ',' or '.', at most `decimals` digits after it), in units of its last
// decimal; false for an empty or malformed text.  Missing decimals count as
// 0 ("97" is 970 with one decimal).
bool parseTypedNumber(const char* text, int decimals, long* value);

}  // namespace qxl
