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
// The directory must be this user's own, writable by nobody else; every
// name in it is reached through its descriptor without following links
// (recovery_store.cpp says why).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/recovery_record.h"

namespace qxl {

// How many moved-aside files are kept.
constexpr int RECOVERY_ASIDE_KEPT = 5;

// The recovery directory: XDG_STATE_HOME/qxledit when that variable is an
// absolute path, else HOME/.local/state/qxledit; empty when neither is
// usable.  Pure: the caller passes the two variables (null when unset).
std::string recoveryDirectory(const char* xdgStateHome, const char* home);

// Why recoveryDirectory gives no directory for these two variables, in
// English for the log ("... HOME (x) is not an absolute path ..."); empty
// when it gives one.  Pure.
std::string recoveryDirectoryProblem(const char* xdgStateHome, const char* home);

// A recovery file of an editor that has ended, locked by the store that
// found it until it is moved aside or released.
struct OrphanRecovery {
    std::string path;         // ID.qxr in the recovery directory
    std::string id;           // the ID of the editor that wrote it
    bool damaged = true;      // unreadable, or refused by decodeRecovery
    RecoveryRecord record;    // the contents, when not damaged
    std::int64_t fileTime = 0;  // modification time, seconds since 1970
    int lockFd = -1;          // held while the orphan is claimed
};

class RecoveryStore {
public:
    RecoveryStore() = default;
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;
    // Closes the lock without removing anything: ending without close()
    // leaves the work for the next editor, as a crash would.
    ~RecoveryStore();

    // Creates `directory` (and missing parents) with mode 0700 and takes this
    // editor's lock there.  The directory itself must not be a symbolic
    // link, must belong to this user and give others no write access (read
    // access is taken away).  Returns
    // false with the reason in *error when any of that fails; the store then
    // stays closed and every other call does nothing (and write returns
    // false).
    bool open(const std::string& directory, std::string* error = nullptr);
    bool isOpen() const { return lockFd_ >= 0; }
    const std::string& directory() const { return directory_; }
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
    // the temporaries (".ID.new", ".ID.qxr.new") whose writer is gone.
    std::vector<OrphanRecovery> claimOrphans();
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
    std::string directory_;
    std::string id_;
    int lockFd_ = -1;
    int dirFd_ = -1;  // the directory, through which every name is reached
};

}  // namespace qxl
