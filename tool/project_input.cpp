// The project file reader's outcomes, as command-line messages.
#include "tool/project_input.h"

#include <cerrno>
#include <cstring>

#include "export/project_import.h"
#include "model/project_file.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// ": " and the system's reason for the last failed call, or "" when it gave
// none.
std::string systemReason()
{
    // An errno of 0 means no system call gave a reason, so the message ends without one. This
    // holds only because loadProjectFile clears errno before it reads.
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

}  // namespace

// Writes *project and *report only once the import has succeeded; a refusal sets *error alone.
// `report` is dereferenced without a check, so it must not be null.
bool importProjectBytes(const std::string& path, const std::string& bytes, Project* project, std::string* error,
                        ImportReport* report)
{
    ImportResult result;
    ImportRefusal refusal;
    if (!importProject(bytes, &result, &refusal)) {
        *error = path + " cannot be read: " + describeRefusal(refusal);
        return false;
    }
    *report = ImportReport{};
    report->imported = true;
    for (const ImportNote& note : result.notes) report->notes.push_back(describeNote(note, result.kind));
    // Counted before result.project is moved into *project below. With one course and one
    // approximated record the summary reads "1 course read; 1 record could only be approximated".
    const int courses = result.project.courseCount();
    report->summary = std::to_string(courses) + (courses == 1 ? " course" : " courses") + " read; ";
    const int approximated = result.approximatedRecords();
    if (approximated == 0 && result.exact) report->summary += "the export gives the same bytes";
    else report->summary += std::to_string(approximated) + (approximated == 1 ? " record" : " records") +
                            " could only be approximated";
    *project = std::move(result.project);
    return true;
}

// Tries the project file reader first and turns to the import only when that reports WrongVersion,
// so a file with any other outcome is never offered to the import.
bool loadProjectFile(const std::string& path, Project* project, std::string* error, ImportReport* report)
{
    // A value left by an earlier, unrelated call would otherwise show up as the reason in
    // systemReason.
    errno = 0;
    LoadResult loaded = readProjectFile(path.c_str(), project);
    // A project file begins with its version byte 0; the export's files
    // never do.
    if (loaded == LoadResult::WrongVersion) {
        std::string bytes, readError;
        // Reads the file again, whole, under the size limit for project files. If this fails or
        // the contents are of no known kind, control falls through to the WrongVersion message
        // below.
        if (readWholeFile(path, static_cast<std::size_t>(MAX_PROJECT_FILE_SIZE), &bytes, &readError) &&
            importKindOf(bytes) != ImportKind::Unknown) {
            // Stands in when the caller passed no report, since importProjectBytes needs one; its
            // notes then become warnings and its summary is dropped.
            ImportReport own;
            if (!importProjectBytes(path, bytes, project, error, report != nullptr ? report : &own)) return false;
            if (report == nullptr)
                for (const std::string& note : own.notes) reportWarning(path + ": " + note);
            return true;
        }
    }
    switch (loaded) {
    case LoadResult::Loaded:
        return true;
    // The import attempt above runs only for WrongVersion, so errno here still dates from
    // readProjectFile.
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
