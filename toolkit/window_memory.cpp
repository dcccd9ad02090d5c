// The window's first size and its remembered place (window_memory.h).
#include "toolkit/window_memory.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/graphics.h"
#include "toolkit/private_files.h"
#include "toolkit/window_fit.h"

namespace qxl {

namespace {

// The file's first line, naming what it is and its layout's version.
constexpr const char* HEADER = "qxledit-window 1";
// Far more than the two lines ever take; a larger file is not ours.
constexpr std::size_t MAX_FILE = 256;
// No display comes near this; a larger number is damage.
constexpr long MAX_COORD = 1L << 20;

// Edges may touch: in an area 1920 wide at x = 0, a 1024 wide rectangle fits at x = 896 (896 +
// 1024 = 1920) but not at 897.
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
        // Checked after each digit, so v is at most 2^20 before the next multiplication and a long
        // run of digits cannot overflow it.
        if (v > MAX_COORD) return false;
    }
    *out = negative ? -v : v;
    *p = s;
    return true;
}

// Reads a number and steps past the separator `after`, which must follow it directly. On failure
// *p may already have moved, so the caller has to give up, as parseWindowMemory does.
bool readInt(const char** p, char after, int* out)
{
    long v = 0;
    if (!readNumber(p, &v) || **p != after) return false;
    (*p)++;
    *out = static_cast<int>(v);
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
    const ScreenRect framed{memory.rect.x, memory.rect.y, memory.rect.w + frame.left + frame.right,
                            memory.rect.h + frame.top + frame.bottom};
    return std::any_of(usableAreas.begin(), usableAreas.end(), [&](const ScreenRect& area) {
        // Smaller than the picture at 1:1, or than what this display gives
        // it where 1:1 does not fit, would shrink the picture for nothing (a
        // damaged or forged file can say 1 x 1).
        const ScreenRect least = firstWindowRect(area, frame);
        const bool largeEnough =
            memory.rect.w >= std::min(SCREEN_W, least.w) && memory.rect.h >= std::min(SCREEN_H, least.h);
        return largeEnough && memory.rect.w > 0 && memory.rect.h > 0 && contains(area, framed);
    });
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
    // The order of the calls is the order of the fields in the file. Text that ends early stops at
    // the terminating NUL, which is neither a digit nor a separator.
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

bool loadWindowMemory(const std::string& configDir, WindowMemory* out, std::string* problem)
{
    if (problem != nullptr) problem->clear();
    PrivateDir dir;
    if (!dir.open(configDir, problem)) return false;
    std::string text;
    ReadStatus status = dir.read(WINDOW_MEMORY_FILE, MAX_FILE, &text, problem);
    if (status == ReadStatus::Missing) {
        if (problem != nullptr) problem->clear();
        return false;
    }
    if (status != ReadStatus::Read) return false;
    if (parseWindowMemory(text, out)) return true;
    if (problem != nullptr) *problem = dir.pathOf(WINDOW_MEMORY_FILE) + " is damaged; it is passed over";
    return false;
}

bool saveWindowMemory(const std::string& configDir, const WindowMemory& memory, std::string* problem)
{
    PrivateDir dir;
    return dir.open(configDir, problem) && dir.replace(WINDOW_MEMORY_FILE, formatWindowMemory(memory), problem);
}

}  // namespace qxl
