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
// the menu bar takes as shortcuts (F1, Ctrl+Z) are left out.
void pushNonKeystrokes(bool withClose, bool withShortcuts = true);

// pushKeys(keys), with pushNonKeystrokes(withClose, withShortcuts) before
// every key.
void pushKeysAmidNoise(const std::string& keys, bool withClose, bool withShortcuts = true);

}  // namespace qxl
