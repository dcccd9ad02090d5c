// The data assembler: number forms and label arithmetic, the bytes of an
// exported project's data section, misfits named by course, record and
// field, and text it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "export/data_assembler.h"
#include "export/export_source.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_builder.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {

std::string section(const std::string& body)
{
    return "\tLD\tHL,SOD\r\nSOD:\r\n" + body + "EOD:\r\n\r\n.end\r\n.end";
}

DataImage assemble(const std::string& source)
{
    DataImage image;
    std::string error;
    EXPECT_TRUE(assembleDataSection(source, &image, &error)) << error;
    return image;
}

struct FormCase {
    const char* line;
    std::vector<std::uint8_t> bytes;
};

TEST(DataAssembler, ReadsEveryNumberFormAndLabelArithmeticTheExportWrites)
{
    const FormCase cases[] = {
        {".DB\t\"QXL\"", {'Q', 'X', 'L'}},
        {".DW\t1", {1, 0}},
        {".DB\t97h, 0h", {0x97, 0x00}},
        {".DB\t0h, -1h", {0x00, 0xFF}},
        {".DB\t00000101b", {0x05}},
        {".DB\t-5", {0xFB}},
        {".DW\t-1", {0xFF, 0xFF}},
        {".DW\t65535", {0xFF, 0xFF}},
        {".db\t$9D, 1Bh", {0x9D, 0x1B}},
        {".DW\t1000, 2", {0xE8, 0x03, 2, 0}},
        {".DB\t2 * (3 + 4) - 10 / 3", {11}},
        {".DB\t-7 / 2", {0xFD}},  // toward zero
        {".DB\t1 ; a trailing comment", {1}},
    };
    for (const FormCase& c : cases) {
        DataImage image = assemble(section(std::string(c.line) + "\r\n"));
        EXPECT_EQ(image.bytes, c.bytes) << c.line;
        EXPECT_TRUE(image.misfits.empty()) << c.line;
    }
}

