// Writing the files the user names, on Windows (file_replace.h).  A regular
// file is replaced through a flushed temporary in its directory and
// ReplaceFileW, which keeps the replaced file's security descriptor (its
// owner and permissions) and attributes, or MoveFileExW for a new file, so
// that a failed write never leaves a truncated project or export behind.
// Windows has no symbolic links an ordinary user makes, no FIFOs and no
// sockets in the file system; a device name (NUL, CON) is written through.
#include "model/file_replace.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "model/native_file.h"
#include "model/path_parts.h"

namespace qxl {

namespace {

// Temporary files are ".qxltmp.PID.XXXXXX", as on POSIX: short, and naming
// their writer, so that a later run can tell a dead writer's leftover from
// a running writer's file.
constexpr const char* TEMP_PREFIX = ".qxltmp.";
constexpr std::size_t TEMP_RANDOM = 6;
constexpr int TEMP_ATTEMPTS = 100;

// When this process started, in the clock the file system stamps files with.
FILETIME processStartTime()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return created;
}
const FILETIME PROCESS_START = processStartTime();

// The system's message for `code`, in English where the system has it.
std::string systemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                             reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (n == 0)
        n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n > 0 ? fromWide(std::wstring(text, n)) : "error " + std::to_string(code);
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

bool fail(std::string* error, const std::string& what, DWORD code)
{
    if (error != nullptr) *error = what.empty() ? systemMessage(code) : what + ": " + systemMessage(code);
    return false;
}

bool failWith(std::string* error, const std::string& reason)
{
    if (error != nullptr) *error = reason;
    return false;
}

std::string directoryOf(const std::string& path)
{
    const std::string dir = directoryPart(path);
    return dir.empty() ? "." : dir;
}

std::string inDirectory(const std::string& dir, const std::string& name)
{
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The writer's process id when `name` follows the temporary pattern, else 0.
DWORD temporaryWriter(const std::string& name)
{
    const std::size_t prefix = std::strlen(TEMP_PREFIX);
    if (name.compare(0, prefix, TEMP_PREFIX) != 0) return 0;
    std::size_t p = prefix;
    unsigned long long pid = 0;
    while (p < name.size() && name[p] >= '0' && name[p] <= '9' && p - prefix < 10) pid = pid * 10 + (name[p++] - '0');
    if (p == prefix || p >= name.size() || name[p] != '.' || name.size() - p - 1 != TEMP_RANDOM) return 0;
    for (std::size_t c = p + 1; c < name.size(); c++)
        if (!std::isalnum(static_cast<unsigned char>(name[c]))) return 0;
    return static_cast<DWORD>(pid);
}

bool processIsRunning(DWORD pid)
{
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (h == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
    bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
}

// Removes what a killed earlier run left in `dir`: regular files of the
// temporary pattern stamped before this process started, whose writer is
// gone.  A running writer's file is never touched, however old.
void removeStaleTemporaries(const std::string& dir)
{
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(toWide(inDirectory(dir, std::string(TEMP_PREFIX) + "*")).c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fromWide(found.cFileName);
        DWORD writer = temporaryWriter(name);
        if (writer == 0 || writer == GetCurrentProcessId() || processIsRunning(writer)) continue;
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        if (CompareFileTime(&found.ftLastWriteTime, &PROCESS_START) < 0)
            DeleteFileW(toWide(inDirectory(dir, name)).c_str());
    } while (FindNextFileW(h, &found));
    FindClose(h);
}

std::string temporaryName(const std::string& dir)
{
    static const char ALPHABET[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned long counter = 0;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    unsigned long long mix = static_cast<unsigned long long>(now.QuadPart) * 2654435761u + ++counter * 40503u +
                             GetCurrentProcessId();
    std::string name = TEMP_PREFIX + std::to_string(GetCurrentProcessId()) + ".";
    for (std::size_t i = 0; i < TEMP_RANDOM; i++, mix /= sizeof ALPHABET - 1)
        name += ALPHABET[mix % (sizeof ALPHABET - 1)];
    return inDirectory(dir, name);
}

bool writeAllTo(HANDLE h, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(h, data.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += written;
    }
    return true;
}

// The data in a new temporary file of the pattern in `dir`, flushed to the
// disk.  On failure no temporary is left.
bool writeTemporary(const std::string& dir, const std::string& data, std::string* tempPath, std::string* error)
{
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < TEMP_ATTEMPTS && h == INVALID_HANDLE_VALUE; attempt++) {
        *tempPath = temporaryName(dir);
        h = CreateFileW(toWide(*tempPath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) return fail(error, "cannot create a file in the directory " + dir, GetLastError());
    bool ok = writeAllTo(h, data) && FlushFileBuffers(h);
    DWORD code = GetLastError();
    ok = CloseHandle(h) && ok;
    if (ok) return true;
    DeleteFileW(toWide(*tempPath).c_str());
    return fail(error, "", code);
}

// The new content over the old in the file itself, so that every hard link
// sees it.  The complete content is in a flushed temporary first: whatever
// fails then, one of the two is whole, and the message says which.
bool rewriteInPlace(const std::string& target, const std::string& data, std::string* error)
{
    const std::string dir = directoryOf(target);
    removeStaleTemporaries(dir);
    std::string tempPath;
    if (!writeTemporary(dir, data, &tempPath, error)) return false;
    HANDLE h = CreateFileW(toWide(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        DeleteFileW(toWide(tempPath).c_str());
        return failWith(error, systemMessage(code) + "; " + target + " is unchanged");
    }
    bool ok = writeAllTo(h, data) && SetEndOfFile(h) && FlushFileBuffers(h);
    DWORD code = GetLastError();
    ok = CloseHandle(h) && ok;
    if (!ok)
        return failWith(error, systemMessage(code) + "; " + target +
                                   " may be incomplete, the complete new content is kept in " + tempPath);
    DeleteFileW(toWide(tempPath).c_str());
    return true;
}

bool replaceRegular(const std::string& target, const std::string& data, bool exists, std::string* error)
{
    const std::string dir = directoryOf(target);
    removeStaleTemporaries(dir);
    std::string tempPath;
    if (!writeTemporary(dir, data, &tempPath, error)) return false;
    const std::wstring from = toWide(tempPath), to = toWide(target);
    // ReplaceFileW keeps the old file's owner, permissions and attributes;
    // where it cannot (another file system), the move replaces it whole.
    bool ok = exists && ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                     nullptr);
    if (!ok) ok = MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (ok) return true;
    DWORD code = GetLastError();
    DeleteFileW(from.c_str());
    return fail(error, "", code);
}

// A device such as NUL or COM1 is the user's way to a reader: the bytes go
// to it as they are.
bool writeThrough(const std::string& target, const std::string& data, std::string* error)
{
    HANDLE h = CreateFileW(toWide(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fail(error, "", GetLastError());
    bool ok = writeAllTo(h, data);
    DWORD code = GetLastError();
    CloseHandle(h);
    return ok || fail(error, "", code);
}

// What a name is, when it is something.
struct Found {
    bool exists = false;
    bool directory = false;
    bool device = false;
    bool readOnly = false;
    DWORD links = 1;
};

Found look(const std::string& target, DWORD* code)
{
    Found f;
    const std::wstring name = toWide(target);
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        *code = GetLastError();
        // A device name (NUL, CON) has no attributes but opens.
        HANDLE h = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return f;
        f.exists = true;
        f.device = GetFileType(h) != FILE_TYPE_DISK;
        CloseHandle(h);
        return f;
    }
    f.exists = true;
    f.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    f.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    HANDLE h = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info;
        if (GetFileInformationByHandle(h, &info)) f.links = info.nNumberOfLinks;
        f.device = GetFileType(h) != FILE_TYPE_DISK;
        CloseHandle(h);
    }
    return f;
}

// The reason when nothing can be made under `target`, which does not exist.
bool missingTarget(const std::string& target, DWORD code, std::string* error)
{
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) return fail(error, "", code);
    const std::string dir = directoryOf(target);
    DWORD attributes = GetFileAttributesW(toWide(dir).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failWith(error, "the directory " + dir + " does not exist");
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return failWith(error, dir + " is not a directory");
    return true;
}

int numberAfter(const std::string& s, const std::string& prefix)
{
    if (s.compare(0, prefix.size(), prefix) != 0 || s.size() == prefix.size() || s.size() > prefix.size() + 9)
        return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

}  // namespace

bool writeTarget(const std::string& path, std::string* target, std::string*)
{
    *target = path;
    return true;
}

bool replaceFile(const std::string& path, const std::string& data, const ReplaceOptions& options,
                 ReplaceError* error)
{
    std::string* reason = error != nullptr ? &error->reason : nullptr;
    if (int fd = descriptorNamed(path); fd >= 0) return writeToDescriptor(fd, data, reason);
    DWORD code = 0;
    Found f = look(path, &code);
    if (!f.exists) return missingTarget(path, code, reason) && replaceRegular(path, data, false, reason);
    if (f.directory) return failWith(reason, "it is a directory");
    if (f.device) return writeThrough(path, data, reason);
    if (f.readOnly) {
        if (!options.replaceReadOnly) {
            if (error != nullptr) error->readOnly = true;
            return failWith(reason, "it is read-only");
        }
        // Replaced as the user forced, and read-only again afterwards.
        const std::wstring name = toWide(path);
        DWORD attributes = GetFileAttributesW(name.c_str());
        SetFileAttributesW(name.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        bool ok = f.links > 1 ? rewriteInPlace(path, data, reason) : replaceRegular(path, data, true, reason);
        SetFileAttributesW(name.c_str(), attributes);
        return ok;
    }
    if (f.links > 1) return rewriteInPlace(path, data, reason);
    return replaceRegular(path, data, true, reason);
}

bool replaceFile(const std::string& path, const std::string& data, std::string* error)
{
    ReplaceError why;
    if (replaceFile(path, data, ReplaceOptions{}, &why)) return true;
    if (error != nullptr) *error = why.reason;
    return false;
}

bool writeToDescriptor(int fd, const std::string& data, std::string* error)
{
    // Bytes as they are: a text-mode descriptor would turn each LF into CRLF.
    _setmode(fd, _O_BINARY);
    std::size_t done = 0;
    while (done < data.size()) {
        unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(data.size() - done, 1u << 30));
        int n = _write(fd, data.data() + done, chunk);
        if (n <= 0) {
            // The C library calls a pipe whose reader has gone EINVAL; the
            // system's own code tells it.
            const bool brokenPipe = n < 0 && (_doserrno == ERROR_BROKEN_PIPE || _doserrno == ERROR_NO_DATA);
            if (error != nullptr) *error = std::strerror(n == 0 ? ENOSPC : brokenPipe ? EPIPE : errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool fileIsReadOnly(const std::string& path)
{
    if (descriptorNamed(path) >= 0) return false;
    DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

int descriptorNamed(const std::string& path)
{
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    return numberAfter(path, "/dev/fd/");
}

bool fileExists(const std::string& path)
{
    return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace qxl
