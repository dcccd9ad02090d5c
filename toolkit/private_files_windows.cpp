// The program's own files on Windows (private_files.h).  Windows has no
// openat: a name is reached through the directory's path, and the directory
// is held open without FILE_SHARE_DELETE from open() to close(), so that it
// cannot be renamed, replaced or removed meanwhile and its path keeps
// leading to it.  Every file is opened with FILE_FLAG_OPEN_REPARSE_POINT
// (a symbolic link or junction is never followed) and checked to be a disk
// file before a byte is read; a lock is LockFileEx on the lock file, which
// Windows drops however the process ends.  The directories are the user's
// profile folders (%LOCALAPPDATA%, %APPDATA%), private to the user by
// their access lists, which this does not change.
#include "toolkit/private_files.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace qxl {

namespace {

constexpr const char* SUBDIRECTORY = "qxledit";
// Between the name and the writer's process id in a temporary's name.
constexpr const char* TEMPORARY_MARK = ".tmp.";
// How long lock() waits for another process's read-modify-write, and how
// often it looks again (as on POSIX: those take milliseconds).
constexpr auto LOCK_PATIENCE = std::chrono::seconds(5);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(5);
// Others may read, write, rename and remove what we have open, as on POSIX.
constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &w[0], n);
    return w;
}

std::string narrow(const std::wstring& w)
{
    if (w.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr, nullptr);
    return s;
}

std::string withError(const std::string& what, DWORD code)
{
    wchar_t* text = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                             reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n > 0 ? narrow(std::wstring(text, n)) : "error " + std::to_string(code);
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return what + ": " + message;
}

bool fail(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = withError(what, GetLastError());
    return false;
}

bool failWith(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what;
    return false;
}

bool refuse(std::string* error, DirProblem* problem, DirProblem why, const std::string& what)
{
    if (problem != nullptr) *problem = why;
    return failWith(error, what);
}

bool isAbsolute(const char* path)
{
    if (path == nullptr || path[0] == '\0') return false;
    if (path[0] == '/' || path[0] == '\\') return true;
    return ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
           (path[2] == '/' || path[2] == '\\');
}

// A path with '/' between its parts, as the rest of the program has them.
std::string forwardSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

EntryKind kindOfAttributes(DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return EntryKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::Directory;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return EntryKind::Other;
    return EntryKind::Regular;
}

EntryKind kindAt(const std::string& path)
{
    return kindOfAttributes(GetFileAttributesW(wide(path).c_str()));
}

const char* kindText(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Missing: return "nothing";
    case EntryKind::Regular: return "a file";
    case EntryKind::Directory: return "a directory";
    case EntryKind::Link: return "a symbolic link";
    case EntryKind::Other: return "a device";
    }
    return "something";
}
static_assert(ENTRY_KIND_COUNT == 5, "kindText names every EntryKind");

std::string passedOver(const std::string& path, EntryKind kind)
{
    return path + " is " + kindText(kind) + ", not a regular file; it is passed over";
}

// The handle of a descriptor of this file, and a descriptor of a handle.
HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

int descriptorOf(HANDLE h)
{
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
    if (fd < 0) CloseHandle(h);
    return fd;
}

// Opens the disk file `path` itself, never what a link there points at; an
// invalid handle, with *kind saying what stands there, for anything but a
// regular file.
HANDLE openRegular(const std::string& path, DWORD access, DWORD disposition, EntryKind* kind)
{
    HANDLE h = CreateFileW(wide(path).c_str(), access, SHARE_ALL, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        *kind = kindAt(path);
        return h;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        *kind = GetFileType(h) != FILE_TYPE_DISK ? EntryKind::Other : kindOfAttributes(info.dwFileAttributes);
        CloseHandle(h);
        return INVALID_HANDLE_VALUE;
    }
    *kind = EntryKind::Regular;
    return h;
}

bool writeAll(HANDLE h, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD written = 0;
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        if (!WriteFile(h, data.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += written;
    }
    return true;
}

// The writer's process id in a temporary's name; 0 for any other name.
DWORD temporaryWriter(const std::string& name)
{
    if (name.size() < 2 || name[0] != '.') return 0;
    const std::size_t mark = name.rfind(TEMPORARY_MARK);
    if (mark == std::string::npos || mark < 2) return 0;
    const std::size_t digits = mark + std::string(TEMPORARY_MARK).size();
    if (digits >= name.size() || name.size() - digits > 10 ||
        name.find_first_not_of("0123456789", digits) != std::string::npos)
        return 0;
    unsigned long long pid = std::strtoull(name.c_str() + digits, nullptr, 10);
    return pid > 0 && pid <= 0xFFFFFFFFull ? static_cast<DWORD>(pid) : 0;
}

bool processIsRunning(DWORD pid)
{
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (h == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
}

// Which file a handle is on its volume.
bool fileIndex(HANDLE h, unsigned long long* index)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) return false;
    *index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

// Whether `h` is still the file under `path`: a lock on a file that was
// removed or replaced after it was opened proves nothing.  Both are in the
// one held directory, so on one volume: the file index tells them apart.
// (Wine reports no volume for a handle whose file was renamed since.)
bool isStillNamed(const std::string& path, HANDLE h)
{
    EntryKind kind;
    HANDLE now = openRegular(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, &kind);
    if (now == INVALID_HANDLE_VALUE) return false;
    unsigned long long held = 0, named = 0;
    bool same = fileIndex(h, &held) && fileIndex(now, &named) && held == named;
    CloseHandle(now);
    return same;
}

bool lockNow(HANDLE h)
{
    OVERLAPPED whole{};
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole);
}

