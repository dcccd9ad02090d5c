// The import's refusals and warnings: damaged variable files, another
// program's AppVar, sources that stop being the export's, records the export
// never writes; and a file whose walls no integer end points give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "export/appvar_export.h"
#include "export/appvar_file.h"
#include "export/export_source.h"
#include "export/project_import.h"
#include "model/records.h"
#include "tests/support/random_project.h"
#include "tests/support/small_project.h"

namespace qxl {

namespace {

// The data section starts here in a file with one variable: the entry's
// header, then the variable's length word.
constexpr std::size_t VAR_DATA_AT = 72;

// A failed export is reported but does not stop the caller, which goes on with whatever text there
// is.
std::string exportOf(const Project& p)
{
    std::string text;
    ExportFailure why{0, MissingElement::None};
    EXPECT_TRUE(Export(p, &text, &why));
    return text;
}

struct Files {
    std::string source, appVar;
};

// The variable file is assembled from the source text, not from the project, so both files of one
// seed carry the same data and a test can damage either.
Files filesOf(std::uint32_t seed)
{
    Project p;
    buildRandomProject(p, seed);
    Files f;
    f.source = exportOf(p);
    AppVarRefusal why;
    EXPECT_TRUE(appVarFromExport(f.source, false, &f.appVar, &why));
    return f;
}

// The AppVar's data (its length word first) of a variable file.
std::vector<std::uint8_t> dataOf(const std::string& file)
{
    // Leaves out the two checksum bytes at the end. The length word stays, so index i here is
    // offset 72 + i in the file.
    return std::vector<std::uint8_t>(file.begin() + VAR_DATA_AT, file.end() - 2);
}

// A variable file around `data` without its length word.
std::string fileAround(const std::vector<std::uint8_t>& dataWithLength)
{
    // The old length word is dropped and the file built anew around the rest, so edited data gets
    // a fitting frame and checksum. A refusal then comes from the contents, not from the wrapping.
    std::vector<std::uint8_t> data(dataWithLength.begin() + 2, dataWithLength.end());
    std::string file, error;
    EXPECT_TRUE(buildAppVarFile(data, false, &file, &error));
    return file;
}

// Makes the checksum fit again after an edit in place: the sum of the bytes from offset 55 up to
// the last two, its low 16 bits stored low byte first. A sum of 0x1234A is stored as 4A 23.
void fixChecksum(std::string* file)
{
    unsigned sum = 0;
    for (std::size_t i = 55; i + 2 < file->size(); i++) sum += static_cast<unsigned char>((*file)[i]);
    (*file)[file->size() - 2] = static_cast<char>(sum & 0xFF);
    (*file)[file->size() - 1] = static_cast<char>((sum >> 8) & 0xFF);
}

// For input that must be refused: a refusal also has to leave the result's project without
// courses, which each caller gets checked here without asking.
ImportRefusal refusalOf(const std::string& bytes)
{
    ImportResult result;
    ImportRefusal refusal;
    EXPECT_FALSE(importProject(bytes, &result, &refusal));
    EXPECT_EQ(result.project.courseCount(), 0);
    return refusal;
}

// Sets word `index` (little-endian) of the data.
void setWord(std::vector<std::uint8_t>* data, std::size_t at, unsigned v)
{
    (*data)[at] = static_cast<std::uint8_t>(v & 0xFF);
    (*data)[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// One way to spoil an intact variable file. `damage` is a plain function pointer, so the lambdas
// in the table can capture nothing and must return a changed copy.
struct Damage {
    const char* what;
    std::string (*damage)(const std::string& file);
    ImportFault fault;
    const char* sentence;  // a part of describeRefusal's sentence
};

// The checksum is left as it was in each row, which pins the order of the checks: offsets 57 and
// 59 lie inside the summed bytes, yet a change there must be reported as a length or a type, not
// as a checksum fault. Offset 53 lies before the sum. Raising the length there makes the file too
// short for it, while two bytes added at the end make the file too long for an unchanged length.
const Damage DAMAGES[] = {
    {"checksum", [](const std::string& f) { std::string g = f; g[g.size() - 1] ^= 0x40; return g; },
     ImportFault::Checksum, "the checksum at offset "},
    {"data byte", [](const std::string& f) { std::string g = f; g[200] ^= 0x01; return g; },
     ImportFault::Checksum, "the file is damaged"},
    {"variable length", [](const std::string& f) { std::string g = f; g[57] ^= 0x01; return g; },
     ImportFault::Length, "the length at offset 57 is "},
    {"section length", [](const std::string& f) { std::string g = f; g[53] = static_cast<char>(g[53] + 16); return g; },
     ImportFault::Truncated, "the file ends at offset "},
    {"type", [](const std::string& f) { std::string g = f; g[59] = 0x05; return g; },
     ImportFault::VariableType, "the variable at offset 59 has type 5, not an AppVar"},
    {"signature", [](const std::string& f) { std::string g = f; g[5] = '2'; return g; },
     ImportFault::Signature, "signature is damaged at offset 5"},
    {"truncated", [](const std::string& f) { return f.substr(0, f.size() / 2); },
     ImportFault::Truncated, "the file ends at offset "},
    {"trailing bytes", [](const std::string& f) { return f + std::string("\0\0", 2); },
     ImportFault::Length, "the length at offset 53 is "},
};

TEST(ImportRefusal, DamagedVariableFilesAreRefusedWithTheirReason)
{
    const Files files = filesOf(7);
    for (const Damage& d : DAMAGES) {
        // Each row starts again from the same intact file, since the damage works on a copy.
        ImportRefusal r = refusalOf(d.damage(files.appVar));
        EXPECT_EQ(r.fault, d.fault) << d.what;
        EXPECT_NE(describeRefusal(r).find(d.sentence), std::string::npos) << d.what << ": " << describeRefusal(r);
    }
}

TEST(ImportRefusal, AnotherProgramsAppVarIsRefused)
{
    // A well-formed AppVar whose contents begin with ZQX instead of QXL. The first two bytes are
    // the length word, 8 for the eight bytes after it, so the letters stand at file offset 72 + 2
    // = 74, the offset the sentence names.
    std::vector<std::uint8_t> data = {8, 0, 'Z', 'Q', 'X', 1, 0, 0, 0, 0};
    ImportRefusal r = refusalOf(fileAround(data));
    EXPECT_EQ(r.fault, ImportFault::NotCourses);
    EXPECT_EQ(describeRefusal(r), "the AppVar does not begin with \"QXL\" and the format word 1 at offset 74: it belongs to another program");
}

TEST(ImportRefusal, CountsRecordTypesAndCoursesThatDoNotAddUp)
{
    const Files files = filesOf(11);
    const std::vector<std::uint8_t> data = dataOf(files.appVar);
    // An index into the data with its length word. The records follow the count byte, 12 bytes
    // each with the type first: record 1 at 44, record 2 at 56, which is offset 128 in the file.
    const std::size_t course1 = 43;  // course 1's count byte

    std::vector<std::uint8_t> count = data;
    // The count now promises one record more than the course has; the records themselves are
    // unchanged.
    count[course1] = static_cast<std::uint8_t>(count[course1] + 1);
    ImportRefusal r = refusalOf(fileAround(count));
    EXPECT_EQ(r.fault, ImportFault::CountMismatch);
    EXPECT_EQ(r.course, 1);
    EXPECT_NE(describeRefusal(r).find("course 1's record count does not match its records"), std::string::npos);

    std::vector<std::uint8_t> type = data;
    type[course1 + 1 + 12] = 9;  // record 2 of course 1
    r = refusalOf(fileAround(type));
    EXPECT_EQ(r.fault, ImportFault::RecordType);
    EXPECT_EQ(describeRefusal(r), "record 2 of course 1 at offset " + std::to_string(VAR_DATA_AT + course1 + 1 + 12) +
                                      " has type 9, which the export never writes");

    std::vector<std::uint8_t> order = data;
    // Type 1 is one the export does write, only not first in a course, so the fault is the order
    // and not the type as for the 9 above.
    order[course1 + 1] = 1;  // the window record turned into a start-plate record
    r = refusalOf(fileAround(order));
    EXPECT_EQ(r.fault, ImportFault::RecordOrder);
    EXPECT_NE(describeRefusal(r).find("has type 1 where the export writes type 0"), std::string::npos);

    // A 19th course after the 18th.
    std::vector<std::uint8_t> more = data;
    // Copies 26 bytes from course 1: its count byte, two records of 12 and one byte more. The
    // copied count need not match so short a piece, but the answer must still be one course too
    // many, not a count mismatch.
    for (std::size_t k = course1; k < course1 + 1 + 12 * 2 + 1; k++) more.push_back(data[k]);
    setWord(&more, 0, static_cast<unsigned>(more.size() - 2));
    r = refusalOf(fileAround(more));
    EXPECT_EQ(r.fault, ImportFault::TooManyCourses);
    EXPECT_NE(describeRefusal(r).find("more than 18 courses"), std::string::npos);
}

TEST(ImportRefusal, ASourceIsRefusedAtTheLineWhereItStopsMatching)
{
    const Files files = filesOf(3);
    struct Change {
        const char* from;
        const char* to;
        const char* expected;
    };
    // The sentence shows a tab as a backslash and a t, hence the doubled backslashes in the
    // expected texts. The third change puts a plus sign before a number; the expected line then
    // has N in the number's place.
    const Change changes[] = {
        {"\tRST\t20h\r\n", "\tRST\t28h\r\n", "\\tRST\\t20h"},
        {".DB\t(ELev3-Lev3-1)/12", ".DB\t(ELev3-Lev3-1)/11", ".DB\\t(ELev3-Lev3-1)/12"},
        {"; Starplatta och h\xE5l:\r\n.DB\t1\r\n.DB\t", "; Starplatta och h\xE5l:\r\n.DB\t1\r\n.DB\t+", ".DB\\tN"},
    };
    for (const Change& c : changes) {
        std::string text = files.source;
        std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        // Lines count from 1, so the line where the match begins is one more than the newlines
        // before it.
        std::size_t line = 1;
        for (std::size_t i = 0; i < at; i++) line += text[i] == '\n';
        ImportRefusal r = refusalOf(text);
        EXPECT_EQ(r.fault, ImportFault::SourceLine) << c.from;
        EXPECT_NE(describeRefusal(r).find("expected \"" + std::string(c.expected) + "\""), std::string::npos)
            << describeRefusal(r);
        // A range, because the changed line need not be the first of the matched text: in the
        // third change the match begins at the comment line and the spoilt .DB stands two lines
        // further down.
        EXPECT_GE(r.position, static_cast<long long>(line)) << c.from;
        EXPECT_LE(r.position, static_cast<long long>(line) + 3) << c.from;
    }

    // A record the export never writes, in a source.
    std::string text = files.source;
    // Takes the first plain wall in the text; a seed that gave none would stop the test here.
    std::size_t at = text.find("\r\n; Vanlig v\xE4gg:\r\n.DB\t2\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 21 + 6, "\r\n; Gupp:\r\n.DB\t8\r\n");
    EXPECT_EQ(refusalOf(text).fault, ImportFault::RecordType);

    // Neither of these is taken for a calculator file at all, whereas a source cut off after its
    // first third is still known as a source, and the fault is the line where it breaks off.
    EXPECT_EQ(refusalOf("hello").fault, ImportFault::NotCalculatorFile);
    EXPECT_EQ(refusalOf("").fault, ImportFault::NotCalculatorFile);
    EXPECT_EQ(refusalOf(files.source.substr(0, files.source.size() / 3)).fault, ImportFault::SourceLine);
}

TEST(ImportWarning, AnotherNameIsReadWithANote)
{
    Files files = filesOf(5);
    // The new name is as long as the old, seven characters, so no length or later offset changes.
    files.appVar.replace(60, 7, "COURSES");
    // The name lies within the summed bytes; without this the file would be refused for its
    // checksum and the note never reached.
    fixChecksum(&files.appVar);
    ImportResult result;
    ImportRefusal refusal;
    ASSERT_TRUE(importProject(files.appVar, &result, &refusal)) << describeRefusal(refusal);
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].kind, ImportNoteKind::OtherName);
    EXPECT_EQ(describeNote(result.notes[0], result.kind), "the AppVar is named \"COURSES\", not QXLEVEL; read all the same");
    // The name is no part of the course data, so a note about it must not make the import inexact.
    EXPECT_TRUE(result.exact);
    EXPECT_EQ(result.approximatedRecords(), 0);
}

TEST(ImportWarning, AWallNoIntegerEndPointsGiveIsApproximatedAndListed)
{
    // A wall 14 and 15 units out along 45 degrees: no two grid points one
    // unit apart lie at that angle.
    const Files files = filesOf(3);
    std::string text = files.source;
    // Starts with a line break and ends with one, so the blank line between records is kept both
    // before and after the inserted wall.
    const std::string wall = "\r\n; Vanlig v\xE4gg:\r\n.DB\t2\r\n.DB\t45\r\n.DW\t0\r\n.DW\t0\r\n.DW\t14\r\n.DW\t15\r\n.DW\t0\r\n";
    const std::string end = "\r\nELev2:";
    std::size_t at = text.find(end);
    // Makes the wall the last record of course 2. The source states its counts as differences of
    // labels, as in the (ELev3-Lev3-1)/12 line above, so there is no number to raise by hand.
    text.insert(at, wall);
    // Which record of course 2 it is.
    const std::size_t body = text.find("Lev2:\r\n");
    int records = 0;
    // Counts the comment lines that head each record from the course's label up to the insertion
    // point. The new wall's own heading begins exactly at `at` and is left out, which makes the
    // wall record `records + 1`.
    for (std::size_t i = text.find("\r\n; ", body); i < at; i = text.find("\r\n; ", i + 1)) records++;

    ImportResult result;
    ImportRefusal refusal;
    ASSERT_TRUE(importProject(text, &result, &refusal)) << describeRefusal(refusal);
    ASSERT_EQ(result.notes.size(), 1u);
    // The note carries two numbers for one wall: `record` is its place among the course's records
    // in the file, `element` its place in the imported project, where it comes after the first
    // three elements.
    const ImportNote& n = result.notes[0];
    EXPECT_EQ(n.kind, ImportNoteKind::ApproximatedWall);
    EXPECT_EQ(n.course, 2);
    EXPECT_EQ(n.record, records + 1);
    EXPECT_FALSE(result.exact);
    EXPECT_EQ(result.approximatedRecords(), 1);
    EXPECT_EQ(result.walls.approximated, 1);
    EXPECT_NE(describeNote(n, result.kind).find("course 2, record " + std::to_string(records + 1) + " (line "),
              std::string::npos);
    // The wall is there, at the nearest points.
    EXPECT_GT(n.element, 3);
}

TEST(ImportWarning, AWallAroundTheSlopeThatTheSlopeDoesNotGiveIsKeptAsAWall)
{
    // The small project's course 2 has the slope x0 40, y0 20, length 30,
    // width 10: its first wall around it lies along y = 20 (Y 30) from x 40
    // to 70 (50 to 80).  Moved to end at x 75, it is no longer the slope's.
    std::string text = expectedSmallExport();
    // Type 5 marks a wall that belongs to a slope. The source's coordinates are 10 more than the
    // project's, so 30, 50 and 80 stand for y 20 and x 40 to 70.
    const std::string wall = "; V\xE4gg runt backe:\r\n.DB\t5\r\n.DB\t0\r\n.DW\t0\r\n.DW\t30\r\n.DW\t50\r\n.DW\t80\r\n";
    const std::size_t at = text.find(wall);
    ASSERT_NE(at, std::string::npos);
    // Only the last number changes, 80 to 85, which is x 75 in the project. The record is still
    // well formed, so it is read and not refused.
    text.replace(at, wall.size(), "; V\xE4gg runt backe:\r\n.DB\t5\r\n.DB\t0\r\n.DW\t0\r\n.DW\t30\r\n.DW\t50\r\n.DW\t85\r\n");
    ImportResult result;
    ImportRefusal refusal;
    ASSERT_TRUE(importProject(text, &result, &refusal)) << describeRefusal(refusal);
    // Asks for at least one note and not for exactly one; the first must be about the moved wall.
    ASSERT_FALSE(result.notes.empty());
    const ImportNote& n = result.notes[0];
    EXPECT_EQ(n.kind, ImportNoteKind::SlopeWallKept);
    EXPECT_EQ(n.course, 2);
    EXPECT_FALSE(result.exact);
    // The wall is there as a wall from (40, 20) to (75, 20).
    const element* kept = nullptr;
    // Elements are counted from 1 at the head of the course's list, as the note counts them. If
    // its number lies beyond the list, `kept` stays null and the test stops before using it.
    int position = 1;
    for (const element* e = result.project.course(2); e != nullptr; e = e->pNext, position++)
        if (position == n.element) kept = e;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, ID_WALL);
    // The smaller and larger x are compared because either end of the wall may be stored first; y
    // is the same at both ends.
    EXPECT_EQ(std::min(wallX1(*kept), wallX2(*kept)), 40);
    EXPECT_EQ(std::max(wallX1(*kept), wallX2(*kept)), 75);
    EXPECT_EQ(wallY1(*kept), 20);
    EXPECT_EQ(wallY2(*kept), 20);
    EXPECT_NE(describeNote(n, result.kind).find("kept as a wall"), std::string::npos);
}

TEST(ImportSmallProject, TheHandBuiltSourceComesBackWithItsOutsizedValues)
{
    // Course 4 holds a side of 300 and a rolling energy of 100.0 %, values
    // the source carries though no byte holds them.
    const std::string text = expectedSmallExport();
    // Without this an empty expected text would show up as a puzzling refusal by the import.
    ASSERT_FALSE(text.empty());
    ImportResult result;
    ImportRefusal refusal;
    ASSERT_TRUE(importProject(text, &result, &refusal)) << describeRefusal(refusal);
    EXPECT_TRUE(result.exact);
    EXPECT_TRUE(result.notes.empty());
    // Compared inside EXPECT_TRUE, so a difference is reported without printing both whole export
    // texts.
    EXPECT_TRUE(exportOf(result.project) == text);
}

}  // namespace

}  // namespace qxl
