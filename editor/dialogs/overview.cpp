// The overview of all courses: drawing the grid and running its keys.
#include "editor/dialogs/overview.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/document/project_courses.h"
#include "editor/dialogs/course_size.h"
#include "editor/views/course_thumbnail.h"
#include "editor/dialogs/entry_field.h"
#include "editor/dialogs/load_failure.h"
#include "editor/views/keys_panel.h"
#include "editor/views/layout.h"
#include "editor/dialogs/problem_list.h"
#include "editor/dialogs/project_file_list.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "editor/dialogs/yes_no_keys.h"
#include "export/project_problems.h"
#include "model/course_list.h"
#include "model/course_order.h"
#include "model/file_names.h"
#include "model/project_file.h"
#include "toolkit/event_wait.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

static_assert(OVERVIEW_COLUMNS * OVERVIEW_ROWS == MAX_COURSES, "one cell per course");

// The grid fills the upper half inside the frame.
constexpr int CELL_W = (MaxX - 1) / OVERVIEW_COLUMNS;
constexpr int CELL_H = (MaxY / 2 - 1) / OVERVIEW_ROWS;
constexpr int GRID_LEFT = 1 + (MaxX - 1 - OVERVIEW_COLUMNS * CELL_W) / 2;
constexpr int GRID_TOP = 1;
// Inside a cell: the picture's box, then the line with number and mark.
constexpr int THUMB_PAD = 5;
constexpr int LABEL_LINE = 2 * FONT_H;  // the label line and the space above it
constexpr int THUMB_W = CELL_W - 2 * THUMB_PAD;
constexpr int THUMB_H = CELL_H - 2 * THUMB_PAD - LABEL_LINE;
constexpr int MARK_COLUMN = 4;  // the mark starts this many characters after the number

// A course copied with Ctrl+C or read by Ctrl+I, owned until the overview
// ends.
struct CourseClip {
    element* list = nullptr;
    CourseClip() = default;
    CourseClip(const CourseClip&) = delete;
    CourseClip& operator=(const CourseClip&) = delete;
    ~CourseClip() { freeList(list); }
    void take(element* l)
    {
        freeList(list);
        list = l;
    }
};

void drawFrameLines()
{
    setcolor(LIGHTGREEN);
    rectangle(0, 0, MaxX, MaxY);
    line(0, MaxY / 2, MaxX, MaxY / 2);
    line(MaxX / 2, MaxY / 2, MaxX / 2, MaxY);
}

void drawMark(const Project& project, int n, int x, int y)
{
    char text[64];
    if (project.course(n) == nullptr) {
        setcolor(LIGHTGRAY);
        outtextxy(x, y, tr(TXT_OVERVIEW_MISSING));
        return;
    }
    const std::vector<Problem> problems = findCourseProblems(project, n);
    if (problems.empty()) {
        setcolor(LIGHTGREEN);
        outtextxy(x, y, tr(TXT_OVERVIEW_OK));
        return;
    }
    // Red where the export is refused, yellow where there are warnings only.
    const bool refused = std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return isError(p.kind); });
    const unsigned long count = problems.size();
    std::snprintf(text, sizeof text, trn(TXT_OVERVIEW_PROBLEMS, count), static_cast<int>(count));
    setcolor(refused ? LIGHTRED : YELLOW);
    outtextxy(x, y, text);
}

void drawCell(const Project& project, int n, const Thumbnail& t, bool framed)
{
    const OverviewCell c = overviewCell(n);
    // The picture is centred in its box.
    drawThumbnail(t, c.left + THUMB_PAD + (THUMB_W - t.width) / 2, c.top + THUMB_PAD + (THUMB_H - t.height) / 2);
    const int labelY = c.bottom - THUMB_PAD - FONT_H;
    char number[16];
    std::snprintf(number, sizeof number, "%i", n);
    setcolor(framed ? LIGHTBLUE : LIGHTGREEN);
    outtextxy(c.left + THUMB_PAD, labelY, number);
    drawMark(project, n, c.left + THUMB_PAD + MARK_COLUMN * FONT_W, labelY);
    if (framed) {
        setcolor(LIGHTBLUE);
        rectangle(c.left + 1, c.top + 1, c.right - 1, c.bottom - 1);
        rectangle(c.left + 2, c.top + 2, c.right - 2, c.bottom - 2);
    }
}

void drawFramedProblems(const Project& project, int framed)
{
    char header[96];
    int first = 0;
    if (project.course(framed) == nullptr) {
        std::snprintf(header, sizeof header, tr(TXT_OVERVIEW_COURSE_MISSING), framed);
        drawProblemList({}, -1, &first, header, "");
        return;
    }
    const std::vector<Problem> problems = findCourseProblems(project, framed);
    std::snprintf(header, sizeof header, tr(TXT_OVERVIEW_COURSE_PROBLEMS), framed, static_cast<int>(problems.size()));
    drawProblemList(problems, -1, &first, header, tr(TXT_OVERVIEW_NO_PROBLEMS));
}

}  // namespace

