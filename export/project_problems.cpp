// The one list of a project's problems, built from the export's own record
// order (course_records), its record writer and its data assembler.  Each
// course is looked through by the checks of one table, in the order of the
// kinds, so that one more check is one more row.
#include "export/project_problems.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/element_kinds.h"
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
    bool inside(const CoursePoint& p) const { return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height; }
};

// Whether the element lies (partly) outside the course: one of the points
// its kind's row judges it by at the border lies off the course.  A point
// may stand anywhere from 0 to the width and from 0 to the height, as the
// prompts let it.  The start screen has its own warning.
bool outside(const element& e, const CourseSize& size)
{
    const ElementKind* kind = elementKind(e.id);
    if (kind == nullptr) return false;
    CoursePoint points[MAX_KIND_POINTS];
    const int n = kind->borderPoints(e, points);
    for (int i = 0; i < n; i++)
        if (!size.inside(points[i])) return true;
    return false;
}

// The start screen covers the calculator's display from its corner.
bool pastCourse(const element& screen, const CourseSize& size)
{
    long x = screenX(screen), y = screenY(screen);
    return x < 0 || y < 0 || x + MIN_COURSE_WIDTH > size.width || y + MIN_COURSE_HEIGHT > size.height;
}

// One course, and what its checks ask of it, found once: the first record
// of each kind with its entry number (0 when missing), the slope, and the
// export's record count.
struct CourseFacts {
    const element* list;
    int n;
    const element* firsts[ELEMENT_KIND_COUNT] = {};
    int entries[ELEMENT_KIND_COUNT] = {};
    CourseSlope slope{};
    int records = 0;

    const element* first(int id) const { return firsts[kindIndex(id)]; }
    int entry(int id) const { return entries[kindIndex(id)]; }
};

// One pass over the list: the first of each kind, as findID finds it.
CourseFacts factsOf(const element* course, int n)
{
    CourseFacts f{course, n};
    int k = 1;
    for (const element* e = course; e != nullptr; e = e->pNext, k++) {
        const int i = kindIndex(e->id);
        if (i < 0 || f.firsts[i] != nullptr) continue;
        f.firsts[i] = e;
        f.entries[i] = k;
    }
    f.slope.record = f.first(ID_SLOPE);
    f.records = courseRecordCount(course);
    return f;
}

using Problems = std::vector<Problem>;

void add(Problems* out, ProblemKind kind, int n, int entry)
{
    out->push_back(Problem(kind, n, entry));
}

void checkStartPlate(const CourseFacts& f, Problems* out)
{
    if (f.first(ID_STARTPLATE) == nullptr) add(out, ProblemKind::NoStartPlate, f.n, 0);
}

void checkHole(const CourseFacts& f, Problems* out)
{
    if (f.first(ID_HOLE) == nullptr) add(out, ProblemKind::NoHole, f.n, 0);
}

void checkWallsOnSlope(const CourseFacts& f, Problems* out)
{
    // Without a slope every lookup gives -1 and no wall is invalid.
    if (f.slope.record == nullptr) return;
    int k = 1;
    for (const element* e = f.list; e != nullptr; e = e->pNext, k++)
        if (e->id == ID_WALL && classifyWall(e, f.slope) == WallKind::Invalid) add(out, ProblemKind::InvalidWall, f.n, k);
}

void checkRecordCount(const CourseFacts& f, Problems* out)
{
    if (f.records <= MAX_COURSE_RECORDS) return;
    add(out, ProblemKind::TooManyRecords, f.n, 0);
    out->back().records = f.records;
}

