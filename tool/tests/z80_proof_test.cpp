// The proof that the export text means what the game needs: ZQXLEVEL.Z80 of
// generated 18-course projects, assembled by a real Z80 assembler (GNU as
// from binutils-z80) and run on a real Z80 emulator (z80ex) with the
// calculator's system calls stubbed, creates exactly the AppVar that
// QXLEVEL.8xv holds when Ans is not 0, and none when it is.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "tests/support/scratch_dir.h"
#include "tool/tests/support/appvar_reader.h"
#include "tool/tests/support/calculator.h"
#include "tool/tests/support/file_contents.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/run_tool.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

// A stand-in for the calculator's symbol file with just the symbols the
// exported program uses, at their published values.  B_CALL(x) is the
// system-call convention: RST 28h followed by the routine's address.
constexpr const char* SYMBOL_FILE = R"(; Symbols of the TI-83 Plus used by the exported program.
.macro B_CALL addr
	rst 28h
	.dw \addr
.endm
.equ _ChkFindSym, 0x42F1
.equ _DelVarArc, 0x4FC6
.equ _AnsName, 0x4B52
.equ _CreateAppvar, 0x4E6A
.equ AppVarObj, 0x15
.equ t2ByteTok, 0xBB
.equ tAsmCmp, 0x6D
)";

// The export is written for the calculator's own assemblers.  GNU as reads
// the same text after two mechanical changes, and nothing else is touched:
//  - "#include" starts a comment for GNU as (it would silently skip the
//    symbol file), so it becomes ".include";
//  - a number with a "b" suffix ("00000101b") is a local-label reference
//    for GNU as, so the binary flags become "0b00000101".
//  - the file's last line, ".end", has no line end, which GNU as warns
//    about (and warnings are fatal here, so that a value that does not fit
//    its field fails), so one is added.
// ".org $9D93" stays: linked at 0, it places the program at its calculator
// address.
std::string forGnuAs(const std::string& source)
{
    std::string text = std::regex_replace(source, std::regex("#include"), ".include");
    return std::regex_replace(text, std::regex("\\b([01]+)b\\b"), "0b$1") + "\r\n";
}

struct Assembled {
    bool ok = false;
    std::string log;
    std::vector<std::uint8_t> image;  // from 9D93h on
};

Assembled assemble(const ScratchDir& dir)
{
    Assembled a;
    if (std::string(Z80_AS_PATH).empty() || std::string(Z80_LD_PATH).empty()) {
        a.log = "binutils-z80 (z80-unknown-coff-as, z80-unknown-coff-ld) is not installed";
        return a;
    }
    writeFile(dir.file("ti83plus.inc"), SYMBOL_FILE);
    writeFile(dir.file("zqxlevel.s"), forGnuAs(readFile(dir.file("ZQXLEVEL.Z80"))));
    RunResult as = runProgram(Z80_AS_PATH, {"--fatal-warnings", "-o", "zqxlevel.o", "zqxlevel.s"}, dir.path());
    if (as.exitCode != 0) {
        a.log = "as: " + as.err;
        return a;
    }
    RunResult ld = runProgram(Z80_LD_PATH, {"-Ttext=0", "--oformat", "binary", "-o", "zqxlevel.bin", "zqxlevel.o"},
                              dir.path());
    if (ld.exitCode != 0) {
        a.log = "ld: " + ld.err;
        return a;
    }
    std::string bin = readFile(dir.file("zqxlevel.bin"));
    if (bin.size() <= PROGRAM_ORIGIN) {
        a.log = "the linked program is " + std::to_string(bin.size()) + " bytes, none past 9D93h";
        return a;
    }
    for (std::size_t i = 0; i < PROGRAM_ORIGIN; i++)
        if (bin[i] != 0) {
            a.log = "something was assembled below 9D93h";
            return a;
        }
    a.image.assign(bin.begin() + PROGRAM_ORIGIN, bin.end());
    a.ok = true;
    return a;
}

