// The JSON form: its text, the round trip back to the same project bytes,
// and the messages for text that is not JSON or not a project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/records.h"
#include "export/export_check.h"
#include "tests/support/course_builder.h"
#include "tool/json_position.h"
#include "tool/project_json.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {


// Each kind with its named members and the course's real size; a slot a
// kind does not use only when it is not 0; a free-end flag other than 0
// and 1 and every setting as they are; an id without a kind by its slots.
TEST(ProjectJson, WritesEachKindWithNamedMembers)
{
    // The first two arguments are what the base stores, the size beyond the smallest course of 94
    // x 62: 6 and 8 are written as width 100 and height 70. The wall's -7 sits in slot 6, which a
    // wall does not use, so it appears as unused_slot_6, while the zeros in the unused slots of
    // the plate, hole and slope leave no member.
    project().setCourse(1, buildCourse(6, 8, {{ID_WALL, {10, 20, 30, 40, 1, 0, -7}}, {9, {1, 2, 3, 4, 5, 6, 7}},
                                              {ID_STARTPLATE, {1, 15, 30, 0, 0, 10, 12}},
                                              {ID_HOLE, {0, 0, 0, 125, 20, 0, 0}},
                                              {ID_SLOPE, {40, 10, 30, 20, 5, 0, 0}}}));
    // An extra size of 0, 0 gives 94 x 62. The -1 for the rolling energy is written as "standard",
    // but the wall's free ends 2 and -1 stay numbers, because true and false stand for 1 and 0
    // alone.
    project().setCourse(2, buildCourse(0, 0, {{ID_STARTSCREEN, {0, 0, -1, 850, 45}}, {ID_WALL, {1, 2, 3, 4, 2, -1, 0}}}));
    std::string text = projectToJson(project());
    // The text is already a string of its own, so the shared project can be emptied before the
    // comparison and leaves nothing for the next test.
    project().clear();
    EXPECT_EQ(text, R"({
  "format": "qxledit project",
  "version": 0,
  "courses": [
    {
      "number": 1,
      "records": [
        {"kind": "base", "width": 100, "height": 70},
        {"kind": "wall", "x1": 10, "y1": 20, "x2": 30, "y2": 40, "free_end_1": true, "free_end_2": false, "unused_slot_6": -7},
        {"kind": "unknown", "id": 9, "coords": [1, 2, 3, 4, 5, 6, 7]},
        {"kind": "startplate", "direction": 1, "ball_x": 15, "ball_y": 30, "side_1": 10, "side_2": 12},
        {"kind": "hole", "x": 125, "y": 20},
        {"kind": "slope", "x": 40, "y": 10, "length": 30, "width": 20, "height": 5}
      ]
    },
    {
      "number": 2,
      "records": [
        {"kind": "base", "width": 94, "height": 62},
        {"kind": "startscreen", "x": 0, "y": 0, "rolling_energy": "standard", "bounce_energy": 850, "ball_angle": 45},
        {"kind": "wall", "x1": 1, "y1": 2, "x2": 3, "y2": 4, "free_end_1": 2, "free_end_2": -1}
      ]
    }
  ]
}
)");
}

TEST(ProjectJson, RoundTripGivesTheSameProjectBytes)
{
    // A generated project with foreign values in every slot of some records.
    buildGeneratedProject(project(), 21);
    // A hole uses slots 3 and 4 (here 5 and 6); the other five hold values that survive only if
    // the writer emits them as unused slots and the reader puts them back.
    appendTo(project().course(4), {ID_HOLE, {-32768, 32767, -1, 5, 6, 12345, -2}});
    // 77 belongs to no kind, so its values can travel only in the coords list, signs included.
    appendTo(project().course(4), {77, {1, -1, 2, -2, 3, -3, 4}});
    // An unknown id below zero, with all its slots 0: the id and the empty values must both come
    // back.
    appendTo(project().course(18), {-5, {}});
    std::string before = serializeProject(project());
    std::string text = projectToJson(project());
    project().clear();

    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    // Bytes of the project file are compared, so a difference in a slot without a name of its own
    // shows as well.
    EXPECT_EQ(serializeProject(table), before);
}

