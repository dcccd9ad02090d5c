// Drawing the help screen over the whole raster: the course and the list are
// repainted by the main loop afterwards, so nothing needs to be kept.
#include "editor/dialogs/help_screen.h"

#include <algorithm>

#include "editor/dialogs/help_keys.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/graphics.h"
#include "toolkit/event_wait.h"

namespace qxl {

namespace {

constexpr int HELP_X = 20;
constexpr int HELP_TITLE_Y = 20;
constexpr int HELP_FIRST_Y = 44;
constexpr int HELP_LINE_SPACING = 14;
constexpr int HELP_HEADING_GAP = 6;  // extra space above each heading
// The column of what a key does, on the 8-pixel text grid of the keys: at
// least this far in, and one blank cell right of the widest key in the
// language shown.
constexpr int HELP_WHAT_MIN_X = HELP_X + 8 * 29;

int whatColumnX()
{
    int widest = 0;
    for (const HelpLine& line : helpLines())
        if (line.key != nullptr) widest = std::max(widest, textWidth(tr(*line.key)));
    return std::max(HELP_WHAT_MIN_X, HELP_X + 8 + widest + 8);
}

}  // namespace

void showHelpScreen(const EventHooks& hooks)
{
    int entryColor = getcolor();
    cleardevice();
    setcolor(LIGHTBLUE);
    outtextxy(HELP_X, HELP_TITLE_Y, tr(TXT_HELP_TITLE));
    const int whatX = whatColumnX();
    int y = HELP_FIRST_Y;
    const std::vector<HelpLine>& lines = helpLines();
    for (std::size_t i = 0; i < lines.size(); i++) {
        const HelpLine& line = lines[i];
        if (line.key == nullptr) {
            if (i > 0) y += HELP_HEADING_GAP;
            setcolor(LIGHTBLUE);
            outtextxy(HELP_X, y, tr(line.what));
        } else {
            setcolor(LIGHTGREEN);
            outtextxy(HELP_X + 8, y, tr(*line.key));
            outtextxy(whatX, y, tr(line.what));
        }
        y += HELP_LINE_SPACING;
    }
    setcolor(LIGHTGREEN);
    outtextxy(HELP_X, y + HELP_LINE_SPACING, tr(TXT_PRESS_KEY));
    // Any key closes the screen, also one the prompts pass over (F1 again,
    // Tab, Ctrl+letter); the pointer and the window's size do not.
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        if (ev.kind == InputKind::Key || ev.kind == InputKind::Text) break;
    }
    setcolor(entryColor);
}

}  // namespace qxl
