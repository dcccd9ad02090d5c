// A path split at its last '/': the file's own name and its directory, for
// the names the load dialog and the command line give.
#include <gtest/gtest.h>

#include <string>

#include "model/path_parts.h"

namespace qxl {
namespace {

struct PathCase {
    const char* path;
    const char* last;
    const char* directory;
};

TEST(PathParts, SplitsAtTheLastSlash)
{
    const PathCase cases[] = {
        {"DEMO.QXL", "DEMO.QXL", ""},
        {"golf/DEMO.QXL", "DEMO.QXL", "golf"},
        {"/home/u/golf/DEMO.QXL", "DEMO.QXL", "/home/u/golf"},
        {"/DEMO.QXL", "DEMO.QXL", "/"},
        {"golf/", "", "golf"},
        {"", "", ""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(lastPart(c.path), c.last) << c.path;
        EXPECT_EQ(directoryPart(c.path), c.directory) << c.path;
    }
}

}  // namespace
}  // namespace qxl
