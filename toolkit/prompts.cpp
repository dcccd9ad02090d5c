// The keyboard prompts.  Every prompt reads whole keystrokes through the one
// event wait; events that are no keystroke (pointer, Ctrl+letter, ...) are
// passed over, and a close request goes to the caller's hooks.
#include "toolkit/prompts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

using Key = Keystroke;

bool isArrow(const Key& k, int scan)
{
    return k.code == KEY_EXTENDED && k.scan == scan;
}

// Step a slot by one without leaving the 16-bit range it is stored in.
void stepUp(std::int16_t* v)
{
    if (*v < std::numeric_limits<std::int16_t>::max()) ++*v;
}

void stepDown(std::int16_t* v)
{
    if (*v > std::numeric_limits<std::int16_t>::min()) --*v;
}

// Applies an arrow key to (*x, *y), keeping the point on the course (borders
// included).  Returns whether the key was an arrow, also one refused at a border.
bool moveByArrow(const Key& k, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y)
{
    if (k.code != KEY_EXTENDED) return false;
    switch (k.scan) {
    case SCAN_RIGHT:
        if (*x < bounds.width) stepUp(x);
        return true;
    case SCAN_LEFT:
        if (*x > 0) stepDown(x);
        return true;
    case SCAN_UP:
        if (*y < bounds.height) stepUp(y);
        return true;
    case SCAN_DOWN:
        if (*y > 0) stepDown(y);
        return true;
    default: return false;
    }
}

// Paints the 8 rows of an entry field black, then draws its text in colour 10.
void redrawField(int x, int y, int widthCells, const char* text)
{
    setcolor(BLACK);
    for (int i = 0; i < FONT_H; i++) line(x, y + i, x + FONT_W * widthCells, y + i);
    setcolor(LIGHTGREEN);
    outtextxy(x, y, text);
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

void nottextxy(int x, int y, const char* str)
{
    int color = getcolor();
    setcolor(BLACK);
    outtextxy(x, y, str);
    setcolor(color);
}

bool getDir(const EventHooks& hooks, std::int16_t* dir)
{
    static const struct {
        int scan;
        std::int16_t dir;
    } ARROW_DIRS[] = {{SCAN_RIGHT, 0}, {SCAN_UP, 1}, {SCAN_LEFT, 2}, {SCAN_DOWN, 3}};
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ENTER) return true;
        for (const auto& a : ARROW_DIRS)
            if (isArrow(k, a.scan)) {
                *dir = a.dir;
                return false;
            }
    }
}

bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y)
{
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ENTER) return true;
        if (moveByArrow(k, bounds, x, y)) return false;
    }
}

bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y, std::int16_t* ExSpace)
{
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ENTER) return true;
        if (k.code == KEY_SPACE) {
            *ExSpace = *ExSpace == 0 ? 1 : 0;
            return false;
        }
        if (moveByArrow(k, bounds, x, y)) return false;
    }
}

bool getLength(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* len)
{
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ENTER) return true;
        if (k.code == '+') {
            // Stops at one more than the larger dimension, as it always has.
            if (*len <= std::max(bounds.width, bounds.height)) stepUp(len);
            return false;
        }
        if (k.code == '-') {
            if (*len > 0) stepDown(len);
            return false;
        }
    }
}

bool getLength(const EventHooks& hooks, std::int16_t* len, int max, bool* isESC)
{
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ENTER) return true;
        if (k.code == KEY_ESC) {
            *isESC = true;
            return true;
        }
        if (k.code == '+') {
            if (*len < max) stepUp(len);
            return false;
        }
        if (k.code == '-') {
            if (*len > 0) stepDown(len);
            return false;
        }
    }
}

bool getJN(const EventHooks& hooks, int x, int y, const char* str)
{
    outtextxy(x, y, str);
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == 'J' || k.code == 'j' || k.code == 'N' || k.code == 'n') {
            nottextxy(x, y, str);
            return k.code == 'J' || k.code == 'j';
        }
    }
}

bool getJN(const EventHooks& hooks, int x, int y, const char* str, bool* isESC)
{
    outtextxy(x, y, str);
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ESC) {
            nottextxy(x, y, str);
            *isESC = true;
            return false;
        }
        if (k.code == 'J' || k.code == 'j' || k.code == 'N' || k.code == 'n') {
            nottextxy(x, y, str);
            return k.code == 'J' || k.code == 'j';
        }
    }
}

bool getWaitKey(const EventHooks& hooks, int x, int y, const char* str)
{
    outtextxy(x, y, str);
    Key k = waitKeystroke(hooks);
    nottextxy(x, y, str);
    return k.code == KEY_ESC;
}

int getInt(const EventHooks& hooks, int x, int y, const char* str, int ofs, int lo, long hi)
{
    char buf[256];
    int nums = 1 + (hi > 9) + (hi > 99) + (hi > 999) + (hi > 9999);
    std::snprintf(buf, sizeof buf, str, lo, static_cast<int>(hi));
    int length = static_cast<int>(std::strlen(buf));
    // The digits and the cursor must stay inside the field's blanks.
    if (ofs < 0 || ofs >= length) return lo;
    if (ofs + nums >= length) nums = length - ofs - 1;
    if (nums < 1) return lo;

    int inNums = 0;
    long value = 0;
    for (;;) {
        redrawField(x, y, length, buf);
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_EXTENDED) continue;
        if (isDigit(k.code) && inNums < nums) {
            buf[ofs + inNums] = static_cast<char>(k.code);
            // A leading '0' is shown but not counted: the next digit replaces it.
            if (inNums > 0 || k.code != '0') {
                inNums++;
                if (inNums < nums) buf[ofs + inNums] = '_';
            }
        } else if (k.code == KEY_BACKSPACE && inNums > 0) {
            buf[ofs + inNums] = ' ';
            inNums--;
            buf[ofs + inNums] = '_';
        } else if (k.code == KEY_ENTER) {
            value = 0;
            for (int i = ofs; i < length && isDigit(buf[i]); i++) value = value * 10 + (buf[i] - '0');
            if (value >= lo && value <= hi) break;
        }
    }
    if (inNums < nums || value == 0) {
        if (value == 0)
            buf[ofs] = '0';
        else
            buf[ofs + inNums] = ' ';
    }
    redrawField(x, y, length, buf);
    return static_cast<int>(value);
}

void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength, const char* format)
{
    char ext[4] = {};
    std::strncpy(ext, format, 3);
    int tokens = 0;
    std::snprintf(str, static_cast<size_t>(maxLength) + 5, "_.%s", ext);
    for (;;) {
        redrawField(x, y, maxLength + 4, str);
        Key k = waitKeystroke(hooks);
        int c = k.code == KEY_EXTENDED ? 0 : k.code;
        if (tokens < maxLength) {
            if (isLetter(c)) {
                str[tokens++] = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            } else if (isDigit(c) && tokens > 0) {
                str[tokens++] = static_cast<char>(c);
            }
        }
        if (c == KEY_BACKSPACE && tokens > 0) tokens--;
        if (tokens < maxLength) std::snprintf(str + tokens, 6, "_.%s", ext);
        if (c == KEY_ENTER && tokens > 0) break;
    }
    std::snprintf(str + tokens, 5, ".%s", ext);
    redrawField(x, y, maxLength + 4, str);
}

void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength)
{
    getFilename(hooks, x, y, str, maxLength, "QXL");
}

}  // namespace qxl
