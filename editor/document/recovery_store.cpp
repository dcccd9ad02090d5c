// The recovery directory on the disk: locks, atomic writes, finding the work
// of ended editors and moving it aside.
//
// The directory is the user's own and private (checked when it is opened),
// and everything in it is reached through the directory's descriptor and
// never through a symbolic link: a link planted under one of our names, or
// aside/ made a link to another directory, can make the editor neither
// create, read, move nor delete anything outside the directory.  Nothing is
// opened in a way that could block: a FIFO under one of our names is
// passed over.
#include "editor/document/recovery_store.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qxl {

namespace {

constexpr const char* SUBDIRECTORY = "qxledit";
constexpr const char* ASIDE = "aside";
constexpr const char* DATA_SUFFIX = ".qxr";
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* NEW_SUFFIX = ".new";
constexpr const char* DAMAGED_MARK = "-damaged";
constexpr mode_t PRIVATE_DIRECTORY = 0700;
constexpr mode_t PRIVATE_FILE = 0600;
// A recovery file is a project plus a little; anything larger than this is
// not one of ours and is refused before it is read into memory.
constexpr off_t MAX_RECOVERY_SIZE = off_t{256} << 20;
// The hexadecimal digits after the process id in an editor's ID.
constexpr std::size_t ID_RANDOM_DIGITS = 8;
// How the time stamp of a moved-aside file looks: 20261225T203015.123456789Z.
constexpr std::size_t STAMP_LENGTH = 26;
// Every open here: never through a link, never waiting, never a terminal.
constexpr int SAFE_OPEN = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool fail(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    return false;
}

bool failWith(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what;
    return false;
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool allOf(const std::string& s, std::size_t from, std::size_t to, const char* set)
{
    if (from >= to || to > s.size()) return false;
    return s.find_first_not_of(set, from) >= to;
}

constexpr const char* DIGITS = "0123456789";
constexpr const char* HEX_DIGITS = "0123456789abcdef";

// Whether `id` is an editor's ID as randomId makes it: PID-xxxxxxxx.
bool isEditorId(const std::string& id)
{
    std::size_t dash = id.find('-');
    return dash != std::string::npos && dash <= 10 && allOf(id, 0, dash, DIGITS) &&
           id.size() == dash + 1 + ID_RANDOM_DIGITS && allOf(id, dash + 1, id.size(), HEX_DIGITS);
}

// Whether `name` is one this store moved aside: STAMP-ID[-damaged].qxr.
bool isMovedAsideName(const std::string& name)
{
    if (!endsWith(name, DATA_SUFFIX) || name.size() <= STAMP_LENGTH + 1 + std::strlen(DATA_SUFFIX)) return false;
    if (!allOf(name, 0, 8, DIGITS) || name[8] != 'T' || !allOf(name, 9, 15, DIGITS) || name[15] != '.' ||
        !allOf(name, 16, 25, DIGITS) || name[25] != 'Z' || name[26] != '-')
        return false;
    std::string id = name.substr(STAMP_LENGTH + 1, name.size() - STAMP_LENGTH - 1 - std::strlen(DATA_SUFFIX));
    if (endsWith(id, DAMAGED_MARK)) id.resize(id.size() - std::strlen(DAMAGED_MARK));
    return isEditorId(id);
}

// The process id of the writer of a temporary ".ID.new" (a lock file not yet
// in place) or ".ID.qxr.new" (recovery work not yet in place); 0 for any
// other name.
pid_t temporaryWriter(const std::string& name)
{
    if (name.empty() || name[0] != '.' || !endsWith(name, NEW_SUFFIX)) return 0;
    std::string id = name.substr(1, name.size() - 1 - std::strlen(NEW_SUFFIX));
    if (endsWith(id, DATA_SUFFIX)) id.resize(id.size() - std::strlen(DATA_SUFFIX));
    if (!isEditorId(id)) return 0;
    return static_cast<pid_t>(std::stol(id.substr(0, id.find('-'))));
}

bool processIsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// The status of `name` in the directory `dirFd`, the name itself if it is a
// link.
bool statAt(int dirFd, const std::string& name, struct stat* st)
{
    return ::fstatat(dirFd, name.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool existsAt(int dirFd, const std::string& name)
{
    struct stat st {};
    return statAt(dirFd, name, &st);
}

bool isRegularAt(int dirFd, const std::string& name)
{
    struct stat st {};
    return statAt(dirFd, name, &st) && S_ISREG(st.st_mode);
}

// A directory is ours when this user owns it and nobody else may write in
// it; one that others may only read (made by hand with mkdir -p) is closed
// to them, as nobody but us can have put anything in it.
bool checkPrivate(int fd, const std::string& path, std::string* error)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(error, "cannot reach " + path);
    if (!S_ISDIR(st.st_mode)) return failWith(error, path + " is not a directory");
    if (st.st_uid != ::geteuid())
        return failWith(error, path + " belongs to user " + std::to_string(st.st_uid) + ", not to this user (" +
                                   std::to_string(::geteuid()) + ")");
    if ((st.st_mode & 0022) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return failWith(error, path + " may be written by other users (mode " + mode + "); it must be 0700");
    }
    if ((st.st_mode & 0077) != 0 && ::fchmod(fd, PRIVATE_DIRECTORY) != 0) return fail(error, "cannot make " + path + " private");
    return true;
}

// Opens the directory `name` below `parentFd` (AT_FDCWD and a path for the
// top one), creating it 0700 if need be, never through a link, and checks
// that it is private.  Returns the descriptor, or -1 with *error.
int openPrivateDirectory(int parentFd, const std::string& name, const std::string& shown, std::string* error)
{
    if (::mkdirat(parentFd, name.c_str(), PRIVATE_DIRECTORY) != 0 && errno != EEXIST) {
        fail(error, "cannot create " + shown);
        return -1;
    }
    int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | SAFE_OPEN);
    if (fd < 0) {
        int err = errno;
        struct stat st {};
        if (statAt(parentFd, name, &st) && S_ISLNK(st.st_mode))
            failWith(error, shown + " is a symbolic link; it must be a directory of its own");
        else if (err == ENOTDIR) failWith(error, shown + " is not a directory");
        else errno = err, fail(error, "cannot open " + shown);
        return -1;
    }
    if (!checkPrivate(fd, shown, error)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// mkdir -p with mode 0700 for every parent it creates; existing parents are
// taken as they are (they may be links: only the last part is ours).
bool makeParents(const std::string& path, std::string* error)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), PRIVATE_DIRECTORY) != 0 && errno != EEXIST) return fail(error, "cannot create " + part);
    }
    return true;
}