OverviewCell overviewCell(int n)
{
    const int i = n - 1;
    const int left = GRID_LEFT + (i % OVERVIEW_COLUMNS) * CELL_W;
    const int top = GRID_TOP + (i / OVERVIEW_COLUMNS) * CELL_H;
    return {left, top, left + CELL_W - 1, top + CELL_H - 1};
}

int overviewCourseAt(int x, int y)
{
    for (int n = 1; n <= MAX_COURSES; n++) {
        const OverviewCell c = overviewCell(n);
        if (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) return n;
    }
    return 0;
}

namespace {

// The frame, the 18 cells and the framed course's problems of `project`.
void drawGrid(const Project& project, int framed)
{
    // Each picture is drawn on the raster before the screen is put together.
    std::vector<Thumbnail> pictures;
    for (int n = 1; n <= MAX_COURSES; n++) pictures.push_back(renderThumbnail(project, n, THUMB_W, THUMB_H));
    cleardevice();
    setviewport(0, 0, MaxX, MaxY, 0);
    drawFrameLines();
    for (int n = 1; n <= MAX_COURSES; n++) drawCell(project, n, pictures[static_cast<std::size_t>(n - 1)], n == framed);
    drawFramedProblems(project, framed);
}

}  // namespace

void drawOverview(const Project& project, int framed)
{
    const int entryColor = getcolor();
    drawGrid(project, framed);
    setcolor(LIGHTBLUE);
    outtextxy(TITLE_X, menuBarY(), tr(TXT_OVERVIEW_TITLE));
    drawKeysPanel(TXT_OVERVIEW_KEYS);
    setcolor(entryColor);
}

namespace {

// What an event asks of the overview.
enum class Action { None, Move, Frame, Enter, MoveEarlier, MoveLater, Drag, Remove, Copy, Paste, Import, Undo, Redo, Leave };

struct Request {
    Action action = Action::None;
    int to = 0;    // Move: the course the frame goes to; Frame: the cell clicked; Drag: where it was let go
    int from = 0;  // Drag: the cell the press began on
};

bool ctrlKey(const InputEvent& ev, char letter)
{
    return ev.kind == InputKind::Key && ev.ctrl && ev.code == static_cast<unsigned char>(letter);
}

// Left and Right step through the courses in their order, from one row's
// end to the next row's start; Up and Down move a row.  The frame stops at
// courses 1 and 18.
int stepped(int framed, int scan)
{
    switch (scan) {
    case SCAN_LEFT: return framed > 1 ? framed - 1 : framed;
    case SCAN_RIGHT: return framed < MAX_COURSES ? framed + 1 : framed;
    case SCAN_UP: return framed > OVERVIEW_COLUMNS ? framed - OVERVIEW_COLUMNS : framed;
    case SCAN_DOWN: return framed + OVERVIEW_COLUMNS <= MAX_COURSES ? framed + OVERVIEW_COLUMNS : framed;
    default: return framed;
    }
}

Request requestOf(const InputEvent& ev, int framed)
{
    if (ev.kind == InputKind::Key && ev.code == KEY_EXTENDED && ev.scan == SCAN_DELETE) return {Action::Remove};
    if (ctrlKey(ev, 'c')) return {Action::Copy};
    if (ctrlKey(ev, 'v')) return {Action::Paste};
    if (ctrlKey(ev, 'i')) return {Action::Import};
    if (ctrlKey(ev, 'z')) return {Action::Undo};
    if (ctrlKey(ev, 'y')) return {Action::Redo};
    if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Right) return {Action::Leave};
    if (ev.kind == InputKind::PointerPress && ev.button == PointerButton::Left) return {Action::Frame, overviewCourseAt(ev.x, ev.y)};
    Keystroke k{};
    if (!keystrokeOf(ev, &k)) return {};
    if (k.code == KEY_ENTER) return {Action::Enter};
    if (k.code == KEY_ESC) return {Action::Leave};
    if (k.code != KEY_EXTENDED) return {};
    if (k.shift && k.scan == SCAN_LEFT) return {Action::MoveEarlier};
    if (k.shift && k.scan == SCAN_RIGHT) return {Action::MoveLater};
    return {Action::Move, stepped(framed, k.scan)};
}

