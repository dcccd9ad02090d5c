// The project: the 18 course lists, each owned by it.  It can be copied
// (every record anew) and compared, so that a caller can keep a snapshot of
// a whole project and tell whether it has changed since.
#pragma once

#include <cstdint>

#include "model/element.h"

namespace qxl {

constexpr int MAX_COURSES = 18;

class Project {
public:
    Project() = default;
    ~Project();
    Project(const Project& other);
    Project& operator=(const Project& other);
    Project(Project&& other) noexcept;
    Project& operator=(Project&& other) noexcept;

    // The first record of course n (1..18); null when the course does not
    // exist or n is out of range.  The project keeps owning it.  A project
    // seen as const gives its records as const: only who may change the
    // project (in the editor: a change, through its Edit) can write them.
    const element* course(int n) const;
    element* course(int n);

    // Makes `list` course n (1..18), releasing what the course held; the
    // project owns `list` from now on (null empties the course).  Out of
    // range, `list` is released and nothing else changes.
    void setCourse(int n, element* list);

    // Gives up course n (1..18): returns its list, which the caller owns
    // from now on, and leaves the place empty.  Null when the course does
    // not exist or n is out of range.
    element* takeCourse(int n);

    // Number of courses from course 1 up to the first that does not exist.
    int courseCount() const;

    // Releases every course.
    void clear();

    // Same courses with the same records (id and slots) in the same order.
    bool operator==(const Project& other) const;
    bool operator!=(const Project& other) const { return !(*this == other); }

private:
    element* courses_[MAX_COURSES] = {};
};

}  // namespace qxl
