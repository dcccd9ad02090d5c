// A child process through the shell, its streams sent to files beside it.
#include "tool/tests/support/run_tool.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"

namespace qxl {

namespace {

// Single quotes keep every byte of an argument as it is.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd)
{
    ScratchDir streams;
    std::string command = "cd " + quoted(cwd) + " && " + quoted(program);
    for (const std::string& a : args) command += " " + quoted(a);
    command += " </dev/null >" + quoted(streams.file("out")) + " 2>" + quoted(streams.file("err"));
    int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(streams.file("out"));
    r.err = readFile(streams.file("err"));
    return r;
}

RunResult runTool(const std::vector<std::string>& args, const std::string& cwd)
{
    return runProgram(QXLTOOL_PATH, args, cwd);
}

}  // namespace qxl