// Opens the directory `path` and holds it: not a link, a directory, and
// kept from being renamed or removed while the handle is open.
int openHeldDirectory(const std::string& path, std::string* error, DirProblem* problem)
{
    const EntryKind kind = kindAt(path);
    if (kind == EntryKind::Link)
        return refuse(error, problem, DirProblem::Link, path + " is a symbolic link, not a directory"), -1;
    if (kind != EntryKind::Directory && kind != EntryKind::Missing)
        return refuse(error, problem, DirProblem::NotADirectory, path + " is not a directory"), -1;
    HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (problem != nullptr) *problem = DirProblem::CannotOpen;
        return fail(error, "cannot open " + path), -1;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return refuse(error, problem, DirProblem::NotADirectory, path + " is not a directory"), -1;
    }
    int fd = descriptorOf(h);
    if (fd < 0) {
        if (problem != nullptr) *problem = DirProblem::CannotOpen;
        return failWith(error, "cannot open " + path), -1;
    }
    return fd;
}

// Makes `path` and its missing parents.  A parent that exists is taken as
// it is.
bool makeDirectories(const std::string& path, std::string* error, DirProblem* problem)
{
    // The first part to make comes after the drive ("C:/") or the root.
    std::size_t from = path.size() > 2 && path[1] == ':' ? 3 : 1;
    for (std::size_t at = path.find('/', from);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!CreateDirectoryW(wide(part).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            if (problem != nullptr) *problem = DirProblem::CannotCreate;
            return fail(error, "cannot create " + part);
        }
        if (at == std::string::npos) return true;
    }
}

}  // namespace

std::string privateDirectoryPath(PrivatePlace place, const char* xdgHome, const char* home, std::string* problem)
{
    const bool state = place == PrivatePlace::State;
    const char* variable = state ? "XDG_STATE_HOME" : "XDG_CONFIG_HOME";
    const char* below = state ? "/.local/state/" : "/.config/";
    if (problem != nullptr) problem->clear();
    if (isAbsolute(xdgHome)) return forwardSlashes(xdgHome) + "/" + SUBDIRECTORY;
    if (isAbsolute(home)) return forwardSlashes(home) + below + SUBDIRECTORY;
    if (problem != nullptr) {
        bool xdgSet = xdgHome != nullptr && xdgHome[0] != '\0';
        std::string xdg = xdgSet ? std::string(variable) + " (" + xdgHome + ") is not an absolute path"
                                 : std::string(variable) + " is not set";
        std::string homeText = home == nullptr || home[0] == '\0'
                                   ? std::string("HOME is not set")
                                   : "HOME (" + std::string(home) + ") is not an absolute path, so it is refused";
        *problem = "no directory for the program's own files: " + xdg + " and " + homeText;
    }
    return "";
}

std::string privateDirectoryPath(PrivatePlace place, std::string* problem)
{
    // Windows' places: the recovery files and the recent list stay on this
    // machine (%LOCALAPPDATA%), the settings roam with the user (%APPDATA%).
    const bool state = place == PrivatePlace::State;
    const char* variable = state ? "LOCALAPPDATA" : "APPDATA";
    const char* folder = std::getenv(variable);
    if (problem != nullptr) problem->clear();
    if (isAbsolute(folder)) return forwardSlashes(folder) + "/" + SUBDIRECTORY;
    if (problem != nullptr)
        *problem = std::string("no directory for the program's own files: ") + variable +
                   (folder == nullptr || folder[0] == '\0' ? " is not set"
                                                           : " (" + std::string(folder) + ") is not an absolute path");
    return "";
}

// ---- PrivateLock

void PrivateLock::release()
{
    // Closing the handle drops the lock.
    if (fd_ >= 0) _close(fd_);
    fd_ = -1;
}

// ---- PrivateDir

void PrivateDir::close()
{
    if (fd_ >= 0) _close(fd_);
    fd_ = -1;
    path_.clear();
}

