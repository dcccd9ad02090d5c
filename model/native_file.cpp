// The POSIX side of the file calls (native_file.h): UTF-8 paths are the
// system's own.
#include "model/native_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace qxl {

int openToRead(const std::string& path)
{
    // O_CLOEXEC keeps the descriptor from leaking into a program this process later starts with
    // exec.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int openToReadWithoutWaiting(const std::string& path)
{
    // O_NONBLOCK stays set on the descriptor after the open: reading a FIFO that has a writer but
    // no data fails with EAGAIN, while one without a writer reads as end of file.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int statPath(const std::string& path, struct stat* st)
{
    return ::stat(path.c_str(), st);
}

std::FILE* openFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

std::vector<std::string> directoryEntries(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return names;
    while (const dirent* entry = ::readdir(d)) {
        // Copied at once, because the next readdir may overwrite the entry.
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    return names;
}

namespace {

FileIdentity identityOf(const struct stat& st)
{
    FileIdentity id;
    // Set only after a successful stat; a failed one leaves the default, which compares equal to
    // nothing, not even to another failure.
    id.known = true;
    id.volume = static_cast<std::uint64_t>(st.st_dev);
    id.index = static_cast<std::uint64_t>(st.st_ino);
    return id;
}

}  // namespace

FileIdentity identityOfPath(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? identityOf(st) : FileIdentity{};
}

FileIdentity identityOfDescriptor(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? identityOf(st) : FileIdentity{};
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string workingDirectory()
{
    // With a null buffer and size 0 the C library allocates as much as the path needs, hence the
    // free below.
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) return "";
    std::string dir = cwd;
    std::free(cwd);
    return dir;
}

bool changeDirectory(const std::string& dir)
{
    return ::chdir(dir.c_str()) == 0;
}

std::string runningProgramFile()
{
    std::string self(4096, '\0');
    // readlink adds no terminator and cuts a long path silently, so a result filling all 4096
    // bytes counts as truncated; 4095 is the longest accepted.
    ssize_t n = ::readlink("/proc/self/exe", &self[0], self.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size()) return "";
    self.resize(static_cast<std::size_t>(n));
    return self;
}

}  // namespace qxl