// The values of the course's export records that do not fit their fields,
// each with the entry of the element it was written from: the export's own
// record order says which element a record is written from, and
// recordElementAt which of the two a window or start record's field is.
void checkMisfits(const CourseFacts& f, Problems* out)
{
    // A course of more records than the count byte holds is refused for
    // that already; one the export stops at (a missing start plate or
    // hole, which its records' rows require) gets no text.
    if (f.records > MAX_COURSE_RECORDS) return;
    std::string text, error;
    if (writeCourseRecords(&text, f.list) != MissingElement::None) return;
    DataImage image;
    if (!assembleCourseRecords(text, f.n, &image, &error)) {
        out->push_back(unreadableProblem(f.n, error));
        return;
    }
    if (image.misfits.empty()) return;
    // The element of each misfit, through the export's own record order (the
    // course has at most MAX_COURSE_RECORDS records here), then their entry
    // numbers in one walk of the list.
    std::vector<CourseRecord> order;
    order.reserve(static_cast<std::size_t>(f.records));
    visitCourseRecords(f.list, [&order](const CourseRecord& r) { order.push_back(r); });
    std::vector<const element*> from(image.misfits.size(), nullptr);
    std::unordered_map<const element*, int> entries;
    for (std::size_t i = 0; i < image.misfits.size(); i++) {
        const FieldMisfit& m = image.misfits[i];
        if (m.record < 1 || m.record > static_cast<int>(order.size())) continue;
        from[i] = recordElementAt(order[static_cast<std::size_t>(m.record - 1)], m.offset);
        if (from[i] != nullptr) entries.emplace(from[i], 0);
    }
    int k = 1;
    for (const element* e = f.list; e != nullptr; e = e->pNext, k++) {
        auto at = entries.find(e);
        if (at != entries.end()) at->second = k;
    }
    for (std::size_t i = 0; i < image.misfits.size(); i++)
        out->push_back(misfitProblem(f.n, from[i] != nullptr ? entries[from[i]] : 0, image.misfits[i]));
}

// A size the size question never gives (a foreign or forged file): the
// course view shows such a course clipped.
void checkCourseSize(const CourseFacts& f, Problems* out)
{
    const element* base = f.first(ID_BASE);
    if (base == nullptr) return;
    const int w = baseWidth(*base), h = baseHeight(*base);
    if (w < MIN_COURSE_WIDTH || w > MAX_COURSE_WIDTH || h < MIN_COURSE_HEIGHT || h > MAX_COURSE_HEIGHT)
        add(out, ProblemKind::CourseSizeBeyond, f.n, f.entry(ID_BASE));
}

void checkOutside(const CourseFacts& f, Problems* out)
{
    const element* base = f.first(ID_BASE);
    if (base == nullptr) return;
    const CourseSize size{baseWidth(*base), baseHeight(*base)};
    // Counted first: a foreign course may have a million such records, and
    // a list grown by doubling would hold one and a half times them at its
    // peak.
    std::size_t count = 0;
    for (const element* e = f.list; e != nullptr; e = e->pNext) count += outside(*e, size) ? 1 : 0;
    out->reserve(out->size() + count);
    int k = 1;
    for (const element* e = f.list; e != nullptr; e = e->pNext, k++)
        if (outside(*e, size)) add(out, ProblemKind::OutsideCourse, f.n, k);
}

void checkStartScreen(const CourseFacts& f, Problems* out)
{
    const element* base = f.first(ID_BASE);
    const element* screen = f.first(ID_STARTSCREEN);
    if (base == nullptr || screen == nullptr) return;
    if (pastCourse(*screen, {baseWidth(*base), baseHeight(*base)}))
        add(out, ProblemKind::StartScreenPastCourse, f.n, f.entry(ID_STARTSCREEN));
}

void checkPlateOnWall(const CourseFacts& f, Problems* out)
{
    const element* plate = f.first(ID_STARTPLATE);
    if (plate != nullptr && wallMeets(f.list, plateBox(*plate))) add(out, ProblemKind::PlateOnWall, f.n, f.entry(ID_STARTPLATE));
}

void checkHoleOnWall(const CourseFacts& f, Problems* out)
{
    const element* hole = f.first(ID_HOLE);
    if (hole != nullptr && wallMeets(f.list, holeBox(*hole))) add(out, ProblemKind::HoleOnWall, f.n, f.entry(ID_HOLE));
}

using CourseCheck = void (*)(const CourseFacts&, Problems*);

