// The frame of the whole export source: program, offset table, course labels
// and count bytes, end; its bytes (CR LF, ISO 8859-1); the stop at a course
// without start plate or hole; and that building it changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/course_cursor.h"
#include "export/course_records.h"
#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/export_reader.h"

namespace qxl {

namespace {

class ExportFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildMinimalProject(project(), 18);
        // A few courses with more than the minimum, so that the labels and
        // counts are not all alike.
        appendTo(project().course(2), {ID_WALL, {0, 0, 10, 10, 1, 1}});
        appendTo(project().course(5), {ID_SLOPE, {40, 20, 30, 10, 15}});
        appendTo(project().course(5), {ID_WALL, {45, 22, 65, 28, 0, 1}});
        appendTo(project().course(18), {ID_STARTSCREEN, {3, 4, 970, -1, 45}});
    }
    void TearDown() override { project().clear(); }

    std::string exportText()
    {
        std::string text = "left over";
        ExportFailure why{0, MissingElement::None};
        EXPECT_TRUE(Export(project(), &text, &why));
        return text;
    }
};

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(ExportFrame, BeginsWithTheProgramAndEndsWithoutALineEnd)
{
    std::string text = exportText();
    EXPECT_EQ(text.compare(0, 9, ".nolist\r\n"), 0);
    EXPECT_TRUE(endsWith(text, "\r\nELev18:\r\n\r\n\r\nEOD:\r\n\r\n.end\r\n.end")) << text.substr(text.size() - 40);
}

TEST_F(ExportFrame, OffsetTableHoldsEighteenLinesBeforeTheCourses)
{
    bool lineEndsOk = false;
    std::string decoded = decodeExport(exportText(), &lineEndsOk);
    std::string table = "SOD:\n.DB\t\"QXL\"\n.DW\t1\n\n";
    for (int n = 1; n <= 18; n++) table += ".DW\t43 + Lev" + std::to_string(n) + " - Levs\n";
    table += "Levs:\n\nLev1:\n";
    EXPECT_NE(decoded.find(table), std::string::npos);
}

// Each course: label, count byte, records, end label, and the next course
// right after.  The records add up to 12 bytes each as the assembler counts
// them, so the count byte (ELevn-Levn-1)/12 is the number of records.
TEST_F(ExportFrame, EveryCourseIsLabelledAndCountable)
{
    bool lineEndsOk = false;
    std::string decoded = decodeExport(exportText(), &lineEndsOk);
    for (int n = 1; n <= 18; n++) {
        SCOPED_TRACE("course " + std::to_string(n));
        std::string id = std::to_string(n);
        std::string next = n < 18 ? "Lev" + std::to_string(n + 1) + ":\n" : std::string("EOD:\n");
        EXPECT_NE(decoded.find("\nELev" + id + ":\n\n\n" + next), std::string::npos);
        std::string body = courseBody(decoded, n);
        ASSERT_FALSE(body.empty());
        std::vector<Record> records = parseRecords(body);
        int bytes = 0;
        for (const Record& r : records) bytes += r.bytes();
        int countByte = (1 + bytes - 1) / 12;  // the count byte itself lies between the labels
        EXPECT_EQ(bytes % 12, 0);
        EXPECT_EQ(countByte, courseRecordCount(project().course(n)));
        EXPECT_EQ(static_cast<int>(records.size()), countByte);
    }
}

TEST_F(ExportFrame, LinesEndInCrLfAndCommentsAreIso88591)
{
    std::string text = exportText();
    bool lineEndsOk = false;
    decodeExport(text, &lineEndsOk);
    EXPECT_TRUE(lineEndsOk);

    bool seen[256] = {};
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') lineStart = i + 1;
        if (c < 0x80) continue;
        seen[c] = true;
        EXPECT_EQ(text.compare(lineStart, 2, "; "), 0) << "byte " << int(c) << " outside a comment at " << i;
    }
    EXPECT_TRUE(seen[0xE4]);  // ä
    EXPECT_TRUE(seen[0xE5]);  // å
    EXPECT_TRUE(seen[0xF6]);  // ö
    for (int c = 0x80; c < 0x100; c++)
        if (c != 0xE4 && c != 0xE5 && c != 0xF6) {
            EXPECT_FALSE(seen[c]) << "byte " << c;
        }
}

