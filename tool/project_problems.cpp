// Collecting every refusal and misfit of a project, course by course, where
// the export itself stops at the first.
#include "tool/project_problems.h"

#include "export/course_records.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/wall_kind.h"

namespace qxl {

namespace {

std::string course(int n)
{
    return "course " + std::to_string(n);
}

void findInvalidWalls(const element* list, int n, std::vector<std::string>* out)
{
    const CourseSlope slope = findSlope(list);
    int k = 1;
    for (const element* e = list; e != nullptr; e = e->pNext, k++) {
        if (e->id != ID_WALL) continue;
        if (classifyWall(e, slope) == WallKind::Invalid)
            out->push_back(course(n) + ": record " + std::to_string(k) +
                           " is a wall with exactly one end on the slope");
    }
}

bool findMisfits(const element* list, int n, std::vector<FieldMisfit>* out, std::string* error)
{
    std::string text;
    if (writeCourseRecords(&text, list) != MissingElement::None) return true;
    DataImage image;
    if (!assembleCourseRecords(text, n, &image, error)) {
        *error = "cannot read the export text of " + course(n) + ": " + *error;
        return false;
    }
    out->insert(out->end(), image.misfits.begin(), image.misfits.end());
    return true;
}

std::string tooMany(int n, int records)
{
    return course(n) + " needs " + std::to_string(records) + " records; its count byte holds at most " +
           std::to_string(MAX_COURSE_RECORDS);
}

}  // namespace

bool findProjectProblems(const Project& project, ProjectProblems* out, std::string* error)
{
    out->refusals.clear();
    out->misfits.clear();
    int count = project.courseCount();
    if (count < MAX_COURSES)
        out->refusals.push_back(describeRefusal({ExportRefusal::MissingCourses, 0, 0}) + " (it has " +
                                std::to_string(count) + ")");
    for (int n = 1; n <= count; n++) findInvalidWalls(project.course(n), n, &out->refusals);
    for (int n = 1; n <= count; n++) {
        int records = courseRecordCount(project.course(n));
        if (records > MAX_COURSE_RECORDS) out->refusals.push_back(tooMany(n, records));
    }
    for (int n = 1; n <= count; n++) {
        if (findID(project.course(n), ID_STARTPLATE) == nullptr)
            out->refusals.push_back(describeMissing({n, MissingElement::StartPlate}));
        if (findID(project.course(n), ID_HOLE) == nullptr)
            out->refusals.push_back(describeMissing({n, MissingElement::Hole}));
    }
    for (int n = 1; n <= count; n++)
        if (!findMisfits(project.course(n), n, &out->misfits, error)) return false;
    return true;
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
    case ExportRefusal::None:
        break;
    }
    return "nothing";
}

std::string describeMissing(const ExportFailure& why)
{
    return course(why.course) + (why.missing == MissingElement::StartPlate ? " has no start plate" : " has no hole");
}

}  // namespace qxl
