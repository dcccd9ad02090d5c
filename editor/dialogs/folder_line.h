// The folder a file dialog works in, shown on its title line after the
// title ("Öppna:", "Spara som:"), so that the user sees where a name typed
// is looked for or written before typing it.
#pragma once

#include <cstddef>
#include <string>

#include "editor/text/msgid.h"

namespace qxl {

// `text` (UTF-8) cut to at most `cells` characters by taking out its middle
// and putting "~" there, so that both the start and the end of a path stay
// readable.  A text that fits is returned as it is.
std::string shortenedInTheMiddle(const std::string& text, std::size_t cells);

// Draws (and erases) the current directory after `title` drawn at
// (TITLE_X, titleY()), in colour 7, shortened to the lower-left quarter.
// The web page's files live in the browser, with no folder to show: there
// it draws nothing.
void drawFolderBeside(Msgid title);
void eraseFolderBeside(Msgid title);

}  // namespace qxl
