// The answer keys come from the catalog like the questions that show them,
// so the two cannot disagree in any language that translates both.
#include "editor/dialogs/yes_no_keys.h"

#include <cstring>

#include "editor/text/texts.h"
#include "editor/text/translation.h"

namespace qxl {

namespace {

// The letter in upper case, or 0 for anything that is not an ASCII letter.
char upperLetter(char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

}  // namespace

YesNoKeys yesNoKeys()
{
    const char* keys = tr(TXT_YES_NO_KEYS);
    if (std::strlen(keys) == 2) {
        char yes = upperLetter(keys[0]), no = upperLetter(keys[1]);
        if (yes != 0 && no != 0 && yes != no) return {yes, no};
    }
    return {'J', 'N'};
}

char saveKey()
{
    const YesNoKeys keys = yesNoKeys();
    const char* text = tr(TXT_SAVE_KEY);
    const char key = std::strlen(text) == 1 ? upperLetter(text[0]) : 0;
    if (key != 0 && key != keys.yes && key != keys.no) return key;
    for (char c : {'S', 'A', 'B', 'C'})
        if (c != keys.yes && c != keys.no) return c;
    return 'S';  // not reached: two keys cannot take four letters
}

}  // namespace qxl