// A course without its hole ends the text after the start plate's position;
// the courses before it are complete.  One without a start plate stops
// right after the type byte, and a course with neither names the plate.
TEST_F(ExportFrame, StopsAtTheFirstCourseWithoutStartPlateOrHole)
{
    struct Stop {
        int course;
        bool keepPlate;
        bool keepHole;
        MissingElement missing;
        const char* ending;
    };
    const Stop stops[] = {
        {3, true, false, MissingElement::Hole,
         "Lev3:\n.DB\t(ELev3-Lev3-1)/12\n\n; Fönsterinställningar:\n.DB\t0\n.DB\t0\n.DW\t0\n.DW\t0\n.DW\t0\n.DW\t0\n.DW\t0\n"
         "\n; Starplatta och hål:\n.DB\t1\n.DB\t0\n.DW\t10\n.DW\t30\n"},
        {7, false, false, MissingElement::StartPlate, "\n; Starplatta och hål:\n.DB\t1\n"},
        {18, false, true, MissingElement::StartPlate, "\n; Starplatta och hål:\n.DB\t1\n"},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE("course " + std::to_string(s.course));
        SetUp();
        // The course keeps its base record and loses the other elements.
        element* base = project().course(s.course);
        element* rest = base->pNext;
        base->pNext = nullptr;
        element* plate = findID(rest, ID_STARTPLATE);
        element* hole = findID(rest, ID_HOLE);
        if (s.keepPlate) appendTo(base, {plate->id, {plate->coords, plate->coords + 7}});
        if (s.keepHole) appendTo(base, {hole->id, {hole->coords, hole->coords + 7}});
        freeList(rest);

        std::string text;
        ExportFailure why{0, MissingElement::None};
        EXPECT_FALSE(Export(project(), &text, &why));
        EXPECT_EQ(why.course, s.course);
        EXPECT_EQ(why.missing, s.missing);
        bool lineEndsOk = false;
        std::string decoded = decodeExport(text, &lineEndsOk);
        EXPECT_TRUE(endsWith(decoded, s.ending)) << decoded.substr(decoded.size() - 80);
        std::string id = std::to_string(s.course);
        EXPECT_EQ(decoded.find("ELev" + id + ":"), std::string::npos);
        if (s.course > 1) {
            EXPECT_FALSE(courseBody(decoded, s.course - 1).empty());
        }
        project().clear();
    }
}

// The export reads every course, and changes neither them nor which course
// is being edited.
TEST_F(ExportFrame, ChangesNoCourseAndNoEditorState)
{
    session().course = 5;
    enterCourse(session(), project());
    session().pTemp = findNo(session().pBas, 2);
    session().nextWallX = 17;
    session().nextWallY = 23;
    std::vector<std::vector<element>> before;
    for (int n = 1; n <= MAX_COURSES; n++) {
        const element* course = project().course(n);
        before.emplace_back();
        for (const element* e = course; e != nullptr; e = e->pNext) before.back().push_back(*e);
    }
    const element* bas = session().pBas;
    const element* cur = lastElement(session().pBas);
    const element* temp = session().pTemp;
    const int x = session().courseWidth, y = session().courseHeight;

    exportText();

    EXPECT_EQ(session().course, 5);
    EXPECT_EQ(session().pBas, bas);
    EXPECT_EQ(lastElement(session().pBas), cur);
    EXPECT_EQ(session().pTemp, temp);
    EXPECT_EQ(session().courseWidth, x);
    EXPECT_EQ(session().courseHeight, y);
    EXPECT_EQ(session().nextWallX, 17);
    EXPECT_EQ(session().nextWallY, 23);
    for (int n = 0; n < 18; n++) {
        std::size_t i = 0;
        for (element* e = project().course(n + 1); e != nullptr; e = e->pNext, i++) {
            ASSERT_LT(i, before[n].size());
            EXPECT_EQ(e->id, before[n][i].id);
            EXPECT_EQ(e->pNext, before[n][i].pNext);
            for (int k = 0; k < ELEMENT_SLOTS; k++) EXPECT_EQ(e->coords[k], before[n][i].coords[k]);
        }
        EXPECT_EQ(i, before[n].size());
    }
}

}  // namespace

}  // namespace qxl
