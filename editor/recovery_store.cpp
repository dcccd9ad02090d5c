// The recovery directory on the disk: locks, atomic writes, finding the work
// of ended editors and moving it aside.
#include "editor/recovery_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/file_replace.h"

namespace qxl {

namespace {

constexpr const char* SUBDIRECTORY = "qxledit";
constexpr const char* ASIDE = "aside";
constexpr const char* DATA_SUFFIX = ".qxr";
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* DAMAGED_MARK = "-damaged";
// A recovery file is a project plus a little; anything larger than this is
// not one of ours and is refused before it is read into memory.
constexpr off_t MAX_RECOVERY_SIZE = off_t{256} << 20;

bool fail(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    return false;
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// mkdir -p with mode 0700 for every directory it creates; an existing one
// is taken as it is.
bool makeDirectories(const std::string& path, std::string* error)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(error, "cannot create " + part);
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(error, "cannot reach " + path);
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return fail(error, path);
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

// Takes the lock of the file at `path` without waiting, creating the file if
// need be.  Returns the open descriptor, or -1 when another process holds
// the lock or the file cannot be opened.  The lock only counts when the
// locked file is still the one under the name: an editor ending cleanly
// removes its lock file, and a lock on the removed file proves nothing.
int tryLock(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Unlinks the lock file while the lock is still held, then drops it.
void dropLock(const std::string& path, int* fd)
{
    if (*fd < 0) return;
    ::unlink(path.c_str());
    ::close(*fd);
    *fd = -1;
}

bool readWhole(const std::string& path, std::string* bytes, std::int64_t* mtime)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

std::vector<std::string> namesIn(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return names;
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

void pruneAside(const std::string& asideDir, const std::string& keep)
{
    std::vector<std::string> files;
    for (const std::string& name : namesIn(asideDir))
        if (endsWith(name, DATA_SUFFIX)) files.push_back(name);
    std::size_t excess = files.size() > RECOVERY_ASIDE_KEPT ? files.size() - RECOVERY_ASIDE_KEPT : 0;
    for (const std::string& name : files) {
        if (excess == 0) break;
        if (name == keep) continue;
        ::unlink((asideDir + "/" + name).c_str());
        excess--;
    }
}

// Removes the lock files of ended editors that left no work (replaceFile
// removes the temporaries of writers that are gone itself).
void removeStaleLocks(const std::string& directory, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        if (!endsWith(name, LOCK_SUFFIX)) continue;
        std::string id = name.substr(0, name.size() - std::strlen(LOCK_SUFFIX));
        if (std::binary_search(names.begin(), names.end(), id + DATA_SUFFIX)) continue;
        std::string lockPath = directory + "/" + name;
        int fd = tryLock(lockPath);
        if (fd < 0) continue;  // its editor still runs
        // Work written since the listing keeps its lock file.
        if (!fileExists(directory + "/" + id + DATA_SUFFIX)) dropLock(lockPath, &fd);
        if (fd >= 0) ::close(fd);
    }
}

}  // namespace

std::string recoveryDirectory(const char* xdgStateHome, const char* home)
{
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/" + SUBDIRECTORY;
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/" + SUBDIRECTORY;
    return "";
}

RecoveryStore::~RecoveryStore()
{
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool RecoveryStore::open(const std::string& directory, std::string* error)
{
    if (isOpen()) return true;
    if (directory.empty()) {
        errno = ENOENT;
        return fail(error, "no directory for the recovery files (neither XDG_STATE_HOME nor HOME is set)");
    }
    if (!makeDirectories(directory, error)) return false;
    // Locked under a name nobody looks at first, then renamed: another editor
    // that sees ID.lock always sees it locked.
    std::string id = randomId();
    std::string fresh = directory + "/." + id + ".new";
    int fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "cannot create " + fresh);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(fresh.c_str(), (directory + "/" + id + LOCK_SUFFIX).c_str()) != 0) {
        int saved = errno;
        ::unlink(fresh.c_str());
        ::close(fd);
        errno = saved;
        return fail(error, "cannot lock in " + directory);
    }
    directory_ = directory;
    id_ = id;
    lockFd_ = fd;
    return true;
}

std::string RecoveryStore::ownPath() const
{
    return isOpen() ? directory_ + "/" + id_ + DATA_SUFFIX : std::string();
}

bool RecoveryStore::write(const RecoveryRecord& record, std::string* error)
{
    if (!isOpen()) {
        if (error != nullptr) *error = "no recovery directory";
        return false;
    }
    return replaceFile(ownPath(), encodeRecovery(record), error);
}

void RecoveryStore::discard()
{
    if (isOpen()) ::unlink(ownPath().c_str());
}

void RecoveryStore::close()
{
    if (!isOpen()) return;
    discard();
    dropLock(directory_ + "/" + id_ + LOCK_SUFFIX, &lockFd_);
}

std::vector<OrphanRecovery> RecoveryStore::claimOrphans()
{
    std::vector<OrphanRecovery> found;
    if (!isOpen()) return found;
    std::vector<std::string> names = namesIn(directory_);
    removeStaleLocks(directory_, names);
    for (const std::string& name : names) {
        if (!endsWith(name, DATA_SUFFIX)) continue;
        OrphanRecovery orphan;
        orphan.id = name.substr(0, name.size() - std::strlen(DATA_SUFFIX));
        if (orphan.id == id_ || orphan.id.empty()) continue;
        orphan.path = directory_ + "/" + name;
        orphan.lockFd = tryLock(directory_ + "/" + orphan.id + LOCK_SUFFIX);
        if (orphan.lockFd < 0) continue;  // its editor still runs, or another one just claimed it
        std::string bytes;
        if (!readWhole(orphan.path, &bytes, &orphan.fileTime)) {
            if (!fileExists(orphan.path)) {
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
    std::string asideDir = directory_ + "/" + ASIDE;
    std::string name = timeStamp() + "-" + orphan->id + (orphan->damaged ? DAMAGED_MARK : "") + DATA_SUFFIX;
    std::string target = asideDir + "/" + name;
    std::string ignored;
    bool moved = makeDirectories(asideDir, &ignored) && !fileExists(target) &&
                 ::rename(orphan->path.c_str(), target.c_str()) == 0;
    if (moved) {
        pruneAside(asideDir, name);
        release(orphan);
        return target;
    }
    // Kept in place: the lock file must stay beside it.
    ::close(orphan->lockFd);
    orphan->lockFd = -1;
    return "";
}

void RecoveryStore::release(OrphanRecovery* orphan)
{
    if (orphan->lockFd < 0) return;
    std::string lockPath = directory_ + "/" + orphan->id + LOCK_SUFFIX;
    // Without its work the lock file is only clutter.
    if (!fileExists(orphan->path)) {
        dropLock(lockPath, &orphan->lockFd);
        return;
    }
    ::close(orphan->lockFd);
    orphan->lockFd = -1;
}

}  // namespace qxl
