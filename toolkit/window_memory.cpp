// The window's first size and its remembered place (window_memory.h).
#include "toolkit/window_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolkit/graphics.h"
#include "toolkit/window_fit.h"

namespace qxl {

namespace {

// The file's first line, naming what it is and its layout's version.
constexpr const char* HEADER = "qxledit-window 1";
// Far more than the two lines ever take; a larger file is not ours.
constexpr std::size_t MAX_FILE = 256;
// No display comes near this; a larger number is damage.
constexpr long MAX_COORD = 1L << 20;

bool contains(const ScreenRect& area, const ScreenRect& r)
{
    return r.x >= area.x && r.y >= area.y && static_cast<long>(r.x) + r.w <= static_cast<long>(area.x) + area.w &&
           static_cast<long>(r.y) + r.h <= static_cast<long>(area.y) + area.h;
}

// Reads one decimal integer (optional '-') at *p within +-MAX_COORD.
bool readNumber(const char** p, long* out)
{
    const char* s = *p;
    bool negative = *s == '-';
    if (negative) s++;
    if (*s < '0' || *s > '9') return false;
    long v = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        v = v * 10 + (*s - '0');
        if (v > MAX_COORD) return false;
    }
    *out = negative ? -v : v;
    *p = s;
    return true;
}

bool readInt(const char** p, char after, int* out)
{
    long v = 0;
    if (!readNumber(p, &v) || **p != after) return false;
    (*p)++;
    *out = static_cast<int>(v);
    return true;
}

// mkdir -p for the directories above `path`'s last component.
bool makeParents(const std::string& path)
{
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ScreenRect firstWindowRect(const ScreenRect& usable, const FrameExtents& frame)
{
    if (usable.w <= 0 || usable.h <= 0) return {usable.x, usable.y, SCREEN_W, SCREEN_H};
    const int frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    // The picture gets what the frame leaves, and at least one point.
    const int roomW = std::max(1, usable.w - frameW), roomH = std::max(1, usable.h - frameH);
    const int k = std::min(roomW / SCREEN_W, roomH / SCREEN_H);
    int w = SCREEN_W * k, h = SCREEN_H * k;
    if (k < 1) {
        RasterPlacement fit = fitRaster(roomW, roomH);
        w = fit.w;
        h = fit.h;
    }
    return {usable.x + (usable.w - w - frameW) / 2, usable.y + (usable.h - h - frameH) / 2, w, h};
}

bool windowMemoryFits(const WindowMemory& memory, const std::vector<ScreenRect>& usableAreas, const FrameExtents& frame)
{
    if (memory.rect.w <= 0 || memory.rect.h <= 0) return false;
    const ScreenRect framed{memory.rect.x, memory.rect.y, memory.rect.w + frame.left + frame.right,
                            memory.rect.h + frame.top + frame.bottom};
    return std::any_of(usableAreas.begin(), usableAreas.end(),
                       [&](const ScreenRect& area) { return contains(area, framed); });
}

std::string formatWindowMemory(const WindowMemory& memory)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s\n%d %d %d %d %d\n", HEADER, memory.rect.x, memory.rect.y, memory.rect.w,
                  memory.rect.h, memory.fullScreen ? 1 : 0);
    return buf;
}

bool parseWindowMemory(const std::string& text, WindowMemory* out)
{
    const std::string header = std::string(HEADER) + "\n";
    if (text.compare(0, header.size(), header) != 0) return false;
    const char* p = text.c_str() + header.size();
    WindowMemory m;
    int full = 0;
    if (!readInt(&p, ' ', &m.rect.x) || !readInt(&p, ' ', &m.rect.y) || !readInt(&p, ' ', &m.rect.w) ||
        !readInt(&p, ' ', &m.rect.h) || !readInt(&p, '\n', &full))
        return false;
    // Nothing may follow, not even a NUL the string would hide.
    if (static_cast<std::size_t>(p - text.c_str()) != text.size()) return false;
    if (full != 0 && full != 1) return false;
    m.fullScreen = full == 1;
    *out = m;
    return true;
}

std::string windowMemoryPath(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/qxledit/window";
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/qxledit/window";
    return "";
}

bool loadWindowMemory(const std::string& path, WindowMemory* out)
{
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buf[MAX_FILE + 1];
    std::size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    if (n > MAX_FILE) return false;
    return parseWindowMemory(std::string(buf, n), out);
}

bool saveWindowMemory(const std::string& path, const WindowMemory& memory)
{
    if (path.empty() || !makeParents(path)) return false;
    std::string temporary = path + ".new" + std::to_string(static_cast<long>(::getpid()));
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, formatWindowMemory(memory)) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace qxl