TEST(DataAssembler, PlacesLabelsBeforeTheyAreUsed)
{
    // The offset table refers forward to the courses, and the count byte to
    // the course's end label: both need the first pass.
    DataImage image = assemble(section(".DW\t43 + Lev1 - Levs\r\n.DW\t43 + Lev2 - Levs\r\nLevs:\r\n"
                                       "Lev1:\r\n.DB\t(ELev1-Lev1-1)/12\r\n; R:\r\n.DB\t1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                                       "ELev1:\r\nLev2:\r\n.DB\t(ELev2-Lev2-1)/12\r\nELev2:\r\n"));
    std::vector<std::uint8_t> expected = {43, 0, 43 + 13, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
    EXPECT_EQ(image.bytes, expected);
}

TEST(DataAssembler, DataSectionOfAMinimalProjectHasTheAppVarLayout)
{
    buildMinimalProject(project(), 18);
    project().course(3)->coords[0] = 300;  // course 3 is 394 wide
    std::string text;
    ExportFailure why{};
    ASSERT_TRUE(Export(project(), &text, &why));
    DataImage image = assemble(text);
    project().clear();

    // "QXL", the word 1, 18 offsets, then per course a count byte of 2 and the
    // window and start-plate records.
    constexpr int COURSE = 1 + 2 * 12;
    ASSERT_EQ(image.bytes.size(), 41u + 18 * COURSE);
    EXPECT_EQ(std::string(image.bytes.begin(), image.bytes.begin() + 3), "QXL");
    EXPECT_EQ(image.bytes[3] | image.bytes[4] << 8, 1);
    for (int n = 1; n <= 18; n++) {
        int offset = image.bytes[5 + 2 * (n - 1)] | image.bytes[6 + 2 * (n - 1)] << 8;
        EXPECT_EQ(offset, 43 + COURSE * (n - 1)) << "course " << n;
        // The offset counts the AppVar's length word in front of the data.
        EXPECT_EQ(image.bytes[static_cast<std::size_t>(offset - 2)], 2) << "count byte of course " << n;
    }
    std::size_t course3 = 41 + 2 * COURSE + 1;
    const std::vector<std::uint8_t> window(image.bytes.begin() + static_cast<long>(course3),
                                           image.bytes.begin() + static_cast<long>(course3) + 12);
    EXPECT_EQ(window, (std::vector<std::uint8_t>{0, 0, 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(image.misfits.empty());
}

struct MisfitCase {
    const char* what;
    Rec record;         // added to course 5 of a minimal project
    int startPlateSide;  // side 1 of course 5's start plate
    // The first misfit expected.
    int record_no;
    const char* comment;
    const char* field;
    long long value;
    int size;
};

TEST(DataAssembler, NamesCourseRecordAndFieldOfEveryValueThatDoesNotFit)
{
    const MisfitCase cases[] = {
        {"long start-plate side", {ID_HOLE, {}}, 300, 2, "Starplatta och hål", "start-plate side 1 length", 300, 1},
        {"100.0 % rolling energy is 100h",
         {ID_STARTSCREEN, {0, 0, 1000, -1, -1}},
         10,
         3,
         "Baninställningar",
         "rolling energy, whole percent",
         0x100,
         1},
        {"high slope", {ID_SLOPE, {10, 10, 20, 20, 300}}, 10, 3, "Backe", "slope height", 300, 1},
        // A length of -128 still fits its byte, but the wall along the slope
        // ends below the smallest word.
        {"wall around a slope far to the left",
         {ID_SLOPE, {-32768, 0, -128, 10, 5}},
         10,
         4,
         "Vägg runt backe",
         "slut",
         -32886,
         2},
    };
    for (const MisfitCase& c : cases) {
        buildMinimalProject(project(), 18);
        findID(project().course(5), ID_STARTPLATE)->coords[5] = static_cast<std::int16_t>(c.startPlateSide);
        // A second hole is never written; other kinds are.
        if (c.record.id != ID_HOLE) appendTo(project().course(5), c.record);
        std::string text;
        ExportFailure why{};
        ASSERT_TRUE(Export(project(), &text, &why)) << c.what;
        DataImage image = assemble(text);
        project().clear();
        ASSERT_FALSE(image.misfits.empty()) << c.what;
        const FieldMisfit& m = image.misfits.front();
        EXPECT_EQ(m.course, 5) << c.what;
        EXPECT_EQ(m.record, c.record_no) << c.what;
        EXPECT_EQ(m.comment, c.comment) << c.what;
        EXPECT_EQ(m.field, c.field) << c.what;
        EXPECT_EQ(m.value, c.value) << c.what;
        EXPECT_EQ(m.size, c.size) << c.what;
    }
}

TEST(DataAssembler, MisfitKeepsItsPlaceAndDescribesItself)
{
    DataImage image = assemble(section("Lev3:\r\n.DB\t(ELev3-Lev3-1)/12\r\n; Backe:\r\n.DB\t4\r\n.DB\t0\r\n"
                                       ".DW\t1\r\n.DW\t2\r\n.DB\t300\r\n.DB\t1\r\n.DB\t1\r\n.DB\t0, 0, 0\r\nELev3:\r\n"));
    // The low byte stays, so that every later value keeps its offset.
    ASSERT_EQ(image.bytes.size(), 13u);
    EXPECT_EQ(image.bytes[7], 300 & 0xFF);
    ASSERT_EQ(image.misfits.size(), 1u);
    EXPECT_EQ(describeMisfit(image.misfits[0]),
              "course 3, export record 1 \"Backe\", field \"slope length\": 300 does not fit a byte (-128 to 255)");
    EXPECT_EQ(image.misfits[0].line, 10);
    EXPECT_EQ(image.misfits[0].offset, 6);  // the slope length is byte 6 of its record
}

TEST(DataAssembler, ByteAndWordLimitsAreInclusive)
{
    DataImage image = assemble(section(".DB\t-128, 255\r\n.DW\t-32768, 65535\r\n.DB\t-129\r\n.DB\t256\r\n"
                                       ".DW\t-32769\r\n.DW\t65536\r\n"));
    ASSERT_EQ(image.misfits.size(), 4u);
    EXPECT_EQ(image.misfits[0].value, -129);
    EXPECT_EQ(image.misfits[1].value, 256);
    EXPECT_EQ(image.misfits[2].value, -32769);
    EXPECT_EQ(image.misfits[3].value, 65536);
    EXPECT_EQ(image.misfits[0].field, "offset of course 1");  // byte 7 of the data header
}

TEST(DataAssembler, RefusesTextItCannotRead)
{
    const struct {
        std::string source;
        const char* reason;
    } cases[] = {
        {"SOD:\r\n.DB 1\r\n", "no end"},
        {".DB 1\r\nEOD:\r\n", "no data section"},
        {section(".DB\tNowhere\r\n"), "line 3: unknown label \"Nowhere\""},
        {section("\tLD\tA,1\r\n"), "line 3: \"LD\" is not a data directive"},
        {section(".DB\t12q\r\n"), "bad number \"12q\""},
        {section(".DB\t1/0\r\n"), "division by zero"},
        {section(".DW\t\"AB\"\r\n"), "a string in \".DW\""},
        {section(".DB\t\"AB\r\n"), "unterminated string"},
        {section(".DB\t1,\r\n"), "empty value"},
        {section(".DB\t(1\r\n"), "missing \")\""},
        {section("X:\r\nX:\r\n"), "defined twice"},
        {section(".DB\t" + std::string(100, '(') + "1" + std::string(100, ')') + "\r\n"), "nested too deeply"},
    };
    for (const auto& c : cases) {
        DataImage image;
        std::string error;
        EXPECT_FALSE(assembleDataSection(c.source, &image, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace

}  // namespace qxl
