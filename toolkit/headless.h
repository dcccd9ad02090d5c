// The headless backend: the raster is never shown, and keys come from a script
// that a test (or a batch program) fills in advance.
#pragma once

#include <cstddef>
#include <string>

namespace qxl {

// Forgets every scripted key and the open-failure setting.
void headlessReset();

// Appends keys as getch delivers them: one byte per key, and a 0 byte followed
// by a scan code for an extended key ("\0H" is the up arrow).
void pushKeys(const std::string& bytes);

// Appends a window-close request.
void pushClose();

// Keys (and close requests) not read yet.
std::size_t pendingKeys();

// Makes the next backendOpen fail with `reason` (null: succeed again).
void setHeadlessOpenFailure(const char* reason);

// Called when a key is wanted but the script is empty.  The default prints a
// message and aborts: a script that runs dry is a broken test, and waiting
// would hang it.
void setKeysExhaustedHandler(void (*handler)());

}  // namespace qxl
