// A child process through the shell, its streams sent to files beside it.
#include "tool/tests/support/run_tool.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>

#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"

namespace qxl {

namespace {

#ifdef _WIN32
// cmd.exe's quotes; the tests' arguments hold no quote of their own.
std::string quoted(const std::string& s)
{
    return "\"" + s + "\"";
}

// The command through cmd.exe, with every byte of it in UTF-16.
int runCommand(const std::string& command)
{
    // cmd /c drops the outer quotes of a line that starts with one.
    const std::string line = "\"" + command + "\"";
    int n = MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, &wide[0], n);
    return _wsystem(wide.c_str());
}

const char* const NO_INPUT = "NUL";
const char* const ENTER = "cd /d ";
#else
// Single quotes keep every byte of an argument as it is.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

int runCommand(const std::string& command)
{
    int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* const NO_INPUT = "/dev/null";
const char* const ENTER = "cd ";
#endif

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd)
{
    ScratchDir streams;
    std::string command = ENTER + quoted(cwd) + " && " + quoted(program);
    for (const std::string& a : args) command += " " + quoted(a);
    command += std::string(" <") + NO_INPUT + " >" + quoted(streams.file("out")) + " 2>" + quoted(streams.file("err"));
    RunResult r;
    r.exitCode = runCommand(command);
    r.out = readFile(streams.file("out"));
    r.err = readFile(streams.file("err"));
    return r;
}

RunResult runTool(const std::vector<std::string>& args, const std::string& cwd)
{
    return runProgram(QXLTOOL_PATH, args, cwd);
}

}  // namespace qxl
