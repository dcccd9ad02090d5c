// SDL window backend.  (Lands with the window work.)
#include "toolkit/backend.h"

bool backendOpen(const char** error)
{
    *error = "no window backend yet";
    return false;
}

KeyEvent backendWaitKey()
{
    return {27, 0, false};
}

void backendPresent() {}
void backendClose() {}
