// Converting course tables to and from plain values for tests.
#include "tests/support/course_snapshot.h"

namespace qxl {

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

ProjectValues snapshot(element* const table[MAX_LEVELS])
{
    int last = MAX_LEVELS;
    while (last > 0 && table[last - 1] == nullptr) last--;
    ProjectValues project;
    for (int k = 0; k < last; k++) project.push_back(courseValues(table[k]));
    return project;
}

void buildTable(const ProjectValues& project, element* table[MAX_LEVELS])
{
    for (int k = 0; k < MAX_LEVELS; k++) {
        table[k] = nullptr;
        if (k >= static_cast<int>(project.size())) continue;
        element* last = nullptr;
        for (const RecordValues& r : project[k]) {
            element* e = newElement();
            e->id = r[0];
            for (int i = 0; i < ELEMENT_SLOTS; i++) e->coords[i] = r[1 + i];
            if (last == nullptr) table[k] = e;
            else last->pNext = e;
            last = e;
        }
    }
}

}  // namespace qxl
