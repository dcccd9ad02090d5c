// The window's close button asks before the project is dropped, over whatever
// the screen shows at that moment, and puts that screen back on N.
#include "editor/app/window_close.h"

#include <cstdlib>
#include <cstring>

#include "editor/commands/quit_command.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// The screen as it was when the close request came.  Static, as the raster
// it copies: 768 KiB are too much for the stack of a wait deep in a command.
std::uint8_t savedPixels[SCREEN_H][SCREEN_W];

// Blanks the prompt line of the lower-left quarter so the question reads
// cleanly over a prompt that may stand there.
void clearPromptLine()
{
    for (int y = promptY(); y < promptY() + FONT_H && y < SCREEN_H; y++)
        for (int x = 1; x < MaxX / 2 && x < SCREEN_W; x++) screenPixels[y][x] = BLACK;
}

}  // namespace

void askCloseWindow(Document& doc)
{
    std::memcpy(savedPixels, screenPixels, sizeof savedPixels);
    Viewport savedViewport = viewport;
    int savedColor = getcolor();

    setviewport(0, 0, MaxX, MaxY, 0);
    clearPromptLine();
    setcolor(LIGHTGREEN);
    // The question's own wait has no close hook: a second close while it
    // stands is passed over instead of stacking a second question.
    const bool quit = doc.hasUnsavedChanges()
                          ? askQuitOverUnsaved(EventHooks{}, doc.project(), doc.name())
                          : askYesNo(EventHooks{}, yesNoKeys(), PROMPT_X, promptY(), tr(TXT_QUIT));
    if (quit) {
        doc.end();
        closegraph();
        std::exit(0);
    }
    std::memcpy(screenPixels, savedPixels, sizeof savedPixels);
    viewport = savedViewport;
    setcolor(savedColor);
}

EventHooks closeHooks(Document& doc)
{
    EventHooks hooks;
    hooks.onClose = [&doc] { askCloseWindow(doc); };
    return hooks;
}

}  // namespace qxl
