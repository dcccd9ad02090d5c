// The text console on Windows, for the message that graphics cannot start.
#include "toolkit/console.h"

#include <conio.h>
#include <io.h>

#include <cstdarg>
#include <cstdio>

namespace qxl {

int cprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void consoleWaitKey()
{
    if (!_isatty(_fileno(stdin))) return;
    _getch();
}

}  // namespace qxl
