// The one list of a project's problems, built from the export's own checks,
// its record writer and its data assembler.
#include "export/project_problems.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/plate_shape.h"
#include "model/records.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

// An axis-parallel box of course units, both corners included.
struct Box {
    long x1, y1, x2, y2;
};

// Whether the segment (x1, y1)-(x2, y2) meets the box: clipped against each
// side in turn (Liang and Barsky).  Slot values are 16-bit, so every product
// here is exact in double.
bool segmentMeetsBox(double x1, double y1, double x2, double y2, const Box& b)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.x1, b.x2 - x1, y1 - b.y1, b.y2 - y1};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool wallMeets(const element* course, const Box& box)
{
    for (const element* e = course; e != nullptr; e = e->pNext)
        if (e->id == ID_WALL && segmentMeetsBox(wallX1(*e), wallY1(*e), wallX2(*e), wallY2(*e), box)) return true;
    return false;
}

// The mat as the course view draws it; a foreign direction has the ball alone.
Box plateBox(const element& plate)
{
    long x = plateBallX(plate), y = plateBallY(plate);
    int d = plateDirection(plate);
    if (d < 0 || d >= PLATE_DIRECTIONS) return {x - 2, y - 2, x + 1, y + 1};
    const PlateShape& s = PLATE_SHAPES[d];
    return {x + std::min(s.matX1, s.matX2), y + std::min(s.matY1, s.matY2), x + std::max(s.matX1, s.matX2),
            y + std::max(s.matY1, s.matY2)};
}

// The ring the course view draws around the hole.
Box holeBox(const element& hole)
{
    long x = holeX(hole), y = holeY(hole);
    return {x - 3, y - 3, x + 2, y + 2};
}

struct CourseSize {
    long width, height;
    bool inside(long x, long y) const { return x >= 0 && y >= 0 && x <= width && y <= height; }
};

// Whether the element lies (partly) outside the course; a point may stand
// anywhere from 0 to the width and from 0 to the height, as the prompts let
// it.  The start screen has its own warning.
bool outside(const element& e, const CourseSize& size)
{
    switch (e.id) {
    case ID_STARTPLATE: return !size.inside(plateBallX(e), plateBallY(e));
    case ID_HOLE: return !size.inside(holeX(e), holeY(e));
    case ID_WALL: return !size.inside(wallX1(e), wallY1(e)) || !size.inside(wallX2(e), wallY2(e));
    case ID_SLOPE:
        return !size.inside(slopeX(e), slopeY(e)) ||
               !size.inside(static_cast<long>(slopeX(e)) + slopeLength(e), static_cast<long>(slopeY(e)) + slopeWidth(e));
    default: return false;
    }
}

// The start screen covers the calculator's display from its corner.
bool pastCourse(const element& screen, const CourseSize& size)
{
    long x = screenX(screen), y = screenY(screen);
    return x < 0 || y < 0 || x + MIN_COURSE_WIDTH > size.width || y + MIN_COURSE_HEIGHT > size.height;
}

int entryOf(const element* course, const element* target)
{
    int k = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, k++)
        if (e == target) return k;
    return 0;
}

int entryOfKind(const element* course, int id)
{
    return entryOf(course, findID(course, id));
}

// The list entry the misfit's export record (from 1) was written from,
// counted in the order writeCourseRecords writes them, or 0.  The window and
// the start record hold two elements each: the field's name tells which.
int entryOfRecord(const element* course, const FieldMisfit& m)
{
    const bool screenField = m.field.rfind("start-screen", 0) == 0;
    if (m.record == 1) return entryOfKind(course, screenField ? ID_STARTSCREEN : ID_BASE);
    if (m.record == 2) return entryOfKind(course, m.field.rfind("hole", 0) == 0 ? ID_HOLE : ID_STARTPLATE);
    int record = 2;
    if (hasSettings(findID(course, ID_STARTSCREEN)) && ++record == m.record)
        return entryOfKind(course, ID_STARTSCREEN);
    if (findID(course, ID_SLOPE) != nullptr) {
        record += 4;
        if (m.record <= record) return entryOfKind(course, ID_SLOPE);
    }
    int k = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, k++) {
        if (e->id != ID_WALL) continue;
        record += 1 + (wallEndPoint1(*e) != 0) + (wallEndPoint2(*e) != 0);
        if (m.record <= record) return k;
    }
    return 0;
}

