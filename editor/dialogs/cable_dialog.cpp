// The two lists are numbered lines under their question; a number key
// picks a line, Esc goes back.
#include "editor/dialogs/cable_dialog.h"

#include <string>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"
#include "toolkit/input_event.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// The cables the list offers, in its order (the virtual cable is for
// emulators and tests, chosen only through the settings file).
constexpr CableKind LISTED_CABLES[] = {CableKind::SilverLink, CableKind::DirectLink, CableKind::GrayLink};
static_assert(sizeof LISTED_CABLES / sizeof LISTED_CABLES[0] == sizeof TXT_CABLE_NAMES / sizeof TXT_CABLE_NAMES[0],
              "one name per cable listed");
constexpr CalcKind LISTED_CALCS[] = {CalcKind::TI83Plus, CalcKind::TI84Plus};
static_assert(sizeof LISTED_CALCS / sizeof LISTED_CALCS[0] == CALC_KIND_COUNT &&
                  sizeof TXT_CALC_NAMES / sizeof TXT_CALC_NAMES[0] == CALC_KIND_COUNT,
              "one name per calculator");

constexpr int LINE_SPACING = 10;

std::string lineText(int i, Msgid name)
{
    return std::to_string(i + 1) + "  " + tr(name);
}

// Shows `question` and the numbered `names`, waits for a number among them
// (its index) or Esc (-1), and erases them.
int pickFrom(const EventHooks& hooks, Msgid question, const Msgid* names, int count, int current)
{
    outtextxy(PROMPT_X, promptY(), tr(question));
    for (int i = 0; i < count; i++) {
        setcolor(i == current ? LIGHTBLUE : LIGHTGREEN);
        outtextxy(MESSAGE_X + 10, secondY() + LINE_SPACING * i, lineText(i, names[i]).c_str());
    }
    setcolor(LIGHTGREEN);
    int picked = -2;
    while (picked == -2) {
        Keystroke k = waitKeystroke(hooks);
        if (k.code == KEY_ESC) picked = -1;
        else if (k.code >= '1' && k.code < '1' + count) picked = k.code - '1';
    }
    for (int i = 0; i < count; i++) nottextxy(MESSAGE_X + 10, secondY() + LINE_SPACING * i, lineText(i, names[i]).c_str());
    nottextxy(PROMPT_X, promptY(), tr(question));
    return picked;
}

template <class T, int N>
int indexIn(const T (&list)[N], T value)
{
    for (int i = 0; i < N; i++)
        if (list[i] == value) return i;
    return -1;
}

}  // namespace

bool cableDialog(const EventHooks& hooks, LinkSettings* settings)
{
    outtextxy(TITLE_X, titleY(), tr(TXT_MENU_CABLE));
    LinkSettings chosen = *settings;
    const int cable = pickFrom(hooks, TXT_CABLE_WHICH, TXT_CABLE_NAMES, 3, indexIn(LISTED_CABLES, settings->cable));
    int calc = -1;
    if (cable >= 0) {
        chosen.cable = LISTED_CABLES[cable];
        chosen.port = 0;
        if (chosen.cable == CableKind::DirectLink) calc = indexIn(LISTED_CALCS, CalcKind::TI84Plus);
        else calc = pickFrom(hooks, TXT_CALC_WHICH, TXT_CALC_NAMES, CALC_KIND_COUNT, indexIn(LISTED_CALCS, settings->calc));
    }
    nottextxy(TITLE_X, titleY(), tr(TXT_MENU_CABLE));
    if (cable < 0 || calc < 0) return false;
    chosen.calc = LISTED_CALCS[calc];
    *settings = chosen;
    return true;
}

}  // namespace qxl