// The slot form, which qxltool wrote before the named one, reads as the
// same project, members in any order, the kind after its fields included.
TEST(ProjectJson, TheSlotFormAndTheNamedFormReadAlike)
{
    // The base stores 106 and 38, which on top of 94 x 62 is the 200 x 100 of the named text
    // below. The start screen has -1 as both rolling energy and ball angle, and a 4 in slot 6,
    // which it does not use.
    std::string slots = R"({"format": "qxledit project", "version": 0, "courses": [{"number": 1, "records": [
        {"kind": "base", "id": 0, "coords": [106, 38, 0, 0, 0, 0, 0]},
        {"kind": "startplate", "id": 1, "coords": [2, 15, 30, 0, 0, 10, 12]},
        {"kind": "wall", "id": 3, "coords": [10, 20, 30, 40, 0, 1, 0]},
        {"kind": "startscreen", "id": 13, "coords": [5, 6, -1, 850, -1, 0, 4]}]}]})";
    // The last record has an id and no kind, and its members are still read as those of a start
    // screen. Only the energy is spelled "standard"; the angle stays -1. The wall's second free
    // end is the number 1 where the writer would put true, and both mean the same.
    std::string named = R"({"format": "qxledit project", "version": 0, "courses": [{"number": 1, "records": [
        {"height": 100, "width": 200, "kind": "base"},
        {"kind": "startplate", "direction": 2, "ball_x": 15, "ball_y": 30, "side_1": 10, "side_2": 12},
        {"kind": "wall", "x1": 10, "y1": 20, "x2": 30, "y2": 40, "free_end_1": false, "free_end_2": 1},
        {"id": 13, "x": 5, "y": 6, "rolling_energy": "standard", "bounce_energy": 850, "ball_angle": -1,
         "unused_slot_6": 4}]}]})";
    Project fromSlots, fromNames;
    std::string error;
    ASSERT_TRUE(projectFromJson(slots, &fromSlots, &error)) << error;
    ASSERT_TRUE(projectFromJson(named, &fromNames, &error)) << error;
    EXPECT_EQ(serializeProject(fromNames), serializeProject(fromSlots));
    // The sizes are also checked as plain numbers, since two readings that were wrong in the same
    // way would still compare equal.
    EXPECT_EQ(baseWidth(*fromNames.course(1)), 200);
    EXPECT_EQ(baseHeight(*fromNames.course(1)), 100);
}

TEST(ProjectJson, AProjectWithoutCoursesIsTheFileOfOnlyTheVersionByte)
{
    std::string text = projectToJson(Project{});
    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    // Built by count, because the literal "\0" would turn into an empty string and lose the byte
    // that is expected.
    EXPECT_EQ(serializeProject(table), std::string(1, '\0'));
}

// The base has a kind and no id, so its id must come from the name. Its coords are raw slots: the
// 8 stays 8 and is not taken as a height of 8.
TEST(ProjectJson, AcceptsAKindNameWithoutAnIdAndAProjectOfOneCourse)
{
    std::string text = R"({"format": "qxledit project", "version": 0, "courses": [
        {"number": 1, "records": [{"kind": "base", "coords": [6, 8, 0, 0, 0, 0, 0]},
                     {"kind": "hole", "id": 2, "coords": [0, 0, 0, 50, 40, 0, 0]}]}]})";
    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    ASSERT_NE(table.course(1), nullptr);
    EXPECT_EQ(table.course(1)->id, ID_BASE);
    EXPECT_EQ(table.course(1)->coords[1], 8);
    ASSERT_NE(table.course(1)->pNext, nullptr);
    EXPECT_EQ(table.course(1)->pNext->coords[4], 40);
    // The end of the list shows that exactly two records were made, and the missing course 2 that
    // a project need not be complete to be read.
    EXPECT_EQ(table.course(1)->pNext->pNext, nullptr);
    EXPECT_EQ(table.course(2), nullptr);
}

TEST(ProjectJson, TextThatIsNotJsonIsReportedByLineAndColumn)
{
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {"{\n  \"format\": x\n}", "line 2, column 13: "},
        {"{\"a\": [1, 2", "line 1, column 12: "},  // just past the end
        {"", "line 1, column 1: "},
        {"[1,\n2,\n]", "line 3, column 1: "},
        {"\"ab\ncd\"", "line 1, column 4: "},  // the line end inside the string
        {"{}\n{}", "line 2, column 1: "},
    };
    for (const auto& c : cases) {
        Project table;
        std::string error;
        EXPECT_FALSE(projectFromJson(c.text, &table, &error)) << c.text;
        // rfind from position 0 can match only at the very start, so this is a prefix test; the
        // wording after the place is left open.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        // The parser's own exception names must not reach the user's message.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        // A refused text must leave the table as empty as it came in, with no course taken over
        // halfway.
        EXPECT_EQ(table, Project{});
    }
}

