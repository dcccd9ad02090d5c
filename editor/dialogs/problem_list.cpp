// The problem list of F3, drawn and chosen from in the element list's panel.
#include "editor/dialogs/problem_list.h"

#include <cstdio>

#include "editor/document/course_cursor.h"
#include "editor/views/keys_panel.h"
#include "editor/views/layout.h"
#include "editor/views/list_window.h"
#include "editor/dialogs/problem_text.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Each problem takes exactly one line, so the line heights handed to scrollListWindow are all 1.
// Drawing and hit testing both come through here; with the same highlight and firstShown they get
// the same window, which keeps a click on the row the user sees.
ListWindow windowOf(const std::vector<Problem>& problems, int highlight, int firstShown)
{
    const std::vector<int> lines(problems.size(), 1);
    return scrollListWindow(lines, highlight, listRows(), firstShown);
}

// The panel inside the frame; the list's lines are clipped to it, since a
// translation may make a line wider than the panel.
constexpr int PANEL_LEFT = MaxX / 2 + 1, PANEL_TOP = MaxY / 2 + 1;

void setPanelViewport()
{
    // The last argument turns clipping on. Coordinates now count from the panel's corner, so text
    // placed with listLineX and listLineY must have PANEL_LEFT and PANEL_TOP subtracted.
    setviewport(PANEL_LEFT, PANEL_TOP, MaxX - 1, MaxY - 1, 1);
}

void clearPanel()
{
    setPanelViewport();
    clearviewport();
    // Back to the whole screen without clipping, because the header and the counted lines are
    // drawn in screen coordinates.
    setviewport(0, 0, MaxX, MaxY, 0);
}

// The format, in any translation, must take exactly one int. The row is counted from 0 in screen
// coordinates, so the panel viewport must not be set when this is called.
void drawCounted(int row, Msgid format, int count)
{
    char text[96];
    std::snprintf(text, sizeof text, tr(format), count);
    setcolor(LIGHTGREEN);
    outtextxy(listLineX(), listLineY(row), text);
}

}  // namespace

void drawProblemList(const std::vector<Problem>& problems, int highlight, int* firstShown)
{
    char header[96];
    std::snprintf(header, sizeof header, tr(TXT_PROBLEMS_HEADER), static_cast<int>(problems.size()));
    drawProblemList(problems, highlight, firstShown, header, tr(TXT_PROBLEMS_NONE));
}

void drawProblemList(const std::vector<Problem>& problems, int highlight, int* firstShown, const char* header,
                     const char* emptyText)
{
    // Both ways out of the function put this colour back.
    int entryColor = getcolor();
    clearPanel();
    setcolor(LIGHTGREEN);
    // The header stands where the element list's header does.
    outtextxy(listHeaderX(), listHeaderY(), header);
    // An empty list returns before any window is computed, so *firstShown keeps its value.
    if (problems.empty()) {
        outtextxy(listLineX(), listLineY(0), emptyText);
        setcolor(entryColor);
        return;
    }
    const ListWindow w = windowOf(problems, highlight, *firstShown);
    *firstShown = w.first;
    int row = 0;
    // The marker uses up row 0 and moves the first problem to row 1; problemLineAt starts its
    // count the same way.
    if (w.hiddenAbove > 0) drawCounted(row++, TXT_PROBLEMS_MORE_ABOVE, w.hiddenAbove);
    setPanelViewport();
    for (int i = w.first; i < w.end; i++) {
        const Problem& p = problems[static_cast<std::size_t>(i)];
        setcolor(problemColor(p, i == highlight));
        outtextxy(listLineX() - PANEL_LEFT, listLineY(row++) - PANEL_TOP, problemLine(p).c_str());
    }
    setviewport(0, 0, MaxX, MaxY, 0);
    // After the loop, row is the one just below the last problem drawn.
    if (w.hiddenBelow > 0) drawCounted(row, TXT_PROBLEMS_MORE_BELOW, w.hiddenBelow);
    setcolor(entryColor);
}

