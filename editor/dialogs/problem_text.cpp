// The problem list's lines, formatted from the catalog's texts.
#include "editor/dialogs/problem_text.h"

#include <cstdio>

#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "export/course_records.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Room for the longest line with any values and any translation.
constexpr std::size_t LINE_SIZE = 256;

// All three numbers are passed every time, and printf ignores those the text does not use. The
// text must therefore hold only int conversions, in the order a, b, c. A line longer than 255
// bytes is cut.
std::string format(Msgid text, int a, int b = 0, int c = 0)
{
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, tr(text), a, b, c);
    return line;
}

// The value is passed as a string, so both misfit texts need a string conversion in third place,
// after the two ints. Size 1 picks the byte text, any other size the word text.
std::string misfitLine(const Problem& p)
{
    char line[LINE_SIZE];
    const std::string value = std::to_string(p.misfit().value);
    std::snprintf(line, sizeof line, tr(p.misfit().size == 1 ? TXT_PROBLEM_MISFIT_BYTE : TXT_PROBLEM_MISFIT_WORD),
                  p.course, p.entry, value.c_str());
    return line;
}

std::string missingLine(const Problem& p)
{
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, tr(TXT_PROBLEM_MISSING_COURSES), numberRanges(p.missing()).c_str());
    return line;
}

}  // namespace

// Each round takes one run: j moves on while the next number is exactly one higher. For 3, 5, 6, 7
// the first round writes "3" and the second "5-7". Two neighbours also join, as "5-6"; a repeated
// number ends the run, and an empty list gives an empty string.
std::string numberRanges(const std::vector<int>& numbers)
{
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) j++;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]);
        if (j > i) out += "-" + std::to_string(numbers[j]);
        // j is never below i, so each round moves forward and the loop ends.
        i = j + 1;
    }
    return out;
}

// The arguments must match each text's conversions in number and order. Most kinds pass the
// course, often with the entry. misfit() and missing() are read only under their own kinds.
std::string problemLine(const Problem& p)
{
    switch (p.kind) {
    case ProblemKind::NoStartPlate: return format(TXT_PROBLEM_NO_STARTPLATE, p.course);
    case ProblemKind::NoHole: return format(TXT_PROBLEM_NO_HOLE, p.course);
    case ProblemKind::InvalidWall: return format(TXT_PROBLEM_BAD_WALL, p.course, p.entry);
    // The count found is followed by the limit, so that the line can show both.
    case ProblemKind::TooManyRecords: return format(TXT_PROBLEM_TOO_MANY, p.course, p.records, MAX_COURSE_RECORDS);
    case ProblemKind::FieldMisfit: return misfitLine(p);
    case ProblemKind::UnreadableText: return format(TXT_PROBLEM_UNREADABLE, p.course);
    case ProblemKind::MissingCourses: return missingLine(p);
    case ProblemKind::CourseSizeBeyond: return format(TXT_PROBLEM_SIZE_BEYOND, p.course);
    case ProblemKind::OutsideCourse: return format(TXT_PROBLEM_OUTSIDE, p.course, p.entry);
    case ProblemKind::StartScreenPastCourse: return format(TXT_PROBLEM_SCREEN_PAST, p.course, p.entry);
    case ProblemKind::PlateOnWall: return format(TXT_PROBLEM_PLATE_ON_WALL, p.course, p.entry);
    case ProblemKind::HoleOnWall: return format(TXT_PROBLEM_HOLE_ON_WALL, p.course, p.entry);
    // The two memory kinds concern the project as a whole, so they pass a byte count and the limit
    // instead of a course and entry.
    case ProblemKind::AppVarBeyondRam: return format(TXT_PROBLEM_APPVAR_RAM, p.bytes, CALC_FREE_RAM_MAX);
    case ProblemKind::ProgramRouteBeyondRam: return format(TXT_PROBLEM_PROGRAM_RAM, p.bytes, CALC_FREE_RAM_MAX);
    case ProblemKind::ImportApproximated: return format(TXT_PROBLEM_IMPORT_WALL, p.course, p.entry);
    case ProblemKind::ImportSlopeWallKept: return format(TXT_PROBLEM_IMPORT_SLOPE_WALL, p.course, p.entry);
    case ProblemKind::ImportRecordDiffers: return format(TXT_PROBLEM_IMPORT_RECORD, p.course, p.entry);
    }
    // Reached only by a kind without a case above; its line in the list would be blank.
    return "";
}

int problemColor(const Problem& p, bool highlighted)
{
    // The highlight is tested first, so an error and a warning look the same while highlighted.
    if (highlighted) return LIGHTBLUE;
    return isError(p.kind) ? LIGHTRED : YELLOW;
}

}  // namespace qxl
