// Whole-file replacement through a temporary file and rename, so that a
// failed write (full disk, size limit, I/O error) never leaves a truncated
// project or export behind.
#include "model/file_replace.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qxl {

namespace {

bool fail(std::string* error, const char* what)
{
    if (error != nullptr) *error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

// write() until done; a short write means the disk or the size limit is full.
bool writeAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The replaced file keeps its mode; a new one gets 0666 less the umask.
mode_t permissionsFor(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& data, std::string* error)
{
    std::string tmpl = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(&tmpl[0]);
    if (fd < 0) return fail(error, "cannot create a temporary file");
    // A write beyond the file size limit raises SIGXFSZ, which would end the
    // program; with it ignored the write fails and is reported instead.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    bool ok = writeAll(fd, data);
    int savedErrno = errno;
    sigaction(SIGXFSZ, &old, nullptr);
    errno = savedErrno;
    // mkstemp makes the file private; give it the mode a plain create would.
    if (ok && ::fchmod(fd, permissionsFor(path)) != 0) ok = false;
    if (ok && ::fsync(fd) != 0) ok = false;
    savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        savedErrno = errno;
        ok = false;
    }
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        errno = savedErrno;
        return fail(error, "cannot write the file");
    }
    // Make the rename itself durable.
    int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace qxl
