// The POSIX side of a program's start (program_start.h).
#include "toolkit/program_start.h"

#include <langinfo.h>

#include <clocale>
#include <csignal>

namespace qxl {

ProgramArguments::ProgramArguments(int argc, char** argv) : arguments_(argv, argv + argc)
{
    // These point into arguments_, already complete here; growing it later could move the strings
    // and leave the pointers dangling.
    for (const std::string& a : arguments_) pointers_.push_back(a.c_str());
    pointers_.push_back(nullptr);
}

void useUtf8CharacterType()
{
    // nl_langinfo describes the locale just set, so setlocale runs first; a user locale in
    // ISO-8859-1, for example, falls back too.
    if (std::setlocale(LC_CTYPE, "") == nullptr || std::string(nl_langinfo(CODESET)) != "UTF-8")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

void useByteStandardStreams() {}

void reportBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace qxl
