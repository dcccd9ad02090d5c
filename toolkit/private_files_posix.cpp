// The program's own files on a POSIX system (private_files.h): every name is
// reached through the directory's descriptor (openat and its kin) with
// O_NOFOLLOW and O_NONBLOCK, and what was opened is checked with fstat
// before a byte is read, so a link planted under one of our names, or a
// FIFO, a device or a directory, is passed over without being followed or
// waited on.
#include "toolkit/private_files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qxl {

namespace {

constexpr const char* SUBDIRECTORY = "qxledit";
constexpr mode_t PRIVATE_DIRECTORY = 0700;
constexpr mode_t PRIVATE_FILE = 0600;
// Between the name and the writer's process id in a temporary's name.
constexpr const char* TEMPORARY_MARK = ".tmp.";
// Every open here: never through a link, never waiting, never a terminal.
constexpr int SAFE_OPEN = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// How long lock() waits for another process's read-modify-write, and how
// often it looks again.  Those take milliseconds; a holder that keeps the
// lock longer is stuck, and waiting on it would stop the editor with it.
constexpr auto LOCK_PATIENCE = std::chrono::seconds(5);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(5);

std::string withErrno(const std::string& what, int err)
{
    return what + ": " + std::strerror(err);
}

bool fail(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = withErrno(what, errno);
    return false;
}

bool failWith(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what;
    return false;
}

bool refuse(std::string* error, DirProblem* problem, DirProblem why, const std::string& what)
{
    if (problem != nullptr) *problem = why;
    return failWith(error, what);
}

bool statAt(int dirFd, const std::string& name, struct stat* st)
{
    return ::fstatat(dirFd, name.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return EntryKind::Regular;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    if (S_ISLNK(mode)) return EntryKind::Link;
    return EntryKind::Other;
}

const char* kindText(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Missing: return "missing";
    case EntryKind::Regular: return "a regular file";
    case EntryKind::Directory: return "a directory";
    case EntryKind::Link: return "a symbolic link";
    case EntryKind::Other: return "not a regular file (a FIFO, a device or a socket)";
    }
    return "?";
}

// "PATH is a symbolic link; it is left alone": what is said of anything but
// a regular file under one of our names.
std::string passedOver(const std::string& path, EntryKind kind)
{
    return path + " is " + kindText(kind) + "; it is left alone";
}

// A directory is ours when this user owns it and nobody else may write in
// it; one that others may only read (made by hand with mkdir -p) is closed
// to them, as nobody but us can have put anything in it.
bool checkPrivate(int fd, const std::string& path, std::string* error, DirProblem* problem)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        if (problem != nullptr) *problem = DirProblem::CannotOpen;
        return fail(error, "cannot reach " + path);
    }
    if (!S_ISDIR(st.st_mode)) return refuse(error, problem, DirProblem::NotADirectory, path + " is not a directory");
    if (st.st_uid != ::geteuid())
        return refuse(error, problem, DirProblem::ForeignOwner,
                      path + " belongs to user " + std::to_string(st.st_uid) + ", not to this user (" +
                          std::to_string(::geteuid()) + ")");
    if ((st.st_mode & 0022) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return refuse(error, problem, DirProblem::OpenToOthers,
                      path + " may be written by other users (mode " + mode + "); it must be 0700");
    }
    if ((st.st_mode & 0077) != 0 && ::fchmod(fd, PRIVATE_DIRECTORY) != 0) {
        if (problem != nullptr) *problem = DirProblem::CannotOpen;
        return fail(error, "cannot make " + path + " private");
    }
    return true;
}

