// "Kabelinställningar": which cable and which calculator, as two short
// lists in the prompt area, each chosen with its number key.
#pragma once

#include "editor/document/link_settings.h"
#include "toolkit/event_wait.h"

namespace qxl {

// Asks for the cable ("SilverLink (USB)", "DirectLink (USB, TI-84 Plus)",
// "GrayLink (serial)") and then, unless it is the DirectLink (which only a
// TI-84 Plus has), for the calculator ("TI-83 Plus", "TI-84 Plus").  Each
// list shows the current choice of *settings in light blue.  Returns false
// with *settings untouched on Esc; erases what it drew either way.
bool cableDialog(const EventHooks& hooks, LinkSettings* settings);

}  // namespace qxl
