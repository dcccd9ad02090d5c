// The keyboard prompts.  Every prompt reads whole keystrokes through the one
// event wait; events that are no keystroke (pointer, Ctrl+letter, ...) are
// passed over, and a close request goes to the caller's hooks.  The step
// prompts also take the pointer where the caller's hooks carry a steer.
#include "toolkit/prompts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"
#include "toolkit/step_input.h"
#include "toolkit/step_size.h"
#include "toolkit/typed_number.h"

namespace qxl {

namespace {

using Key = Keystroke;

bool isExtendedKey(const Key& k, int scan)
{
    return k.code == KEY_EXTENDED && k.scan == scan;
}

// Applies an arrow key to (*x, *y), one unit or FAST_STEP with Shift,
// keeping the point on the course (borders included).  Returns whether the
// key was an arrow, also one refused at a border.
bool moveByArrow(const Key& k, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y)
{
    if (k.code != KEY_EXTENDED) return false;
    const int units = stepUnits(k.shift);
    switch (k.scan) {
    case SCAN_RIGHT: *x = stepUpTo(*x, units, bounds.width); return true;
    case SCAN_LEFT: *x = stepDownTo(*x, units, 0); return true;
    case SCAN_UP: *y = stepUpTo(*y, units, bounds.height); return true;
    case SCAN_DOWN: *y = stepDownTo(*y, units, 0); return true;
    default: return false;
    }
}

// Applies '+' or '-' to *len within lo..hi, one unit or FAST_STEP with
// Shift, and PageUp or PageDown as FAST_STEP: where + needs Shift on the
// main keys (a US layout), Shift with + types + again, so the page keys are
// the fast step every layout has.  Returns whether the key was one of them.
bool changeByPlusMinus(const Key& k, std::int16_t* len, long lo, long hi)
{
    if (k.code == '+') *len = stepUpTo(*len, stepUnits(k.shift), hi);
    else if (k.code == '-') *len = stepDownTo(*len, stepUnits(k.shift), lo);
    else if (isExtendedKey(k, SCAN_PAGE_UP)) *len = stepUpTo(*len, FAST_STEP, hi);
    else if (isExtendedKey(k, SCAN_PAGE_DOWN)) *len = stepDownTo(*len, FAST_STEP, lo);
    else return false;
    return true;
}

// Esc where the caller offers it: sets the flag and ends the prompt.
bool escOffered(const Key& k, bool* isESC)
{
    if (k.code != KEY_ESC || isESC == nullptr) return false;
    *isESC = true;
    return true;
}

// A 16-bit slot value nearest to v.
std::int16_t toSlot(long v)
{
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}

long clampTo(long v, long lo, long hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

// Puts (*x, *y) on `unit`, kept on the course (borders included).  Returns
// whether the point moved.
bool moveToUnit(const UnitPoint& unit, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y)
{
    std::int16_t nx = toSlot(clampTo(unit.x, 0, bounds.width));
    std::int16_t ny = toSlot(clampTo(unit.y, 0, bounds.height));
    if (nx == *x && ny == *y) return false;
    *x = nx;
    *y = ny;
    return true;
}

// What a point prompt makes of a step input: a keystroke goes to
// `keystroke`; the pointer moves the point; a view that moved under the
// step puts it on the unit now under the pointer, as a move there would.
// A key that changed something lets the view follow the point.  Returns
// whether the prompt is done: 1 ended, 0 changed (the caller redraws), -1
// nothing yet.
template <typename OnKey>
int pointInput(const EventHooks& hooks, const StepInput& in, const PromptBounds& bounds, std::int16_t* x,
               std::int16_t* y, OnKey keystroke)
{
    if (in.kind == StepInputKind::Point) return moveToUnit(in.unit, bounds, x, y) ? 0 : -1;
    if (in.kind == StepInputKind::View) {
        if (in.atUnit) moveToUnit(in.unit, bounds, x, y);
        return 0;
    }
    if (in.kind != StepInputKind::Key) return -1;
    // A click confirms where it points.
    if (in.key.code == KEY_ENTER && in.atUnit) moveToUnit(in.unit, bounds, x, y);
    const int done = keystroke(in.key);
    if (done == 0 && hooks.view != nullptr && hooks.view->reveal) hooks.view->reveal({*x, *y});
    return done;
}

// A wheel turn of `wheel` steps as units of + (positive) or - on a length:
// each step one unit, FAST_STEP with Shift.  Formed in 64 bits (a long has
// 32 on Windows) and capped far above any length, so that no wheel value
// overflows.
int wheelUnits(int wheel, bool shift)
{
    std::int64_t units = (wheel < 0 ? -static_cast<std::int64_t>(wheel) : wheel) * std::int64_t{stepUnits(shift)};
    const std::int64_t cap = std::numeric_limits<std::int16_t>::max() * std::int64_t{2} + 1;
    return static_cast<int>(units < cap ? units : cap);
}

// Whether the prompt's caller lets `k` open a typed field.
bool opensTyping(const EventHooks& hooks, const Key& k)
{
    return hooks.typed != nullptr && opensTypedNumber(k.code);
}

// A length typed from the digit `first`, within lo..hi.  Returns whether
// the step ends: a value within the limits is set and ends it; one beyond
// them is brought to the limit and shown, for the user to confirm or
// change; Esc leaves *len as it was.
bool typedLength(const EventHooks& hooks, int first, long lo, long hi, std::int16_t* len)
{
    long value = *len;
    TypedEnd end = typeNumber(hooks, *hooks.typed, first, lo, hi, &value);
    if (end != TypedEnd::Cancelled) *len = toSlot(value);
    return end == TypedEnd::Set;
}

// A direction typed in degrees, as the value line shows it: a quarter turn
// (0, 90, 180, 270) is set and ends the step; any other angle within
// 0..270 is brought to the nearest quarter and shown, as a value beyond the
// limits is brought to them.
bool typedDirection(const EventHooks& hooks, int first, std::int16_t* dir)
{
    long degrees = *dir * 90L;
    TypedEnd end = typeNumber(hooks, *hooks.typed, first, 0, 270, &degrees);
    if (end == TypedEnd::Cancelled) return false;
    *dir = static_cast<std::int16_t>((degrees + 45) / 90);
    return end == TypedEnd::Set && degrees % 90 == 0;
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

// A letter in upper case; every other code as it is.
int upperAscii(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The next input of a name field: a keystroke (true, in *k), or with
// `lineAt` a left click, with the choice under it (false, in *clicked; -1
// when none).  Other events are passed over.
bool readFieldInput(const EventHooks& hooks, const std::function<int(int, int)>& lineAt, Keystroke* k,
                    int* clicked)
{
    if (!lineAt) {
        *k = waitKeystroke(hooks);
        return true;
    }
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        if (keystrokeOf(ev, k)) return true;
        if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left) {
            *clicked = lineAt(ev.x, ev.y);
            return false;
        }
    }
}

}  // namespace

void nottextxy(int x, int y, const char* str)
{
    int color = getcolor();
    setcolor(BLACK);
    outtextxy(x, y, str);
    setcolor(color);
}

bool getDir(const EventHooks& hooks, std::int16_t* dir, bool* isESC)
{
    static const struct {
        int scan;
        std::int16_t dir;
    } ARROW_DIRS[] = {{SCAN_RIGHT, 0}, {SCAN_UP, 1}, {SCAN_LEFT, 2}, {SCAN_DOWN, 3}};
    for (;;) {
        StepInput in = waitStepInput(hooks);
        if (in.kind == StepInputKind::Wheel) {
            // A quarter turn per step, counter-clockwise away from the user;
            // a stored value outside 0..3 is taken modulo 4 first.
            int turned = ((*dir % 4) + in.wheel % 4 + 8) % 4;
            *dir = static_cast<std::int16_t>(turned);
            return false;
        }
        if (in.kind == StepInputKind::View) return false;
        if (in.kind != StepInputKind::Key) continue;
        const Key& k = in.key;
        if (k.code == KEY_ENTER || escOffered(k, isESC)) return true;
        if (opensTyping(hooks, k)) return typedDirection(hooks, k.code, dir);
        for (const auto& a : ARROW_DIRS)
            if (isExtendedKey(k, a.scan)) {
                *dir = a.dir;
                return false;
            }
    }
}

bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y, bool* isESC)
{
    for (;;) {
        int done = pointInput(hooks, waitStepInput(hooks), bounds, x, y, [&](const Key& k) {
            if (k.code == KEY_ENTER || escOffered(k, isESC)) return 1;
            return moveByArrow(k, bounds, x, y) ? 0 : -1;
        });
        if (done >= 0) return done == 1;
    }
}

bool getCoords(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* x, std::int16_t* y,
               std::int16_t* ExSpace, bool* isESC)
{
    for (;;) {
        int done = pointInput(hooks, waitStepInput(hooks), bounds, x, y, [&](const Key& k) {
            if (k.code == KEY_ENTER || escOffered(k, isESC)) return 1;
            if (k.code == KEY_SPACE) {
                *ExSpace = *ExSpace == 0 ? 1 : 0;
                return 0;
            }
            return moveByArrow(k, bounds, x, y) ? 0 : -1;
        });
        if (done >= 0) return done == 1;
    }
}

bool getLength(const EventHooks& hooks, const PromptBounds& bounds, std::int16_t* len, bool* isESC)
{
    // Stops at one more than the larger dimension, as it always has.
    const long hi = static_cast<long>(std::max(bounds.width, bounds.height)) + 1;
    for (;;) {
        StepInput in = waitStepInput(hooks);
        if (in.kind == StepInputKind::Wheel) {
            // As far as that many + or - keys go, bounded as theirs are.
            const int units = wheelUnits(in.wheel, in.shift);
            *len = in.wheel > 0 ? stepUpTo(*len, units, hi) : stepDownTo(*len, units, 0);
            return false;
        }
        if (in.kind == StepInputKind::View) return false;
        if (in.kind != StepInputKind::Key) continue;
        const Key& k = in.key;
        if (k.code == KEY_ENTER || escOffered(k, isESC)) return true;
        if (opensTyping(hooks, k)) return typedLength(hooks, k.code, 0, hi, len);
        if (changeByPlusMinus(k, len, 0, hi)) return false;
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
        if (opensTyping(hooks, k)) return typedLength(hooks, k.code, 0, max, len);
        if (changeByPlusMinus(k, len, 0, max)) return false;
    }
}

bool askYesNo(const EventHooks& hooks, YesNoKeys keys, int x, int y, const char* str)
{
    outtextxy(x, y, str);
    for (;;) {
        Key k = waitKeystroke(hooks);
        // Esc backs out: the answer that changes nothing.
        int letter = k.code == KEY_ESC ? keys.no : upperAscii(k.code);
        if (letter == keys.yes || letter == keys.no) {
            nottextxy(x, y, str);
            return letter == keys.yes;
        }
    }
}

bool askYesNo(const EventHooks& hooks, YesNoKeys keys, int x, int y, const char* str, bool* isESC)
{
    outtextxy(x, y, str);
    for (;;) {
        Key k = waitKeystroke(hooks);
        if (k.code == KEY_ESC) {
            nottextxy(x, y, str);
            *isESC = true;
            return false;
        }
        int letter = upperAscii(k.code);
        if (letter == keys.yes || letter == keys.no) {
            nottextxy(x, y, str);
            return letter == keys.yes;
        }
    }
}

Answer askYesNoOr(const EventHooks& hooks, YesNoKeys keys, char third, int x, int y, const char* str)
{
    outtextxy(x, y, str);
    for (;;) {
        Key k = waitKeystroke(hooks);
        int letter = k.code == KEY_ESC ? keys.no : upperAscii(k.code);
        if (letter != keys.yes && letter != keys.no && letter != third) continue;
        nottextxy(x, y, str);
        return letter == keys.yes ? Answer::Yes : letter == keys.no ? Answer::No : Answer::Third;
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
    return getInt(hooks, x, y, str, ofs, lo, hi, nullptr);
}

int getInt(const EventHooks& hooks, int x, int y, const char* str, int ofs, int lo, long hi, const char* refused,
           bool* isESC)
{
    char buf[256];
    int nums = 1 + (hi > 9) + (hi > 99) + (hi > 999) + (hi > 9999);
    std::snprintf(buf, sizeof buf, str, lo, static_cast<int>(hi));
    int length = static_cast<int>(std::strlen(buf));
    // The digits and the cursor must stay inside the field's blanks.
    if (ofs < 0 || ofs >= length) return lo;
    if (ofs + nums >= length) nums = length - ofs - 1;
    if (nums < 1) return lo;

    // The range message stands right of the field, after two blank cells.
    char range[64] = "";
    if (refused != nullptr) std::snprintf(range, sizeof range, refused, lo, static_cast<int>(hi));
    const int rangeX = x + FONT_W * (length + 2);
    bool rangeShown = false;

    int inNums = 0;
    long value = 0;
    for (;;) {
        redrawField(x, y, length, buf);
        Key k = waitKeystroke(hooks);
        if (rangeShown) {
            nottextxy(rangeX, y, range);
            rangeShown = false;
        }
        if (k.code == KEY_LEFT_PROMPT || escOffered(k, isESC)) return lo;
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
            if (refused != nullptr) {
                outtextxy(rangeX, y, range);
                rangeShown = true;
            }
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
    getFilename(hooks, x, y, str, maxLength, format, NameChoices{});
}

void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength, const char* format,
                 const NameChoices& choices)
{
    char ext[4] = {};
    std::strncpy(ext, format, 3);
    int tokens = 0;
    int picked = -1;
    const int count = static_cast<int>(choices.names.size());
    std::snprintf(str, static_cast<size_t>(maxLength) + 5, "_.%s", ext);
    // Puts choice `i` in the field.
    auto pick = [&](int i) {
        picked = i;
        const std::string& name = choices.names[static_cast<size_t>(picked)];
        tokens = static_cast<int>(std::min(name.size(), static_cast<size_t>(maxLength)));
        std::memcpy(str, name.data(), static_cast<size_t>(tokens));
        if (tokens < maxLength) std::snprintf(str + tokens, 6, "_.%s", ext);
        else std::snprintf(str + tokens, 5, ".%s", ext);
    };
    for (;;) {
        redrawField(x, y, maxLength + 4, str);
        if (count > 0 && choices.show) choices.show(picked);
        Key k{};
        int clicked = -1;
        if (!readFieldInput(hooks, choices.lineAt, &k, &clicked)) {
            if (clicked < 0 || clicked >= count) continue;
            if (clicked != picked) {
                pick(clicked);
                continue;
            }
            k = Key{KEY_ENTER, 0};  // a click on the picked choice takes it
        }
        if (count > 0 && k.code == KEY_EXTENDED && (k.scan == SCAN_UP || k.scan == SCAN_DOWN)) {
            if (picked < 0) pick(k.scan == SCAN_DOWN ? 0 : count - 1);
            else pick((picked + (k.scan == SCAN_DOWN ? 1 : count - 1)) % count);
            continue;
        }
        if (k.code == KEY_ESC && choices.escaped != nullptr) {
            *choices.escaped = true;
            return;
        }
        int c = k.code == KEY_EXTENDED ? 0 : k.code;
        if (c == KEY_ENTER && picked >= 0 && choices.chosen != nullptr) {
            const bool gone = static_cast<size_t>(picked) < choices.gone.size() && choices.gone[static_cast<size_t>(picked)];
            if (gone) continue;
            *choices.chosen = picked;
            break;
        }
        // What is typed is the user's own name again, not the picked one.
        if (c != 0 && c != KEY_ENTER) picked = -1;
        if (tokens < maxLength) {
            if (isLetter(c)) {
                str[tokens++] = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            } else if (isDigit(c) && tokens > 0) {
                str[tokens++] = static_cast<char>(c);
            }
        }
        if (c == KEY_BACKSPACE && tokens > 0) tokens--;
        if (tokens < maxLength) std::snprintf(str + tokens, 6, "_.%s", ext);
        if (c == KEY_ENTER && tokens > 0) {
            if (choices.chosen != nullptr) *choices.chosen = -1;
            break;
        }
    }
    std::snprintf(str + tokens, 5, ".%s", ext);
    redrawField(x, y, maxLength + 4, str);
}

void getFilename(const EventHooks& hooks, int x, int y, char* str, int maxLength)
{
    getFilename(hooks, x, y, str, maxLength, "QXL");
}

}  // namespace qxl
