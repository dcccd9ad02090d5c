// The project's problems as qxltool's sentences, grouped as info prints
// them: the refusals by kind, the misfits, then the warnings.
#include "tool/project_problems.h"

#include "export/course_records.h"
#include "model/project.h"

namespace qxl {

namespace {

std::string course(int n)
{
    return "course " + std::to_string(n);
}

// Prints the entry number as it stands in the problem, with no offset: course 2, entry 5 gives
// "course 2: record 5".
std::string record(const Problem& p)
{
    return course(p.course) + ": record " + std::to_string(p.entry);
}

std::string tooMany(int n, int records)
{
    return course(n) + " needs " + std::to_string(records) + " records; its count byte holds at most " +
           std::to_string(MAX_COURSE_RECORDS);
}

// The sentence of a refusal; empty for kinds that are not refusals.
std::string refusalSentence(const Problem& p)
{
    switch (p.kind) {
    case ProblemKind::MissingCourses:
        // describeRefusal reads no course for this kind, so the two zeros are only fillers. The
        // count in brackets is the number of courses present: with 18 as the maximum and 3
        // missing, it says "(it has 15)".
        return describeRefusal({ExportRefusal::MissingCourses, 0, 0}) + " (it has " +
               std::to_string(MAX_COURSES - static_cast<int>(p.missing().size())) + ")";
    case ProblemKind::InvalidWall: return record(p) + " is a wall with exactly one end on the slope";
    case ProblemKind::TooManyRecords: return tooMany(p.course, p.records);
    case ProblemKind::NoStartPlate: return describeMissing({p.course, MissingElement::StartPlate});
    case ProblemKind::NoHole: return describeMissing({p.course, MissingElement::Hole});
    // A kind added to REFUSAL_GROUPS needs a case above as well, or it is listed as an empty line.
    default: return "";
    }
}

std::string warningText(const WarningAt& w)
{
    const std::string most = std::to_string(CALC_FREE_RAM_MAX);
    // The two size warnings speak of bytes and not of a record, so they return before the course
    // and record prefix is built.
    if (w.kind == ProblemKind::AppVarBeyondRam)
        return "QXLEVEL is " + std::to_string(w.bytes) + " bytes; a TI-83 Plus or TI-84 Plus has at most about " +
               most + " bytes of RAM free";
    if (w.kind == ProblemKind::ProgramRouteBeyondRam)
        return "ZQXLEVEL's program and the QXLEVEL it makes need " + std::to_string(w.bytes) +
               " bytes of RAM at once; a calculator has at most about " + most + " free (send QXLEVEL.8xv instead)";
    const std::string at = course(w.course) + ": record " + std::to_string(w.entry);
    switch (w.kind) {
    case ProblemKind::CourseSizeBeyond:
        return at + " is a course size beyond the size question's limits (" + std::to_string(MIN_COURSE_WIDTH) + ".." +
               std::to_string(MAX_COURSE_WIDTH) + " x " + std::to_string(MIN_COURSE_HEIGHT) + ".." +
               std::to_string(MAX_COURSE_HEIGHT) + "): the editor shows it clipped";
    case ProblemKind::OutsideCourse: return at + " lies outside the course";
    case ProblemKind::StartScreenPastCourse: return at + " is a start screen that reaches past the course";
    case ProblemKind::PlateOnWall: return at + " is a start plate that lies on a wall";
    case ProblemKind::HoleOnWall: return at + " is a hole that lies on a wall";
    // An empty sentence: a new kind that isError does not count as an error still reaches the
    // warnings, so it needs its own case here.
    default: return "";
    }
}

// The refusals in the groups info has always listed them in.
constexpr ProblemKind REFUSAL_GROUPS[][2] = {
    {ProblemKind::MissingCourses, ProblemKind::MissingCourses},
    {ProblemKind::InvalidWall, ProblemKind::InvalidWall},
    {ProblemKind::TooManyRecords, ProblemKind::TooManyRecords},
    {ProblemKind::NoStartPlate, ProblemKind::NoHole},
};

}  // namespace

// The lists are emptied first, so *out can be used again. The search for unreadable text runs
// through the whole list before anything is added, which leaves all three lists empty when false
// is returned.
bool findProjectProblems(const Project& project, ProjectProblems* out, std::string* error)
{
    out->refusals.clear();
    out->misfits.clear();
    out->warnings.clear();
    const std::vector<Problem> problems = findProblems(project);
    for (const Problem& p : problems) {
        if (p.kind == ProblemKind::UnreadableText) {
            *error = "cannot read the export text of " + course(p.course) + ": " + p.detail();
            return false;
        }
    }
    // One pass over all problems for each group gives the group order, while the order of
    // findProblems is kept within a group. The last group pairs two kinds so that start plate and
    // hole refusals stay mixed in that order; the others name one kind twice. A refusal kind
    // missing from the table is dropped.
    for (const auto& group : REFUSAL_GROUPS)
        for (const Problem& p : problems)
            if (p.kind == group[0] || p.kind == group[1]) out->refusals.push_back(refusalSentence(p));
    for (const Problem& p : problems) {
        // The listing's entry number is stored beside the misfit, since describeMisfitAt needs it
        // for the "record" it names.
        if (p.kind == ProblemKind::FieldMisfit) out->misfits.push_back({p.entry, p.misfit()});
        // Only the four plain values are copied; describeWarning makes the text from them later.
        if (!isError(p.kind)) out->warnings.push_back({p.kind, p.course, p.entry, p.bytes});
    }
    return true;
}

std::string describeMisfitAt(const MisfitAt& m)
{
    return course(m.misfit.course) + ": record " + std::to_string(m.entry) + ", " + describeMisfitWithin(m.misfit);
}

std::string describeWarning(const WarningAt& w)
{
    return warningText(w);
}

std::string describeRefusal(const ExportCheck& check)
{
    switch (check.refusal) {
    case ExportRefusal::MissingCourses:
        return "the export needs all " + std::to_string(MAX_COURSES) + " courses";
    case ExportRefusal::InvalidWall:
        return course(check.course) + " has a wall with exactly one end on the slope";
    case ExportRefusal::TooManyRecords:
        return course(check.course) + " has more records than its count byte can hold (" +
               std::to_string(MAX_COURSE_RECORDS) + ")";
    // None leaves the switch and ends as "nothing".
    case ExportRefusal::None:
        break;
    }
    return "nothing";
}

std::string describeMissing(const ExportFailure& why)
{
    // Every value other than StartPlate reads as a missing hole, so a further MissingElement would
    // need its own branch.
    return course(why.course) + (why.missing == MissingElement::StartPlate ? " has no start plate" : " has no hole");
}

}  // namespace qxl
