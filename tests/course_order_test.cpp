// Swapping, removing and pasting whole courses: at the first and last
// places, with missing places, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "model/course_list.h"
#include "model/course_order.h"
#include "model/project.h"
#include "model/records.h"
#include "tests/support/course_builder.h"

namespace qxl {

namespace {

// Courses 1..count, course k with a base width of 94 + k, so that its
// origin can be told wherever it goes.
Project numbered(int count)
{
    Project p;
    for (int k = 1; k <= count; k++) p.setCourse(k, buildCourse(k, 0, {{ID_HOLE, {0, 0, 0, 5, 5}}}));
    return p;
}

// The origin of each place's course, 0 for a missing place, up to the last
// place that holds one.
std::vector<int> order(const Project& p)
{
    std::vector<int> out;
    for (int n = 1; n <= MAX_COURSES; n++) out.push_back(p.course(n) ? baseExtraWidth(*p.course(n)) : 0);
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

using Order = std::vector<int>;

TEST(CourseOrder, SwapsNeighboursAtTheFirstAndLastPlaces)
{
    Project p = numbered(4);
    EXPECT_TRUE(swapCourses(p, 1, 2));
    EXPECT_EQ(order(p), (Order{2, 1, 3, 4}));
    EXPECT_TRUE(swapCourses(p, 4, 3));
    EXPECT_EQ(order(p), (Order{2, 1, 4, 3}));
    Project full = numbered(18);
    EXPECT_TRUE(swapCourses(full, 18, 17));
    EXPECT_EQ(order(full)[16], 18);
    EXPECT_EQ(order(full)[17], 17);
}

TEST(CourseOrder, RefusesASwapWithAMissingPlaceOrOutOfRange)
{
    Project p = numbered(3);
    for (auto [a, b] : {std::pair{3, 4}, {0, 1}, {18, 19}, {1, -1}}) {
        EXPECT_FALSE(swapCourses(p, a, b)) << a << "," << b;
        EXPECT_EQ(order(p), (Order{1, 2, 3}));
    }
}

TEST(CourseOrder, RemovingMovesTheLaterCoursesUp)
{
    Project p = numbered(18);
    EXPECT_TRUE(removeCourse(p, 1));
    EXPECT_EQ(order(p).size(), 17u);
    EXPECT_EQ(order(p).front(), 2);
    EXPECT_EQ(order(p).back(), 18);
    EXPECT_EQ(p.course(18), nullptr);
    EXPECT_TRUE(removeCourse(p, 17));  // the last: nothing moves
    EXPECT_EQ(order(p).size(), 16u);
    EXPECT_EQ(order(p).back(), 17);
    Project q = numbered(3);
    EXPECT_TRUE(removeCourse(q, 2));
    EXPECT_EQ(order(q), (Order{1, 3}));
}

TEST(CourseOrder, TheOnlyCourseAndMissingOnesAreNotRemoved)
{
    Project p = numbered(1);
    EXPECT_FALSE(removeCourse(p, 1));
    EXPECT_EQ(order(p), (Order{1}));
    EXPECT_FALSE(removeCourse(p, 2));
    EXPECT_FALSE(removeCourse(p, 0));
    EXPECT_FALSE(removeCourse(p, 19));
    EXPECT_EQ(order(p), (Order{1}));
}

TEST(CourseOrder, PastesOverAnExistingCourseOrIntoTheFirstMissingPlace)
{
    Project p = numbered(3);
    element* copy = copyList(p.course(1));
    EXPECT_EQ(pasteCourse(p, 3, copy), 3);
    EXPECT_EQ(order(p), (Order{1, 2, 1}));
    // Onto a missing place far out: the first missing one.
    EXPECT_EQ(pastePlace(p, 12), 4);
    EXPECT_EQ(pasteCourse(p, 12, copy), 4);
    EXPECT_EQ(order(p), (Order{1, 2, 1, 1}));
    EXPECT_NE(p.course(4), copy);  // a copy: the caller keeps its list
    EXPECT_TRUE(sameList(p.course(4), copy));
    freeList(copy);
    EXPECT_EQ(pasteCourse(p, 1, nullptr), 0);
    EXPECT_EQ(order(p), (Order{1, 2, 1, 1}));
}

TEST(CourseOrder, APasteIntoAFullProjectNeedsAnExistingPlace)
{
    Project p = numbered(18);
    EXPECT_EQ(firstMissingCourse(p), 0);
    EXPECT_EQ(pastePlace(p, 19), 0);
    EXPECT_EQ(pasteCourse(p, 19, p.course(2)), 0);
    EXPECT_EQ(pasteCourse(p, 5, p.course(2)), 5);
    EXPECT_EQ(order(p)[4], 2);
}

}  // namespace

}  // namespace qxl
