// The import against the export: every project the export writes comes back
// as one whose export gives the same bytes, from the source and from the
// variable file, and whose records are the original's but for wall end
// points that encode the same.
#include <gtest/gtest.h>

#include <string>

#include "export/appvar_export.h"
#include "export/export_source.h"
#include "export/project_import.h"
#include "export/wall_encoding.h"
#include "model/records.h"
#include "tests/support/random_project.h"

namespace qxl {

namespace {

std::string exportText(const Project& p)
{
    std::string text;
    ExportFailure why{0, MissingElement::None};
    EXPECT_TRUE(Export(p, &text, &why));
    return text;
}

std::string appVarOf(const std::string& text)
{
    std::string file;
    AppVarRefusal why;
    EXPECT_TRUE(appVarFromExport(text, false, &file, &why));
    return file;
}

bool sameWallLine(const element& a, const element& b)
{
    WallLine wa = encodeWall(wallX1(a), wallY1(a), wallX2(a), wallY2(a));
    WallLine wb = encodeWall(wallX1(b), wallY1(b), wallX2(b), wallY2(b));
    return wa.angle == wb.angle && wa.X == wb.X && wa.Y == wb.Y && wa.start == wb.start && wa.end == wb.end;
}

// The records of the two courses are the same, but for the ends of walls,
// which need only give the same line and as many free ends.
::testing::AssertionResult sameRecordsButWallEnds(const Project& original, const Project& imported)
{
    for (int n = 1; n <= MAX_COURSES; n++) {
        const element* a = original.course(n);
        const element* b = imported.course(n);
        for (int k = 1; a != nullptr || b != nullptr; k++, a = a->pNext, b = b->pNext) {
            if (a == nullptr || b == nullptr)
                return ::testing::AssertionFailure() << "course " << n << " differs in length at element " << k;
            if (a->id != b->id) return ::testing::AssertionFailure() << "course " << n << " element " << k << " kind";
            if (a->id == ID_WALL) {
                if (!sameWallLine(*a, *b) ||
                    (wallEndPoint1(*a) != 0) + (wallEndPoint2(*a) != 0) != (wallEndPoint1(*b) != 0) + (wallEndPoint2(*b) != 0))
                    return ::testing::AssertionFailure() << "course " << n << " wall " << k;
                continue;
            }
            for (int s = 0; s < ELEMENT_SLOTS; s++)
                if (a->coords[s] != b->coords[s])
                    return ::testing::AssertionFailure() << "course " << n << " element " << k << " slot " << s << ": "
                                                         << a->coords[s] << " became " << b->coords[s];
        }
    }
    return ::testing::AssertionSuccess();
}

struct RoundTripTotals {
    int projects = 0;
    WallSearchStats walls;
    void add(const WallSearchStats& s)
    {
        walls.walls += s.walls;
        walls.beyondIdeal += s.beyondIdeal;
        walls.farthest = std::max(walls.farthest, s.farthest);
        walls.approximated += s.approximated;
    }
};

// Export, import, export again from both files.
void roundTrip(std::uint32_t seed, RandomProjectShape shape, RoundTripTotals* totals)
{
    Project original;
    buildRandomProject(original, seed, shape);
    const std::string text = exportText(original);
    const std::string file = appVarOf(text);

    for (const std::string* bytes : {&text, &file}) {
        ImportResult result;
        ImportRefusal refusal;
        ASSERT_TRUE(importProject(*bytes, &result, &refusal)) << "seed " << seed << ": " << describeRefusal(refusal);
        EXPECT_TRUE(result.exact) << "seed " << seed;
        ASSERT_TRUE(result.notes.empty()) << "seed " << seed << ": " << describeNote(result.notes[0], result.kind);
        const std::string again = exportText(result.project);
        ASSERT_TRUE(again == text) << "seed " << seed << (bytes == &file ? " from the .8xv" : " from the .Z80");
        ASSERT_TRUE(appVarOf(again) == file) << "seed " << seed;
        ASSERT_TRUE(sameRecordsButWallEnds(original, result.project)) << "seed " << seed;
        totals->add(result.walls);
    }
    totals->projects++;
}

TEST(ImportRoundTrip, ThousandsOfRandomProjectsComeBackByteForByte)
{
    RoundTripTotals totals;
    for (std::uint32_t seed = 1; seed <= 2000; seed++) {
        roundTrip(seed, RandomProjectShape{}, &totals);
        if (HasFatalFailure()) return;
    }
    for (std::uint32_t seed = 1; seed <= 20; seed++) {
        roundTrip(seed, RandomProjectShape{0, true}, &totals);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(totals.walls.approximated, 0);
    std::printf("%d projects, %d wall records, %d searched beyond the ideal points, farthest %d\n", totals.projects,
                totals.walls.walls, totals.walls.beyondIdeal, totals.walls.farthest);
}

}  // namespace

}  // namespace qxl