std::string randomId()
{
    std::random_device device;
    char id[32];
    std::snprintf(id, sizeof id, "%ld-%08x", static_cast<long>(::getpid()), static_cast<unsigned>(device()));
    return id;
}

// Takes the lock of the regular file `name` in `dirFd` without waiting,
// creating it if need be (never through a link).  Returns the open
// descriptor, or -1 when another process holds the lock or the file cannot
// be opened.  The lock only counts when the locked file is still the one
// under the name: an editor ending cleanly removes its lock file, and a lock
// on the removed file proves nothing.
int tryLock(int dirFd, const std::string& name)
{
    int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | SAFE_OPEN, PRIVATE_FILE);
    if (fd < 0) return -1;
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        !statAt(dirFd, name, &named) || held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Unlinks the lock file while the lock is still held, then drops it.
void dropLock(int dirFd, const std::string& name, int* fd)
{
    if (*fd < 0) return;
    ::unlinkat(dirFd, name.c_str(), 0);
    ::close(*fd);
    *fd = -1;
}

bool readWhole(int dirFd, const std::string& name, std::string* bytes, std::int64_t* mtime)
{
    int fd = ::openat(dirFd, name.c_str(), O_RDONLY | SAFE_OPEN);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MAX_RECOVERY_SIZE;
    if (ok) {
        *mtime = static_cast<std::int64_t>(st.st_mtime);
        bytes->clear();
        char buffer[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            bytes->append(buffer, static_cast<std::size_t>(n));
            if (static_cast<off_t>(bytes->size()) > MAX_RECOVERY_SIZE) {
                ok = false;
                break;
            }
        }
    }
    ::close(fd);
    return ok;
}

