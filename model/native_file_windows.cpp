// The Windows side of the file calls (native_file.h): every path goes to
// the system as UTF-16, since the narrow calls read it in the ANSI code
// page and cannot name "Lätt.QXL" on most systems.
#include "model/native_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>

namespace qxl {

std::wstring toWide(const std::string& utf8)
{
    // The conversion call rejects a length of 0, so empty text is answered here.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // The first call only measures. As the length is passed explicitly, n counts no terminator:
    // the two bytes of "ä" give n = 1.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], n);
    return wide;
}

std::string fromWide(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // Measured first as in toWide, here in bytes: one unit "ä" gives n = 2. The last two arguments
    // must be null for CP_UTF8.
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &utf8[0], n, nullptr, nullptr);
    return utf8;
}

int openToRead(const std::string& path)
{
    // Without _O_BINARY the runtime would turn CRLF into LF and take a Ctrl-Z byte for the end of
    // the file.
    return _wopen(toWide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int openToReadWithoutWaiting(const std::string& path)
{
    return openToRead(path);
}

int statPath(const std::string& path, struct stat* st)
{
    // The 64-bit variant also succeeds on files whose size does not fit 32 bits; its fields are
    // then copied singly because the two structs differ in type.
    struct _stat64 wide {};
    if (_wstat64(toWide(path).c_str(), &wide) != 0) return -1;
    *st = {};
    st->st_dev = wide.st_dev;
    // The runtime gives no meaningful inode number on NTFS, so files are told apart through
    // identityOfPath, not through this field.
    st->st_ino = wide.st_ino;
    st->st_mode = wide.st_mode;
    st->st_nlink = wide.st_nlink;
    // The struct's size is 32 bits: a larger file is still larger than any
    // bound the program reads up to.
    st->st_size = static_cast<_off_t>(wide.st_size > LONG_MAX ? LONG_MAX : wide.st_size);
    st->st_atime = wide.st_atime;
    st->st_mtime = wide.st_mtime;
    st->st_ctime = wide.st_ctime;
    return 0;
}

std::FILE* openFile(const std::string& path, const char* mode)
{
    return _wfopen(toWide(path).c_str(), toWide(mode).c_str());
}

std::vector<std::string> directoryEntries(const std::string& dir)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    // FindFirstFileW already delivers the first entry, so the loop uses it before asking for the
    // next.
    HANDLE h = FindFirstFileW(toWide(dir + "/*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = fromWide(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

namespace {

FileIdentity identityOfHandle(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info;
    // Takes a failed open's handle too, so callers can pass their result unchecked; the identity
    // is then unknown and equals no other.
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) return {};
    FileIdentity id;
    id.known = true;
    id.volume = info.dwVolumeSerialNumber;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 2
    // give 0x100000002.
    id.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return id;
}

}  // namespace

FileIdentity identityOfPath(const std::string& path)
{
    // Directories open only with backup semantics.
    HANDLE h = CreateFileW(toWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FileIdentity id = identityOfHandle(h);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    return id;
}

FileIdentity identityOfDescriptor(int fd)
{
    // Pipes and consoles stay unknown, so they never match a file. The handle still belongs to the
    // descriptor and must not be closed here.
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) return {};
    return identityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

bool isAbsolutePath(const std::string& path)
{
    if (path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
        path[1] == ':')
        return true;
    // One leading separator is enough to cover //server/share in either slash style.
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

std::string workingDirectory()
{
    // The size asked for here includes the terminator, the second call's result does not: for C:\a
    // it is 5, then 4, and the resize drops the extra character.
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return "";
    std::wstring dir(n, L'\0');
    n = GetCurrentDirectoryW(n, &dir[0]);
    dir.resize(n);
    std::string utf8 = fromWide(dir);
    for (char& c : utf8)
        if (c == '\\') c = '/';
    return utf8;
}

bool changeDirectory(const std::string& dir)
{
    if (SetCurrentDirectoryW(toWide(dir).c_str())) return true;
    // The system call leaves errno alone, so it is set here for the caller: EACCES for a denied
    // directory, ENOENT for every other failure.
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : ENOENT;
    return false;
}

std::string runningProgramFile()
{
    std::wstring self(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size()));
    // A path that does not fit is cut and reported as the full buffer size, so n equal to the size
    // means truncation, not success.
    if (n == 0 || n >= self.size()) return "";
    self.resize(n);
    std::string utf8 = fromWide(self);
    for (char& c : utf8)
        if (c == '\\') c = '/';
    return utf8;
}

}  // namespace qxl