// What the parser alone would let through: each is refused with the line
// and column where it starts.
TEST(ProjectJson, OnlyStrictJsonIsRead)
{
    const std::string head = "{\"format\": \"qxledit project\",\n \"version\": ";
    const std::string record = R"({"kind": "base", "id": 0, "coords": [0, 0, 0, 0, 0, 0, 0]})";
    const std::string whole = head + "0, \"courses\": []}";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {whole + std::string(1, '\0') + "{\"more\": 1}", "line 2, column 30: a NUL byte"},
        {whole + std::string(1, '\0'), "line 2, column 30: a NUL byte"},
        {head + std::string(1, '\0') + "0}", "line 2, column 13: a NUL byte"},
        {head + "0, \"courses\": [\"a" + std::string(1, '\0') + "\"]}", "line 2, column 30: a NUL byte"},
        {whole + " []", "line 2, column 31: syntax error"},
        {whole + "\n\n  x", "line 4, column 3: syntax error"},
        {head + "0, \"version\": 0, \"courses\": []}", "line 2, column 16: duplicate member \"version\""},
        {head + "0, \"courses\": [{\"records\": [{\"kind\": \"base\",\n\"kind\": \"hole\", \"id\": 0, \"coords\": []}]}]}",
         "line 3, column 1: duplicate member \"kind\""},
        {head + "0, \"courses\": [{\"records\": [{\"k\\\"\": 1, \"k\\\"\": 2}]}]}",
         "line 2, column 52: duplicate member \"k\"\""},
        {head + "0.0, \"courses\": []}", "line 2, column 13: 0.0 is not a whole number"},
        {head + "0, \"courses\": [{\"records\": [{\"id\": 0, \"coords\": [0, 0, 1.5, 0, 0, 0, 0]}]}]}",
         "line 2, column 68: 1.5 is not a whole number"},
        {head + "1e2, \"courses\": []}", "line 2, column 13: 1e2 is not a whole number"},
        {head + "-0.0}", "line 2, column 13: -0.0 is not a whole number"},
        {head + "1e999}", "line 2, column 13: 1e999 is not a whole number"},
        {head + "123456789012345678901234567890}", "line 2, column 13: 123456789012345678901234..."},
        {head + "123456789012345678901}", "line 2, column 13: 123456789012345678901 is too large"},
        {head + "-99999999999999999999}", "line 2, column 13: -99999999999999999999 is too large"},
        // A repeat deep inside nested objects, one written with an escape,
        // and the first repeat in the text wins over a later inner one.
        {head + "0, \"x\": {\"y\": {\"z\": 1, \"z\": 2}}}", "line 2, column 36: duplicate member \"z\""},
        {head + "0, \"x\": {\"ab\": 1, \"a\\u0062\": 2}}", "line 2, column 31: duplicate member \"ab\""},
        {head + "0, \"v\": 1, \"v\": {\"w\": 1, \"w\": 2}}", "line 2, column 24: duplicate member \"v\""},
        {head + "0, \"v\": 1, \"v\": 2, !}", "line 2, column 24: duplicate member \"v\""},
    };
    for (const auto& c : cases) {
        Project table;
        std::string error;
        EXPECT_FALSE(projectFromJson(c.text, &table, &error)) << c.error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_EQ(table, Project{});
    }
    // The same member in two objects is no duplicate.
    Project table;
    std::string error;
    // Both courses and both records use the same member names, so the names seen must be kept per
    // object, not for the whole text.
    EXPECT_TRUE(projectFromJson(head + "0, \"courses\": [{\"number\": 1, \"records\": [" + record +
                                    "]}, {\"number\": 2, \"records\": [" + record +
                                    "]}]}", &table, &error))
        << error;
}

// Every member the form needs, left out one at a time from a valid project.
TEST(ProjectJson, EachRequiredMemberMissingIsNamed)
{
    // Some texts lack more than one member and so fix the order of the checks. A course without a
    // number is told about its bad record first, and about the number only once the records are
    // good. For a known kind the message names the first missing field and offers coords instead;
    // id 9 has no named fields, so only coords is asked for. The version must be the number 0:
    // neither "0" nor true will do.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"version": 0, "courses": []})", "missing member \"format\""},
        {R"({"format": "qxledit project", "courses": []})", "missing member \"version\""},
        {R"({"format": "qxledit project", "version": 0})", "missing member \"courses\""},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"number": 1}]})",
         "course 1: missing member \"records\""},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"id": 0, "coords": [0,0,0,0,0,0,0]}]}]})",
         "course 1: missing member \"number\""},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"id": 0}]}]})",
         "course 1, record 1: missing member \"width\" (or \"coords\")"},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"kind": "base", "width": 100}]}]})",
         "course 1, record 1: missing member \"height\" (or \"coords\")"},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"id": 9}]}]})",
         "course 1, record 1: missing member \"coords\""},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"coords": [0,0,0,0,0,0,0]}]}]})",
         "course 1, record 1: a record needs an \"id\" or a known \"kind\""},
        {R"({"format": "qxledit project", "version": "0", "courses": []})", "\"version\" must be 0"},
        {R"({"format": "qxledit project", "version": true, "courses": []})", "\"version\" must be 0"},
    };
    for (const auto& c : cases) {
        Project table;
        std::string error;
        EXPECT_FALSE(projectFromJson(c.text, &table, &error)) << c.message;
        // The whole message is compared here. These errors give the course and record, or no place
        // at all for the outer members, but no line and column.
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(table, Project{});
    }
}