// Every check of one course, in the order of the kinds they find (the
// missing courses are the project's, found by findProblems).  Each is linear
// in the course.
struct CheckRow {
    ProblemKind kind;
    CourseCheck check;
};
constexpr CheckRow COURSE_CHECKS[] = {
    {ProblemKind::NoStartPlate, checkStartPlate},
    {ProblemKind::NoHole, checkHole},
    {ProblemKind::InvalidWall, checkWallsOnSlope},
    {ProblemKind::TooManyRecords, checkRecordCount},
    {ProblemKind::FieldMisfit, checkMisfits},  // UnreadableText too, in its place
    {ProblemKind::CourseSizeBeyond, checkCourseSize},
    {ProblemKind::OutsideCourse, checkOutside},
    {ProblemKind::StartScreenPastCourse, checkStartScreen},
    {ProblemKind::PlateOnWall, checkPlateOnWall},
    {ProblemKind::HoleOnWall, checkHoleOnWall},
};

constexpr bool checksInKindOrder()
{
    for (std::size_t i = 1; i < std::size(COURSE_CHECKS); i++)
        if (COURSE_CHECKS[i - 1].kind >= COURSE_CHECKS[i].kind) return false;
    return true;
}
static_assert(checksInKindOrder(), "a course's problems come in the order of their kinds");
static_assert(std::size(COURSE_CHECKS) == static_cast<std::size_t>(ProblemKind::HoleOnWall) - 1,
              "one check per kind of a course, besides UnreadableText (found with the misfits) and MissingCourses");

}  // namespace

const ProblemDetail& Problem::detailOrNone() const
{
    static const ProblemDetail none{};
    return more != nullptr ? *more : none;
}

Problem missingCoursesProblem(std::vector<int> missing)
{
    Problem p(ProblemKind::MissingCourses);
    p.more = std::make_shared<const ProblemDetail>(ProblemDetail{std::move(missing), {}, {}});
    return p;
}

Problem misfitProblem(int course, int entry, const FieldMisfit& misfit)
{
    Problem p(ProblemKind::FieldMisfit, course, entry);
    p.more = std::make_shared<const ProblemDetail>(ProblemDetail{{}, misfit, {}});
    return p;
}

Problem unreadableProblem(int course, std::string reason)
{
    Problem p(ProblemKind::UnreadableText, course);
    p.more = std::make_shared<const ProblemDetail>(ProblemDetail{{}, {}, std::move(reason)});
    return p;
}

bool isError(ProblemKind kind)
{
    return kind < ProblemKind::CourseSizeBeyond;
}

std::vector<Problem> findCourseProblems(const Project& project, int n)
{
    std::vector<Problem> out;
    const element* course = project.course(n);
    if (course == nullptr) return out;
    const CourseFacts facts = factsOf(course, n);
    for (const CheckRow& row : COURSE_CHECKS) row.check(facts, &out);
    return out;
}

std::vector<Problem> findProblems(const Project& project)
{
    std::vector<Problem> out;
    std::vector<int> missing;
    for (int n = 1; n <= MAX_COURSES; n++) {
        if (project.course(n) == nullptr) {
            missing.push_back(n);
            continue;
        }
        std::vector<Problem> course = findCourseProblems(project, n);
        // Moved, not copied: one course may hold nearly all of them.
        if (out.empty()) out = std::move(course);
        else out.insert(out.end(), std::make_move_iterator(course.begin()), std::make_move_iterator(course.end()));
    }
    if (!missing.empty()) out.push_back(missingCoursesProblem(std::move(missing)));
    // The program route holds the program, which carries every byte of the
    // AppVar's data, and the AppVar it makes at once.
    const int bytes = appVarBytes(project);
    if (bytes > CALC_FREE_RAM_MAX) {
        Problem p(ProblemKind::AppVarBeyondRam);
        p.bytes = bytes;
        out.push_back(p);
    }
    if (2 * bytes > CALC_FREE_RAM_MAX) {
        Problem p(ProblemKind::ProgramRouteBeyondRam);
        p.bytes = 2 * bytes;
        out.push_back(p);
    }
    return out;
}

int appVarBytes(const Project& project)
{
    // Length word, "QXL", format word, 18 offsets; per course a count byte
    // and its records.
    int bytes = 2 + 3 + 2 + 2 * MAX_COURSES;
    for (int n = 1; n <= MAX_COURSES; n++)
        if (const element* course = project.course(n)) bytes += 1 + 12 * courseRecordCount(course);
    return bytes;
}

int countErrors(const std::vector<Problem>& problems)
{
    return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const Problem& p) { return isError(p.kind); }));
}

}  // namespace qxl
