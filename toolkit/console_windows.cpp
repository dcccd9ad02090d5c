// The text console on Windows, for the message that graphics cannot start.
#include "toolkit/console.h"

#include <conio.h>
#include <io.h>

#include <cstdio>

namespace qxl {

void consoleWaitKey()
{
    if (!_isatty(_fileno(stdin))) return;
    _getch();
}

}  // namespace qxl
