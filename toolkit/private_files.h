// The one way in to the files the program keeps for itself: the recovery
// files and their locks, aside/, the recent projects' list, the window's
// memory, the link settings and any later one.  Every such file lives in a
// private directory (the state or the config directory, or one below them)
// and is reached only through a PrivateDir, which applies the same rules to
// all of them:
//
// - the directory is this user's own, not a symbolic link, and nobody else
//   may write in it (else it is refused, with a reason that can be shown);
// - a name is never followed when it is a link, and only a regular file is
//   read or replaced: a link, a FIFO, a directory or a device found under a
//   name is passed over and named in the reason, and nothing ever waits on
//   one (a FIFO is never opened in a way that blocks);
// - a file is replaced whole or not at all: written to a temporary created
//   afresh (never an existing file), flushed, renamed over the name, the
//   directory flushed; a failed rename is a failure;
// - a temporary whose writer is gone (killed mid-write) is swept away when
//   the directory is next opened;
// - a read-modify-write holds a lock, so that editors running at once lose
//   none of each other's changes;
// - a read takes at most the size its caller names.
//
// Nothing outside these directories can be written, created or truncated
// through anything found in them.  The system calls are in
// private_files_posix.cpp; the header holds no platform type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qxl {

// The two directories the program keeps its files in.
enum class PrivatePlace {
    State,   // XDG_STATE_HOME/qxledit, else HOME/.local/state/qxledit
    Config,  // XDG_CONFIG_HOME/qxledit, else HOME/.config/qxledit
};

// The directory of `place` for these two variables (null when unset): the
// XDG variable when it is an absolute path, else below HOME when that is
// one; empty when neither is.  Then *problem (when given) says why, in
// English for the log ("no directory for the program's own files:
// XDG_STATE_HOME is not set and HOME (x) is not an absolute path, so it is
// refused"); else it is cleared.  Pure.
std::string privateDirectoryPath(PrivatePlace place, const char* xdgHome, const char* home,
                                 std::string* problem = nullptr);
// privateDirectoryPath for this process's environment.
std::string privateDirectoryPath(PrivatePlace place, std::string* problem = nullptr);

// Why a directory was refused.
enum class DirProblem {
    None,
    NoPlace,         // no directory could be named (privateDirectoryPath)
    CannotCreate,    // it, or a parent, could not be made
    CannotOpen,      // it exists but cannot be opened or read
    NotADirectory,   // something else stands under its name
    Link,            // it is a symbolic link
    ForeignOwner,    // it belongs to another user
    OpenToOthers,    // others may write in it (mode g+w or o+w)
};
constexpr int DIR_PROBLEM_COUNT = 8;

// What stands under a name in a directory, the name itself when it is a link.
enum class EntryKind {
    Missing,
    Regular,
    Directory,
    Link,
    Other,  // a FIFO, a device or a socket
};
constexpr int ENTRY_KIND_COUNT = 5;

// How a read ended.
enum class ReadStatus {
    Read,        // *bytes holds the whole file
    Missing,     // nothing under the name
    NotRegular,  // a link, a FIFO, a directory or a device: passed over
    TooLarge,    // larger than the caller's limit: not read
    Failed,      // an error while opening or reading
};

class PrivateDir;

// An exclusive lock (flock) on a lock file in a private directory, held
// until release() or the end of the object.  The kernel drops it however
// the process ends, so a lock nobody holds proves its holder gone.
class PrivateLock {
public:
    PrivateLock() = default;
    PrivateLock(const PrivateLock&) = delete;
    PrivateLock& operator=(const PrivateLock&) = delete;
    PrivateLock(PrivateLock&& other) noexcept;
    PrivateLock& operator=(PrivateLock&& other) noexcept;
    ~PrivateLock();

    bool held() const { return fd_ >= 0; }
    // The lock file's name in its directory.
    const std::string& name() const { return name_; }
    // Drops the lock and leaves the file.
    void release();

private:
    friend class PrivateDir;
    int fd_ = -1;  // the open lock file
    std::string name_;
};

// One private directory, opened once and reached through its descriptor
// from then on, so that renaming or replacing the path afterwards cannot
// lead any later call elsewhere.
class PrivateDir {
public:
    PrivateDir() = default;
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;
    PrivateDir(PrivateDir&& other) noexcept;
    PrivateDir& operator=(PrivateDir&& other) noexcept;
    ~PrivateDir();

