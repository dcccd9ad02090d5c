// The screen frame and the element list of the lower-right quarter: the
// header, then one text line per record of the course in list order, each
// its kind's (kind_texts.h).
#include "editor/views/element_list.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "editor/views/layout.h"
#include "editor/views/list_window.h"
#include "editor/views/screen_frame.h"
#include "editor/views/marked_records.h"
#include "editor/views/kind_texts.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Every kind's list line fits (kind_texts.h), and the header and markers.
constexpr std::size_t LINE_SIZE = LIST_LINE_SIZE;

int lineColor(bool highlighted, bool invalid)
{
    if (highlighted) return invalid ? LIGHTRED : LIGHTBLUE;
    return invalid ? RED : LIGHTGREEN;
}

// Screen lines of each record of the list from `ptr`: two for a record
// with a line below its own (a start screen with an energy set).
std::vector<int> entryLines(const element* ptr)
{
    std::vector<int> lines;
    for (const element* e = ptr; e != nullptr; e = e->pNext) {
        char below[LINE_SIZE];
        lines.push_back(formatLineBelow(e, below, sizeof below) ? 2 : 1);
    }
    return lines;
}

// Blanks the list's lines inside the frame, for a window that scrolled.
void clearListLines()
{
    setcolor(BLACK);
    for (int y = listLineY(0); y < MaxY; y++) line(MaxX / 2 + 1, y, MaxX - 1, y);
}

void drawMarker(int row, const char* format, int count)
{
    char text[LINE_SIZE];
    std::snprintf(text, sizeof text, format, count);
    setcolor(LIGHTGREEN);
    outtextxy(listLineX(), listLineY(row), text);
}

// Draws records window.first .. window.end - 1 from row `row` on, walls
// judged against `slope`.  Returns the row after them; *color receives the
// last line's colour.
int drawElementLines(const element* ptr, CourseSlope slope, const ListWindow& window, int highlight,
                     const std::vector<int>& marked, int row, int* color)
{
    int i = 0;
    SelectionWalk walk(marked);
    for (const element* e = ptr; e != nullptr && i < window.end; e = e->pNext, i++) {
        if (i < window.first) continue;
        char text[LINE_SIZE];
        bool invalid = formatListLine(e, slope, text, sizeof text);
        *color = lineColor(i + 1 == highlight || walk.has(i + 1), invalid);
        setcolor(*color);
        outtextxy(listLineX(), listLineY(row++), text);
        // The line below (a start screen's friction) keeps the record's colour.
        if (formatLineBelow(e, text, sizeof text))
            outtextxy(listLineX(), listLineY(row++), text);
    }
    return row;
}

}  // namespace

int drawEditorScreen(const CourseView& s, const element* ptr, int highlight)
{
    int first = 0;
    return drawEditorScreen(s, ptr, highlight, &first);
}

int drawEditorScreen(const CourseView& s, const element* ptr, int highlight, int* firstShown)
{
    if (highlight == 0) {
        char header[LINE_SIZE];
        if (ptr != nullptr)
            std::snprintf(header, sizeof header, tr(TXT_HEADER), s.course, s.zoom);
        else
            std::snprintf(header, sizeof header, tr(TXT_HEADER_NO_ZOOM), s.course);
        cleardevice();
        setcolor(LIGHTGREEN);
        drawScreenFrame();
        setcolor(LIGHTGREEN);
        outtextxy(listHeaderX(), listHeaderY(), header);
    }

    const std::vector<int> lines = entryLines(ptr);
    const int count = static_cast<int>(lines.size());
    ListWindow window = scrollListWindow(lines, highlight - 1, listRows(), *firstShown);
    *firstShown = window.first;
    const bool scrolls = window.hiddenAbove > 0 || window.hiddenBelow > 0;
    // A list that fits is drawn over itself and only changes colour; a
    // scrolled one has other texts on its lines now.
    if (scrolls && highlight != 0) clearListLines();

    int color = LIGHTGREEN;
    int row = 0;
    if (window.hiddenAbove > 0) drawMarker(row++, tr(TXT_LIST_MORE_ABOVE), window.hiddenAbove);
    // The selected records' lines are marked as the highlighted one is.
    const std::vector<int> marked = ptr == s.first ? markedPositions(s.selection) : std::vector<int>{};
    row = drawElementLines(ptr, findSlope(s.first), window, highlight, marked, row, &color);
    if (window.hiddenBelow > 0) drawMarker(row, tr(TXT_LIST_MORE_BELOW), window.hiddenBelow);
    // The colour left is the last record line's, as callers expect of the
    // list, also when a marker was drawn after it.
    setcolor(color);
    return count;
}

void drawEditorScreen(const CourseView& s, const element* ptr)
{
    drawEditorScreen(s, ptr, 0);
}

bool elementLine(const CourseView& v, const element* e, char* out, std::size_t size)
{
    return formatListLine(e, findSlope(v.first), out, size);
}

int listElementAt(const element* ptr, int highlight, int firstShown, int x, int y)
{
    if (x < listLineX() || x >= MaxX) return 0;
    // The window as drawEditorScreen worked it out for this highlight and start.
    const std::vector<int> lines = entryLines(ptr);
    const ListWindow window = scrollListWindow(lines, highlight - 1, listRows(), firstShown);
    // Half the space between two lines above each text, so lines meet.
    const int spacing = listLineY(1) - listLineY(0);
    const int margin = (spacing - FONT_H) / 2;
    int row = window.hiddenAbove > 0 ? 1 : 0;  // under the marker line
    for (int i = window.first; i < window.end; i++) {
        int top = listLineY(row) - margin;
        if (y >= top && y < top + lines[i] * spacing) return i + 1;
        row += lines[i];
    }
    return 0;
}

}  // namespace qxl
