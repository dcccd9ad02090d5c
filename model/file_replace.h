// Writing a file the user named, whole or not at all, without destroying
// what the name stands for: a regular file is replaced atomically and keeps
// its mode, owner and group, a file with further hard links is rewritten in
// place so that every name sees the new content, a symbolic link keeps
// pointing at the file that is replaced, a name of an open descriptor
// (/dev/stdout, /proc/self/fd/N) writes to that descriptor, a device, FIFO
// or socket is written straight through, and a directory, a block device or
// (unless forced) a read-only file is refused.
#pragma once

#include <string>

namespace qxl {

struct ReplaceOptions {
    bool replaceReadOnly = false;  // also replace a regular file without write permission
    // Asked while a write waits for a FIFO's reader or for room in it: true
    // gives the write up.  Null: such a write waits as long as it takes.
    bool (*cancelled)() = nullptr;
};

struct ReplaceError {
    std::string reason;     // English, names the cause ("it is a directory", ...)
    bool readOnly = false;  // refused only because the file is read-only
};

// Writes `data` to what `path` names, following symbolic links to the file
// they point at (a dangling link gets its target created):
// - /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N (also reached
//   through links): written to that open descriptor of this process, at its
//   offset or appended where it was opened to append, as "-" is; never
//   renamed over, whatever the descriptor is.
// - a regular file, or no file yet: the data goes to a temporary file in the
//   same directory (unnamed where the file system offers O_TMPFILE, else a
//   short name of the pattern ".qxltmp.PID.XXXXXX", so a legal name never
//   becomes too long), is flushed to disk and renamed over the file.  A
//   replaced file keeps its permission bits, owner and group, a new one gets
//   0666 less the umask.  A file without write permission is refused unless
//   options.replaceReadOnly.
// - a regular file with more than one hard link, or whose owner or group
//   the temporary cannot be given: the complete data is first written and
//   flushed to a named temporary, then written over the file's own content
//   (the same inode), and the temporary removed.  When the rewrite fails,
//   *error names what survived: the old file unchanged, or the complete new
//   content in the temporary, which is then kept.
// - a character device, FIFO or socket: written straight through (a FIFO
//   waits for its reader until options.cancelled says otherwise).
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
// name they end at, which need not exist, or to the first name of an open
// descriptor on the way (openDescriptorNamed).  On a loop of links returns
// false with the reason in *error.
bool writeTarget(const std::string& path, std::string* target, std::string* error);

// The descriptor that `path` names as this process's own: 1 for /dev/stdout,
// 2 for /dev/stderr, N for /dev/fd/N, /proc/self/fd/N and /proc/PID/fd/N of
// this process; -1 for every other name.  Pure but for getpid.
int descriptorNamed(const std::string& path);

// Whether replaceFile would refuse `path` as read-only without
// replaceReadOnly: an existing regular file (links followed) without write
// permission for this process, or whose mode lets nobody write it.
bool fileIsReadOnly(const std::string& path);

// Whether something exists under `path` (a file that cannot be read counts).
bool fileExists(const std::string& path);

}  // namespace qxl
