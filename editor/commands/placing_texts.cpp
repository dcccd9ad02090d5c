// The placing commands' texts at the menu bar and in the large view.
#include "editor/commands/placing_texts.h"

#include "editor/views/large_place.h"
#include "editor/views/large_status.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

// Puts a placing step's texts either at fixed menu-bar positions or on the large view's status
// line, as s.largeView selects on each call. No drawn text is remembered here, so at the menu bar
// the caller must hand back the value string it last showed.
void showPlacingTitle(const Session& s, const char* title)
{
    if (!s.largeView) outtextxy(TITLE_X, titleY(), title);
}

void showStepTexts(const Session& s, const StepTexts& t, const char* value)
{
    if (s.largeView) {
        showLargeStep(t.title, t.instruction, t.second);
        showLargeStepValue(s.zoom, value);
        return;
    }
    outtextxy(PROMPT_X, promptY(), t.instruction);
    if (t.second != nullptr) outtextxy(SECOND_X, secondY(), t.second);
    outtextxy(VALUE_X, valueY(), value);
}

void showStepValue(const Session& s, const char* shown, const char* value)
{
    if (s.largeView) {
        showLargeStepValue(s.zoom, value);
        return;
    }
    // The old value goes first, so a shorter new one leaves no tail: "100" followed by "90" would
    // otherwise keep its last digit.
    nottextxy(VALUE_X, valueY(), shown);
    outtextxy(VALUE_X, valueY(), value);
}

void eraseStepTexts(const Session& s, const StepTexts& t, const char* shown)
{
    if (s.largeView) return;
    nottextxy(VALUE_X, valueY(), shown);
    // Same null test as when drawing, so only a second line that was shown is erased.
    if (t.second != nullptr) nottextxy(SECOND_X, secondY(), t.second);
    nottextxy(PROMPT_X, promptY(), t.instruction);
}

TypedNumber stepTypedField(const Session& s, int cells)
{
    // Here `cells` is ignored: column and width follow s.zoom, so a field made before a zoom
    // change is stale and runStep fetches it again after each prompt return.
    if (s.largeView) return {largeStepValueX(s.zoom), LARGE_STATUS_Y, largeStepValueCells(s.zoom), 0};
    return {VALUE_X, valueY(), cells, 0};
}

}  // namespace qxl