// Opens the directory `name` below `parentFd` (AT_FDCWD and a path for the
// top one), making it 0700 if need be, never through a link, and checks
// that it is private.  Returns the descriptor, or -1 with *error.
int openPrivateDirectory(int parentFd, const std::string& name, const std::string& shown, std::string* error,
                         DirProblem* problem)
{
    if (::mkdirat(parentFd, name.c_str(), PRIVATE_DIRECTORY) != 0 && errno != EEXIST) {
        if (problem != nullptr) *problem = DirProblem::CannotCreate;
        fail(error, "cannot create " + shown);
        return -1;
    }
    int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | SAFE_OPEN);
    if (fd < 0) {
        int err = errno;
        struct stat st {};
        if (statAt(parentFd, name, &st) && S_ISLNK(st.st_mode))
            refuse(error, problem, DirProblem::Link, shown + " is a symbolic link; it must be a directory of its own");
        else if (err == ENOTDIR)
            refuse(error, problem, DirProblem::NotADirectory, shown + " is not a directory");
        else
            refuse(error, problem, DirProblem::CannotOpen, withErrno("cannot open " + shown, err));
        return -1;
    }
    if (!checkPrivate(fd, shown, error, problem)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// mkdir -p with mode 0700 for every parent it makes; existing parents are
// taken as they are (they may be links: only the last part is ours).
bool makeParents(const std::string& path, std::string* error, DirProblem* problem)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), PRIVATE_DIRECTORY) != 0 && errno != EEXIST) {
            if (problem != nullptr) *problem = DirProblem::CannotCreate;
            return fail(error, "cannot create " + part);
        }
    }
    return true;
}

bool closeAfter(int fd, bool ok)
{
    int err = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = err;
    return ok;
}

// write() until done, never ended by SIGXFSZ (a file size limit makes the
// write fail instead, which is reported).
bool writeAll(int fd, const std::string& data)
{
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    std::size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    sigaction(SIGXFSZ, &old, nullptr);
    return ok;
}

// The writer's process id in a temporary's name; 0 for any other name.
pid_t temporaryWriter(const std::string& name)
{
    if (name.size() < 2 || name[0] != '.') return 0;
    const std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark < 2) return 0;
    const std::size_t digits = mark + std::strlen(TEMPORARY_MARK);
    if (digits >= name.size() || name.size() - digits > 10 ||
        name.find_first_not_of("0123456789", digits) != std::string::npos)
        return 0;
    long pid = std::strtol(name.c_str() + digits, nullptr, 10);
    return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

bool processIsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Whether `fd` is still the file under `name`: a lock on a file that was
// removed or replaced after it was opened proves nothing.
bool isStillNamed(int dirFd, const std::string& name, int fd)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && statAt(dirFd, name, &named) && held.st_ino == named.st_ino &&
           held.st_dev == named.st_dev;
}

