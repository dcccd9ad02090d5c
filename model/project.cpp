// The project and its ownership of every record.
#include "model/project.h"

#include <utility>

#include "model/course_list.h"

namespace qxl {

// Each place in courses_ holds the head of a list the project owns, or null. Copying duplicates
// the lists, while moves and takeCourse hand over the heads themselves. Callers count courses from
// 1, so n is checked before n - 1 indexes the array.
Project::~Project()
{
    clear();
}

Project::Project(const Project& other)
{
    try {
        for (int k = 0; k < MAX_COURSES; k++) courses_[k] = copyList(other.courses_[k]);
    } catch (...) {
        // No destructor runs for a constructor that throws, so the lists copied so far are
        // released here.
        clear();
        throw;
    }
}

Project& Project::operator=(const Project& other)
{
    if (this != &other) {
        Project copy(other);  // the old courses stay until the copy is whole
        *this = std::move(copy);
    }
    return *this;
}

Project::Project(Project&& other) noexcept
{
    // The places here start out null, so the swap leaves other empty.
    for (int k = 0; k < MAX_COURSES; k++) std::swap(courses_[k], other.courses_[k]);
}

Project& Project::operator=(Project&& other) noexcept
{
    if (this != &other) {
        clear();
        for (int k = 0; k < MAX_COURSES; k++) std::swap(courses_[k], other.courses_[k]);
    }
    return *this;
}

const element* Project::course(int n) const
{
    if (n < 1 || n > MAX_COURSES) return nullptr;
    return courses_[n - 1];
}

element* Project::course(int n)
{
    if (n < 1 || n > MAX_COURSES) return nullptr;
    return courses_[n - 1];
}

void Project::setCourse(int n, element* list)
{
    if (n < 1 || n > MAX_COURSES) {
        freeList(list);
        return;
    }
    // Without this return, the list would be freed and then stored again.
    if (courses_[n - 1] == list) return;
    freeList(courses_[n - 1]);
    courses_[n - 1] = list;
}

element* Project::takeCourse(int n)
{
    if (n < 1 || n > MAX_COURSES) return nullptr;
    element* list = courses_[n - 1];
    courses_[n - 1] = nullptr;
    return list;
}

int Project::courseCount() const
{
    // Stops at the first gap: with courses 1 and 3 only, the result is 1.
    int n = 0;
    while (n < MAX_COURSES && courses_[n] != nullptr) n++;
    return n;
}

void Project::clear()
{
    for (element*& head : courses_) {
        freeList(head);
        // Keeps a later clear, such as the destructor's, from freeing the list twice.
        head = nullptr;
    }
}

bool Project::operator==(const Project& other) const
{
    // Places after a gap are compared too, although courseCount ignores them.
    for (int k = 0; k < MAX_COURSES; k++)
        if (!sameList(courses_[k], other.courses_[k])) return false;
    return true;
}

}  // namespace qxl