// After a change: the session's course is where the list `current` (its
// course before the change) went, or, when that list is gone, the same
// number or the last course there is; its view follows.
void followCourse(Session& s, const Project& project, const element* current)
{
    int place = 0;
    for (int n = 1; n <= MAX_COURSES; n++)
        if (current != nullptr && project.course(n) == current) place = n;
    if (place == 0) place = std::max(1, std::min(s.course, lastCourse(project)));
    if (place != s.course || project.course(place) != current) s.selection.clear();
    s.course = place;
    viewCourse(s, project);
}

class Overview {
public:
    Overview(Session& s, Document& doc) : s_(s), doc_(doc), framed_(s.course) {}

    void run()
    {
        for (;;) {
            drawOverview(doc_.project(), framed_);
            for (;;) {
                Request r = requestOf(waitEvent(s_.hooks), framed_);
                if (r.action == Action::Frame) r = pressed(r.to);
                if (r.action == Action::None) continue;
                if (r.action == Action::Leave) return;
                if (r.action == Action::Enter) {
                    enter();
                    return;
                }
                act(r);
                break;
            }
        }
    }

private:
    const Project& project() const { return doc_.project(); }

    // A left press on cell `n` (0: outside the grid), followed to its
    // release: let go on another course it is a drag there; else a click,
    // which frames the cell, and a second click on the framed cell goes to
    // the course, as a double click does.
    Request pressed(int n)
    {
        for (;;) {
            const InputEvent ev = waitEvent(s_.hooks);
            if (ev.kind != InputKind::PointerRelease || ev.button != PointerButton::Left) continue;
            const int at = overviewCourseAt(ev.x, ev.y);
            if (n != 0 && at != 0 && at != n && project().course(n) != nullptr) return {Action::Drag, at, n};
            if (n == 0) return {};
            return n == framed_ ? Request{Action::Enter} : Request{Action::Frame, n};
        }
    }

    void act(const Request& r)
    {
        switch (r.action) {
        case Action::Move:
        case Action::Frame: framed_ = r.to; break;
        case Action::MoveEarlier: moveFramed(-1); break;
        case Action::MoveLater: moveFramed(+1); break;
        case Action::Drag: drag(r.from, r.to); break;
        case Action::Undo: doc_.undo(s_); break;
        case Action::Redo: doc_.redo(s_); break;
        case Action::Remove: removeFramed(); break;
        case Action::Copy:
            if (project().course(framed_) != nullptr) clip_.take(copyList(project().course(framed_)));
            break;
        case Action::Paste: paste(); break;
        case Action::Import: import(); break;
        default: break;
        }
    }

    // Goes to the framed course; on a missing place the first missing
    // course is made, as "Nästa bana" makes it.
    void enter()
    {
        const int place = project().course(framed_) != nullptr ? framed_ : firstMissingCourse(project());
        if (place == 0) return;
        doc_.change(s_, [&](Edit& e) {
            if (s_.course != place) s_.selection.clear();
            s_.course = place;
            showCourse(s_, e.project());
        });
    }

    // Swaps the framed course with its neighbour; the frame and the current
    // course go with it.
    void moveFramed(int by)
    {
        const int to = framed_ + by;
        if (project().course(framed_) == nullptr || project().course(to) == nullptr) return;
        doc_.change(s_, [&](Edit& e) {
            swapCourses(e.project(), framed_, to);
            s_.course = to;
            s_.selection.clear();
            viewCourse(s_, e.project());
        });
        framed_ = to;
    }

    // Moves course `from` to place `to` (at most the last course, as the
    // courses have no gaps), the courses between moving one place towards
    // where it was; the frame and the current course go with it.  One undo
    // step.
    void drag(int from, int to)
    {
        to = std::min(to, lastCourse(project()));
        if (to == from || project().course(from) == nullptr) return;
        const int step = to > from ? 1 : -1;
        doc_.change(s_, [&](Edit& e) {
            for (int n = from; n != to; n += step) swapCourses(e.project(), n, n + step);
            s_.course = to;
            s_.selection.clear();
            viewCourse(s_, e.project());
        });
        framed_ = to;
    }

    void removeFramed()
    {
        if (project().course(framed_) == nullptr) return;
        if (existingCourses(project()) <= 1) {
            getWaitKey(s_.hooks, MESSAGE_X, secondY(), tr(TXT_OVERVIEW_LAST_COURSE));
            return;
        }
        char question[96];
        std::snprintf(question, sizeof question, tr(TXT_OVERVIEW_REMOVE), framed_);
        if (!askYesNo(s_.hooks, yesNoKeys(), MESSAGE_X, secondY(), question)) return;
        const element* current = project().course(s_.course);
        doc_.change(s_, [&](Edit& e) {
            removeCourse(e.project(), framed_);
            followCourse(s_, e.project(), current);
        });
        if (project().course(framed_) == nullptr && framed_ > 1) framed_--;
    }

