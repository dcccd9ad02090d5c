// The keys of a screen that has no menu bar (the overview, the problems
// list), listed in the lower-left quarter below the prompt lines, so that a
// user sees what the screen takes without opening the help.
#pragma once

#include <cstddef>

#include "editor/text/msgid.h"

namespace qxl {

// Draws `lines` one under the other in the lower-left quarter, below the
// value line (the questions and messages above stay free), in colour 7.
// The current colour is kept.
void drawKeysPanel(const Msgid* lines, std::size_t count);

template <std::size_t N>
void drawKeysPanel(const Msgid (&lines)[N])
{
    drawKeysPanel(lines, N);
}

// The raster row of the panel's first line.
int keysPanelY();

}  // namespace qxl