std::vector<std::string> namesIn(int dirFd)
{
    std::vector<std::string> names;
    int fd = ::dup(dirFd);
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

// UTC to the nanosecond, so that the names sort in the order they were
// moved, also several within one second.
std::string timeStamp()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc {};
    gmtime_r(&now.tv_sec, &utc);
    char seconds[32];
    std::strftime(seconds, sizeof seconds, "%Y%m%dT%H%M%S", &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%s.%09ldZ", seconds, static_cast<long>(now.tv_nsec));
    return text;
}

// Removes the oldest files this store moved aside beyond the kept number;
// anything else in aside/ is never touched.
void pruneAside(int asideFd, const std::string& keep)
{
    std::vector<std::string> files;
    for (const std::string& name : namesIn(asideFd))
        if (isMovedAsideName(name) && isRegularAt(asideFd, name)) files.push_back(name);
    std::size_t excess = files.size() > RECOVERY_ASIDE_KEPT ? files.size() - RECOVERY_ASIDE_KEPT : 0;
    for (const std::string& name : files) {
        if (excess == 0) break;
        if (name == keep) continue;
        ::unlinkat(asideFd, name.c_str(), 0);
        excess--;
    }
}

// Removes what ended editors left: lock files without work, and the
// temporaries of a start or a write that a kill interrupted.
void removeLeftovers(int dirFd, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (pid_t writer = temporaryWriter(name); writer > 0) {
            if (writer != ::getpid() && !processIsRunning(writer) && isRegularAt(dirFd, name))
                ::unlinkat(dirFd, name.c_str(), 0);
            continue;
        }
        if (!endsWith(name, LOCK_SUFFIX)) continue;
        std::string id = name.substr(0, name.size() - std::strlen(LOCK_SUFFIX));
        if (std::binary_search(names.begin(), names.end(), id + DATA_SUFFIX)) continue;
        if (!isRegularAt(dirFd, name)) continue;
        int fd = tryLock(dirFd, name);
        if (fd < 0) continue;  // its editor still runs
        // Work written since the listing keeps its lock file.
        if (!existsAt(dirFd, id + DATA_SUFFIX)) dropLock(dirFd, name, &fd);
        if (fd >= 0) ::close(fd);
    }
}

bool closeAfter(int fd, bool ok)
{
    int err = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = err;
    return ok;
}

// write() until done, never ended by SIGXFSZ.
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

}  // namespace

std::string recoveryDirectory(const char* xdgStateHome, const char* home)
{
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/" + SUBDIRECTORY;
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/" + SUBDIRECTORY;
    return "";
}

std::string recoveryDirectoryProblem(const char* xdgStateHome, const char* home)
{
    if (!recoveryDirectory(xdgStateHome, home).empty()) return "";
    bool xdgSet = xdgStateHome != nullptr && xdgStateHome[0] != '\0';
    std::string xdg = xdgSet ? "XDG_STATE_HOME (" + std::string(xdgStateHome) + ") is not an absolute path"
                             : std::string("XDG_STATE_HOME is not set");
    if (home == nullptr || home[0] == '\0') return "no directory for the recovery files: " + xdg + " and HOME is not set";
    return "no directory for the recovery files: " + xdg + " and HOME (" + home +
           ") is not an absolute path, so it is refused";
}

