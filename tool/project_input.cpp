// The project file reader's outcomes, as command-line messages.
#include "tool/project_input.h"

#include <cerrno>
#include <cstring>

#include "model/project_file.h"

namespace qxl {

namespace {

// ": " and the system's reason for the last failed call, or "" when it gave
// none.
std::string systemReason()
{
    // Reads errno as it stands, so it must run before another library call can overwrite the value
    // left by the failed read.
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

}  // namespace

bool loadProjectFile(const std::string& path, Project* project, std::string* error)
{
    // Library calls set errno on failure but do not reset it on success. Without this, a failure
    // that sets no errno would be reported with the stale reason of some earlier call.
    errno = 0;
    // Only the open and read failures append the system's reason; the other results are verdicts
    // on the file itself, which errno does not explain. With no default label, a result without a
    // case falls through to the general message at the end.
    switch (readProjectFile(path.c_str(), project)) {
    case LoadResult::Loaded:
        return true;
    case LoadResult::CannotOpen:
        *error = "cannot open " + path + systemReason();
        return false;
    case LoadResult::Unreadable:
        *error = "cannot read " + path + systemReason();
        return false;
    case LoadResult::IsDirectory:
        *error = "cannot read " + path + ": it is a directory";
        return false;
    case LoadResult::NotRegular:
        *error = "cannot read " + path + ": it is not a regular file (a FIFO, device or socket)";
        return false;
    case LoadResult::TooLarge:
        *error = "cannot read " + path + ": it is larger than 64 MiB, far more than any project";
        return false;
    case LoadResult::WrongVersion:
        *error = path + " is not a project file: it is empty or its first byte (the version) is not 0";
        return false;
    case LoadResult::Damaged:
        *error = path + " is damaged: it ends inside a record or before the last record of a course";
        return false;
    }
    *error = "cannot read " + path;
    return false;
}

}  // namespace qxl
