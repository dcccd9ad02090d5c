// The typed field of the step prompts: a text of digits edited in place,
// drawn as the entry fields are (colour 10 on black, an underscore cursor).
#include "toolkit/typed_number.h"

#include <string>

#include "toolkit/graphics.h"

namespace qxl {

namespace {

// More digits than any 16-bit value needs, so that a long run of keys can
// neither overflow the value nor the field.
constexpr std::size_t MAX_DIGITS = 6;

bool isDecimalSign(int c)
{
    return c == ',' || c == '.';
}

// Paints the cells black and keeps the current colour, which the prompt's
// caller goes on drawing its texts in.
void eraseCells(int x, int y, int cells)
{
    int color = getcolor();
    setcolor(BLACK);
    for (int i = 0; i < FONT_H; i++) line(x, y + i, x + FONT_W * cells, y + i);
    setcolor(color);
}

// The field in colour 10, as the entry fields draw theirs.
void drawField(const TypedNumber& form, const std::string& text)
{
    eraseCells(form.x, form.y, form.clearCells);
    int color = getcolor();
    setcolor(LIGHTGREEN);
    outtextxy(form.x, form.y, (text + "_").c_str());
    setcolor(color);
}

std::size_t digitsAfterSign(const std::string& text)
{
    std::size_t sign = text.find_first_of(",.");
    return sign == std::string::npos ? 0 : text.size() - sign - 1;
}

// Whether the key may be added to the text as it stands.
bool accepts(const std::string& text, int code, int decimals)
{
    bool hasSign = text.find_first_of(",.") != std::string::npos;
    if (isDecimalSign(code)) return decimals > 0 && !hasSign && !text.empty();
    if (code < '0' || code > '9') return false;
    if (hasSign) return digitsAfterSign(text) < static_cast<std::size_t>(decimals);
    return text.size() < MAX_DIGITS;
}

}  // namespace

bool opensTypedNumber(int code)
{
    return code >= '0' && code <= '9';
}

bool parseTypedNumber(const char* text, int decimals, long* value)
{
    long whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool sign = false, any = false;
    for (const char* p = text; *p != '\0'; p++) {
        if (isDecimalSign(*p)) {
            if (sign || decimals == 0) return false;
            sign = true;
        } else if (*p >= '0' && *p <= '9') {
            any = true;
            if (sign) {
                if (++fractionDigits > decimals) return false;
                fraction = fraction * 10 + (*p - '0');
            } else {
                if (whole > 99999) return false;
                whole = whole * 10 + (*p - '0');
            }
        } else {
            return false;
        }
    }
    if (!any) return false;
    for (; fractionDigits < decimals; fractionDigits++) fraction *= 10;
    long scale = decimals > 0 ? 10 : 1;
    *value = whole * scale + fraction;
    return true;
}

TypedEnd typeNumber(const EventHooks& hooks, const TypedNumber& form, int first, long lo, long hi, long* value)
{
    std::string text(1, static_cast<char>(first));
    for (;;) {
        drawField(form, text);
        Keystroke k = waitKeystroke(hooks);
        if (k.code == KEY_ESC || k.code == KEY_LEFT_PROMPT) {
            eraseCells(form.x, form.y, form.clearCells);
            return TypedEnd::Cancelled;
        }
        if (k.code == KEY_BACKSPACE) {
            if (!text.empty()) text.pop_back();
            continue;
        }
        if (k.code == KEY_ENTER) {
            eraseCells(form.x, form.y, form.clearCells);
            long typed = 0;
            if (!parseTypedNumber(text.c_str(), form.decimals, &typed)) return TypedEnd::Cancelled;
            if (typed < lo || typed > hi) {
                *value = typed < lo ? lo : hi;
                return TypedEnd::Clamped;
            }
            *value = typed;
            return TypedEnd::Set;
        }
        if (accepts(text, k.code, form.decimals)) text.push_back(static_cast<char>(k.code));
    }
}

}  // namespace qxl