// Exports the project generated from `seed` with qxltool in `dir`.
void exportGenerated(unsigned seed, const ScratchDir& dir)
{
    buildGeneratedProject(project(), seed);
    ASSERT_TRUE(writeFile(dir.file("GEN.QXL"), serializeProject(project())));
    project().clear();
    RunResult r = runTool({"export", "GEN.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

const std::vector<std::uint8_t> OLD_QXLEVEL = {'O', 'L', 'D'};

TEST(Z80Proof, AssembledExportCreatesExactlyTheAppVarOfThe8xvFile)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScratchDir dir;
        exportGenerated(seed, dir);
        if (HasFatalFailure()) return;
        Assembled program = assemble(dir);
        ASSERT_TRUE(program.ok) << program.log;
        // The program starts with the Asm( tokens.
        ASSERT_GE(program.image.size(), 2u);
        EXPECT_EQ(program.image[0], 0xBB);
        EXPECT_EQ(program.image[1], 0x6D);

        AppVarFileContents file;
        std::string error;
        ASSERT_TRUE(readAppVarFile(dir.file("QXLEVEL.8xv"), &file, &error)) << error;

        // Without a QXLEVEL before, and with one the program must replace.
        for (const auto& existing : {std::vector<std::uint8_t>{}, OLD_QXLEVEL}) {
            CalculatorRun run = runOnCalculator(program.image, 1, existing);
            ASSERT_TRUE(run.returned) << run.failure;
            EXPECT_EQ(run.deletions, existing.empty() ? 0 : 1);
            ASSERT_EQ(run.appVars.count("QXLEVEL"), 1u);
            EXPECT_TRUE(run.appVars.at("QXLEVEL").data == file.data)
                << "the AppVar the program made differs from the .8xv's (" << run.appVars.at("QXLEVEL").data.size()
                << " and " << file.data.size() << " bytes)";
        }
    }
}

TEST(Z80Proof, WithAnsZeroTheProgramOnlyDeletesTheOldAppVar)
{
    ScratchDir dir;
    exportGenerated(7, dir);
    if (HasFatalFailure()) return;
    Assembled program = assemble(dir);
    ASSERT_TRUE(program.ok) << program.log;
    for (const auto& existing : {std::vector<std::uint8_t>{}, OLD_QXLEVEL}) {
        CalculatorRun run = runOnCalculator(program.image, 0, existing);
        ASSERT_TRUE(run.returned) << run.failure;
        EXPECT_TRUE(run.appVars.empty());
        EXPECT_EQ(run.deletions, existing.empty() ? 0 : 1);
        // It looked Ans up and stopped before creating anything.
        std::vector<std::uint16_t> expected = {RST_MOV9TOOP1, BCALL_CHKFINDSYM};
        if (!existing.empty()) expected.push_back(BCALL_DELVARARC);
        expected.insert(expected.end(), {BCALL_ANSNAME, RST_FINDSYM});
        EXPECT_EQ(run.calls, expected);
    }
}

TEST(Z80Proof, AssemblerRefusesWhatTheAppVarFileRefuses)
{
    // A start-plate side of 300 does not fit its byte: qxltool refuses the
    // .8xv, and the real assembler, with warnings fatal, the source.
    ScratchDir dir;
    buildGeneratedProject(project(), 8);
    findID(project().course(11), ID_STARTPLATE)->coords[5] = 300;
    ASSERT_TRUE(writeFile(dir.file("GEN.QXL"), serializeProject(project())));
    project().clear();
    RunResult r = runTool({"export", "GEN.QXL", "--8xv", "QXLEVEL.8xv"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    Assembled program = assemble(dir);
    EXPECT_FALSE(program.ok);
    EXPECT_NE(program.log.find("overflow"), std::string::npos) << program.log;
}

}  // namespace

}  // namespace qxl
