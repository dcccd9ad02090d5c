// The recovery files: unsaved work kept on the disk while the editor runs,
// so that a crash, a kill or a power cut loses at most the command that was
// running.
//
// Each running editor owns one file pair in the recovery directory:
// ID.lock, which it holds locked (flock) for as long as it runs, and ID.qxr,
// the work itself, always replaced whole (recovery_record.h).  A file whose
// lock nobody holds was left by an editor that has ended; the kernel drops
// the lock of a process however it ends, so a reused pid cannot make a dead
// editor look alive.  Files moved aside go to aside/ below the directory,
// where the five newest are kept.
//
// The directory is a private one of toolkit/private_files.h: this user's
// own, writable by nobody else, every name in it reached without following
// links or waiting on a FIFO, every file replaced whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/recovery_record.h"
#include "toolkit/private_files.h"

namespace qxl {

// How many moved-aside files are kept.
constexpr int RECOVERY_ASIDE_KEPT = 5;

// The recovery directory is the state directory,
// privateDirectoryPath(PrivatePlace::State).

// A recovery file of an editor that has ended, locked by the store that
// found it until it is moved aside or released.
struct OrphanRecovery {
    std::string path;         // ID.qxr in the recovery directory
    std::string id;           // the ID of the editor that wrote it
    bool damaged = true;      // unreadable, or refused by decodeRecovery
    RecoveryRecord record;    // the contents, when not damaged
    std::int64_t fileTime = 0;  // modification time, seconds since 1970
    PrivateLock lock;         // held while the orphan is claimed
};

class RecoveryStore {
public:
    RecoveryStore() = default;
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;
    // Drops the lock without removing anything: ending without close()
    // leaves the work for the next editor, as a crash would.
    ~RecoveryStore() = default;

    // Opens `directory` as a private directory (PrivateDir::open: made with
    // mode 0700 when missing; refused when it is a link, another user's or
    // writable by others) and takes this editor's lock there.  Returns
    // false with the reason in *error when any of that fails; the store then
    // stays closed and every other call does nothing (and write returns
    // false).
    bool open(const std::string& directory, std::string* error = nullptr);
    bool isOpen() const { return lock_.held(); }
    const std::string& directory() const { return dir_.path(); }
    // This editor's recovery file (whether or not it exists yet).
    std::string ownPath() const;

    // Replaces this editor's recovery file with `record` through a temporary
    // file and a rename.  Returns true when the new file is in place; on
    // false the previous one is unchanged and *error says why.
    bool write(const RecoveryRecord& record, std::string* error = nullptr);
    // Removes this editor's recovery file, if any; the lock stays.
    void discard();
    // A clean end: removes the recovery file and the lock file and closes
    // the store.
    void close();

    // Every recovery file of an editor that no longer runs, newest first,
    // each locked by this store so that an editor starting at the same time
    // does not offer it too.  Files of running editors are left alone, and
    // so is anything under a recovery file's name that is not a regular file.
    // Lock files of ended editors that left no work are removed, and so are
    // the temporaries whose writer is gone (PrivateDir::sweep).
    std::vector<OrphanRecovery> claimOrphans();
    // Whether moveAside can work: aside/ below the directory is (or can be
    // made) a private directory.  On false *error (English, for the log)
    // and *problem say why it is refused.
    bool asideUsable(std::string* error = nullptr, DirProblem* problem = nullptr);
    // Moves `orphan` into aside/ (damaged ones with "-damaged" in the name),
    // removes the oldest files there that this store moved, beyond
    // RECOVERY_ASIDE_KEPT (never the one just moved, never a file of another
    // name) and releases the orphan.  aside/ must be a private directory of
    // its own, not a link.  Returns the new path, or an
    // empty string when the move failed: the file then stays where it was,
    // released, and a later editor offers it again.
    std::string moveAside(OrphanRecovery* orphan);
    // Unlocks `orphan` and leaves its file where it is.
    void release(OrphanRecovery* orphan);

private:
    PrivateDir dir_;
    std::string id_;
    PrivateLock lock_;  // ID.lock, held while this editor runs
};

}  // namespace qxl
