// The wall records of the export's examples read backwards: each record
// gives a wall whose export is that record, and an end-point record after
// it becomes the free end of the right end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "export/wall_encoding.h"
#include "export/wall_search.h"
#include "model/course_list.h"
#include "model/records.h"
#include "model/slope.h"
#include "tests/support/course_builder.h"

namespace qxl {

namespace {

DataRecord recordOf(std::vector<long long> values)
{
    DataRecord r;
    r.fromText = true;
    for (long long v : values) r.value[static_cast<std::size_t>(r.fieldCount++)] = v;
    return r;
}

struct WallExample {
    std::vector<long long> record;  // type, angle, X, Y, start, slut, tail
    bool onSlope;
};

// The slope of the examples: x0 40, y0 20, length 30, width 10, height 15.
element* slopeCourse()
{
    return buildCourse(0, 0, {{ID_SLOPE, {40, 20, 30, 10, 15}}});
}

TEST(WallSearch, EveryExampleRecordGivesAWallThatExportsToIt)
{
    const WallExample examples[] = {
        {{2, 45, 0, 0, 14, 28, 0}, false},    {{2, 45, 0, 10, 14, 28, 0}, false},
        {{2, 135, 30, 0, 14, 28, 0}, false},  {{2, 27, 0, 5, 56, 123, 0}, false},
        {{2, 108, 49, 0, 31, 95, 0}, false},  {{2, 0, 0, 40, 15, 70, 0}, false},
        {{2, 90, 30, 0, 15, 60, 0}, false},   {{2, 0, 0, 13, 13, 13, 0}, false},
        {{2, 90, 16, 0, 10, 210, 0}, false},  {{6, 17, 0, 15, 58, 78, 2, 12}, true},
    };
    element* course = slopeCourse();
    for (const WallExample& ex : examples) {
        const DataRecord r = recordOf(ex.record);
        const CourseSlope slope = ex.onSlope ? findSlope(course) : CourseSlope{nullptr};
        FoundWall f = findWallEnds(r, nullptr, nullptr, slope);
        EXPECT_TRUE(f.reproduced) << ex.record[1] << " " << ex.record[4];
        WallLine w = encodeWall(f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(w.angle, ex.record[1]);
        EXPECT_EQ(w.X, ex.record[2]);
        EXPECT_EQ(w.Y, ex.record[3]);
        EXPECT_EQ(w.start, ex.record[4]);
        EXPECT_EQ(w.end, ex.record[5]);
        if (ex.onSlope) {
            EXPECT_EQ(slopeHeightAt(w.sx, w.sy, slope), ex.record[6]);
            EXPECT_EQ(slopeHeightAt(w.fx, w.fy, slope), ex.record[7]);
        }
        EXPECT_FALSE(f.endPoint1 || f.endPoint2);
    }
    freeList(course);
}

struct EndPointExample {
    long x1, y1, x2, y2;            // a wall with the example's point as one end
    std::vector<long long> point;   // the end-point record of (x?, y?)
    bool secondEnd;                 // the point is end 2 of the wall above
    bool onSlope;
};

TEST(WallSearch, AnEndPointRecordBecomesTheFreeEndOfTheRightEnd)
{
    const EndPointExample examples[] = {
        {5, 30, 60, 30, {2, 90, 15, 0, 40, 40, 0}, false, false},
        {20, 50, 20, 5, {2, 0, 0, 15, 30, 30, 0}, true, false},
        {0, 0, 10, 10, {2, 135, 40, 0, 28, 28, 0}, true, false},
        {10, 20, 20, 10, {2, 45, 10, 0, 28, 28, 0}, true, false},
        {5, 30, 15, 20, {2, 45, 0, 25, 21, 21, 0}, false, false},
        {100, 50, 40, 20, {2, 117, 65, 0, 34, 34, 0}, true, false},
        {55, 30, 50, 25, {6, 135, 95, 0, 49, 49, 5, 5}, true, true},
    };
    element* course = slopeCourse();
    for (const EndPointExample& ex : examples) {
        const CourseSlope slope = ex.onSlope ? findSlope(course) : CourseSlope{nullptr};
        WallLine w = encodeWall(ex.x1, ex.y1, ex.x2, ex.y2);
        const int z1 = slopeHeightAt(w.sx, w.sy, slope), z2 = slopeHeightAt(w.fx, w.fy, slope);
        const DataRecord wall = z1 == -1 ? recordOf({2, w.angle, w.X, w.Y, w.start, w.end, 0})
                                         : recordOf({6, w.angle, w.X, w.Y, w.start, w.end, z1, z2});
        const DataRecord point = recordOf(ex.point);
        FoundWall f = findWallEnds(wall, &point, nullptr, slope);
        ASSERT_TRUE(f.reproduced) << ex.x1 << "," << ex.y1;
        EXPECT_EQ(f.endPointRecords, 1);
        // The flagged end is the example's point, as a wall from the two
        // found ends exports it.
        const long px = ex.secondEnd ? ex.x2 : ex.x1, py = ex.secondEnd ? ex.y2 : ex.y1;
        ASSERT_TRUE(f.endPoint1 != f.endPoint2);
        const long fx = f.endPoint1 ? f.x1 : f.x2, fy = f.endPoint1 ? f.y1 : f.y2;
        EndPointLine e = encodeEndPoint(w.angle, fx, fy);
        EXPECT_EQ(e.p, ex.point[1]);
        EXPECT_EQ(e.fX, ex.point[2]);
        EXPECT_EQ(e.fY, ex.point[3]);
        EXPECT_EQ(e.start, ex.point[4]);
        // The flagged end is the example's end (another point may encode the
        // same, but not the other end of the wall).
        EXPECT_LE(std::labs(fx - px) + std::labs(fy - py), 2);
    }
    freeList(course);
}

TEST(WallSearch, TwoEndPointRecordsLandOnTheirEndsInOrder)
{
    // The wall (40, 20)-(100, 50) with end 2 given first: end 1 becomes the
    // end its record names, so the export writes the two in the same order.
    WallLine w = encodeWall(40, 20, 100, 50);
    const DataRecord wall = recordOf({2, w.angle, w.X, w.Y, w.start, w.end, 0});
    EndPointLine far = encodeEndPoint(w.angle, 100, 50), near = encodeEndPoint(w.angle, 40, 20);
    const DataRecord first = recordOf({2, far.p, far.fX, far.fY, far.start, far.start, 0});
    const DataRecord second = recordOf({2, near.p, near.fX, near.fY, near.start, near.start, 0});
    FoundWall f = findWallEnds(wall, &first, &second, CourseSlope{nullptr});
    ASSERT_TRUE(f.reproduced);
    EXPECT_EQ(f.endPointRecords, 2);
    EXPECT_TRUE(f.endPoint1 && f.endPoint2);
    const EndPointLine e1 = encodeEndPoint(w.angle, f.x1, f.y1), e2 = encodeEndPoint(w.angle, f.x2, f.y2);
    EXPECT_EQ(e1.fX, far.fX);
    EXPECT_EQ(e1.fY, far.fY);
    EXPECT_EQ(e1.start, far.start);
    EXPECT_EQ(e2.fX, near.fX);
    EXPECT_EQ(e2.fY, near.fY);
    EXPECT_EQ(e2.start, near.start);

    // A zero-length wall after it that is no end point of it stays a wall.
    const DataRecord other = recordOf({2, near.p, near.fX + 3, near.fY, near.start, near.start, 0});
    f = findWallEnds(wall, &other, nullptr, CourseSlope{nullptr});
    EXPECT_TRUE(f.reproduced);
    EXPECT_EQ(f.endPointRecords, 0);
}

}  // namespace

}  // namespace qxl
