// The whole export of a small 18-course project, byte for byte, against the
// file worked out by hand in tests/data/export_small.z80.
#include <gtest/gtest.h>

#include <string>

#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/small_project.h"

namespace qxl {

namespace {

// On a mismatch, where the two first differ, with some context.
std::string firstDifference(const std::string& got, const std::string& want)
{
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) i++;
    std::size_t from = i < 60 ? 0 : i - 60;
    return "at byte " + std::to_string(i) + "\n--- got:\n" + got.substr(from, 120) + "\n--- expected:\n" +
           want.substr(from, 120);
}

TEST(ExportSmallProject, MatchesTheHandBuiltFile)
{
    buildSmallProject(project());
    std::string want = expectedSmallExport();
    ASSERT_FALSE(want.empty()) << "tests/data/export_small.z80 is missing";

    std::string text;
    ExportFailure why{0, MissingElement::None};
    EXPECT_TRUE(Export(project(), &text, &why));
    EXPECT_TRUE(text == want) << firstDifference(text, want);
    project().clear();
}

}  // namespace

}  // namespace qxl
