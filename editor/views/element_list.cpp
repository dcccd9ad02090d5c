// The screen frame and the element list of the lower-right quarter: the
// header, then one text line per record of the course in list order, walls
// classified by the slope lookups at their ends.
#include "editor/views/element_list.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "editor/views/layout.h"
#include "editor/views/list_window.h"
#include "editor/views/screen_frame.h"
#include "editor/views/marked_records.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/records.h"
#include "model/wall_kind.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Room for every line format with any 16-bit slot values (the longest, the
// start plate's with five six-character numbers, is under 100 bytes of UTF-8),
// and for the joined friction line.
constexpr std::size_t LINE_SIZE = 160;
// One friction text ("Friktion studs: -3276.-8%" at the extreme).
constexpr std::size_t FRICTION_SIZE = 48;
static_assert(LINE_SIZE >= 2 * FRICTION_SIZE + 3, "the joined friction line must fit a line buffer");

const char* endpointPrefix(std::int16_t flag)
{
    return flag != 0 ? tr(TXT_LIST_ENDPOINT) : "";
}

// A wall's line.  The lookups search the current course, whichever list is
// shown (`slope` is its slope), end 1 first.  Returns whether exactly one
// end is on the slope.
bool formatWall(const element* e, CourseSlope slope, char* out, std::size_t size)
{
    WallKind kind = classifyWall(e, slope);
    const char* format = kind == WallKind::Invalid   ? tr(TXT_LIST_BAD_WALL)
                         : kind == WallKind::InSlope ? tr(TXT_LIST_SLOPE_WALL)
                                                     : tr(TXT_LIST_WALL);
    std::snprintf(out, size, format, endpointPrefix(wallEndPoint1(*e)), wallX1(*e), wallY1(*e),
                  endpointPrefix(wallEndPoint2(*e)), wallX2(*e), wallY2(*e));
    return kind == WallKind::Invalid;
}

bool baseLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_BASE), baseWidth(*e), baseHeight(*e));
    return false;
}

bool plateLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_STARTPLATE), plateDirection(*e) * 90, plateBallX(*e), plateBallY(*e),
                  plateSide1(*e), plateSide2(*e));
    return false;
}

bool holeLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_HOLE), holeX(*e), holeY(*e));
    return false;
}

bool slopeLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    std::snprintf(out, size, tr(TXT_LIST_SLOPE), slopeX(*e), slopeY(*e), slopeLength(*e), slopeWidth(*e),
                  slopeHeight(*e));
    return false;
}

bool screenLine(const element* e, CourseSlope, char* out, std::size_t size)
{
    if (screenAngle(*e) == STANDARD)
        std::snprintf(out, size, tr(TXT_LIST_STARTSCREEN), screenX(*e), screenY(*e));
    else
        std::snprintf(out, size, tr(TXT_LIST_STARTSCREEN_ANGLE), screenX(*e), screenY(*e), screenAngle(*e));
    return false;
}

// Each kind's list line, one row per kind: formats the record's line into
// `out` and returns whether the record is an invalid wall.
struct KindLine {
    std::int16_t id;
    bool (*format)(const element* e, CourseSlope slope, char* out, std::size_t size);
};

constexpr KindLine KIND_LINES[] = {
    {ID_BASE, baseLine}, {ID_STARTPLATE, plateLine}, {ID_HOLE, holeLine},
    {ID_WALL, formatWall}, {ID_SLOPE, slopeLine},  {ID_STARTSCREEN, screenLine},
};
static_assert(sizeof KIND_LINES / sizeof KIND_LINES[0] == ELEMENT_KIND_COUNT, "a list line for every kind");

// Formats the record's line into `out`.  Returns whether the record is an
// invalid wall.  Values are printed as the record holds them; the direction in
// degrees is formed in int, so no file value wraps.
bool formatLine(const element* e, CourseSlope slope, char* out, std::size_t size)
{
    for (const KindLine& k : KIND_LINES)
        if (k.id == e->id) return k.format(e, slope, out, size);
    // A kind without fields: all seven slots as they stand.
    const std::int16_t* c = e->coords;
    std::snprintf(out, size, tr(TXT_LIST_UNKNOWN), e->id, c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    return false;
}

// The friction line under a start-screen record.  Returns false, and leaves
// `out` alone, when both energies are STANDARD.
bool formatFriction(const element* e, char* out, std::size_t size)
{
    int rolling = screenRolling(*e), bounce = screenBounce(*e);
    if (rolling == STANDARD && bounce == STANDARD) return false;
    char a[FRICTION_SIZE] = "", b[FRICTION_SIZE] = "";
    if (rolling != STANDARD) std::snprintf(a, sizeof a, tr(TXT_LIST_FRICTION), rolling / 10, rolling % 10);
    if (bounce != STANDARD) std::snprintf(b, sizeof b, tr(TXT_LIST_BOUNCE), bounce / 10, bounce % 10);
    if (rolling != STANDARD && bounce != STANDARD)
        std::snprintf(out, size, tr(TXT_LIST_FRICTION_BOTH), a, b);
    else
        std::snprintf(out, size, "%s", rolling != STANDARD ? a : b);
    return true;
}

int lineColor(bool highlighted, bool invalid)
{
    if (highlighted) return invalid ? LIGHTRED : LIGHTBLUE;
    return invalid ? RED : LIGHTGREEN;
}

// Screen lines of each record of the list from `ptr`: a start screen with
// an energy set has its friction line below it.
std::vector<int> entryLines(const element* ptr)
{
    std::vector<int> lines;
    for (const element* e = ptr; e != nullptr; e = e->pNext) {
        bool friction = e->id == ID_STARTSCREEN && (screenRolling(*e) != STANDARD || screenBounce(*e) != STANDARD);
        lines.push_back(friction ? 2 : 1);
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
        bool invalid = formatLine(e, slope, text, sizeof text);
        *color = lineColor(i + 1 == highlight || walk.has(i + 1), invalid);
        setcolor(*color);
        outtextxy(listLineX(), listLineY(row++), text);
        // The friction line keeps the start-screen line's colour.
        if (e->id == ID_STARTSCREEN && formatFriction(e, text, sizeof text))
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
    return formatLine(e, findSlope(v.first), out, size);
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
