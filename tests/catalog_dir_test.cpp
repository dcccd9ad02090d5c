// Where the editor looks for its catalogs: beside the program in a build
// tree, under the prefix it is installed in, else the configured place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "editor/text/catalog_dir.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

namespace {

namespace fs = std::filesystem;

class CatalogDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        root = scratch.path();
        fs::create_directories(root / "bin");
    }
    ScratchDir scratch{"qxl-catalog"};
    fs::path root;
};

TEST_F(CatalogDirTest, TheFirstDirectoryThatExistsWins)
{
    const std::string program = (root / "bin" / "qxledit").generic_string();
    const std::string configured = catalogDir("");
    EXPECT_EQ(catalogDir(program), configured) << "neither beside it nor under its prefix";

    fs::create_directories(root / "share" / "locale");
    EXPECT_EQ(catalogDir(program), (root / "share" / "locale").generic_string()) << "installed under a prefix";

    fs::create_directories(root / "bin" / "share" / "locale");
    EXPECT_EQ(catalogDir(program), (root / "bin" / "share" / "locale").generic_string()) << "a build tree";
}

TEST_F(CatalogDirTest, AFileOfTheNameIsNoCatalogDirectory)
{
    // /usr/bin holds the program "locale"; a file named "share" must not count either.
    fs::create_directories(root / "share" / "locale");
    std::FILE* f = std::fopen((root / "bin" / "share").string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(catalogDir((root / "bin" / "qxledit").generic_string()), (root / "share" / "locale").generic_string());
}

TEST(CatalogDir, TheBuiltProgramsFindTheBuildTreesCatalogs)
{
    // The tests run from BUILD/tests, as qxledit runs from BUILD.
    const std::string built = QXL_BINARY_DIR "/share/locale";
    EXPECT_EQ(fs::weakly_canonical(catalogDir(runningExecutable())), fs::weakly_canonical(built));
    EXPECT_TRUE(fs::exists(built + "/en/LC_MESSAGES/qxledit.mo"));
}

}  // namespace

}  // namespace qxl
