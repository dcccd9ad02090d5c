// The exit codes of qxltool, the same for every subcommand.
#pragma once

namespace qxl {

enum ExitCode : int {
    EXIT_DONE = 0,     // the subcommand did what it was asked
    EXIT_REFUSED = 1,  // the project was refused, or a file could not be read or written
    EXIT_USAGE = 2,    // the command line was wrong
};

}  // namespace qxl