// Opens the lock file `name`, made when missing, never through a link: -1
// (with *kind saying what stands there) when it is not a regular file.
int openLockFile(int dirFd, const std::string& name, EntryKind* kind)
{
    *kind = EntryKind::Regular;
    int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | SAFE_OPEN, PRIVATE_FILE);
    struct stat st {};
    if (fd < 0) {
        *kind = statAt(dirFd, name, &st) ? kindOfMode(st.st_mode) : EntryKind::Missing;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *kind = kindOfMode(st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string privateDirectoryPath(PrivatePlace place, const char* xdgHome, const char* home, std::string* problem)
{
    const bool state = place == PrivatePlace::State;
    const char* variable = state ? "XDG_STATE_HOME" : "XDG_CONFIG_HOME";
    const char* below = state ? "/.local/state/" : "/.config/";
    if (problem != nullptr) problem->clear();
    if (xdgHome != nullptr && xdgHome[0] == '/') return std::string(xdgHome) + "/" + SUBDIRECTORY;
    if (home != nullptr && home[0] == '/') return std::string(home) + below + SUBDIRECTORY;
    if (problem != nullptr) {
        bool xdgSet = xdgHome != nullptr && xdgHome[0] != '\0';
        std::string xdg = xdgSet ? std::string(variable) + " (" + xdgHome + ") is not an absolute path"
                                 : std::string(variable) + " is not set";
        std::string homeText = home == nullptr || home[0] == '\0'
                                   ? std::string("HOME is not set")
                                   : "HOME (" + std::string(home) + ") is not an absolute path, so it is refused";
        *problem = "no directory for the program's own files: " + xdg + " and " + homeText;
    }
    return "";
}

std::string privateDirectoryPath(PrivatePlace place, std::string* problem)
{
    const char* xdg = std::getenv(place == PrivatePlace::State ? "XDG_STATE_HOME" : "XDG_CONFIG_HOME");
    return privateDirectoryPath(place, xdg, std::getenv("HOME"), problem);
}

// ---- PrivateLock

void PrivateLock::release()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// ---- PrivateDir

void PrivateDir::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool PrivateDir::open(const std::string& path, std::string* error, DirProblem* problem)
{
    close();
    if (problem != nullptr) *problem = DirProblem::None;
    if (path.empty() || path[0] != '/')
        return refuse(error, problem, DirProblem::NoPlace, "no directory for the program's own files");
    if (!makeParents(path, error, problem)) return false;
    int fd = openPrivateDirectory(AT_FDCWD, path, path, error, problem);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    sweep();
    return true;
}

bool PrivateDir::openInside(const PrivateDir& parent, const std::string& name, std::string* error, DirProblem* problem)
{
    close();
    if (problem != nullptr) *problem = DirProblem::None;
    if (!parent.isOpen()) return refuse(error, problem, DirProblem::NoPlace, "no directory for " + name);
    int fd = openPrivateDirectory(parent.fd_, name, parent.pathOf(name), error, problem);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = parent.pathOf(name);
    sweep();
    return true;
}

EntryKind PrivateDir::kindOf(const std::string& name) const
{
    struct stat st {};
    if (!isOpen() || !statAt(fd_, name, &st)) return EntryKind::Missing;
    return kindOfMode(st.st_mode);
}

std::vector<std::string> PrivateDir::names() const
{
    std::vector<std::string> names;
    if (!isOpen()) return names;
    int fd = ::dup(fd_);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool PrivateDir::modifiedAt(const std::string& name, std::int64_t* seconds) const
{
    struct stat st {};
    if (!isOpen() || !statAt(fd_, name, &st) || !S_ISREG(st.st_mode)) return false;
    *seconds = static_cast<std::int64_t>(st.st_mtime);
    return true;
}

ReadStatus PrivateDir::read(const std::string& name, std::size_t maxBytes, std::string* bytes, std::string* error,
                            std::int64_t* modified) const
{
    bytes->clear();
    if (!isOpen()) {
        failWith(error, "no directory for " + name);
        return ReadStatus::Failed;
    }
    int fd = ::openat(fd_, name.c_str(), O_RDONLY | SAFE_OPEN);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (!statAt(fd_, name, &st)) {
            failWith(error, pathOf(name) + " does not exist");
            return ReadStatus::Missing;
        }
        if (!S_ISREG(st.st_mode)) {
            failWith(error, passedOver(pathOf(name), kindOfMode(st.st_mode)));
            return ReadStatus::NotRegular;
        }
        failWith(error, withErrno("cannot open " + pathOf(name), err));
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const EntryKind kind = kindOfMode(st.st_mode);
        ::close(fd);
        failWith(error, passedOver(pathOf(name), kind));
        return ReadStatus::NotRegular;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        failWith(error, pathOf(name) + " is larger than " + std::to_string(maxBytes) + " bytes; it is not read");
        return ReadStatus::TooLarge;
    }
    if (modified != nullptr) *modified = static_cast<std::int64_t>(st.st_mtime);
    // The size may grow while it is read; the limit holds all the same.
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(error, "cannot read " + pathOf(name));
            ::close(fd);
            bytes->clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        bytes->append(buffer, static_cast<std::size_t>(n));
        if (bytes->size() > maxBytes) {
            ::close(fd);
            bytes->clear();
            failWith(error, pathOf(name) + " is larger than " + std::to_string(maxBytes) + " bytes; it is not read");
            return ReadStatus::TooLarge;
        }
    }
    ::close(fd);
    return ReadStatus::Read;
}

bool PrivateDir::replace(const std::string& name, const std::string& bytes, std::string* error)
{
    if (!isOpen()) return failWith(error, "no directory for " + name);
    // A directory under the name makes the rename fail, which is reported.
    const EntryKind there = kindOf(name);
    if (there == EntryKind::Link || there == EntryKind::Other) return failWith(error, passedOver(pathOf(name), there));
    // O_EXCL never follows a link and never opens what is there; a leftover
    // under this process's own temporary name is a dead process's (the pid
    // was reused) and goes first.
    const std::string temp = temporaryName(name);
    ::unlinkat(fd_, temp.c_str(), 0);
    int fd = ::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | SAFE_OPEN, PRIVATE_FILE);
    if (fd < 0) return fail(error, "cannot create a file in " + path_);
    bool ok = closeAfter(fd, writeAll(fd, bytes) && ::fsync(fd) == 0);
    ok = ok && ::renameat(fd_, temp.c_str(), fd_, name.c_str()) == 0;
    if (!ok) {
        int saved = errno;
        ::unlinkat(fd_, temp.c_str(), 0);
        errno = saved;
        return fail(error, "cannot write " + pathOf(name));
    }
    ::fsync(fd_);
    return true;
}

