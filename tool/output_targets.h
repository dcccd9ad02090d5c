// The files a subcommand writes: checked against its inputs and against each
// other before anything is written, so that no run destroys the file it
// reads, and written through the shared file writer, "-" standing for
// standard output.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace qxl {

// The name that stands for standard output wherever an output file is named.
constexpr const char* STANDARD_OUTPUT = "-";

// Returns false with a message in *error when one of `outputs` is the same
// file as one of `inputs` (by device and inode, through symbolic and hard
// links; "-" by what standard output is), or two outputs are the same file
// or both standard output.  Outputs that do not exist yet are compared by
// their directory and name.  Touches no file.
bool checkOutputTargets(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs,
                        std::string* error);

// Writes `data` to `path` (standard output for "-") with replaceFile; with
// `force` a read-only file is replaced as well.  Returns false, having
// reported the reason, when the data is not all written.
bool writeOutput(const std::string& path, const std::string& data, bool force);

// Writes `project` as a project file to `path` as writeOutput does, unless
// the editor and qxltool would refuse to read it back (larger than
// MAX_PROJECT_FILE_SIZE): then nothing is touched and the reason reported.
bool writeProjectOutput(const std::string& path, const Project& project, bool force);

}  // namespace qxl
