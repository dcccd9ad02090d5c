// The help screen: F1 at the menu bar.
#pragma once

#include "toolkit/event_wait.h"

namespace qxl {

// Clears the screen, lists every key of the editor (help_keys.h) and waits
// for one key of any kind, which only closes the screen; pointer, wheel and
// resize events are passed over.  The caller repaints.
void showHelpScreen(const EventHooks& hooks);

}  // namespace qxl
