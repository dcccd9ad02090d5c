// Where a placing command shows its texts: at the menu bar on the fixed
// lines of the prompt area (title, instruction, second line, value line), in
// the large view, whose picture covers that area, on its status line.
#pragma once

#include "editor/document/session.h"
#include "toolkit/typed_number.h"

namespace qxl {

// What one step shows: the command's title, the step's instruction and its
// second line (null: none), all translated.
struct StepTexts {
    const char* title;
    const char* instruction;
    const char* second;
};

// The command's title as it starts.  At the menu bar it stays on the screen
// until the main loop repaints; the large view shows it with every step.
void showPlacingTitle(const Session& s, const char* title);

// The step's instruction (and second line) as the step starts, with
// `value` (the step's value as it stands).
void showStepTexts(const Session& s, const StepTexts& t, const char* value);

// The value line changed from `shown` (what showStepTexts or the last call
// drew) to `value`.
void showStepValue(const Session& s, const char* shown, const char* value);

// The step's texts taken away again as it ends (at the menu bar erased in
// the order they were drawn over, the second line first; the large view
// redraws its status line after the command).
void eraseStepTexts(const Session& s, const StepTexts& t, const char* shown);

// Where a typed length or direction goes: over the value, with room up to
// `cells` cells at the menu bar.
TypedNumber stepTypedField(const Session& s, int cells);

}  // namespace qxl