// The limit stands far above any project the editor can make and export:
// 18 courses of base, start plate, hole, start screen and 252 walls (255
// export records each), every slot at its widest.
TEST(ProjectJson, TheSizeLimitIsFarAboveTheLargestExportableProject)
{
    // -32768 takes six characters, the most a slot's number can take. The unused slots are filled
    // too, since a slot at 0 that the kind does not use would be left out of the text and make it
    // shorter.
    std::vector<Rec> records = {{ID_STARTPLATE, {3, -32768, -32768, -32768, -32768, -32768, -32768}},
                                {ID_HOLE, {-32768, -32768, -32768, -32768, -32768, -32768, -32768}},
                                {ID_STARTSCREEN, {-32768, -32768, -32768, -32768, -32768, -32768, -32768}}};
    // Base, plate with hole, and start screen make 3 export records, and 252 walls bring them to
    // 255, the most the count byte holds. One more wall would have the export refuse the project.
    for (int w = 0; w < 252; w++) records.push_back({ID_WALL, {-32768, -32768, -32768, -32768, 0, 0, -32768}});
    for (int n = 1; n <= MAX_COURSES; n++) project().setCourse(n, buildCourse(-32768, -32768, records));
    // Without this the size could be that of a project which cannot be exported, and the
    // comparison would say nothing about the largest one that can.
    ASSERT_EQ(checkExport(project()).refusal, ExportRefusal::None);
    std::size_t size = projectToJson(project()).size();
    project().clear();
    // The project has 18 times 256 list records, 4608 in all, so the bound allows about 150 bytes
    // for each.
    EXPECT_LT(size, 700u * 1000);
    // The factor keeps room for texts laid out more loosely than the writer's own. A longer member
    // name or a new one raises size and can make this fail.
    EXPECT_GT(MAX_JSON_BYTES, 20 * size);
}

TEST(ProjectJson, PositionCountsBytesFromOne)
{
    EXPECT_EQ(positionInText("ab\ncd", 5).line, 2);
    EXPECT_EQ(positionInText("ab\ncd", 5).column, 2);
    EXPECT_EQ(positionInText("ab", 0).column, 1);
    EXPECT_EQ(positionInText("ab", 99).column, 3);
}

// Wraps a courses value in an otherwise valid document, so that a refusal can come only from the
// courses. The name hides the shared project() for the code below it in this namespace, which is
// why tests that use the shared one have to stand above.
std::string project(const std::string& courses)
{
    return R"({"format": "qxledit project", "version": 0, "courses": )" + courses + "}";
}

// A valid first record. Put before the record under test, it makes that one record 2 in the
// expected message.
const std::string BASE = R"({"kind": "base", "id": 0, "coords": [0, 0, 0, 0, 0, 0, 0]})";

