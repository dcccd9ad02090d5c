// Same-file checks by the files' identities, and the one way every subcommand
// writes its files.
#include "tool/output_targets.h"

#include <sys/stat.h>
#include <unistd.h>

#include "model/file_replace.h"
#include "model/native_file.h"
#include "model/path_parts.h"
#include "model/project_file.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// What a name stands for on the disk: an existing file by its identity (on
// POSIX its device and inode), a file yet to be made by its directory's
// identity and its name.
struct Identity {
    FileIdentity file;
    std::string name;  // empty for an existing file

    bool operator==(const Identity& o) const { return file == o.file && name == o.name; }
};

Identity ofInput(const std::string& path)
{
    return {identityOfPath(path), ""};
}

// Standard output, or another open descriptor named as a file, counts when
// it is a file that could be an input.
Identity ofDescriptor(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? Identity{identityOfDescriptor(fd), ""} : Identity{};
}

// The file the writer would write for `path`, links followed.
Identity ofOutput(const std::string& path)
{
    if (path == STANDARD_OUTPUT) return ofDescriptor(STDOUT_FILENO);
    std::string target, ignored;
    if (!writeTarget(path, &target, &ignored)) return {};
    if (int fd = descriptorNamed(target); fd >= 0) return ofDescriptor(fd);
    if (FileIdentity existing = identityOfPath(target); existing.known) return {existing, ""};
    std::string dir = directoryPart(target);
    if (dir.empty()) dir = ".";
    return {identityOfPath(dir), lastPart(target)};
}

std::string outputName(const std::string& path)
{
    return path == STANDARD_OUTPUT ? "standard output" : path;
}

// "-" for every name of standard output (/dev/stdout, /proc/self/fd/1),
// links followed.
std::string standardOutputAsDash(const std::string& path)
{
    std::string target, ignored;
    return writeTarget(path, &target, &ignored) && descriptorNamed(target) == STDOUT_FILENO ? STANDARD_OUTPUT : path;
}

// Standard output redirected to a file is that file.
bool sameOutputs(const std::string& a, const std::string& b)
{
    return standardOutputAsDash(a) == standardOutputAsDash(b) || ofOutput(a) == ofOutput(b);
}

}  // namespace

bool checkOutputTargets(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs,
                        std::string* error)
{
    for (const std::string& out : outputs) {
        Identity target = ofOutput(out);
        for (const std::string& in : inputs) {
            if (!(target == ofInput(in))) continue;
            *error = outputName(out) + " is the same file as the input " + in + "; nothing was written";
            return false;
        }
    }
    for (std::size_t i = 0; i < outputs.size(); i++)
        for (std::size_t j = i + 1; j < outputs.size(); j++) {
            if (!sameOutputs(outputs[i], outputs[j])) continue;
            *error = standardOutputAsDash(outputs[i]) == STANDARD_OUTPUT &&
                             standardOutputAsDash(outputs[j]) == STANDARD_OUTPUT
                         ? std::string("both outputs go to standard output; nothing was written")
                         : outputName(outputs[i]) + " and " + outputName(outputs[j]) +
                               " are the same file; nothing was written";
            return false;
        }
    return true;
}

bool writeOutput(const std::string& path, const std::string& data, bool force)
{
    if (path == STANDARD_OUTPUT) {
        std::string error;
        if (writeToDescriptor(STDOUT_FILENO, data, &error)) return true;
        reportError("cannot write to standard output: " + error);
        return false;
    }
    ReplaceOptions options;
    options.replaceReadOnly = force;
    ReplaceError error;
    if (replaceFile(path, data, options, &error)) return true;
    reportError("cannot write " + path + ": " + error.reason + (error.readOnly ? "; --force replaces it" : ""));
    return false;
}

bool writeProjectOutput(const std::string& path, const Project& project, bool force)
{
    if (!readableProjectFile(project)) {
        reportError(path + " not written: the project takes " + std::to_string(projectFileSize(project)) +
                    " bytes, more than a project file may hold (" + std::to_string(MAX_PROJECT_FILE_SIZE) +
                    ", 64 MiB)");
        return false;
    }
    return writeOutput(path, serializeProject(project), force);
}

}  // namespace qxl
