// What a program sets up first, where the platforms differ: its arguments
// as UTF-8, the character type of its texts, and its standard streams.
// program_start.cpp is the POSIX implementation, program_start_windows.cpp
// the Windows one.
#pragma once

#include <string>
#include <vector>

namespace qxl {

// The program's arguments, argv[0] included, as UTF-8.  POSIX: argv as it
// is.  Windows: the UTF-16 command line (CommandLineToArgvW), since the
// narrow argv is in the ANSI code page and loses "Lätt.QXL"; every '\' is
// turned into '/', which Windows takes as well, since the program's paths
// are split at '/' and no Windows file name holds a '\'.
class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    // Null-terminated, valid as long as this object.
    const char* const* argv() const { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<const char*> pointers_;
};

// Texts are UTF-8 where the window system converts them through the C
// library's character type (POSIX: LC_CTYPE is the user's when that is
// UTF-8, else C.UTF-8; numbers and times stay as they are).  Windows: SDL
// converts UTF-8 itself; nothing to do.
void useUtf8CharacterType();

// Standard input, output and error carry bytes as they are (Windows:
// binary mode instead of turning LF into CRLF; POSIX: nothing to do).  A
// program whose window has no console of its own (Windows' GUI programs)
// writes to the console it was started from, when there is one.
void useByteStandardStreams();

// A write to a closed pipe fails with an error instead of ending the program
// (POSIX: SIGPIPE ignored; Windows has no such signal).
void reportBrokenPipes();

}  // namespace qxl
