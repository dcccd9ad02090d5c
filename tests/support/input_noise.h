// Scripts every kind of event the prompts and the menu pass over, for tests
// that check those events change nothing.
#pragma once

#include <string>

namespace qxl {

// Appends one of each event that is no keystroke: pointer moves, presses and
// releases, wheel steps both ways, a resize, keys without a meaning yet (Tab,
// F1, Delete, Shift+Tab) and Ctrl+letters the prompts know as plain letters
// (Ctrl+J, Ctrl+N, Ctrl+A, Ctrl+Z), and text that is no printable ASCII.
// With `withClose` also a close request.
void pushNonKeystrokes(bool withClose);

// pushKeys(keys), with pushNonKeystrokes(withClose) before every key.
void pushKeysAmidNoise(const std::string& keys, bool withClose);

}  // namespace qxl
