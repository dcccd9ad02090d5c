// Converting projects to and from plain values for tests.
#include "tests/support/course_snapshot.h"

#include "model/course_list.h"

namespace qxl {

// Turns element lists into plain arrays and back. courseValues puts a record's id at index 0 and
// slot i at index 1 + i, and buildTable reads that same layout, so the two must change together.
std::vector<RecordValues> courseValues(const element* head)
{
    std::vector<RecordValues> course;
    for (const element* e = head; e != nullptr; e = e->pNext) {
        RecordValues r{};
        r[0] = e->id;
        for (int i = 0; i < ELEMENT_SLOTS; i++) r[1 + i] = e->coords[i];
        course.push_back(r);
    }
    return course;
}

ProjectValues snapshot(const Project& project)
{
    // Only empty courses at the end are trimmed: with courses 1 and 3 set, last is 3 and course 2
    // gives an empty vector.
    int last = MAX_COURSES;
    while (last > 0 && project.course(last) == nullptr) last--;
    ProjectValues values;
    for (int n = 1; n <= last; n++) values.push_back(courseValues(project.course(n)));
    return values;
}

void buildTable(const ProjectValues& values, Project* out)
{
    out->clear();
    for (int n = 1; n <= static_cast<int>(values.size()) && n <= MAX_COURSES; n++) {
        // An empty vector leaves head null, so a gap comes back as a gap.
        element* head = nullptr;
        element* last = nullptr;
        for (const RecordValues& r : values[n - 1]) {
            element* e = newElement();
            e->id = r[0];
            for (int i = 0; i < ELEMENT_SLOTS; i++) e->coords[i] = r[1 + i];
            if (last == nullptr) head = e;
            else last->pNext = e;
            last = e;
        }
        out->setCourse(n, head);
    }
}

}  // namespace qxl