TEST(ProjectJson, JsonThatIsNotAProjectIsRefusedWithItsPlace)
{
    // Nineteen courses, each valid and numbered in order, so that nothing but their count, one
    // over the limit of 18, can be the reason for the refusal.
    std::string nineteen = "[";
    for (int n = 1; n <= 19; n++)
        nineteen += (n > 1 ? ", " : "") + std::string("{\"number\": ") + std::to_string(n) + ", \"records\": [" + BASE + "]}";
    nineteen += "]";
    // The ranges follow from the 16-bit slots. A width is stored less 94, so it may run from
    // -32768 + 94 = -32674 to 32767 + 94 = 32861, and 32862 is the first to fail; a height is
    // stored less 62 and ends at 32829. A hole keeps its x in slot 3, so unused_slot_3 is no
    // member of it. A number that is present but wrong is reported ahead of the records, as the
    // course with number [1] and an empty list shows.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"[]", "the document must be an object"},
        {R"({"format": "other", "version": 0, "courses": []})", "\"format\" must be \"qxledit project\""},
        {R"({"format": "qxledit project", "version": 1, "courses": []})", "\"version\" must be 0"},
        {project("{}"), "\"courses\" must be a list of at most 18 courses"},
        {project(nineteen), "\"courses\" must be a list of at most 18 courses"},
        {project(R"([{"records": []}])"), "course 1: \"records\" must be a list of at least one record"},
        {project("[{\"number\": 1, \"records\": [" + BASE + "]}, {\"number\": 3, \"records\": [" + BASE + "]}]"),
         "course 2: \"number\" must be 2"},
        {project(R"([{"records": [{"id": 0, "coords": [0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: \"coords\" must be a list of 7 whole numbers"},
        {project(R"([{"records": [{"id": 0, "coords": [0, 0, 0, 0, 0, 0, 40000]}]}])"),
         "course 1, record 1: \"coords\" must be a list of 7"},
        {project("[{\"records\": [" + BASE + R"(, {"id": -32769, "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 2: \"id\" must be a whole number from -32768 to 32767"},
        {project("[{\"records\": [" + BASE + R"(, {"kind": "hole", "id": 3, "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 2: \"kind\" \"hole\" does not match \"id\" 3 (wall)"},
        {project(R"([{"records": [{"kind": "tree", "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: unknown kind \"tree\""},
        {project(R"([{"records": [{"kind": "unknown", "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: a record needs an \"id\" or a known \"kind\""},
        {project(R"([{"records": [{"id": 0, "coord": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: unknown member \"coord\""},
        {project(R"([{"records": [{"id": 0, "coords": [0, 0, 0, 0, 0, 0, 0]}], "name": "x"}])"),
         "course 1: unknown member \"name\""},
        // The named form: a field of another kind, a used slot as unused,
        // both forms at once, values outside their field.
        {project("[{\"records\": [" + BASE + R"(, {"kind": "hole", "x": 1, "y": 2, "x1": 3}]}])"),
         "course 1, record 2: unknown member \"x1\" for a hole"},
        {project("[{\"records\": [" + BASE + R"(, {"kind": "hole", "x": 1, "y": 2, "unused_slot_3": 3}]}])"),
         "course 1, record 2: unknown member \"unused_slot_3\" for a hole"},
        {project(R"([{"records": [{"kind": "base", "width": 100, "height": 70, "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: \"coords\" and the named member \"width\" together"},
        {project(R"([{"records": [{"kind": "base", "width": 32862, "height": 70}]}])"),
         "course 1, record 1: \"width\" must be a whole number from -32674 to 32861"},
        {project(R"([{"records": [{"kind": "base", "width": 100, "height": "70"}]}])"),
         "course 1, record 1: \"height\" must be a whole number from -32706 to 32829"},
        {project("[{\"records\": [" + BASE +
                 R"(, {"kind": "wall", "x1": 1, "y1": 2, "x2": 3, "y2": 4, "free_end_1": "no", "free_end_2": false}]}])"),
         "course 1, record 2: \"free_end_1\" must be true, false or a whole number"},
        {project("[{\"records\": [" + BASE +
                 R"(, {"kind": "startscreen", "x": 0, "y": 0, "rolling_energy": "default", "bounce_energy": 850, "ball_angle": 0}]}])"),
         "course 1, record 2: \"rolling_energy\" must be \"standard\" or a whole number"},
        {project("[{\"records\": [" + BASE + R"(, {"kind": "hole", "x": true, "y": 2}]}])"),
         "course 1, record 2: \"x\" must be a whole number from -32768 to 32767"},
        {project("[{\"records\": [" + BASE + R"(, {"kind": "hole", "x": [1], "y": 2}]}])"),
         "course 1, record 2: \"x\" must be one value, not a list or an object"},
        {project(R"([{"number": [1], "records": []}])"), "course 1: \"number\" must be 1"},
        {project(R"([{"records": [{"id": 9, "x": 1, "coords": [0, 0, 0, 0, 0, 0, 0]}]}])"),
         "course 1, record 1: \"coords\" and the named member \"x\" together"},
    };
    for (const auto& c : cases) {
        Project table;
        std::string error;
        EXPECT_FALSE(projectFromJson(c.text, &table, &error)) << c.message;
        // The expected text may stand anywhere in the error, as some rows hold only a part of the
        // message.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_EQ(table, Project{});
    }
}

}  // namespace

}  // namespace qxl
