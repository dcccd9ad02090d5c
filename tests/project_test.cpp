// The project as a value: copies own their records, comparison sees every
// slot, and the project releases what it is given.
#include <gtest/gtest.h>

#include <utility>

#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_builder.h"
#include "tests/support/course_snapshot.h"

namespace qxl {

namespace {

// Course 1 is base, hole, wall, and course 2 is a lone base. The tests below reach records by this
// order: the first pNext of course 1 is the hole, whose coords[4] is 35, and the one after it is
// the wall, whose coords[6] is -7.
Project twoCourses()
{
    Project p;
    p.setCourse(1, buildCourse(6, 8, {{ID_HOLE, {0, 0, 0, 50, 35}}, {ID_WALL, {1, 2, 3, 4, 1, 0, -7}}}));
    p.setCourse(2, buildCourse(0, 0));
    return p;
}

TEST(ProjectTest, ACopyIsEqualButSharesNoRecord)
{
    const Project original = twoCourses();
    Project copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(snapshot(copy), snapshot(original));
    // b steps along with a and has no end test of its own, so the loop leans on the equal lengths
    // compared just above.
    for (int n = 1; n <= 2; n++)
        for (const element *a = original.course(n), *b = copy.course(n); a != nullptr; a = a->pNext, b = b->pNext)
            EXPECT_NE(a, b) << "course " << n << " shares a record";

    // A change to the copy leaves the original as it was.
    copy.course(1)->pNext->coords[4] = 36;
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.course(1)->pNext->coords[4], 35);

    // The copy still holds 36 here, so equality afterwards shows that its changed records were
    // replaced.
    copy = original;  // assignment copies too
    EXPECT_EQ(copy, original);
}

TEST(ProjectTest, ComparisonSeesEveryDifference)
{
    const Project base = twoCourses();
    struct Case {
        const char* what;
        void (*change)(Project&);
    } cases[] = {
        {"a slot", [](Project& p) { p.course(1)->pNext->pNext->coords[6] = 0; }},
        {"an id", [](Project& p) { p.course(2)->id = ID_HOLE; }},
        {"a record more", [](Project& p) { appendTo(p.course(2), {ID_HOLE, {}}); }},
        {"a record less", [](Project& p) { removeAfter(p.course(1)->pNext); }},
        {"a course more", [](Project& p) { p.setCourse(3, buildCourse(0, 0)); }},
        {"a course less", [](Project& p) { p.setCourse(2, nullptr); }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from adding to the next.
        Project changed = base;
        c.change(changed);
        EXPECT_NE(changed, base) << c.what;
    }
}

TEST(ProjectTest, MovingHandsOverTheCourses)
{
    Project from = twoCourses();
    // Taken before the move: finding the same address in the target shows that the records changed
    // hands and were not copied.
    const element* head = from.course(1);
    Project to = std::move(from);
    EXPECT_EQ(to.course(1), head);
    EXPECT_EQ(to.courseCount(), 2);

    Project other;
    other.setCourse(1, buildCourse(0, 0));
    other = std::move(to);  // the old course 1 of `other` is released
    EXPECT_EQ(other.course(1), head);
}

TEST(ProjectTest, CoursesOutOfRangeAreNoneAndCountStopsAtTheFirstGap)
{
    Project p = twoCourses();
    EXPECT_EQ(p.course(0), nullptr);
    EXPECT_EQ(p.course(MAX_COURSES + 1), nullptr);
    p.setCourse(MAX_COURSES + 1, buildCourse(0, 0));  // released, not kept
    // Course 3 stays empty, so the count is 2 although course 4 is filled.
    p.setCourse(4, buildCourse(0, 0));
    EXPECT_EQ(p.courseCount(), 2);
    p.clear();
    EXPECT_EQ(p, Project{});
}

}  // namespace

}  // namespace qxl
