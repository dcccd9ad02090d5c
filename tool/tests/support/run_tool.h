// Running a program as a user would from a shell, with its output kept.
#pragma once

#include <string>
#include <vector>

namespace qxl {

struct RunResult {
    int exitCode;  // -1 when the program could not be run or was killed
    std::string out;
    std::string err;
};

// Runs `program` with `args` in the directory `cwd`, standard input empty,
// and returns its exit code and what it wrote to standard output and error.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd);

// runProgram on the qxltool built with these tests.
RunResult runTool(const std::vector<std::string>& args, const std::string& cwd);

}  // namespace qxl
