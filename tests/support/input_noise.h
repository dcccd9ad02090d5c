// Scripts every kind of event the prompts and the menu pass over, for tests
// that check those events change nothing.
#pragma once

#include <string>

namespace qxl {

// Appends one of each event that is no keystroke: pointer moves, presses and
// releases, wheel steps both ways, a resize, keys without a meaning yet (Tab,
// F1, Delete, Shift+Tab) and Ctrl+letters the prompts know as plain letters
// (Ctrl+J, Ctrl+N, Ctrl+A, Ctrl+Z), and text that is no printable ASCII.
// With `withClose` also a close request.  Without `withShortcuts` the keys
// the menu bar takes as shortcuts (F1, Ctrl+Z) are left out.  Without
// `withClicks` the pointer presses and wheel steps are left out, for the
// waits that answer them (the menu, the record list); the moves there stay,
// away from every menu line and list entry.
void pushNonKeystrokes(bool withClose, bool withShortcuts = true, bool withClicks = true);

// pushKeys(keys), with pushNonKeystrokes(withClose, withShortcuts,
// withClicks) before every key.
void pushKeysAmidNoise(const std::string& keys, bool withClose, bool withShortcuts = true, bool withClicks = true);

}  // namespace qxl
