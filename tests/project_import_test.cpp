// The import against the export: every project the export writes comes back
// as one whose export gives the same bytes, from the source and from the
// variable file, and whose records are the original's but for wall end
// points that encode the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// A start screen at (0, 0) with every setting standard: the export writes
// exactly what it writes for a course without one, so no import can tell.
bool writesNothing(const element& e)
{
    return e.id == ID_STARTSCREEN && screenX(e) == 0 && screenY(e) == 0 && screenRolling(e) == STANDARD &&
           screenBounce(e) == STANDARD && screenAngle(e) == STANDARD;
}

std::vector<const element*> elementsOf(const element* course, bool skipSilent)
{
    std::vector<const element*> out;
    for (const element* e = course; e != nullptr; e = e->pNext)
        if (!skipSilent || !writesNothing(*e)) out.push_back(e);
    return out;
}

// The records of the two courses are the same, but for the ends of walls,
// which need only give the same line and as many free ends, and a start
// screen that gives no record.
::testing::AssertionResult sameRecordsButWallEnds(const Project& original, const Project& imported)
{
    for (int n = 1; n <= MAX_COURSES; n++) {
        const std::vector<const element*> as = elementsOf(original.course(n), true);
        const std::vector<const element*> bs = elementsOf(imported.course(n), false);
        if (as.size() != bs.size())
            return ::testing::AssertionFailure() << "course " << n << ": " << as.size() << " elements became " << bs.size();
        for (std::size_t k = 0; k < as.size(); k++) {
            const element& a = *as[k];
            const element& b = *bs[k];
            if (a.id != b.id) return ::testing::AssertionFailure() << "course " << n << " element " << k + 1 << " kind";
            if (a.id == ID_WALL) {
                if (!sameWallLine(a, b) ||
                    (wallEndPoint1(a) != 0) + (wallEndPoint2(a) != 0) != (wallEndPoint1(b) != 0) + (wallEndPoint2(b) != 0))
                    return ::testing::AssertionFailure() << "course " << n << " wall " << k + 1;
                continue;
            }
            for (int s = 0; s < ELEMENT_SLOTS; s++)
                if (a.coords[s] != b.coords[s])
                    return ::testing::AssertionFailure() << "course " << n << " element " << k + 1 << " slot " << s << ": "
                                                         << a.coords[s] << " became " << b.coords[s];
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
        // The .8xv is made from the source text alone, so the same source
        // is the same .8xv too.
        const std::string again = exportText(result.project);
        ASSERT_TRUE(again == text) << "seed " << seed << (bytes == &file ? " from the .8xv" : " from the .Z80");
        ASSERT_TRUE(sameRecordsButWallEnds(original, result.project)) << "seed " << seed;
        totals->add(result.walls);
    }
    totals->projects++;
}

// A run of seeds of one shape.  The 3000 small projects (small courses, and
// every wall direction many times over) go in six runs, which ctest runs side
// by side, so that they stay within seconds under the sanitizers too; the
// maximal ones are the long and full courses.
struct SeedRun {
    std::uint32_t first, last;
    RandomProjectShape shape;
};

void PrintTo(const SeedRun& run, std::ostream* os)
{
    *os << "seeds " << run.first << " to " << run.last << (run.shape.maximal ? ", maximal" : ", small");
}

class ImportRoundTrip : public ::testing::TestWithParam<SeedRun> {};

TEST_P(ImportRoundTrip, RandomProjectsComeBackByteForByte)
{
    RoundTripTotals totals;
    for (std::uint32_t seed = GetParam().first; seed <= GetParam().last; seed++) {
        roundTrip(seed, GetParam().shape, &totals);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(totals.projects, static_cast<int>(GetParam().last - GetParam().first + 1));
    EXPECT_EQ(totals.walls.approximated, 0);
    std::printf("%d projects, each read from both files: %d wall records, %d searched beyond the ideal points, "
                "farthest %d\n",
                totals.projects, totals.walls.walls, totals.walls.beyondIdeal, totals.walls.farthest);
}

constexpr RandomProjectShape SMALL{3, false};
constexpr RandomProjectShape MAXIMAL{0, true};

INSTANTIATE_TEST_SUITE_P(Seeds, ImportRoundTrip,
                         ::testing::Values(SeedRun{1, 500, SMALL}, SeedRun{501, 1000, SMALL}, SeedRun{1001, 1500, SMALL},
                                           SeedRun{1501, 2000, SMALL}, SeedRun{2001, 2500, SMALL},
                                           SeedRun{2501, 3000, SMALL}, SeedRun{1, 20, MAXIMAL}),
                         [](const ::testing::TestParamInfo<SeedRun>& run) {
                             return std::string(run.param.shape.maximal ? "Maximal" : "Small") +
                                    std::to_string(run.param.first) + "To" + std::to_string(run.param.last);
                         });

}  // namespace

}  // namespace qxl
