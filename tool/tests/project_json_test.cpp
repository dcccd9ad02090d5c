// The JSON form: its text, the round trip back to the same project bytes,
// and the messages for text that is not JSON or not a project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "export/export_check.h"
#include "tests/support/course_builder.h"
#include "tool/json_position.h"
#include "tool/project_json.h"
#include "tool/tests/support/generated_project.h"
#include "tool/tests/support/test_project.h"

namespace qxl {

namespace {


// Id 9 has no kind name, so it is written as "unknown" and its id alone says what it was. The
// start screen is given five values and is still written with seven, the last two as 0. The two
// numbers given to buildCourse come out as the first two slots of the base record.
TEST(ProjectJson, WritesEveryRecordWithKindIdAndAllSevenSlots)
{
    project().setCourse(1, buildCourse(6, 8, {{ID_WALL, {10, 20, 30, 40, 1, 0, -7}}, {9, {1, 2, 3, 4, 5, 6, 7}}}));
    project().setCourse(2, buildCourse(0, 0, {{ID_STARTSCREEN, {0, 0, -1, 850, 45}}}));
    std::string text = projectToJson(project());
    // The project is shared, so it is emptied as soon as the text is made; the next test then
    // starts without these courses.
    project().clear();
    EXPECT_EQ(text, R"({
  "format": "qxledit project",
  "version": 0,
  "courses": [
    {
      "number": 1,
      "records": [
        {"kind":"base","id":0,"coords":[6,8,0,0,0,0,0]},
        {"kind":"wall","id":3,"coords":[10,20,30,40,1,0,-7]},
        {"kind":"unknown","id":9,"coords":[1,2,3,4,5,6,7]}
      ]
    },
    {
      "number": 2,
      "records": [
        {"kind":"base","id":0,"coords":[0,0,0,0,0,0,0]},
        {"kind":"startscreen","id":13,"coords":[0,0,-1,850,45,0,0]}
      ]
    }
  ]
}
)");
}

// Compares the saved form of the project before and after, so a slot, id or record that changed on
// the way through the text shows up even if the JSON itself looks right.
TEST(ProjectJson, RoundTripGivesTheSameProjectBytes)
{
    // A generated project with foreign values in every slot of some records.
    buildGeneratedProject(project(), 21);
    // The hole has both ends of the 16-bit range in its slots, and the ids 77 and -5 below are
    // ones the JSON must carry as plain numbers, the negative one with its sign.
    appendTo(project().course(4), {ID_HOLE, {-32768, 32767, -1, 5, 6, 12345, -2}});
    appendTo(project().course(4), {77, {1, -1, 2, -2, 3, -3, 4}});
    appendTo(project().course(18), {-5, {}});
    std::string before = serializeProject(project());
    std::string text = projectToJson(project());
    // The source is emptied before the text is read back, so the result can come from the text
    // alone.
    project().clear();

    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    EXPECT_EQ(serializeProject(table), before);
}

// The empty project takes the same way out and back, which also shows that a "courses" list
// without entries is accepted.
TEST(ProjectJson, AProjectWithoutCoursesIsTheFileOfOnlyTheVersionByte)
{
    std::string text = projectToJson(Project{});
    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    // Built from a count and a character, because a string made from the literal "\0" would stop
    // at the NUL and be empty.
    EXPECT_EQ(serializeProject(table), std::string(1, '\0'));
}

// The base record gives only its kind, and its id has to be found from that; the hole gives both,
// and they agree.
TEST(ProjectJson, AcceptsAKindNameWithoutAnIdAndAProjectOfOneCourse)
{
    std::string text = R"({"format": "qxledit project", "version": 0, "courses": [
        {"number": 1, "records": [{"kind": "base", "coords": [6, 8, 0, 0, 0, 0, 0]},
                     {"kind": "hole", "id": 2, "coords": [0, 0, 0, 50, 40, 0, 0]}]}]})";
    Project table;
    std::string error;
    ASSERT_TRUE(projectFromJson(text, &table, &error)) << error;
    // The pointers are checked with ASSERT before they are followed, so a course that was not read
    // fails the test instead of crashing it.
    ASSERT_NE(table.course(1), nullptr);
    EXPECT_EQ(table.course(1)->id, ID_BASE);
    EXPECT_EQ(table.course(1)->coords[1], 8);
    ASSERT_NE(table.course(1)->pNext, nullptr);
    EXPECT_EQ(table.course(1)->pNext->coords[4], 40);
    // The list must end after the two records given, and a course the text does not mention stays
    // null.
    EXPECT_EQ(table.course(1)->pNext->pNext, nullptr);
    EXPECT_EQ(table.course(2), nullptr);
}

// Lines and columns count from 1 and point at the byte where reading failed. In the first case the
// second line has two blanks, eight bytes of "format" with its quotes, a colon and a blank, so the
// x stands in column 13.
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
        // rfind from position 0 can match at the very start only, so this checks that the message
        // begins with the place; the parser's own wording after it is left open.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        // The JSON library starts its exception texts with this name, and it must not reach the
        // user.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        // A refused text leaves the table as it was made, without half-read courses.
        EXPECT_EQ(table, Project{});
    }
}

