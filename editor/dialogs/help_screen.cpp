// Drawing the help screen over the whole raster: the course and the list are
// repainted by the main loop afterwards, so nothing needs to be kept.
#include "editor/dialogs/help_screen.h"

#include <algorithm>
#include <cstdio>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/graphics.h"
#include "toolkit/event_wait.h"

namespace qxl {

namespace {

constexpr int HELP_X = 20;
constexpr int HELP_TITLE_Y = 20;
constexpr int HELP_FIRST_Y = 44;
constexpr int HELP_LINE_SPACING = 14;
constexpr int HELP_HEADING_GAP = 6;  // extra space above each heading
// The foot's lines, from the bottom of the raster up; the page's last line
// keeps one line's space above the first of them.
constexpr int HELP_FOOT_Y = SCREEN_H - 2 - HELP_LINE_SPACING - FONT_H;
constexpr int HELP_TURN_Y = HELP_FOOT_Y - HELP_LINE_SPACING;
// The column of what a key does, on the 8-pixel text grid of the keys: at
// least this far in, and one blank cell right of the widest key in the
// language shown.
constexpr int HELP_WHAT_MIN_X = HELP_X + 8 * 29;

int whatColumnX(const std::vector<HelpLine>& lines)
{
    int widest = 0;
    for (const HelpLine& line : lines)
        if (line.key != nullptr) widest = std::max(widest, textWidth(tr(*line.key)));
    return std::max(HELP_WHAT_MIN_X, HELP_X + 8 + widest + 8);
}

// Where the key lines of one page may go: above the foot, and with room for
// the line that turns the pages.
constexpr int LAST_LINE_Y = HELP_TURN_Y - HELP_LINE_SPACING - FONT_H;

// The lines of the help table split into pages: [first, end) of `lines`.
std::vector<std::pair<std::size_t, std::size_t>> splitPages(const std::vector<HelpLine>& lines)
{
    std::vector<std::pair<std::size_t, std::size_t>> pages;
    std::size_t first = 0;
    int y = HELP_FIRST_Y;
    for (std::size_t i = 0; i < lines.size(); i++) {
        const bool heading = lines[i].key == nullptr;
        int at = y + (heading && i > first ? HELP_HEADING_GAP : 0);
        // A heading needs its first line below it on the same page.
        const int needs = heading ? at + HELP_LINE_SPACING : at;
        if (needs > LAST_LINE_Y && i > first) {
            pages.push_back({first, i});
            first = i;
            at = HELP_FIRST_Y;
        }
        y = at + HELP_LINE_SPACING;
    }
    pages.push_back({first, lines.size()});
    return pages;
}

void drawPage(const std::vector<HelpText>& page)
{
    cleardevice();
    for (const HelpText& t : page) {
        setcolor(t.color);
        outtextxy(t.x, t.y, t.text.c_str());
    }
}

bool isKey(const InputEvent& ev, unsigned char scan)
{
    return ev.kind == InputKind::Key && ev.code == KEY_EXTENDED && ev.scan == scan;
}

}  // namespace

std::vector<std::vector<HelpText>> helpPages(const std::vector<HelpLine>& lines)
{
    const auto split = splitPages(lines);
    const int whatX = whatColumnX(lines);
    std::vector<std::vector<HelpText>> pages;
    for (std::size_t p = 0; p < split.size(); p++) {
        std::vector<HelpText> page = {{HELP_X, HELP_TITLE_Y, tr(TXT_HELP_TITLE), LIGHTBLUE}};
        if (split.size() > 1) {
            char number[16];
            std::snprintf(number, sizeof number, "%i/%i", static_cast<int>(p + 1), static_cast<int>(split.size()));
            page.push_back({SCREEN_W - HELP_X - textWidth(number), HELP_TITLE_Y, number, LIGHTBLUE});
        }
        int y = HELP_FIRST_Y;
        for (std::size_t i = split[p].first; i < split[p].second; i++) {
            const HelpLine& line = lines[i];
            if (line.key == nullptr) {
                if (i > split[p].first) y += HELP_HEADING_GAP;
                page.push_back({HELP_X, y, tr(line.what), LIGHTBLUE});
            } else {
                page.push_back({HELP_X + 8, y, tr(*line.key), LIGHTGREEN});
                page.push_back({whatX, y, tr(line.what), LIGHTGREEN});
            }
            y += HELP_LINE_SPACING;
        }
        if (split.size() > 1) page.push_back({HELP_X, HELP_TURN_Y, tr(TXT_HELP_TURN_PAGES), LIGHTGREEN});
        page.push_back({HELP_X, HELP_FOOT_Y, tr(TXT_PRESS_KEY), LIGHTGREEN});
        pages.push_back(std::move(page));
    }
    return pages;
}

void showHelpScreen(const EventHooks& hooks, const std::vector<HelpLine>& lines)
{
    const int entryColor = getcolor();
    const std::vector<std::vector<HelpText>> pages = helpPages(lines);
    const int last = static_cast<int>(pages.size()) - 1;
    int shown = 0;
    drawPage(pages.front());
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        // With several pages the page keys and the wheel turn them (never
        // past the first or the last); every other key closes the screen, as
        // the page keys do where there is one page.
        int to = shown;
        const bool turns = last > 0 && (isKey(ev, SCAN_PAGE_DOWN) || isKey(ev, SCAN_PAGE_UP) || ev.kind == InputKind::Wheel);
        if (turns) {
            const bool next = isKey(ev, SCAN_PAGE_DOWN) || (ev.kind == InputKind::Wheel && ev.wheel < 0);
            to = std::clamp(shown + (next ? 1 : -1), 0, last);
        } else if (ev.kind == InputKind::Key || ev.kind == InputKind::Text) {
            break;
        }
        if (to == shown) continue;
        shown = to;
        drawPage(pages[static_cast<std::size_t>(shown)]);
    }
    setcolor(entryColor);
}

}  // namespace qxl
