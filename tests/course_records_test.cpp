// The records of one course: every field of every record type, the order of
// the records, the wall and end-point encoding, and the stop at a missing
// start plate or hole.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "export/course_records.h"
#include "export/wall_encoding.h"
#include "model/course_list.h"
#include "model/project.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/export_reader.h"

namespace qxl {

namespace {

// Every record's field sizes by type, as the game reads them.
const std::map<std::string, std::string> LAYOUT = {
    {"0", "1 1 2 2 2 2 2"},       {"1", "1 1 2 2 2 2 1 1"}, {"2", "1 1 2 2 2 2 2"},
    {"3", "1 1 1 1 1 1 2 2 2"},   {"4", "1 1 2 2 1 1 1 1 1 1"},
    {"5", "1 1 2 2 2 2 2"},       {"6", "1 1 2 2 2 2 1 1"},
};

// Puts the comment in front of the values, so a failed comparison names the record that differs.
std::vector<std::string> describe(const std::vector<Record>& records)
{
    std::vector<std::string> out;
    for (const Record& r : records) out.push_back(r.comment + ": " + r.values());
    return out;
}

// Writes `course` and reads its records back.
std::vector<Record> written(element* course, MissingElement* missing, std::string* decoded)
{
    std::string text;
    *missing = writeCourseRecords(&text, course);
    // Starts false, so the check below passes only if decodeExport reports good line ends.
    bool lineEndsOk = false;
    *decoded = decodeExport(text, &lineEndsOk);
    EXPECT_TRUE(lineEndsOk);
    return parseRecords(*decoded);
}

// The first field holds the record type and selects the row in LAYOUT. A failed ASSERT ends this
// function at the first record that cannot be judged, but the calling test goes on.
void expectLayout(const std::vector<Record>& records)
{
    for (const Record& r : records) {
        ASSERT_FALSE(r.fields.empty()) << r.comment;
        auto layout = LAYOUT.find(r.fields[0].value);
        ASSERT_NE(layout, LAYOUT.end()) << r.comment << ": " << r.values();
        EXPECT_EQ(r.sizes(), layout->second) << r.comment << ": " << r.values();
        EXPECT_EQ(r.bytes(), 12) << r.comment;
    }
}

// Slot 0 is the direction, slots 1 and 2 the position, and slots 5 and 6 the pair 12, 8 that
// closes the start record. The hole below keeps its position in slots 3 and 4.
const Rec PLATE{ID_STARTPLATE, {1, 50, 10, 0, 0, 12, 8}};
const Rec HOLE{ID_HOLE, {0, 0, 0, 50, 60}};
// The 6 and 8 are the base record's slots. The two zeros after them are the start screen's corner
// when the course has no start-screen record.
const char* const WINDOW = "Fönsterinställningar: 0 0 6 8 0 0 0";
// Type 1, then the plate's direction and position, the hole's position and the plate's last two
// slots: one record drawn from two elements.
const char* const START = "Starplatta och hål: 1 1 50 10 50 60 12 8";

// The end flags default to 0, so a plain wall gives no end-point record.
Rec wall(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t end1 = 0, std::int16_t end2 = 0)
{
    return {ID_WALL, {x1, y1, x2, y2, end1, end2}};
}

// A slope on which the ground height is exactly x (height / length = 1).
const Rec UNIT_SLOPE{ID_SLOPE, {0, 0, 250, 250, 250}};
// A slope gives four records: itself and walls along three of its sides. The side at its smaller
// x, where the height is 0, gets none.
const std::vector<std::string> UNIT_SLOPE_RECORDS = {
    "Backe: 4 0 0 0 250 250 250 0 0 0",
    "Vägg runt backe: 5 0 0 10 10 260 0",
    "Vägg runt backe: 5 0 0 260 10 260 0",
    "Vägg runt backe: 5 90 260 0 10 260 0",
};
// Slots are x, y, length, width and height. The walls are shifted by 10: the long sides lie at 20
// + 10 = 30 and 30 + 10 = 40 and run from 50 to 80, and the high end stands at 80 between 30 and
// 40. The height grows by 15 over 30 units, so at x = 45 it is 2.5, written as 2.
const Rec SLOPE{ID_SLOPE, {40, 20, 30, 10, 15}};
const std::vector<std::string> SLOPE_RECORDS = {
    "Backe: 4 0 40 20 30 10 15 0 0 0",
    "Vägg runt backe: 5 0 0 30 50 80 0",
    "Vägg runt backe: 5 0 0 40 50 80 0",
    "Vägg runt backe: 5 90 80 0 30 40 0",
};

// Takes the first list by value and appends to that copy, so shared constants such as
// SLOPE_RECORDS stay unchanged.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One course and the records expected from it. The base, plate and hole are the same in each case,
// so a case lists just what it adds.
struct RecordCase {
    const char* name;
    std::vector<Rec> elements;      // after base (6, 8), start plate and hole
    // A settings record stands first here. Its flag bits mark, from the lowest, friction, bounce
    // and ball angle as set; -1 means unset, and with all three unset the record is left out.
    // Percentages are kept in tenths and written as whole part and tenth: 855 becomes 85h 5h.
    std::vector<std::string> after; // records after the window and start records
    // Only a case whose start screen is moved from 0, 0 needs a window record of its own.
    const char* window = WINDOW;
};

// After the type, a wall record holds the angle, the points where its line crosses the x and y
// axes, one of them 0, and the distances from that crossing to both ends, nearer end first.
// Coordinates are shifted by 10: wall(0, 10, 10, 0) runs from (10, 20) to (20, 10), crosses the x
// axis at 30 and has its ends 14 and 28 away. Walls in a slope add the ground height at each end
// in the same order. An end point is a line at right angles to its wall, with both distances
// equal.
const std::vector<RecordCase> CASES = {
    // Walls on flat ground.
    {"diagonal where Kx equals Ky", {wall(0, 0, 10, 10)}, {"Vanlig vägg: 2 45 0 0 14 28 0"}},
    {"diagonal crossing the y axis", {wall(0, 10, 10, 20)}, {"Vanlig vägg: 2 45 0 10 14 28 0"}},
    {"falling, distances exchanged", {wall(0, 10, 10, 0)}, {"Vanlig vägg: 2 135 30 0 14 28 0"}},
    {"shallow", {wall(40, 20, 100, 50)}, {"Vanlig vägg: 2 27 0 5 56 123 0"}},
    {"shallow, ends reversed", {wall(100, 50, 40, 20)}, {"Vanlig vägg: 2 27 0 5 56 123 0"}},
    {"steep falling", {wall(10, 80, 30, 20)}, {"Vanlig vägg: 2 108 49 0 31 95 0"}},
    {"horizontal", {wall(5, 30, 60, 30)}, {"Vanlig vägg: 2 0 0 40 15 70 0"}},
    {"vertical", {wall(20, 5, 20, 50)}, {"Vanlig vägg: 2 90 30 0 15 60 0"}},
    {"single point", {wall(3, 3, 3, 3)}, {"Vanlig vägg: 2 0 0 13 13 13 0"}},
    {"rounded to vertical", {wall(6, 0, 7, 200)}, {"Vanlig vägg: 2 90 16 0 10 210 0"}},
    {"rounded to horizontal", {wall(200, 6, 0, 5)}, {"Vanlig vägg: 2 0 0 15 10 210 0"}},
    // 10/cos 65° = 23.66 and 22/sin 65° = 24.27 both round to 24: not less.
    {"Kx and Ky compared after rounding", {wall(0, 12, 6, 25)}, {"Vanlig vägg: 2 65 0 0 24 38 0"}},
    {"walls in list order", {wall(3, 3, 3, 3), wall(20, 5, 20, 50)},
     {"Vanlig vägg: 2 0 0 13 13 13 0", "Vanlig vägg: 2 90 30 0 15 60 0"}},

    // Walls in the slope: the start end gives Z1.
    {"slope and wall in it", {SLOPE, wall(45, 22, 65, 28)},
     join(SLOPE_RECORDS, {"Vägg i backe: 6 17 0 15 58 78 2 12"})},
    {"rounded to vertical starts at the lower end", {UNIT_SLOPE, wall(6, 200, 7, 0), wall(6, 0, 7, 200)},
     join(UNIT_SLOPE_RECORDS, {"Vägg i backe: 6 90 16 0 10 210 7 6", "Vägg i backe: 6 90 16 0 10 210 6 7"})},
    {"rounded to horizontal starts at the smaller x", {UNIT_SLOPE, wall(200, 6, 0, 5)},
     join(UNIT_SLOPE_RECORDS, {"Vägg i backe: 6 0 0 15 10 210 0 200"})},
    {"exchanged distances move the start end", {UNIT_SLOPE, wall(0, 10, 10, 0)},
     join(UNIT_SLOPE_RECORDS, {"Vägg i backe: 6 135 30 0 14 28 10 0"})},
    {"horizontal starts at the left end", {UNIT_SLOPE, wall(20, 5, 3, 5)},
     join(UNIT_SLOPE_RECORDS, {"Vägg i backe: 6 0 0 15 13 30 3 20"})},
    {"vertical starts at the lower end", {UNIT_SLOPE, wall(9, 50, 9, 5)},
     join(UNIT_SLOPE_RECORDS, {"Vägg i backe: 6 90 19 0 15 60 9 9"})},
    {"slope values that do not fit a byte", {{ID_SLOPE, {10, 10, 300, 256, 400}}},
     {"Backe: 4 0 10 10 300 256 400 0 0 0", "Vägg runt backe: 5 0 0 20 20 320 0",
      "Vägg runt backe: 5 0 0 276 20 320 0", "Vägg runt backe: 5 90 320 0 20 276 0"}},

    // End points, right after their wall, end 1 first.
    {"end point of a horizontal wall", {wall(5, 30, 60, 30, 1, 0)},
     {"Vanlig vägg: 2 0 0 40 15 70 0", "Vanlig vägg - ändpunkt: 2 90 15 0 40 40 0"}},
    {"end point of a vertical wall", {wall(20, 5, 20, 50, 1, 0)},
     {"Vanlig vägg: 2 90 30 0 15 60 0", "Vanlig vägg - ändpunkt: 2 0 0 15 30 30 0"}},
    {"end point at 45 degrees", {wall(0, 0, 10, 10, 0, 1)},
     {"Vanlig vägg: 2 45 0 0 14 28 0", "Vanlig vägg - ändpunkt: 2 135 40 0 28 28 0"}},
    {"end point at 135 degrees, crossing the x axis", {wall(20, 10, 10, 20, 1, 0)},
     {"Vanlig vägg: 2 135 50 0 28 42 0", "Vanlig vägg - ändpunkt: 2 45 10 0 28 28 0"}},
    {"end point at 135 degrees, crossing the y axis", {wall(5, 30, 15, 20, 1, 0)},
     {"Vanlig vägg: 2 135 55 0 42 57 0", "Vanlig vägg - ändpunkt: 2 45 0 25 21 21 0"}},
    {"end point at 27 degrees", {wall(40, 20, 100, 50, 1, 0)},
     {"Vanlig vägg: 2 27 0 5 56 123 0", "Vanlig vägg - ändpunkt: 2 117 65 0 34 34 0"}},
    // 104/cos 6° = 104.57 < 11/sin 6° = 105.23, though both round to 105.
    {"end point quotients compared unrounded", {wall(93, 11, 94, 1, 0, 1)},
     {"Vanlig vägg: 2 96 105 0 11 21 0", "Vanlig vägg - ändpunkt: 2 6 0 0 105 105 0"}},
    {"both end points, end 1 first", {wall(5, 30, 60, 30, 1, 1)},
     {"Vanlig vägg: 2 0 0 40 15 70 0", "Vanlig vägg - ändpunkt: 2 90 15 0 40 40 0",
      "Vanlig vägg - ändpunkt: 2 90 70 0 40 40 0"}},
    {"any non-zero flag marks an end", {wall(5, 30, 60, 30, 0, -3)},
     {"Vanlig vägg: 2 0 0 40 15 70 0", "Vanlig vägg - ändpunkt: 2 90 70 0 40 40 0"}},
    {"end point on the slope", {SLOPE, wall(50, 25, 55, 30, 1, 0)},
     join(SLOPE_RECORDS, {"Vägg i backe: 6 45 25 0 49 57 5 7", "Vägg i backe - ändpunkt: 6 135 95 0 49 49 5 5"})},

    // Start screen and settings.
    {"start screen with standard settings", {{ID_STARTSCREEN, {3, 4, -1, -1, -1}}}, {},
     "Fönsterinställningar: 0 0 6 8 3 4 0"},
    {"settings with a standard bounce", {{ID_STARTSCREEN, {3, 4, 970, -1, 45}}},
     {"Baninställningar: 3 00000101b 97h 0h 0h -1h 45 0 0"}, "Fönsterinställningar: 0 0 6 8 3 4 0"},
    {"settings of 100.0 % are written as they stand", {{ID_STARTSCREEN, {0, 0, 1000, 855, -1}}},
     {"Baninställningar: 3 00000011b 100h 0h 85h 5h -1 0 0"}},
    {"ball angle 0 is a setting", {{ID_STARTSCREEN, {0, 0, -1, -1, 0}}},
     {"Baninställningar: 3 00000100b 0h -1h 0h -1h 0 0 0"}},

    // Order of the records, whatever the order of the elements.
    {"settings, slope and walls, eleven records",
     {wall(3, 3, 3, 3), SLOPE, wall(45, 22, 65, 28, 1, 1), {ID_STARTSCREEN, {0, 0, 970, 850, 10}}},
     join(join({"Baninställningar: 3 00000111b 97h 0h 85h 0h 10 0 0"}, SLOPE_RECORDS),
          {"Vanlig vägg: 2 0 0 13 13 13 0", "Vägg i backe: 6 17 0 15 58 78 2 12",
           "Vägg i backe - ändpunkt: 6 107 65 0 34 34 2 2", "Vägg i backe - ändpunkt: 6 107 87 0 40 40 12 12"})},
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

// The course under test is stored in the shared project, so it is cleared after each case.
class CourseRecords : public ::testing::TestWithParam<RecordCase> {
protected:
    void TearDown() override { project().clear(); }
};

TEST_P(CourseRecords, WritesTheRecordsOfTheCourse)
{
    const RecordCase& c = GetParam();
    // Plate and hole come first in the list, yet the start record follows the window record
    // whatever the elements after them are.
    std::vector<Rec> elements = {PLATE, HOLE};
    elements.insert(elements.end(), c.elements.begin(), c.elements.end());
    project().setCourse(1, buildCourse(6, 8, elements));

    // Starts on a value that the check below rejects.
    MissingElement missing = MissingElement::Hole;
    std::string decoded;
    std::vector<Record> records = written(project().course(1), &missing, &decoded);

    EXPECT_EQ(missing, MissingElement::None);
    // The two fixed records come first, then the case's own, so this compares content, number and
    // order at once.
    EXPECT_EQ(describe(records), join({c.window, START}, c.after));
    expectLayout(records);
    // The count is worked out from the elements without writing them and must agree with what was
    // written, including slope walls and end points.
    EXPECT_EQ(courseRecordCount(project().course(1)), static_cast<int>(records.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CourseRecords, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "walls
                             // in list order" becomes walls_in_list_order. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (const char* p = info.param.name; *p != '\0'; p++)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

class CourseRecordStops : public ::testing::Test {
protected:
    void TearDown() override { project().clear(); }
};

// The comment and type byte, and for a missing hole the start plate's
// direction and position, are written before the course stops.
TEST_F(CourseRecordStops, StopsAtAMissingStartPlateOrHole)
{
    // Unlike RecordCase, the list is the whole course after its base, so that the plate or hole
    // can be left out.
    struct Stop {
        std::vector<Rec> elements;
        MissingElement missing;
        const char* ending;
    };
    // The second case has a hole but no plate and still stops at the plate, which is looked for
    // first. In the third, the plate's 2, 50 and 10 are already written when the hole turns out to
    // be missing.
    const Stop stops[] = {
        {{}, MissingElement::StartPlate, "\n; Starplatta och hål:\n.DB\t1\n"},
        {{HOLE, wall(1, 1, 5, 5)}, MissingElement::StartPlate, "\n; Starplatta och hål:\n.DB\t1\n"},
        {{{ID_STARTPLATE, {2, 50, 10, 0, 0, 12, 8}}, wall(1, 1, 5, 5)}, MissingElement::Hole,
         "\n; Starplatta och hål:\n.DB\t1\n.DB\t2\n.DW\t50\n.DW\t10\n"},
    };
    for (const Stop& s : stops) {
        project().setCourse(1, buildCourse(6, 8, s.elements));
        MissingElement missing = MissingElement::None;
        std::string decoded;
        written(project().course(1), &missing, &decoded);
        EXPECT_EQ(missing, s.missing);
        const std::string ending = s.ending;
        // Without this guard a shorter text would make the subtraction below wrap around and
        // substr throw.
        ASSERT_GE(decoded.size(), ending.size());
        EXPECT_EQ(decoded.substr(decoded.size() - ending.size()), ending);
        // Two of the cases hold a wall, and its "Vanlig vägg" record must not appear after the
        // stop.
        EXPECT_EQ(decoded.find("vägg"), std::string::npos);
    }

    std::string text;
    // With no course at all, the plate is the first thing reported missing.
    EXPECT_EQ(writeCourseRecords(&text, nullptr), MissingElement::StartPlate);
}

// A project file can hold a course without its base record; its size is
// written as 0 rather than read from nowhere.
TEST_F(CourseRecordStops, CourseWithoutBaseRecordWritesSizeZero)
{
    element* course = buildCourse(0, 0, {PLATE, HOLE});
    // Only the type changes; the slots stay 0, so the wall is the single point 0, 0.
    course->id = ID_WALL;  // the head is now a (degenerate) wall, not a base
    project().setCourse(1, course);
    MissingElement missing = MissingElement::Hole;
    std::string decoded;
    std::vector<Record> records = written(course, &missing, &decoded);
    EXPECT_EQ(missing, MissingElement::None);
    // The window record, the start record and the wall that the head has become.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].values(), "0 0 0 0 0 0 0");
}

// Far-off values from a file: every record still has its twelve bytes, the
// angles stay in range and each line crosses an axis, without undefined
// behaviour (the sanitizer build runs this too).
TEST(WallEncodingExtremes, AnyValuesGiveWellFormedRecords)
{
    // The limits of a 16-bit slot and the values around zero. Differences such as 32767 - (-32768)
    // = 65535 no longer fit in 16 bits, so the encoding has to calculate in a wider type.
    const std::int16_t values[] = {-32768, -1, 0, 1, 32767};
    for (std::int16_t x1 : values)
        for (std::int16_t y1 : values)
            for (std::int16_t x2 : values)
                for (std::int16_t y2 : values) {
                    // Five values in four places give 625 walls, among them single points, and
                    // exactly horizontal and vertical ones.
                    WallLine w = encodeWall(x1, y1, x2, y2);
                    EXPECT_GE(w.angle, 0);
                    EXPECT_LE(w.angle, 179);
                    EXPECT_TRUE(w.X == 0 || w.Y == 0) << x1 << "," << y1 << " " << x2 << "," << y2;
                    // Uses the angle just encoded, as an end point depends on its wall's rounded
                    // direction.
                    EndPointLine e = encodeEndPoint(w.angle, x2, y2);
                    EXPECT_GE(e.p, 0);
                    EXPECT_LE(e.p, 179);
                    EXPECT_TRUE(e.fX == 0 || e.fY == 0);
                }
    // Walks through each whole angle from 0 to 179, not just those that the few walls above happen
    // to produce.
    for (int angle = 0; angle < 180; angle++)
        for (std::int16_t x : values)
            for (std::int16_t y : values) {
                EndPointLine e = encodeEndPoint(angle, x, y);
                EXPECT_TRUE(e.fX == 0 || e.fY == 0) << angle << " " << x << "," << y;
            }

    // The same limits pushed through the complete writer. All four walls have both ends marked, so
    // they alone account for twelve records.
    element* course = buildCourse(32767, -32768,
                                  {{ID_STARTPLATE, {-32768, 32767, -32768, 0, 0, 32767, -32768}},
                                   {ID_HOLE, {0, 0, 0, -32768, 32767}},
                                   {ID_SLOPE, {-32768, -32768, 32767, 32767, 32767}},
                                   {ID_STARTSCREEN, {-32768, 32767, -32768, 32767, -32768}},
                                   wall(-32768, -32768, 32767, 32767, 1, 1), wall(32767, -32768, -32768, 32767, 1, 1),
                                   wall(-32768, 5, 32767, 6, 1, 1), wall(1, -32768, 0, 32767, 1, 1)});
    std::string text;
    EXPECT_EQ(writeCourseRecords(&text, course), MissingElement::None);
    bool lineEndsOk = false;
    std::vector<Record> records = parseRecords(decodeExport(text, &lineEndsOk));
    // Counting and writing must also agree on these values, or a count given beforehand would not
    // match the records that follow.
    EXPECT_EQ(static_cast<int>(records.size()), courseRecordCount(course));
    expectLayout(records);
    // This course was never handed to the project, so the test frees the list itself.
    freeList(course);
}

}  // namespace

}  // namespace qxl