void addMisfits(const element* course, int n, std::vector<Problem>* out)
{
    std::string text, error;
    if (writeCourseRecords(&text, course) != MissingElement::None) return;
    DataImage image;
    if (!assembleCourseRecords(text, n, &image, &error)) {
        Problem p(ProblemKind::UnreadableText, n);
        p.detail = error;
        out->push_back(p);
        return;
    }
    for (const FieldMisfit& m : image.misfits) {
        Problem p(ProblemKind::FieldMisfit, n, entryOfRecord(course, m));
        p.misfit = m;
        out->push_back(p);
    }
}

void add(std::vector<Problem>* out, ProblemKind kind, int n, int entry)
{
    out->push_back(Problem(kind, n, entry));
}

void addWarnings(const element* course, int n, std::vector<Problem>* out)
{
    const element* base = findID(course, ID_BASE);
    if (base != nullptr) {
        const CourseSize size{baseWidth(*base), baseHeight(*base)};
        // Counted first: a foreign course may have a million such records,
        // and a list grown by doubling would hold one and a half times them
        // at its peak.
        std::size_t count = 0;
        for (const element* e = course; e != nullptr; e = e->pNext) count += outside(*e, size) ? 1 : 0;
        out->reserve(out->size() + count + 3);
        int k = 1;
        for (const element* e = course; e != nullptr; e = e->pNext, k++)
            if (outside(*e, size)) add(out, ProblemKind::OutsideCourse, n, k);
        const element* screen = findID(course, ID_STARTSCREEN);
        if (screen != nullptr && pastCourse(*screen, size))
            add(out, ProblemKind::StartScreenPastCourse, n, entryOf(course, screen));
    }
    const element* plate = findID(course, ID_STARTPLATE);
    if (plate != nullptr && wallMeets(course, plateBox(*plate)))
        add(out, ProblemKind::PlateOnWall, n, entryOf(course, plate));
    const element* hole = findID(course, ID_HOLE);
    if (hole != nullptr && wallMeets(course, holeBox(*hole))) add(out, ProblemKind::HoleOnWall, n, entryOf(course, hole));
}

}  // namespace

bool isError(ProblemKind kind)
{
    return kind < ProblemKind::OutsideCourse;
}

std::vector<Problem> findCourseProblems(const Project& project, int n)
{
    std::vector<Problem> out;
    const element* course = project.course(n);
    if (course == nullptr) return out;
    if (findID(course, ID_STARTPLATE) == nullptr) add(&out, ProblemKind::NoStartPlate, n, 0);
    if (findID(course, ID_HOLE) == nullptr) add(&out, ProblemKind::NoHole, n, 0);
    // Without a slope every lookup gives -1 and no wall is invalid.
    const CourseSlope slope = findSlope(course);
    if (slope.record != nullptr) {
        int k = 1;
        for (const element* e = course; e != nullptr; e = e->pNext, k++)
            if (e->id == ID_WALL && classifyWall(e, slope) == WallKind::Invalid) add(&out, ProblemKind::InvalidWall, n, k);
    }
    int records = courseRecordCount(course);
    if (records > MAX_COURSE_RECORDS) {
        add(&out, ProblemKind::TooManyRecords, n, 0);
        out.back().records = records;
    }
    addMisfits(course, n, &out);
    addWarnings(course, n, &out);
    return out;
}

std::vector<Problem> findProblems(const Project& project)
{
    std::vector<Problem> out;
    Problem missing(ProblemKind::MissingCourses);
    for (int n = 1; n <= MAX_COURSES; n++) {
        if (project.course(n) == nullptr) {
            missing.missing.push_back(n);
            continue;
        }
        std::vector<Problem> course = findCourseProblems(project, n);
        // Moved, not copied: one course may hold nearly all of them.
        if (out.empty()) out = std::move(course);
        else out.insert(out.end(), std::make_move_iterator(course.begin()), std::make_move_iterator(course.end()));
    }
    if (!missing.missing.empty()) out.push_back(missing);
    return out;
}

int countErrors(const std::vector<Problem>& problems)
{
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const Problem& p) { return isError(p.kind); }));
}

}  // namespace qxl
