// qxltool import, and the other subcommands given an .8xv or .Z80: the
// demo tour exported, imported and exported again gives the same files; a
// refused file writes nothing; an approximated wall is a warning of info.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/run_tool.h"

namespace qxl {

namespace {

// Exports the demo tour, feeds the resulting source and AppVar files back through the tool, and
// compares bytes. exportTour has to run first in a test, because it makes the files that the test
// then reads, damages or extends in its scratch directory. Three outcomes are covered: an exact
// import whose next export repeats the same bytes, a refusal that leaves the output name alone,
// and an import that goes ahead with a warning because one wall has no exact equivalent.
const std::string TOUR = std::string(QXL_SOURCE_DIR) + "/docs/demo/TOUR18.json";

// The tour as TOUR18.QXL, ZQXLEVEL.Z80 and QXLEVEL.8xv in `dir`.
void exportTour(const ScratchDir& dir)
{
    ASSERT_EQ(runTool({"from-json", TOUR, "TOUR18.QXL"}, dir.path()).exitCode, 0);
    RunResult r = runTool({"export", "TOUR18.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

TEST(ImportSubcommand, BothFilesComeBackAsAProjectThatExportsTheSameBytes)
{
    ScratchDir dir;
    exportTour(dir);
    // Each file is imported on its own and then exported as both kinds, so the source alone must
    // give back the AppVar file, and the AppVar file alone the source. The second round writes
    // over the BACK and AGAIN files of the first.
    for (const char* file : {"ZQXLEVEL.Z80", "QXLEVEL.8xv"}) {
        RunResult r = runTool({"import", file, "BACK.QXL"}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "qxltool: 18 courses read; the export gives the same bytes\n");
        r = runTool({"export", "BACK.QXL", "-o", "AGAIN.Z80", "--8xv", "AGAIN.8xv"}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(readFile(dir.file("AGAIN.Z80")) == readFile(dir.file("ZQXLEVEL.Z80"))) << file;
        EXPECT_TRUE(readFile(dir.file("AGAIN.8xv")) == readFile(dir.file("QXLEVEL.8xv"))) << file;
        // The other subcommands read it the same way.
        r = runTool({"export", file, "-o", "DIRECT.Z80"}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(readFile(dir.file("DIRECT.Z80")) == readFile(dir.file("ZQXLEVEL.Z80"))) << file;
        EXPECT_EQ(runTool({"json", file}, dir.path()).out, runTool({"json", "BACK.QXL"}, dir.path()).out);
        EXPECT_EQ(runTool({"render", file, "-o", "C.png"}, dir.path()).exitCode, 0);
        r = runTool({"info", file}, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("Imported: 18 courses read; the export gives the same bytes."), std::string::npos) << r.out;
    }
}

TEST(ImportSubcommand, ARefusedFileWritesNothing)
{
    ScratchDir dir;
    exportTour(dir);
    std::string file = readFile(dir.file("QXLEVEL.8xv"));
    // An .8xv file ends with its checksum, so flipping a bit of the last byte leaves the contents
    // whole and makes the stored sum disagree with them.
    file[file.size() - 1] ^= 0x10;
    ASSERT_TRUE(writeFile(dir.file("BAD.8xv"), file));
    std::string source = readFile(dir.file("ZQXLEVEL.Z80"));
    source.replace(source.find(".DW\t43 + Lev2 - Levs"), 19, ".DW\t44 + Lev2 - Levs");
    ASSERT_TRUE(writeFile(dir.file("BAD.Z80"), source));
    // One output name is taken and the other free, so the loop below covers both an existing
    // project and a new name.
    ASSERT_TRUE(writeFile(dir.file("OLD.QXL"), "kept"));

    // error is the start of the message, not all of it: the checksum refusal goes on with an
    // offset that is left open here.
    struct Case {
        const char* input;
        const char* error;
    } cases[] = {
        {"BAD.8xv", "qxltool: error: BAD.8xv cannot be read: the checksum at offset "},
        {"BAD.Z80", "qxltool: error: BAD.Z80 cannot be read: line 47 does not match the export's text: expected "
                    "\".DW\\t43 + Lev2 - Levs\"\n"},
        {"TOUR18.QXL", "qxltool: error: TOUR18.QXL cannot be read: not a TI-83 Plus variable file"},
    };
    for (const Case& c : cases) {
        for (const char* out : {"NEW.QXL", "OLD.QXL"}) {
            RunResult r = runTool({"import", c.input, out}, dir.path());
            EXPECT_EQ(r.exitCode, 1) << c.input;
            EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
        }
        EXPECT_TRUE(readFile(dir.file("NEW.QXL")).empty()) << c.input;
        EXPECT_EQ(readFile(dir.file("OLD.QXL")), "kept");
    }
    // Never over the input itself.
    const std::string appVar = readFile(dir.file("QXLEVEL.8xv"));
    RunResult r = runTool({"import", "QXLEVEL.8xv", "QXLEVEL.8xv"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(readFile(dir.file("QXLEVEL.8xv")) == appVar);
    EXPECT_NE(r.err.find("the same file as the input"), std::string::npos) << r.err;
}

TEST(ImportSubcommand, AnApproximatedWallIsAWarningOfInfoAndImport)
{
    ScratchDir dir;
    exportTour(dir);
    // A wall 14 and 15 units out along 45 degrees, which no two grid points
    // give, as the first record after course 1's others.
    std::string source = readFile(dir.file("ZQXLEVEL.Z80"));
    // The record goes in just before the label ELev1. Two .DB bytes and five .DW words make 2 + 5
    // * 2 = 12 bytes, the size of one export record. 14 units along 45 degrees is about 9.90
    // across and up, and 15 units about 10.61, so neither end falls on the grid.
    source.insert(source.find("\r\nELev1:"),
                  "\r\n; Vanlig v\xE4gg:\r\n.DB\t2\r\n.DB\t45\r\n.DW\t0\r\n.DW\t0\r\n.DW\t14\r\n.DW\t15\r\n.DW\t0\r\n");
    ASSERT_TRUE(writeFile(dir.file("HAND.Z80"), source));

    RunResult info = runTool({"info", "HAND.Z80"}, dir.path());
    EXPECT_NE(info.out.find("no integer end points give this wall record; the nearest were taken"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("  course 1, record "), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Imported: 18 courses read; 1 record could only be approximated."), std::string::npos);

    // An approximated wall does not stop the import: the exit code is 0, and the warning and the
    // count go to standard error, while info puts them in its listing.
    RunResult r = runTool({"import", "HAND.Z80", "HAND.QXL"}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("qxltool: warning: HAND.Z80: course 1, record "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("qxltool: 18 courses read; 1 record could only be approximated"), std::string::npos);
}

}  // namespace

}  // namespace qxl
