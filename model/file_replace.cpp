// Writing the files the user names.  A regular file is replaced through a
// temporary file and rename, so that a failed write (full disk, size limit,
// I/O error, a killed process) never leaves a truncated project or export
// behind; every other kind of file is either written as it is or refused,
// never turned into a regular file.
#include "model/file_replace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "model/path_parts.h"

namespace qxl {

namespace {

// Temporary files are ".qxltmp.PID.XXXXXX": short, whatever the target's
// name, and carrying their writer's process id, so that a later run can tell
// a dead writer's leftover from a running writer's file.
constexpr const char* TEMP_PREFIX = ".qxltmp.";
constexpr std::size_t TEMP_RANDOM = 6;
constexpr int TEMP_ATTEMPTS = 100;
constexpr int MAX_LINKS = 40;  // the kernel's own limit for one lookup
constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask, which open applies
// How often a write waiting for a FIFO's reader, or for room in it, asks
// whether it is to give up.
constexpr int CANCEL_POLL_MS = 50;

// When this process started, in the clock the file system stamps files with:
// a temporary file stamped before it cannot belong to this process's run.
timespec processStartTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}
const timespec PROCESS_START = processStartTime();

bool fail(std::string* error, const std::string& what, int err)
{
    if (error != nullptr) *error = what.empty() ? std::strerror(err) : what + ": " + std::strerror(err);
    return false;
}

bool failWith(std::string* error, const std::string& reason)
{
    if (error != nullptr) *error = reason;
    return false;
}

// A write beyond the file size limit raises SIGXFSZ and one into a closed
// pipe SIGPIPE, either of which would end the program before it could say
// what failed; while this lives they are ignored and the write fails instead.
class QuietWrites {
public:
    QuietWrites()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldXfsz_);
        sigaction(SIGPIPE, &ignore, &oldPipe_);
    }
    ~QuietWrites()
    {
        sigaction(SIGXFSZ, &oldXfsz_, nullptr);
        sigaction(SIGPIPE, &oldPipe_, nullptr);
    }
    QuietWrites(const QuietWrites&) = delete;
    QuietWrites& operator=(const QuietWrites&) = delete;

private:
    struct sigaction oldXfsz_ {}, oldPipe_ {};
};

// Waits up to CANCEL_POLL_MS for `fd` to take more (or, for -1, just waits);
// false when `cancelled` says to give up, with errno EINTR.
bool waitUnlessCancelled(int fd, bool (*cancelled)())
{
    if (cancelled != nullptr && cancelled()) {
        errno = EINTR;
        return false;
    }
    pollfd p{fd, POLLOUT, 0};
    ::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, CANCEL_POLL_MS);
    return true;
}

// write() until done; a short write means the disk or the size limit is full.
// A descriptor that would block (opened non-blocking so that `cancelled` is
// asked while it waits) is waited on.
bool writeAll(int fd, const std::string& data, bool (*cancelled)() = nullptr)
{
    QuietWrites quiet;
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitUnlessCancelled(fd, cancelled)) return false;
            continue;
        }
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path)
{
    const std::string dir = directoryPart(path);
    return dir.empty() ? "." : dir;
}

std::string inDirectory(const std::string& dir, const std::string& name)
{
    return dir == "/" ? "/" + name : dir + "/" + name;
}

bool olderThanThisProcess(const struct stat& st)
{
    if (st.st_mtim.tv_sec != PROCESS_START.tv_sec) return st.st_mtim.tv_sec < PROCESS_START.tv_sec;
    return st.st_mtim.tv_nsec < PROCESS_START.tv_nsec;
}

// The writer's process id when `name` follows the temporary pattern, else 0.
pid_t temporaryWriter(const char* name)
{
    std::size_t prefix = std::strlen(TEMP_PREFIX);
    if (std::strncmp(name, TEMP_PREFIX, prefix) != 0) return 0;
    const char* p = name + prefix;
    long long pid = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && p - digits < 10) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '.' || std::strlen(p + 1) != TEMP_RANDOM) return 0;
    for (const char* c = p + 1; *c != '\0'; c++)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))) return 0;
    return static_cast<pid_t>(pid);
}

