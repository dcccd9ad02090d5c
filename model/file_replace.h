// Writing a file the user named, whole or not at all, without destroying
// what the name stands for: a regular file is replaced atomically and keeps
// its mode, a symbolic link keeps pointing at the file that is replaced, a
// device, FIFO or socket is written straight through, and a directory, a
// block device or (unless forced) a read-only file is refused.
#pragma once

#include <string>

namespace qxl {

struct ReplaceOptions {
    bool replaceReadOnly = false;  // also replace a regular file without write permission
};

struct ReplaceError {
    std::string reason;     // English, names the cause ("it is a directory", ...)
    bool readOnly = false;  // refused only because the file is read-only
};

// Writes `data` to what `path` names, following symbolic links to the file
// they point at (a dangling link gets its target created):
// - a regular file, or no file yet: the data goes to a temporary file in the
//   same directory (unnamed where the file system offers O_TMPFILE, else a
//   short name of the pattern ".qxltmp.PID.XXXXXX", so a legal name never
//   becomes too long), is flushed to disk and renamed over the file.  A
//   replaced file keeps its permission bits, a new one gets 0666 less the
//   umask.  A file without write permission is refused unless
//   options.replaceReadOnly.
// - a character device, FIFO or socket: written straight through (a FIFO
//   waits for its reader).
// - a directory or block device: refused.
// Before it creates a temporary file it removes temporaries of the pattern
// above in that directory that are older than this process and whose writer
// is no longer running.  Returns true when all of the data was written.  On
// false a regular file at `path` is exactly as it was (or absent, if it was),
// no temporary file is left, and *error (when given) says why.
bool replaceFile(const std::string& path, const std::string& data, const ReplaceOptions& options,
                 ReplaceError* error);

// replaceFile never replacing a read-only file, with only the reason kept.
bool replaceFile(const std::string& path, const std::string& data, std::string* error = nullptr);

// Writes all of `data` to the open descriptor `fd` (standard output, say).
// Returns false with the reason in *error (when given) when a write fails.
// A closed pipe or a full file size limit is reported, not a signal.
bool writeToDescriptor(int fd, const std::string& data, std::string* error = nullptr);

// The path replaceFile writes to for `path`: symbolic links followed to the
// name they end at, which need not exist.  On a loop of links returns false
// with the reason in *error.
bool writeTarget(const std::string& path, std::string* target, std::string* error);

// Whether something exists under `path` (a file that cannot be read counts).
bool fileExists(const std::string& path);

}  // namespace qxl
