// Messages and file reading shared by the subcommands.
#include "tool/tool_messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "model/native_file.h"


namespace qxl {

namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;

// Pads with zeros to `digits` uppercase hex digits: 0x1B with "\x" and 2 gives \x1B. The buffer
// has room for the two-character prefixes used here and eight digits.
std::string hexEscape(const char* prefix, unsigned value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%0*X", prefix, digits, value);
    return buffer;
}

// A directory gets the same words whether read() reports EISDIR or readWholeFile finds it with
// fstat and passes the code itself.
std::string readFailure(const std::string& path, int err)
{
    if (err == EISDIR) return "cannot read " + path + ": it is a directory";
    return "cannot read " + path + ": " + std::strerror(err);
}

std::string tooLarge(const std::string& path, std::size_t limit)
{
    return path + " holds more than " + std::to_string(limit) + " bytes, the most this reads";
}

// Reads from `fd` to its end, or until more than `limit` bytes came.
bool readAll(int fd, const std::string& path, std::size_t limit, std::string* data, std::string* error)
{
    data->resize(0);
    char chunk[READ_CHUNK];
    for (;;) {
        // A read may return less than a full chunk, from a pipe for example, so only 0 means the
        // end.
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal arrived before any data did; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = readFailure(path, errno);
            return false;
        }
        if (n == 0) return true;
        data->append(chunk, static_cast<std::size_t>(n));
        // Exactly `limit` bytes still pass. On failure *data keeps what was read so far.
        if (data->size() > limit) {
            *error = tooLarge(path, limit);
            return false;
        }
    }
}

}  // namespace

void reportError(const std::string& text)
{
    // The text is an argument, not the format, so a percent sign in a path prints as it is.
    std::fprintf(stderr, "qxltool: error: %s\n", escapeControls(text).c_str());
}

void reportWarning(const std::string& text)
{
    std::fprintf(stderr, "qxltool: warning: %s\n", escapeControls(text).c_str());
}

std::string escapeControls(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); i++) {
        auto c = static_cast<unsigned char>(text[i]);
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20 || c == 0x7F) out += hexEscape("\\x", c, 2);
        else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) out += hexEscape("\\u", next, 4), i++;
        else out += static_cast<char>(c);
    }
    return out;
}

bool readWholeFile(const std::string& path, std::size_t limit, std::string* data, std::string* error)
{
    int fd = openToRead(path);
    if (fd < 0) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // Zeroed so that after a failed fstat the mode matches no file type and the read loop alone
    // enforces the limit, as it does for pipes and devices.
    struct stat st {};
    bool ok = true;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = readFailure(path, EISDIR);
        // Failures set a flag instead of returning, so that every path reaches the close below.
        ok = false;
    } else if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit) {
        *error = tooLarge(path, limit);
        ok = false;
    } else {
        // The whole size at once: a string doubling on its way up would take
        // twice the file at its peak.
        if (S_ISREG(st.st_mode)) data->reserve(static_cast<std::size_t>(st.st_size) + 1);
        ok = readAll(fd, path, limit, data, error);
    }
    ::close(fd);
    return ok;
}

}  // namespace qxl