    // Opens the directory `path` (absolute), making it and its missing
    // parents with mode 0700.  Existing parents are taken as they are; the
    // directory itself must not be a link, must belong to this user and
    // give nobody else write access (read access for others is taken
    // away).  Then sweeps it (sweep()).  Returns false, leaving this
    // closed, with the reason in *error (English, naming the path) and
    // *problem.
    bool open(const std::string& path, std::string* error = nullptr, DirProblem* problem = nullptr);
    // Opens (making it if need be) the directory `name` inside the open
    // directory `parent`, under the same rules.
    bool openInside(const PrivateDir& parent, const std::string& name, std::string* error = nullptr,
                    DirProblem* problem = nullptr);
    bool isOpen() const { return fd_ >= 0; }
    void close();
    // The path it was opened as, and the path of a name in it.
    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    // What stands under `name`, never following a link.
    EntryKind kindOf(const std::string& name) const;
    // Every name in the directory but "." and "..", sorted.
    std::vector<std::string> names() const;
    // The modification time of the regular file `name`, seconds since 1970;
    // false when it is none.
    bool modifiedAt(const std::string& name, std::int64_t* seconds) const;

    // Reads the regular file `name` whole when it holds at most maxBytes.
    // Never follows a link and never waits on a FIFO.  On anything but Read,
    // *bytes is left empty and *error (when given) names the file and what
    // is wrong with it.  *modified gets the file's modification time.
    ReadStatus read(const std::string& name, std::size_t maxBytes, std::string* bytes,
                    std::string* error = nullptr, std::int64_t* modified = nullptr) const;

    // Replaces `name` with `bytes`, whole or not at all: through a new
    // temporary (temporaryName), flushed, renamed over the name, then the
    // directory flushed; the file gets mode 0600.  Refused, untouched, when
    // a link, a FIFO or a device stands under the name; a directory there
    // makes the rename fail.  Returns
    // false with *error naming the cause; no temporary is left then.
    bool replace(const std::string& name, const std::string& bytes, std::string* error = nullptr);

    // Removes `name` unless it is a directory (a link goes, never its
    // target).  False when nothing was removed.
    bool remove(const std::string& name);
    // Moves the regular file `name` into `target` (this directory or
    // another open one) as `newName`, never over an existing name.  False
    // with *error when it was not moved; it then stays where it was.
    bool moveTo(const std::string& name, const PrivateDir& target, const std::string& newName,
                std::string* error = nullptr);

    // Waits (at most a few seconds, never for ever) for the exclusive lock
    // of the lock file `name`, made (mode 0600) when missing, for a
    // read-modify-write of another file.  Not held, with *error, when the
    // wait ran out or the name holds anything but a regular file.  A lock
    // file removed by its holder (removeLocked) while this waits is no
    // lock: the wait goes on with the file then under the name.
    PrivateLock lock(const std::string& name, std::string* error = nullptr);
    // Takes the lock of the existing or new lock file `name` without
    // waiting.  Not held when another process holds it, when the name holds
    // anything but a regular file, or when the file was removed or replaced
    // while the lock was taken (a lock on a removed file proves nothing).
    PrivateLock tryLock(const std::string& name);
    // Makes the lock file `name` already locked: made and locked under a
    // temporary name, then renamed into place, so that whoever sees `name`
    // sees it locked.  Not held, with *error, when that fails.
    PrivateLock createLocked(const std::string& name, std::string* error = nullptr);
    // Removes the lock file while its lock is still held, then drops the
    // lock (an editor that ends cleanly leaves no lock file).
    void removeLocked(PrivateLock* lock);

    // Removes every temporary of replace() and createLocked() whose writer
    // is gone; those of running processes stay.  open() and openInside() do
    // it before they return.
    void sweep();

    // The temporary a write of `name` by this process goes through.  The
    // process id in it lets sweep() tell a dead writer's leftover.
    static std::string temporaryName(const std::string& name);
    // Whether `name` is a temporary of this module.
    static bool isTemporaryName(const std::string& name);

private:
    int fd_ = -1;  // the open directory
    std::string path_;
};

}  // namespace qxl