RecoveryStore::~RecoveryStore()
{
    if (lockFd_ >= 0) ::close(lockFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
}

bool RecoveryStore::open(const std::string& directory, std::string* error)
{
    if (isOpen()) return true;
    if (directory.empty()) {
        errno = ENOENT;
        return fail(error, "no directory for the recovery files");
    }
    if (!makeParents(directory, error)) return false;
    int dirFd = openPrivateDirectory(AT_FDCWD, directory, directory, error);
    if (dirFd < 0) return false;
    // Locked under a name nobody looks at first, then renamed: another editor
    // that sees ID.lock always sees it locked.
    std::string id = randomId();
    std::string fresh = "." + id + NEW_SUFFIX;
    int fd = ::openat(dirFd, fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | SAFE_OPEN, PRIVATE_FILE);
    if (fd < 0) {
        fail(error, "cannot create a file in " + directory);
        ::close(dirFd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::renameat(dirFd, fresh.c_str(), dirFd, (id + LOCK_SUFFIX).c_str()) != 0) {
        int saved = errno;
        ::unlinkat(dirFd, fresh.c_str(), 0);
        ::close(fd);
        ::close(dirFd);
        errno = saved;
        return fail(error, "cannot lock in " + directory);
    }
    directory_ = directory;
    id_ = id;
    lockFd_ = fd;
    dirFd_ = dirFd;
    return true;
}

std::string RecoveryStore::ownPath() const
{
    return isOpen() ? directory_ + "/" + id_ + DATA_SUFFIX : std::string();
}

bool RecoveryStore::write(const RecoveryRecord& record, std::string* error)
{
    if (!isOpen()) return failWith(error, "no recovery directory");
    // O_EXCL never follows a link; a leftover of a killed write of ours
    // cannot exist, as the ID is this run's own.
    const std::string temp = "." + id_ + DATA_SUFFIX + NEW_SUFFIX;
    ::unlinkat(dirFd_, temp.c_str(), 0);
    int fd = ::openat(dirFd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | SAFE_OPEN, PRIVATE_FILE);
    if (fd < 0) return fail(error, "cannot create a file in " + directory_);
    bool ok = closeAfter(fd, writeAll(fd, encodeRecovery(record)) && ::fsync(fd) == 0);
    ok = ok && ::renameat(dirFd_, temp.c_str(), dirFd_, (id_ + DATA_SUFFIX).c_str()) == 0;
    if (!ok) {
        int saved = errno;
        ::unlinkat(dirFd_, temp.c_str(), 0);
        errno = saved;
        return fail(error, "cannot write " + ownPath());
    }
    ::fsync(dirFd_);
    return true;
}

void RecoveryStore::discard()
{
    if (isOpen()) ::unlinkat(dirFd_, (id_ + DATA_SUFFIX).c_str(), 0);
}

void RecoveryStore::close()
{
    if (!isOpen()) return;
    discard();
    dropLock(dirFd_, id_ + LOCK_SUFFIX, &lockFd_);
    ::close(dirFd_);
    dirFd_ = -1;
}

std::vector<OrphanRecovery> RecoveryStore::claimOrphans()
{
    std::vector<OrphanRecovery> found;
    if (!isOpen()) return found;
    std::vector<std::string> names = namesIn(dirFd_);
    removeLeftovers(dirFd_, names);
    for (const std::string& name : names) {
        if (!endsWith(name, DATA_SUFFIX)) continue;
        OrphanRecovery orphan;
        orphan.id = name.substr(0, name.size() - std::strlen(DATA_SUFFIX));
        if (orphan.id == id_ || orphan.id.empty() || orphan.id[0] == '.') continue;
        // Only files: a FIFO, a link or a directory under the name is not
        // work of ours and is left alone.
        if (!isRegularAt(dirFd_, name)) continue;
        orphan.path = directory_ + "/" + name;
        orphan.lockFd = tryLock(dirFd_, orphan.id + LOCK_SUFFIX);
        if (orphan.lockFd < 0) continue;  // its editor still runs, or another one just claimed it
        std::string bytes;
        if (!readWhole(dirFd_, name, &bytes, &orphan.fileTime)) {
            if (!existsAt(dirFd_, name)) {
                // Gone meanwhile: its editor saved or quit after the listing.
                release(&orphan);
                continue;
            }
        } else {
            orphan.damaged = !decodeRecovery(bytes, &orphan.record);
        }
        found.push_back(std::move(orphan));
    }
    std::stable_sort(found.begin(), found.end(), [](const OrphanRecovery& a, const OrphanRecovery& b) {
        std::int64_t ta = a.damaged ? a.fileTime : a.record.writtenAt;
        std::int64_t tb = b.damaged ? b.fileTime : b.record.writtenAt;
        return ta > tb;
    });
    return found;
}

std::string RecoveryStore::moveAside(OrphanRecovery* orphan)
{
    if (orphan->lockFd < 0) return "";
    const std::string source = orphan->id + DATA_SUFFIX;
    const std::string name = timeStamp() + "-" + orphan->id + (orphan->damaged ? DAMAGED_MARK : "") + DATA_SUFFIX;
    std::string ignored;
    int asideFd = openPrivateDirectory(dirFd_, ASIDE, directory_ + "/" + ASIDE, &ignored);
    bool moved = asideFd >= 0 && !existsAt(asideFd, name) &&
                 ::renameat(dirFd_, source.c_str(), asideFd, name.c_str()) == 0;
    if (moved) {
        pruneAside(asideFd, name);
        ::close(asideFd);
        release(orphan);
        return directory_ + "/" + ASIDE + "/" + name;
    }
    if (asideFd >= 0) ::close(asideFd);
    // Kept in place: the lock file must stay beside it.
    ::close(orphan->lockFd);
    orphan->lockFd = -1;
    return "";
}

void RecoveryStore::release(OrphanRecovery* orphan)
{
    if (orphan->lockFd < 0) return;
    // Without its work the lock file is only clutter.
    if (!existsAt(dirFd_, orphan->id + DATA_SUFFIX)) {
        dropLock(dirFd_, orphan->id + LOCK_SUFFIX, &orphan->lockFd);
        return;
    }
    ::close(orphan->lockFd);
    orphan->lockFd = -1;
}

}  // namespace qxl
