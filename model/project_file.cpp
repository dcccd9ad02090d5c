// Reading and writing the project file byte by byte.  No struct is ever
// dumped: the layout must be the same on every compiler, pointer size and
// byte order, and the in-memory link is a pointer while the file's is 4 bytes.
#include "model/project_file.h"

#include <cerrno>
#include <cstdint>
#include <istream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "model/course_list.h"
#include "model/native_file.h"

namespace qxl {

namespace {

constexpr int LINK_OFFSET = 2 + 2 * ELEMENT_SLOTS;  // after id and coords
static_assert(LINK_OFFSET + 4 == PROJECT_RECORD_SIZE, "record = id, 7 slots, 4-byte link");

void putInt16(std::string& out, std::int16_t value)
{
    std::uint16_t u = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
}

// Two's complement decoded by hand, so no implementation-defined narrowing.
std::int16_t getInt16(const unsigned char* p)
{
    int u = p[0] | (p[1] << 8);
    return static_cast<std::int16_t>(u >= 0x8000 ? u - 0x10000 : u);
}

void putRecord(std::string& out, const element& e)
{
    putInt16(out, e.id);
    for (int i = 0; i < ELEMENT_SLOTS; i++) putInt16(out, e.coords[i]);
    // Any non-zero link means "more follows"; a fixed 1 keeps saves of the
    // same project byte-identical.
    out.push_back(static_cast<char>(e.pNext != nullptr ? 1 : 0));
    out.append(3, '\0');
}

// Reads one record's 20 bytes.  Returns how many bytes were there (20 on
// success, fewer at the end of the stream or on a read error).
std::streamsize readRecordBytes(std::istream& in, unsigned char buf[PROJECT_RECORD_SIZE])
{
    in.read(reinterpret_cast<char*>(buf), PROJECT_RECORD_SIZE);
    return in.gcount();
}

// Fills a new record from its bytes; returns whether its link is non-zero.
element* decodeRecord(const unsigned char buf[PROJECT_RECORD_SIZE], bool* more)
{
    element* e = newElement();
    e->id = getInt16(buf);
    for (int i = 0; i < ELEMENT_SLOTS; i++) e->coords[i] = getInt16(buf + 2 + 2 * i);
    *more = (buf[LINK_OFFSET] | buf[LINK_OFFSET + 1] | buf[LINK_OFFSET + 2] | buf[LINK_OFFSET + 3]) != 0;
    return e;
}

}  // namespace

std::string serializeProject(const Project& project)
{
    std::string out(1, static_cast<char>(PROJECT_VERSION));
    for (int n = 1; n <= MAX_COURSES && project.course(n) != nullptr; n++)
        for (const element* e = project.course(n); e != nullptr; e = e->pNext) putRecord(out, *e);
    return out;
}

long long projectFileSize(const Project& project)
{
    long long records = 0;
    for (int n = 1; n <= MAX_COURSES && project.course(n) != nullptr; n++)
        for (const element* e = project.course(n); e != nullptr; e = e->pNext) records++;
    return 1 + records * PROJECT_RECORD_SIZE;
}

bool readableProjectFile(const Project& project)
{
    return projectFileSize(project) <= MAX_PROJECT_FILE_SIZE;
}

LoadResult readProject(std::istream& in, Project* out)
{
    out->clear();

    char version = 0;
    if (!in.get(version) || static_cast<unsigned char>(version) != PROJECT_VERSION)
        return LoadResult::WrongVersion;

    unsigned char buf[PROJECT_RECORD_SIZE];
    for (int n = 1; n <= MAX_COURSES; n++) {
        std::streamsize got = readRecordBytes(in, buf);
        if (got == 0 && !in.bad()) break;  // the normal end after the last course
        bool more = true;
        element* last = nullptr;
        while (more) {
            if (got != PROJECT_RECORD_SIZE || in.bad()) {
                // Cut off inside a record, or before the record that would
                // have closed this course: the file is not a whole project.
                out->clear();
                return LoadResult::Damaged;
            }
            element* e = decodeRecord(buf, &more);
            // Linked in at once, so that the project owns every record read.
            if (last == nullptr) out->setCourse(n, e);
            else last->pNext = e;
            last = e;
            if (more) got = readRecordBytes(in, buf);
        }
    }
    return LoadResult::Loaded;
}

LoadResult parseProject(const std::string& bytes, Project* out)
{
    std::istringstream in(bytes, std::ios::in | std::ios::binary);
    return readProject(in, out);
}

namespace {

// What a file's status says about reading it as a project.
LoadResult checkKind(const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) return LoadResult::IsDirectory;
    if (!S_ISREG(st.st_mode)) return LoadResult::NotRegular;
    if (st.st_size > MAX_PROJECT_FILE_SIZE) return LoadResult::TooLarge;
    return LoadResult::Loaded;
}

LoadResult openFailure(int err)
{
    return err == EACCES || err == EPERM ? LoadResult::Unreadable : LoadResult::CannotOpen;
}

// Reads what `fd` holds, up to one byte past the bound.  False on a read
// error, with errno set.
bool readBounded(int fd, std::string* bytes)
{
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes->append(buffer, static_cast<std::size_t>(n));
        if (static_cast<long long>(bytes->size()) > MAX_PROJECT_FILE_SIZE) return true;
    }
}

LoadResult refuse(LoadResult why, Project* out, int err)
{
    out->clear();
    errno = err;
    return why;
}

}  // namespace

LoadResult readFileBytes(const char* path, std::string* bytes)
{
    bytes->clear();
    // The name is looked at before it is opened, so that no device is opened
    // at all, and the open itself never waits (a FIFO without a writer).
    struct stat st {};
    if (statPath(path, &st) != 0) return openFailure(errno);
    if (LoadResult kind = checkKind(st); kind != LoadResult::Loaded) return kind;
    int fd = openToReadWithoutWaiting(path);
    if (fd < 0) return openFailure(errno);
    // The name may have changed between the look and the open.
    LoadResult kind = ::fstat(fd, &st) == 0 ? checkKind(st) : LoadResult::CannotOpen;
    bool read = kind == LoadResult::Loaded && readBounded(fd, bytes);
    int err = errno;
    ::close(fd);
    LoadResult result = kind != LoadResult::Loaded ? kind
                        : !read                     ? LoadResult::Unreadable
                        : static_cast<long long>(bytes->size()) > MAX_PROJECT_FILE_SIZE ? LoadResult::TooLarge
                                                                                        : LoadResult::Loaded;
    if (result != LoadResult::Loaded) bytes->clear();
    errno = result == LoadResult::Unreadable ? err : 0;
    return result;
}

LoadResult readProjectFile(const char* path, Project* out)
{
    std::string bytes;
    LoadResult read = readFileBytes(path, &bytes);
    if (read != LoadResult::Loaded) return refuse(read, out, errno);
    return parseProject(bytes, out);
}

}  // namespace qxl