// Rebuilds the window that was drawn and walks its rows. The highlight and firstShown must be
// those of the last drawProblemList call, or the answer belongs to another line. The marker rows
// give -1.
int problemLineAt(const std::vector<Problem>& problems, int highlight, int firstShown, int x, int y)
{
    if (x < listLineX() || x >= MaxX || problems.empty()) return -1;
    const ListWindow w = windowOf(problems, highlight, firstShown);
    const int spacing = listLineY(1) - listLineY(0);
    // Half the space between lines goes above the text, so the rows meet without gaps. With a
    // spacing of 10 and a font height of 8, a line drawn at y 100 takes clicks from 99 to 108.
    const int margin = (spacing - FONT_H) / 2;
    int row = w.hiddenAbove > 0 ? 1 : 0;
    for (int i = w.first; i < w.end; i++, row++) {
        int top = listLineY(row) - margin;
        if (y >= top && y < top + spacing) return i;
    }
    return -1;
}

int chooseProblem(const EventHooks& hooks, const std::vector<Problem>& problems)
{
    const int count = static_cast<int>(problems.size());
    int line = count > 0 ? 0 : -1;
    int firstShown = 0;
    drawProblemList(problems, line, &firstShown);
    for (;;) {
        InputEvent ev = waitEvent(hooks);
        // With no lines to move between, a key, text or a press of any button leaves; other events
        // are ignored.
        if (count == 0) {
            if (ev.kind == InputKind::Key || ev.kind == InputKind::Text || ev.kind == InputKind::PointerPress) return -1;
            continue;
        }
        int next = line;
        Keystroke k{};
        if (keystrokeOf(ev, &k)) {
            if (k.code == KEY_ENTER) return line;
            if (k.code == KEY_ESC) return -1;
            if (k.code == KEY_EXTENDED && k.scan == SCAN_DOWN) next = line + 1;
            if (k.code == KEY_EXTENDED && k.scan == SCAN_UP) next = line - 1;
        } else if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Right) {
            return -1;
        } else if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left) {
            int at = problemLineAt(problems, line, firstShown, ev.x, ev.y);
            // This test must precede the move below: a click on the highlighted line chooses it,
            // while one on another line only moves the highlight there.
            if (at >= 0 && at == line) return line;
            if (at >= 0) next = at;
        } else if (ev.kind == InputKind::Wheel && ev.wheel != 0) {
            next = line + (ev.wheel > 0 ? -1 : 1);
        }
        if (next == line) continue;
        line = next < 0 ? count - 1 : next >= count ? 0 : next;
        drawProblemList(problems, line, &firstShown);
    }
}

void goToProblem(Session& s, const Project& project, const Problem& p)
{
    // A problem without a course number falls back to the last course; with no courses at all the
    // next line returns.
    int course = p.course > 0 ? p.course : project.courseCount();
    if (course < 1 || project.course(course) == nullptr) return;
    const int before = s.course;
    s.course = course;
    // viewCourse works on s.course, so that is set first. When it fails, the old course is put
    // back and viewed again, and the selection is not touched.
    if (!viewCourse(s, project)) {
        s.course = before;
        viewCourse(s, project);
        return;
    }
    // An element is selected, as a click on it selects it; the base record
    // (the course size) is never selected, so it is highlighted instead.
    s.selection.clear();
    if (p.entry >= 2)
        s.selection = {p.entry};
    else
        s.highlight = p.entry;
}

void problemListCommand(Session& s, const Project& project, const std::vector<Problem>& problems)
{
    drawKeysPanel(TXT_PROBLEM_LIST_KEYS);
    int chosen = chooseProblem(s.hooks, problems);
    // The index refers to the same vector the list was drawn from. The test keeps -1 from being
    // turned into a huge index.
    if (chosen >= 0) goToProblem(s, project, problems[static_cast<std::size_t>(chosen)]);
}

}  // namespace qxl
