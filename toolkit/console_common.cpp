// The text console's output, the same on every platform; waiting for a key
// is each platform's own (console.cpp, console_windows.cpp).
#include "toolkit/console.h"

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

}  // namespace qxl
