// The recovery directory on the disk: locks, whole replacements, finding
// the work of ended editors and moving it aside, all through the private
// directory of toolkit/private_files.h, so that a link planted under one of
// our names, or aside/ made a link to another directory, can make the
// editor neither create, read, move nor delete anything outside the
// directory, and a FIFO under one of our names is passed over.
#include "editor/document/recovery_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <unistd.h>

namespace qxl {

namespace {

constexpr const char* ASIDE = "aside";
constexpr const char* DATA_SUFFIX = ".qxr";
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* DAMAGED_MARK = "-damaged";
// A recovery file is a project plus a little; anything larger than this is
// not one of ours and is refused before it is read into memory.
constexpr std::size_t MAX_RECOVERY_SIZE = std::size_t{256} << 20;
// The hexadecimal digits after the process id in an editor's ID.
constexpr std::size_t ID_RANDOM_DIGITS = 8;
// How the time stamp of a moved-aside file looks: 20261225T203015.123456789Z.
constexpr std::size_t STAMP_LENGTH = 26;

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

std::string randomId()
{
    std::random_device device;
    char id[32];
    std::snprintf(id, sizeof id, "%ld-%08x", static_cast<long>(::getpid()), static_cast<unsigned>(device()));
    return id;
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
void pruneAside(PrivateDir& aside, const std::string& keep)
{
    std::vector<std::string> files;
    for (const std::string& name : aside.names())
        if (isMovedAsideName(name) && aside.kindOf(name) == EntryKind::Regular) files.push_back(name);
    std::size_t excess = files.size() > RECOVERY_ASIDE_KEPT ? files.size() - RECOVERY_ASIDE_KEPT : 0;
    for (const std::string& name : files) {
        if (excess == 0) break;
        if (name == keep) continue;
        aside.remove(name);
        excess--;
    }
}

// Removes what ended editors left: lock files without work, and the
// temporaries of a start or a write that a kill interrupted.
void removeLeftovers(PrivateDir& dir, const std::vector<std::string>& names)
{
    dir.sweep();  // also those of writers killed since the store was opened
    for (const std::string& name : names) {
        if (!endsWith(name, LOCK_SUFFIX) || PrivateDir::isTemporaryName(name)) continue;
        std::string id = name.substr(0, name.size() - std::strlen(LOCK_SUFFIX));
        if (std::binary_search(names.begin(), names.end(), id + DATA_SUFFIX)) continue;
        if (dir.kindOf(name) != EntryKind::Regular) continue;
        PrivateLock lock = dir.tryLock(name);
        if (!lock.held()) continue;  // its editor still runs
        // Work written since the listing keeps its lock file.
        if (dir.kindOf(id + DATA_SUFFIX) == EntryKind::Missing) dir.removeLocked(&lock);
    }
}

}  // namespace

bool RecoveryStore::open(const std::string& directory, std::string* error)
{
    if (isOpen()) return true;
    PrivateDir dir;
    if (!dir.open(directory, error)) return false;
    // Made locked under a name nobody looks at first, then renamed: another
    // editor that sees ID.lock always sees it locked.
    std::string id = randomId();
    PrivateLock lock = dir.createLocked(id + LOCK_SUFFIX, error);
    if (!lock.held()) return false;
    dir_ = std::move(dir);
    id_ = id;
    lock_ = std::move(lock);
    return true;
}

std::string RecoveryStore::ownPath() const
{
    return isOpen() ? dir_.pathOf(id_ + DATA_SUFFIX) : std::string();
}

bool RecoveryStore::write(const RecoveryRecord& record, std::string* error)
{
    if (!isOpen()) return failWith(error, "no recovery directory");
    return dir_.replace(id_ + DATA_SUFFIX, encodeRecovery(record), error);
}

void RecoveryStore::discard()
{
    if (isOpen()) dir_.remove(id_ + DATA_SUFFIX);
}

void RecoveryStore::close()
{
    if (!isOpen()) return;
    discard();
    dir_.removeLocked(&lock_);
    dir_.close();
}

std::vector<OrphanRecovery> RecoveryStore::claimOrphans()
{
    std::vector<OrphanRecovery> found;
    if (!isOpen()) return found;
    std::vector<std::string> names = dir_.names();
    removeLeftovers(dir_, names);
    for (const std::string& name : names) {
        if (!endsWith(name, DATA_SUFFIX)) continue;
        OrphanRecovery orphan;
        orphan.id = name.substr(0, name.size() - std::strlen(DATA_SUFFIX));
        if (orphan.id == id_ || orphan.id.empty() || orphan.id[0] == '.') continue;
        // Only files: a FIFO, a link or a directory under the name is not
        // work of ours and is left alone.
        if (dir_.kindOf(name) != EntryKind::Regular) continue;
        orphan.path = dir_.pathOf(name);
        orphan.lock = dir_.tryLock(orphan.id + LOCK_SUFFIX);
        if (!orphan.lock.held()) continue;  // its editor still runs, or another one just claimed it
        std::string bytes;
        ReadStatus read = dir_.read(name, MAX_RECOVERY_SIZE, &bytes, nullptr, &orphan.fileTime);
        if (read == ReadStatus::Read) {
            orphan.damaged = !decodeRecovery(bytes, &orphan.record);
        } else if (read == ReadStatus::Missing) {
            // Gone meanwhile: its editor saved or quit after the listing.
            release(&orphan);
            continue;
        } else {
            dir_.modifiedAt(name, &orphan.fileTime);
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

bool RecoveryStore::asideUsable(std::string* error, DirProblem* problem)
{
    if (!isOpen()) return failWith(error, "no recovery directory");
    PrivateDir aside;
    return aside.openInside(dir_, ASIDE, error, problem);
}

std::string RecoveryStore::moveAside(OrphanRecovery* orphan)
{
    if (!orphan->lock.held()) return "";
    const std::string source = orphan->id + DATA_SUFFIX;
    const std::string name = timeStamp() + "-" + orphan->id + (orphan->damaged ? DAMAGED_MARK : "") + DATA_SUFFIX;
    PrivateDir aside;
    if (aside.openInside(dir_, ASIDE) && dir_.moveTo(source, aside, name)) {
        pruneAside(aside, name);
        release(orphan);
        return aside.pathOf(name);
    }
    // Kept in place: the lock file must stay beside it.
    orphan->lock.release();
    return "";
}

void RecoveryStore::release(OrphanRecovery* orphan)
{
    if (!orphan->lock.held()) return;
    // Without its work the lock file is only clutter.
    if (dir_.kindOf(orphan->id + DATA_SUFFIX) == EntryKind::Missing) {
        dir_.removeLocked(&orphan->lock);
        return;
    }
    orphan->lock.release();
}

}  // namespace qxl
