// The .8xv file: its exact bytes for a small AppVar, and the files of real
// exports read back by libtifiles with their checksums checked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/appvar_file.h"
#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/appvar_reader.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s)
{
    return {s.begin(), s.end()};
}

TEST(AppVarFile, SmallAppVarHasTheLayoutByteForByte)
{
    std::string file, error;
    ASSERT_TRUE(buildAppVarFile({'Q', 'X', 'L', 1, 0}, false, &file, &error)) << error;

    std::vector<std::uint8_t> expected = {'*', '*', 'T', 'I', '8', '3', 'F', '*', 0x1A, 0x0A, 0x00};
    std::string comment = "Minigolf courses from qxledit";
    comment.resize(42, '\0');
    expected.insert(expected.end(), comment.begin(), comment.end());
    const std::vector<std::uint8_t> entry = {
        0x0D, 0x00,                                    // header length
        0x07, 0x00,                                    // variable data length: 2 + 5
        0x15,                                          // AppVar
        'Q',  'X',  'L', 'E', 'V', 'E', 'L', 0x00,     // name
        0x00, 0x00,                                    // version, flag
        0x07, 0x00,                                    // the length again
        0x05, 0x00, 'Q', 'X', 'L', 0x01, 0x00,         // the AppVar: length word, data
    };
    expected.push_back(static_cast<std::uint8_t>(entry.size()));
    expected.push_back(0x00);
    expected.insert(expected.end(), entry.begin(), entry.end());
    unsigned sum = 0;
    for (std::uint8_t b : entry) sum += b;
    expected.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    expected.push_back(static_cast<std::uint8_t>(sum >> 8));
    EXPECT_EQ(bytesOf(file), expected);

    ASSERT_TRUE(buildAppVarFile({'Q', 'X', 'L', 1, 0}, true, &file, &error));
    // The entry starts at 55: header length (2), data length (2), type, name
    // (8), version, then the flag.
    constexpr std::size_t FLAG = 55 + 2 + 2 + 1 + 8 + 1;
    std::string plain;
    ASSERT_TRUE(buildAppVarFile({'Q', 'X', 'L', 1, 0}, false, &plain, &error));
    EXPECT_EQ(static_cast<std::uint8_t>(file[FLAG]), 0x80);
    plain[FLAG] = static_cast<char>(0x80);
    // Only the flag and, by as much, the checksum differ.
    plain[plain.size() - 2] = static_cast<char>(static_cast<std::uint8_t>(plain[plain.size() - 2]) + 0x80);
    EXPECT_EQ(plain.substr(0, plain.size() - 1), file.substr(0, file.size() - 1));
}

TEST(AppVarFile, RefusesDataLongerThanTheFileCanDescribe)
{
    std::string file, error;
    EXPECT_TRUE(buildAppVarFile(std::vector<std::uint8_t>(APPVAR_MAX_DATA, 7), false, &file, &error)) << error;
    EXPECT_EQ(static_cast<std::uint8_t>(file[53]) | static_cast<std::uint8_t>(file[54]) << 8, 65535);
    EXPECT_FALSE(buildAppVarFile(std::vector<std::uint8_t>(APPVAR_MAX_DATA + 1, 7), false, &file, &error));
    EXPECT_NE(error.find("65517"), std::string::npos) << error;
}

TEST(AppVarFile, ExportedFilesReadBackThroughLibtifiles)
{
    const struct {
        unsigned seed;
        bool archived;
    } cases[] = {{11, false}, {12, true}, {13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        ScratchDir dir;
        buildGeneratedProject(project(), c.seed);
        ASSERT_TRUE(writeFile(dir.file("P.QXL"), serializeProject(project())));
        project().clear();
        std::vector<std::string> args = {"export", "P.QXL", "--8xv", "QXLEVEL.8xv"};
        if (c.archived) args.push_back("--archived");
        RunResult r = runTool(args, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;

        AppVarFileContents f;
        std::string error;
        ASSERT_TRUE(readAppVarFile(dir.file("QXLEVEL.8xv"), &f, &error)) << error;
        EXPECT_EQ(f.entries, 1);
        EXPECT_EQ(f.name, "QXLEVEL");
        EXPECT_EQ(f.type, 0x15);
        EXPECT_EQ(f.attr, c.archived ? 3 : 0);  // libtifiles' ATTRB_ARCHIVED, ATTRB_NONE
        EXPECT_EQ(f.version, 0);
        EXPECT_EQ(f.comment, "Minigolf courses from qxledit");
        EXPECT_EQ(f.storedChecksum, f.computedChecksum);
        EXPECT_EQ(f.libraryChecksum, f.computedChecksum);
        // The AppVar: its length word, then "QXL", the word 1 and course 1 at 43.
        ASSERT_GE(f.data.size(), 9u);
        EXPECT_EQ(static_cast<std::size_t>(f.data[0] | f.data[1] << 8), f.data.size() - 2);
        EXPECT_EQ(std::string(f.data.begin() + 2, f.data.begin() + 5), "QXL");
        EXPECT_EQ(f.data[5] | f.data[6] << 8, 1);
        EXPECT_EQ(f.data[7] | f.data[8] << 8, 43);
    }
}

TEST(AppVarFile, ReaderNoticesAWrongChecksum)
{
    // The reader's own sum is what catches a bad file, since libtifiles only
    // warns: a flipped data byte must show.
    ScratchDir dir;
    std::string file, error;
    ASSERT_TRUE(buildAppVarFile({'Q', 'X', 'L', 1, 0}, false, &file, &error));
    file[file.size() - 4] ^= 0x01;
    ASSERT_TRUE(writeFile(dir.file("BAD.8xv"), file));
    AppVarFileContents f;
    ASSERT_TRUE(readAppVarFile(dir.file("BAD.8xv"), &f, &error)) << error;
    EXPECT_NE(f.storedChecksum, f.computedChecksum);
}

}  // namespace

}  // namespace qxl