bool PrivateDir::open(const std::string& path, std::string* error, DirProblem* problem)
{
    close();
    if (problem != nullptr) *problem = DirProblem::None;
    const std::string p = forwardSlashes(path);
    if (!isAbsolute(p.c_str())) return refuse(error, problem, DirProblem::NoPlace, p + " is not an absolute path");
    if (kindAt(p) == EntryKind::Missing && !makeDirectories(p, error, problem)) return false;
    int fd = openHeldDirectory(p, error, problem);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = p;
    sweep();  // what writers killed since the last opening left
    return true;
}

bool PrivateDir::openInside(const PrivateDir& parent, const std::string& name, std::string* error, DirProblem* problem)
{
    close();
    if (problem != nullptr) *problem = DirProblem::None;
    if (!parent.isOpen()) return refuse(error, problem, DirProblem::CannotOpen, "the directory above " + name + " is not open");
    const std::string p = parent.pathOf(name);
    if (kindAt(p) == EntryKind::Missing && !CreateDirectoryW(wide(p).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
        if (problem != nullptr) *problem = DirProblem::CannotCreate;
        return fail(error, "cannot create " + p);
    }
    int fd = openHeldDirectory(p, error, problem);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = p;
    sweep();  // what writers killed since the last opening left
    return true;
}

EntryKind PrivateDir::kindOf(const std::string& name) const
{
    return isOpen() ? kindAt(pathOf(name)) : EntryKind::Missing;
}

std::vector<std::string> PrivateDir::names() const
{
    std::vector<std::string> found;
    if (!isOpen()) return found;
    WIN32_FIND_DATAW entry;
    HANDLE h = FindFirstFileW(wide(path_ + "/*").c_str(), &entry);
    if (h == INVALID_HANDLE_VALUE) return found;
    do {
        std::string name = narrow(entry.cFileName);
        if (name != "." && name != "..") found.push_back(name);
    } while (FindNextFileW(h, &entry));
    FindClose(h);
    std::sort(found.begin(), found.end());
    return found;
}

bool PrivateDir::modifiedAt(const std::string& name, std::int64_t* seconds) const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!isOpen() || !GetFileAttributesExW(wide(pathOf(name)).c_str(), GetFileExInfoStandard, &data) ||
        kindOfAttributes(data.dwFileAttributes) != EntryKind::Regular)
        return false;
    // FILETIME counts 100 ns from 1601; 11644473600 s lie between 1601 and 1970.
    const unsigned long long ticks =
        (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    *seconds = static_cast<std::int64_t>(ticks / 10000000ull) - 11644473600ll;
    return true;
}

ReadStatus PrivateDir::read(const std::string& name, std::size_t maxBytes, std::string* bytes, std::string* error,
                            std::int64_t* modified) const
{
    bytes->clear();
    const std::string path = pathOf(name);
    if (!isOpen()) return failWith(error, path + ": the directory is not open"), ReadStatus::Failed;
    EntryKind kind;
    HANDLE h = openRegular(path, GENERIC_READ, OPEN_EXISTING, &kind);
    if (h == INVALID_HANDLE_VALUE) {
        if (kind == EntryKind::Missing) return failWith(error, path + " does not exist"), ReadStatus::Missing;
        if (kind != EntryKind::Regular) return failWith(error, passedOver(path, kind)), ReadStatus::NotRegular;
        return fail(error, "cannot open " + path), ReadStatus::Failed;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(h, &size)) {
        fail(error, "cannot read " + path);
        CloseHandle(h);
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        CloseHandle(h);
        failWith(error, path + " holds more than " + std::to_string(maxBytes) + " bytes, the most it may");
        return ReadStatus::TooLarge;
    }
    std::string data(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, &data[done], static_cast<DWORD>(data.size() - done), &n, nullptr)) {
            fail(error, "cannot read " + path);
            CloseHandle(h);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        done += n;
        if (done > maxBytes) {
            CloseHandle(h);
            failWith(error, path + " holds more than " + std::to_string(maxBytes) + " bytes, the most it may");
            return ReadStatus::TooLarge;
        }
        if (done == data.size()) data.resize(data.size() * 2);
    }
    CloseHandle(h);
    data.resize(done);
    *bytes = std::move(data);
    if (modified != nullptr) modifiedAt(name, modified);
    return ReadStatus::Read;
}