bool PrivateDir::remove(const std::string& name)
{
    return isOpen() && ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool PrivateDir::moveTo(const std::string& name, const PrivateDir& target, const std::string& newName,
                        std::string* error)
{
    if (!isOpen() || !target.isOpen()) return failWith(error, "no directory for " + name);
    const EntryKind kind = kindOf(name);
    if (kind != EntryKind::Regular) return failWith(error, passedOver(pathOf(name), kind));
    if (target.kindOf(newName) != EntryKind::Missing) return failWith(error, target.pathOf(newName) + " exists already");
    if (::renameat(fd_, name.c_str(), target.fd_, newName.c_str()) != 0)
        return fail(error, "cannot move " + pathOf(name) + " to " + target.pathOf(newName));
    ::fsync(target.fd_);
    if (target.fd_ != fd_) ::fsync(fd_);
    return true;
}

PrivateLock PrivateDir::lock(const std::string& name, std::string* error)
{
    PrivateLock lock;
    if (!isOpen()) {
        failWith(error, "no directory for " + name);
        return lock;
    }
    const auto giveUp = std::chrono::steady_clock::now() + LOCK_PATIENCE;
    for (;;) {
        EntryKind kind = EntryKind::Regular;
        int fd = openLockFile(fd_, name, &kind);
        if (fd < 0) {
            if (kind != EntryKind::Regular && kind != EntryKind::Missing) failWith(error, passedOver(pathOf(name), kind));
            else fail(error, "cannot open " + pathOf(name));
            return lock;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (isStillNamed(fd_, name, fd)) {
                lock.fd_ = fd;
                lock.name_ = name;
                return lock;
            }
            ::close(fd);
            continue;  // removed meanwhile: lock the file that is there now
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK && err != EINTR) {
            errno = err;
            fail(error, "cannot lock " + pathOf(name));
            return lock;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            failWith(error, pathOf(name) + " stays locked by another process");
            return lock;
        }
        std::this_thread::sleep_for(LOCK_RETRY);
    }
}

PrivateLock PrivateDir::tryLock(const std::string& name)
{
    PrivateLock lock;
    if (!isOpen()) return lock;
    EntryKind kind = EntryKind::Regular;
    int fd = openLockFile(fd_, name, &kind);
    if (fd < 0) return lock;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !isStillNamed(fd_, name, fd)) {
        ::close(fd);
        return lock;
    }
    lock.fd_ = fd;
    lock.name_ = name;
    return lock;
}

PrivateLock PrivateDir::createLocked(const std::string& name, std::string* error)
{
    PrivateLock lock;
    if (!isOpen()) {
        failWith(error, "no directory for " + name);
        return lock;
    }
    const std::string temp = temporaryName(name);
    ::unlinkat(fd_, temp.c_str(), 0);
    int fd = ::openat(fd_, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | SAFE_OPEN, PRIVATE_FILE);
    if (fd < 0) {
        fail(error, "cannot create a file in " + path_);
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::renameat(fd_, temp.c_str(), fd_, name.c_str()) != 0) {
        int saved = errno;
        ::unlinkat(fd_, temp.c_str(), 0);
        ::close(fd);
        errno = saved;
        fail(error, "cannot lock " + pathOf(name));
        return lock;
    }
    lock.fd_ = fd;
    lock.name_ = name;
    return lock;
}

void PrivateDir::removeLocked(PrivateLock* lock)
{
    if (!lock->held()) return;
    if (isOpen() && isStillNamed(fd_, lock->name_, lock->fd_)) ::unlinkat(fd_, lock->name_.c_str(), 0);
    lock->release();
}

void PrivateDir::sweep()
{
    for (const std::string& name : names()) {
        const pid_t writer = temporaryWriter(name);
        if (writer <= 0 || writer == ::getpid() || processIsRunning(writer)) continue;
        if (kindOf(name) == EntryKind::Regular) ::unlinkat(fd_, name.c_str(), 0);
    }
}

std::string PrivateDir::temporaryName(const std::string& name)
{
    return "." + name + TEMPORARY_MARK + std::to_string(static_cast<long>(::getpid()));
}

bool PrivateDir::isTemporaryName(const std::string& name)
{
    return temporaryWriter(name) > 0;
}

}  // namespace qxl