bool processIsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes what a killed earlier run left in `dir`: regular files of the
// temporary pattern stamped before this process started, whose writer is
// gone.  A running writer's file is never touched, however old.
void removeStaleTemporaries(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (const dirent* entry = ::readdir(d)) {
        pid_t writer = temporaryWriter(entry->d_name);
        if (writer <= 0 || writer == ::getpid() || processIsRunning(writer)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && olderThanThisProcess(st)) ::unlinkat(::dirfd(d), entry->d_name, 0);
    }
    ::closedir(d);
}

std::string temporaryName(const std::string& dir)
{
    static const char ALPHABET[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned long counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) * 2654435761u + ++counter * 40503u +
                             static_cast<unsigned long long>(::getpid());
    std::string name = TEMP_PREFIX + std::to_string(::getpid()) + ".";
    for (std::size_t i = 0; i < TEMP_RANDOM; i++, mix /= sizeof ALPHABET - 1)
        name += ALPHABET[mix % (sizeof ALPHABET - 1)];
    return inDirectory(dir, name);
}

// A temporary file of the pattern, created exclusively.  Returns its
// descriptor (-1 with errno set on failure) and its path in *path.
int createNamedTemporary(const std::string& dir, std::string* path)
{
    for (int attempt = 0; attempt < TEMP_ATTEMPTS; attempt++) {
        *path = temporaryName(dir);
        int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file `fd` a temporary name in `dir`; false when the
// system offers no way to.
bool nameUnnamedFile(int fd, const std::string& dir, std::string* path)
{
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < TEMP_ATTEMPTS; attempt++) {
        *path = temporaryName(dir);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path->c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) continue;
        // Without /proc, linking the descriptor itself needs a privilege.
        if (::linkat(fd, "", AT_FDCWD, path->c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// What goes into the temporary file: the data and, for a replaced file, its
// mode, owner and group.
struct Content {
    const std::string& data;
    bool keepMode;  // false for a new file, which keeps the mode open gave it
    mode_t mode;
    bool keepOwner = false;  // give the temporary the replaced file's owner and group
    uid_t owner = 0;
    gid_t group = 0;
};

// The owner and group first: changing them may clear the set-id bits, which
// the mode then puts back.
bool giveOwner(int fd, const Content& c)
{
    if (!c.keepOwner) return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    return (st.st_uid == c.owner && st.st_gid == c.group) || ::fchown(fd, c.owner, c.group) == 0;
}

// The content in the open file, flushed to the disk.  False with errno set.
bool fill(int fd, const Content& c)
{
    return writeAll(fd, c.data) && giveOwner(fd, c) && (!c.keepMode || ::fchmod(fd, c.mode) == 0) &&
           ::fsync(fd) == 0;
}

bool closeAfter(int fd, bool ok)
{
    int err = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = err;
    return ok;
}

bool writeNamedTemporary(const std::string& dir, const Content& c, std::string* tempPath, std::string* error)
{
    int fd = createNamedTemporary(dir, tempPath);
    if (fd < 0) return fail(error, "cannot create a file in the directory " + dir, errno);
    if (closeAfter(fd, fill(fd, c))) return true;
    int err = errno;
    ::unlink(tempPath->c_str());
    return fail(error, "", err);
}

enum class Unnamed { Written, Failed, NotOffered };

// The content in an unnamed file (O_TMPFILE), named only once it is whole,
// so that a killed run leaves at most the moment between naming and rename.
Unnamed writeUnnamedTemporary(const std::string& dir, const Content& c, std::string* tempPath, std::string* error)
{
#ifdef O_TMPFILE
    int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) return Unnamed::NotOffered;
    if (!fill(fd, c)) {
        fail(error, "", errno);
        ::close(fd);
        return Unnamed::Failed;
    }
    if (!nameUnnamedFile(fd, dir, tempPath)) {
        ::close(fd);
        return Unnamed::NotOffered;
    }
    if (closeAfter(fd, true)) return Unnamed::Written;
    fail(error, "", errno);
    ::unlink(tempPath->c_str());
    return Unnamed::Failed;
#else
    (void)dir, (void)c, (void)tempPath, (void)error;
    return Unnamed::NotOffered;
#endif
}

// Makes the rename itself durable.
void syncDirectory(const std::string& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether this process can give a new file the owner and group of `st`:
// root can, anyone else only their own user and one of their own groups.
bool canGiveOwner(const struct stat& st)
{
    if (::geteuid() == 0) return true;
    if (st.st_uid != ::geteuid()) return false;
    if (st.st_gid == ::getegid()) return true;
    int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::string buffer(sizeof(gid_t) * static_cast<std::size_t>(count), '\0');
    gid_t* groups = reinterpret_cast<gid_t*>(&buffer[0]);
    count = ::getgroups(count, groups);
    for (int i = 0; i < count; i++)
        if (groups[i] == st.st_gid) return true;
    return false;
}

// The new content over the old in the file itself, so that its inode, and
// so every hard link, owner and group, stays.  The complete content is in a
// flushed temporary first: whatever fails then, one of the two is whole,
// and the message says which.
bool rewriteInPlace(const std::string& target, const struct stat& old, const Content& c, std::string* error)
{
    const std::string dir = directoryOf(target);
    removeStaleTemporaries(dir);
    std::string tempPath;
    Content copy{c.data, true, c.mode};
    if (!writeNamedTemporary(dir, copy, &tempPath, error)) return false;
    int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    struct stat now {};
    if (fd >= 0 && (::fstat(fd, &now) != 0 || now.st_ino != old.st_ino || now.st_dev != old.st_dev)) {
        ::close(fd);
        fd = -1;
        errno = ESTALE;  // replaced by someone else meanwhile
    }
    if (fd < 0) {
        int err = errno;
        ::unlink(tempPath.c_str());
        return failWith(error, std::string(std::strerror(err)) + "; " + target + " is unchanged");
    }
    bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, c.data) &&
              ::ftruncate(fd, static_cast<off_t>(c.data.size())) == 0 && ::fsync(fd) == 0;
    ok = closeAfter(fd, ok);
    if (!ok)
        return failWith(error, std::string(std::strerror(errno)) + "; " + target +
                                   " may be incomplete, the complete new content is kept in " + tempPath);
    ::unlink(tempPath.c_str());
    syncDirectory(dir);
    return true;
}

bool replaceRegular(const std::string& target, const Content& c, std::string* error)
{
    const std::string dir = directoryOf(target);
    removeStaleTemporaries(dir);
    std::string tempPath;
    Unnamed unnamed = writeUnnamedTemporary(dir, c, &tempPath, error);
    if (unnamed == Unnamed::Failed) return false;
    if (unnamed == Unnamed::NotOffered && !writeNamedTemporary(dir, c, &tempPath, error)) return false;
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(tempPath.c_str());
        return fail(error, "", err);
    }
    syncDirectory(dir);
    return true;
}

// A device, FIFO or socket is the user's way to a reader: the bytes go to
// it as they are.  A FIFO's open waits for its reader, as a shell's does.
// With `cancelled`, the open and the writes never block: a FIFO without a
// reader is tried again every CANCEL_POLL_MS until it has one or the
// caller gives up.
bool writeThrough(const std::string& target, const std::string& data, bool (*cancelled)(), std::string* error)
{
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (cancelled != nullptr ? O_NONBLOCK : 0);
    int fd = -1;
    for (;;) {
        fd = ::open(target.c_str(), flags);
        if (fd >= 0 || (errno != ENXIO && errno != EINTR)) break;
        if (!waitUnlessCancelled(-1, cancelled)) return failWith(error, "given up while waiting for a reader");
    }
    if (fd < 0) return fail(error, "", errno);
    bool ok = closeAfter(fd, writeAll(fd, data, cancelled));
    return ok || fail(error, "", errno);
}

// The open descriptor `fd` of this process, written as standard output is.
bool writeToOwnDescriptor(int fd, const std::string& data, std::string* error)
{
    if (::fcntl(fd, F_GETFL) < 0) return failWith(error, "descriptor " + std::to_string(fd) + " is not open");
    return writeAll(fd, data) || fail(error, "", errno);
}

// The number that ends `s` after `prefix`, or -1.
int numberAfter(const std::string& s, const std::string& prefix)
{
    if (s.compare(0, prefix.size(), prefix) != 0 || s.size() == prefix.size() || s.size() > prefix.size() + 9)
        return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

bool writeToSocket(const std::string& target, const std::string& data, std::string* error)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (target.size() >= sizeof address.sun_path)
        return failWith(error, "the socket's name is too long to connect to");
    std::memcpy(address.sun_path, target.c_str(), target.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(error, "", errno);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && writeAll(fd, data);
    ok = closeAfter(fd, ok);
    return ok || fail(error, "", errno);
}

// Whether the file may not be written by this process.  Root may write
// anything, so for root a file that nobody may write counts as read-only,
// as the user meant it to be.
bool isReadOnly(const std::string& target, const struct stat& st)
{
    return (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

// The reason when nothing can be made under `target`, which does not exist.
bool missingTarget(const std::string& target, std::string* error)
{
    const std::string dir = directoryOf(target);
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        if (errno == ENOENT) return failWith(error, "the directory " + dir + " does not exist");
        if (errno == ENOTDIR) return failWith(error, dir + " is not a directory");
        return fail(error, dir, errno);
    }
    if (!S_ISDIR(st.st_mode)) return failWith(error, dir + " is not a directory");
    return true;
}

}  // namespace

bool writeTarget(const std::string& path, std::string* target, std::string* error)
{
    std::string p = path;
    for (int links = 0; links <= MAX_LINKS; links++) {
        if (descriptorNamed(p) >= 0) {
            *target = p;
            return true;
        }
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = p;
            return true;
        }
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(p.c_str(), &to[0], to.size());
        if (n < 0 || static_cast<std::size_t>(n) >= to.size()) {
            *target = p;
            return true;  // changed under us; the write will say what it finds
        }
        to.resize(static_cast<std::size_t>(n));
        p = to[0] == '/' || p.find('/') == std::string::npos ? to : inDirectory(directoryOf(p), to);
    }
    return failWith(error, "too many levels of symbolic links");
}

bool replaceFile(const std::string& path, const std::string& data, const ReplaceOptions& options,
                 ReplaceError* error)
{
    std::string* reason = error != nullptr ? &error->reason : nullptr;
    std::string target;
    if (!writeTarget(path, &target, reason)) return false;
    if (int fd = descriptorNamed(target); fd >= 0) return writeToOwnDescriptor(fd, data, reason);
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail(reason, "", errno);
        if (!missingTarget(target, reason)) return false;
        return replaceRegular(target, {data, false, 0}, reason);
    }
    if (S_ISDIR(st.st_mode)) return failWith(reason, "it is a directory");
    if (S_ISBLK(st.st_mode)) return failWith(reason, "it is a block device, which is never written");
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return writeThrough(target, data, options.cancelled, reason);
    if (S_ISSOCK(st.st_mode)) return writeToSocket(target, data, reason);
    if (!options.replaceReadOnly && isReadOnly(target, st)) {
        if (error != nullptr) error->readOnly = true;
        return failWith(reason, "it is read-only");
    }
    Content content{data, true, static_cast<mode_t>(st.st_mode & 07777), true, st.st_uid, st.st_gid};
    if (st.st_nlink > 1 || !canGiveOwner(st)) return rewriteInPlace(target, st, content, reason);
    return replaceRegular(target, content, reason);
}

bool replaceFile(const std::string& path, const std::string& data, std::string* error)
{
    ReplaceError why;
    if (replaceFile(path, data, ReplaceOptions{}, &why)) return true;
    if (error != nullptr) *error = why.reason;
    return false;
}

bool writeToDescriptor(int fd, const std::string& data, std::string* error)
{
    return writeAll(fd, data) || fail(error, "", errno);
}

bool fileIsReadOnly(const std::string& path)
{
    std::string target, ignored;
    if (!writeTarget(path, &target, &ignored) || descriptorNamed(target) >= 0) return false;
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && isReadOnly(target, st);
}

int descriptorNamed(const std::string& path)
{
    if (path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (const std::string& prefix : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                      std::string("/proc/thread-self/fd/"),
                                      "/proc/" + std::to_string(::getpid()) + "/fd/"})
        if (int fd = numberAfter(path, prefix); fd >= 0) return fd;
    return -1;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace qxl