bool PrivateDir::replace(const std::string& name, const std::string& bytes, std::string* error)
{
    const std::string path = pathOf(name);
    if (!isOpen()) return failWith(error, path + ": the directory is not open");
    const EntryKind kind = kindOf(name);
    if (kind == EntryKind::Link || kind == EntryKind::Other) return failWith(error, passedOver(path, kind));
    const std::string temporary = pathOf(temporaryName(name));
    HANDLE h = CreateFileW(wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fail(error, "cannot create " + temporary);
    bool ok = writeAll(h, bytes) && FlushFileBuffers(h);
    DWORD code = GetLastError();
    ok = CloseHandle(h) && ok;
    if (ok)
        ok = MoveFileExW(wide(temporary).c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (ok) return true;
    if (code == ERROR_SUCCESS) code = GetLastError();
    DeleteFileW(wide(temporary).c_str());
    if (error != nullptr) *error = withError("cannot write " + path, code);
    return false;
}

bool PrivateDir::remove(const std::string& name)
{
    if (!isOpen()) return false;
    const std::wstring path = wide(pathOf(name));
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // A link to a directory is removed as a directory, never its target.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    return DeleteFileW(path.c_str());
}

bool PrivateDir::moveTo(const std::string& name, const PrivateDir& target, const std::string& newName,
                        std::string* error)
{
    const std::string from = pathOf(name), to = target.pathOf(newName);
    if (!isOpen() || !target.isOpen()) return failWith(error, "cannot move " + from + ": the directory is not open");
    const EntryKind kind = kindOf(name);
    if (kind != EntryKind::Regular) return failWith(error, passedOver(from, kind));
    // Without MOVEFILE_REPLACE_EXISTING: never over an existing name.
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    return fail(error, "cannot move " + from + " to " + to);
}

PrivateLock PrivateDir::lock(const std::string& name, std::string* error)
{
    PrivateLock held;
    const std::string path = pathOf(name);
    if (!isOpen()) {
        failWith(error, path + ": the directory is not open");
        return held;
    }
    const auto deadline = std::chrono::steady_clock::now() + LOCK_PATIENCE;
    for (;;) {
        EntryKind kind;
        HANDLE h = openRegular(path, GENERIC_READ | GENERIC_WRITE | DELETE, OPEN_ALWAYS, &kind);
        if (h == INVALID_HANDLE_VALUE) {
            if (kind != EntryKind::Regular && kind != EntryKind::Missing) failWith(error, passedOver(path, kind));
            else fail(error, "cannot open " + path);
            return held;
        }
        if (lockNow(h) && isStillNamed(path, h)) {
            held.fd_ = descriptorOf(h);
            held.name_ = name;
            return held;
        }
        CloseHandle(h);
        if (std::chrono::steady_clock::now() >= deadline) {
            failWith(error, path + " stayed locked by another editor for too long");
            return held;
        }
        std::this_thread::sleep_for(LOCK_RETRY);
    }
}

PrivateLock PrivateDir::tryLock(const std::string& name)
{
    PrivateLock held;
    if (!isOpen()) return held;
    const std::string path = pathOf(name);
    EntryKind kind;
    HANDLE h = openRegular(path, GENERIC_READ | GENERIC_WRITE | DELETE, OPEN_ALWAYS, &kind);
    if (h == INVALID_HANDLE_VALUE) return held;
    if (!lockNow(h) || !isStillNamed(path, h)) {
        CloseHandle(h);
        return held;
    }
    held.fd_ = descriptorOf(h);
    held.name_ = name;
    return held;
}

PrivateLock PrivateDir::createLocked(const std::string& name, std::string* error)
{
    PrivateLock held;
    const std::string path = pathOf(name), temporary = pathOf(temporaryName(name));
    if (!isOpen()) {
        failWith(error, path + ": the directory is not open");
        return held;
    }
    HANDLE h = CreateFileW(wide(temporary).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, SHARE_ALL, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail(error, "cannot create " + temporary);
        return held;
    }
    if (!lockNow(h) ||
        !MoveFileExW(wide(temporary).c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fail(error, "cannot make the lock " + path);
        CloseHandle(h);
        DeleteFileW(wide(temporary).c_str());
        return held;
    }
    held.fd_ = descriptorOf(h);
    held.name_ = name;
    return held;
}

void PrivateDir::removeLocked(PrivateLock* lock)
{
    if (lock == nullptr || !lock->held()) return;
    // Removed while the lock is held (every handle shares deletion): the
    // name goes now, the file when the handle closes, and nobody can take
    // the lock in between.
    if (isOpen() && isStillNamed(pathOf(lock->name()), handleOf(lock->fd_)))
        DeleteFileW(wide(pathOf(lock->name())).c_str());
    lock->release();
}

void PrivateDir::sweep()
{
    for (const std::string& name : names()) {
        const DWORD writer = temporaryWriter(name);
        if (writer == 0 || writer == GetCurrentProcessId() || processIsRunning(writer)) continue;
        if (kindOf(name) == EntryKind::Regular) DeleteFileW(wide(pathOf(name)).c_str());
    }
}

std::string PrivateDir::temporaryName(const std::string& name)
{
    return "." + name + TEMPORARY_MARK + std::to_string(GetCurrentProcessId());
}

bool PrivateDir::isTemporaryName(const std::string& name)
{
    return temporaryWriter(name) > 0;
}

}  // namespace qxl