// What the parser alone would let through: each is refused with the line
// and column where it starts.
TEST(ProjectJson, OnlyStrictJsonIsRead)
{
    const std::string head = "{\"format\": \"qxledit project\",\n \"version\": ";
    const std::string record = R"({"kind": "base", "id": 0, "coords": [0, 0, 0, 0, 0, 0, 0]})";
    // Its closing brace is in column 29, so whatever is added after it starts in column 30, or in
    // 31 after a blank.
    const std::string whole = head + "0, \"courses\": []}";
    // The texts are std::string because some hold a NUL byte, which would end a plain C string. A
    // duplicate is placed at the opening quote of the second member: after "0, " from column 13
    // the second "version" starts in column 16. Numbers are quoted as they were written, so 1e2 is
    // refused as 1e2 although its value is whole.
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
        // The expected text is only the beginning of the message. That leaves room for the
        // parser's details after "syntax error" and for what follows a long number, which is cut:
        // of the 30 digits the message shows 24 and then dots.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_EQ(table, Project{});
    }
    // The same member in two objects is no duplicate.
    Project table;
    std::string error;
    // The one text here that must be accepted. Names are compared within one object, so a check
    // that kept a single set for the whole document would refuse the second course.
    EXPECT_TRUE(projectFromJson(head + "0, \"courses\": [{\"number\": 1, \"records\": [" + record +
                                    "]}, {\"number\": 2, \"records\": [" + record +
                                    "]}]}", &table, &error))
        << error;
}

// Every member the form needs, left out one at a time from a valid project.
TEST(ProjectJson, EachRequiredMemberMissingIsNamed)
{
    // The rows also fix which fault is told first. A course without "number" whose record lacks
    // "coords" gets the message about the record, so records are looked at before the number. A
    // version of the wrong type, "0" or true, gets the same message as a wrong number would.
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
         "course 1, record 1: missing member \"coords\""},
        {R"({"format": "qxledit project", "version": 0, "courses": [{"records": [{"kind": "base"}]}]})",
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
        // The whole message is compared: a fault in the project's form is told by course and
        // record, without the line and column that syntax errors get.
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(table, Project{});
    }
}

// The limit stands far above any project the editor can make and export:
// 18 courses of base, start plate, hole, start screen and 252 walls (255
// export records each), every slot at its widest.
TEST(ProjectJson, TheSizeLimitIsFarAboveTheLargestExportableProject)
{
    // The base record is missing here because buildCourse adds it. -32768 is the longest a 16-bit
    // value can be in text, six characters.
    std::vector<Rec> records = {{ID_STARTPLATE, {3, -32768, -32768, -32768, -32768, -32768, -32768}},
                                {ID_HOLE, {-32768, -32768, -32768, -32768, -32768, -32768, -32768}},
                                {ID_STARTSCREEN, {-32768, -32768, -32768, -32768, -32768, -32768, -32768}}};
    // With the base and the three records above, 252 walls make 256 in the list, which the export
    // counts as 255. One wall more would be too many for its count byte.
    for (int w = 0; w < 252; w++) records.push_back({ID_WALL, {-32768, -32768, -32768, -32768, 0, 0, -32768}});
    for (int n = 1; n <= MAX_COURSES; n++) project().setCourse(n, buildCourse(-32768, -32768, records));
    // Without this check the size could be measured on a project that cannot be exported, and the
    // comparison would mean little. Values too wide for a byte do not count as a refusal here.
    ASSERT_EQ(checkExport(project()).refusal, ExportRefusal::None);
    std::size_t size = projectToJson(project()).size();
    project().clear();
    // The 18 courses hold 4608 records together, so this bound allows about 108 bytes for each
    // record, layout included. A change to the layout that makes the text much longer fails here
    // first.
    EXPECT_LT(size, 500u * 1000);
    EXPECT_GT(MAX_JSON_BYTES, 30 * size);
}

TEST(ProjectJson, PositionCountsBytesFromOne)
{
    EXPECT_EQ(positionInText("ab\ncd", 5).line, 2);
    EXPECT_EQ(positionInText("ab\ncd", 5).column, 2);
    EXPECT_EQ(positionInText("ab", 0).column, 1);
    EXPECT_EQ(positionInText("ab", 99).column, 3);
}

// Wraps a "courses" value in an otherwise valid document, so that the fault lies in the courses.
// From here on this name hides the shared project() of the enclosing scope, so a test that needs
// the shared one has to stand above this line.
std::string project(const std::string& courses)
{
    return R"({"format": "qxledit project", "version": 0, "courses": )" + courses + "}";
}

// A valid record for the places where the fault is meant to be somewhere else.
const std::string BASE = R"({"kind": "base", "id": 0, "coords": [0, 0, 0, 0, 0, 0, 0]})";

// The place is told as course and record, both counted from 1 by their position in the lists.
TEST(ProjectJson, JsonThatIsNotAProjectIsRefusedWithItsPlace)
{
    // Nineteen courses that are valid and rightly numbered, so that their count is the one thing
    // to refuse.
    std::string nineteen = "[";
    for (int n = 1; n <= 19; n++)
        nineteen += (n > 1 ? ", " : "") + std::string("{\"number\": ") + std::to_string(n) + ", \"records\": [" + BASE + "]}";
    nineteen += "]";
    // Several rows leave out "number" as well, which does no harm because the faults they test are
    // told before it. In the same way the misspelt "coord" is told as an unknown member, not as
    // "coords" missing. A course's number must equal its place in the list, so 3 in second place
    // is refused.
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
    };
    for (const auto& c : cases) {
        Project table;
        std::string error;
        EXPECT_FALSE(projectFromJson(c.text, &table, &error)) << c.message;
        // Searched for anywhere in the message, because some rows give just a part of it, such as
        // the one with 40000, which is above the 16-bit limit of 32767.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_EQ(table, Project{});
    }
}

}  // namespace

}  // namespace qxl
