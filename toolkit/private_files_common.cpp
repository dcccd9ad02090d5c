// What the program's own files (private_files.h) do the same on every
// platform: handles move and close as their owners do; the system calls
// are in private_files_posix.cpp and private_files_windows.cpp (a
// private_files.cpp would be taken for the POSIX one on Windows).
#include "toolkit/private_files.h"

#include <utility>

namespace qxl {

// ---- PrivateLock

PrivateLock::PrivateLock(PrivateLock&& other) noexcept : fd_(other.fd_), name_(std::move(other.name_))
{
    other.fd_ = -1;
}

PrivateLock& PrivateLock::operator=(PrivateLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        name_ = std::move(other.name_);
        other.fd_ = -1;
    }
    return *this;
}

PrivateLock::~PrivateLock()
{
    release();
}

// ---- PrivateDir

PrivateDir::PrivateDir(PrivateDir&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_))
{
    other.fd_ = -1;
}

PrivateDir& PrivateDir::operator=(PrivateDir&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

PrivateDir::~PrivateDir()
{
    close();
}

}  // namespace qxl