    // Puts the clipped course over the framed one (asking first) or into
    // the first missing place.
    void paste()
    {
        if (clip_.list == nullptr) return;
        const int place = pastePlace(project(), framed_);
        if (place == 0) {
            getWaitKey(s_.hooks, MESSAGE_X, secondY(), tr(TXT_OVERVIEW_FULL));
            return;
        }
        if (project().course(place) != nullptr) {
            char question[96];
            std::snprintf(question, sizeof question, tr(TXT_COPY_OVERWRITE), place);
            if (!askYesNo(s_.hooks, yesNoKeys(), MESSAGE_X, secondY(), question)) return;
        }
        const element* current = project().course(s_.course);
        doc_.change(s_, [&](Edit& e) {
            pasteCourse(e.project(), place, clip_.list);
            followCourse(s_, e.project(), current);
        });
        // On to the next cell, so that pastes one after the other fill the
        // courses that follow.
        framed_ = std::min(place + 1, MAX_COURSES);
    }

    // Reads a project file picked as "Ladda projekt" picks it, asks the
    // course number and pastes that course.
    void import()
    {
        Project read;
        ProjectFileName name;
        if (!readImportFile(&name, &read)) return;
        drawOverview(project(), framed_);
        char title[96];
        std::snprintf(title, sizeof title, tr(TXT_IMPORT_FROM), name.text);
        outtextxy(TITLE_X, titleY(), title);
        const int count = lastCourse(read);
        if (count < 1) {
            getWaitKey(s_.hooks, MESSAGE_X, secondY(), tr(TXT_IMPORT_NO_COURSE));
            return;
        }
        const int n = pickCourse(read, title);
        if (n == 0) return;
        clip_.take(read.takeCourse(n));
        drawOverview(project(), framed_);
        paste();
    }

    // The other file's courses as the overview shows its own: the arrows
    // and clicks frame one, Enter or a click on the framed one takes it.
    // Returns its number, or 0 for Esc or a right click.
    int pickCourse(const Project& read, const char* title)
    {
        int framed = 1;
        for (;;) {
            drawGrid(read, framed);
            setcolor(LIGHTBLUE);
            outtextxy(TITLE_X, menuBarY(), title);
            setcolor(LIGHTGREEN);
            outtextxy(PROMPT_X, promptY(), tr(TXT_IMPORT_PICK));
            const Request r = requestOf(waitEvent(s_.hooks), framed);
            Request chosen = r.action == Action::Frame ? clickOn(r.to, framed) : r;
            if (chosen.action == Action::Leave) return 0;
            if (chosen.action == Action::Enter && read.course(framed) != nullptr) return framed;
            if (chosen.action == Action::Move || chosen.action == Action::Frame) framed = chosen.to;
        }
    }

    // A press on cell `n` of a grid framed at `framed`, followed to its
    // release: a click frames the cell, a second one takes it.
    Request clickOn(int n, int framed)
    {
        for (;;) {
            const InputEvent ev = waitEvent(s_.hooks);
            if (ev.kind != InputKind::PointerRelease || ev.button != PointerButton::Left) continue;
            if (n == 0) return {};
            return n == framed ? Request{Action::Enter} : Request{Action::Frame, n};
        }
    }

    bool readImportFile(ProjectFileName* name, Project* read)
    {
        outtextxy(TITLE_X, titleY(), tr(TXT_IMPORT_TITLE));
        NameChoices choices = projectFileChoices(projectNamesIn("."));
        // Esc backs out to the overview, as in "Ladda projekt".
        bool escaped = false;
        choices.escaped = &escaped;
        LoadResult result = LoadResult::CannotOpen;
        for (;;) {
            getFilename(s_.hooks, PROMPT_X, promptY(), name->text, PROJECT_NAME_LENGTH, "QXL", choices);
            if (escaped) break;
            result = readProjectFile(name->text, read);
            if (result != LoadResult::CannotOpen) break;
            if (getWaitKey(s_.hooks, MESSAGE_X, secondY(), tr(TXT_NO_FILE))) break;
        }
        eraseProjectFileList();
        nottextxy(TITLE_X, titleY(), tr(TXT_IMPORT_TITLE));
        if (!escaped && result != LoadResult::Loaded && result != LoadResult::CannotOpen)
            reportLoadFailure(s_.hooks, result, name->text);
        return result == LoadResult::Loaded;
    }

    Session& s_;
    Document& doc_;
    int framed_;
    CourseClip clip_;
};

}  // namespace

void overviewCommand(Session& s, Document& doc)
{
    if (s.course < 1 || s.course > MAX_COURSES) s.course = 1;
    Overview(s, doc).run();
}

}  // namespace qxl
