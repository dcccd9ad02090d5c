// The import: the file's records, the courses built from them, and the
// export of what was built compared with what was read.
#include "export/project_import.h"

#include "export/appvar_file.h"
#include "export/appvar_reading.h"
#include "export/course_import.h"
#include "export/course_records.h"
#include "export/source_reading.h"
#include "model/course_list.h"

namespace qxl {

namespace {

// The signature of every TI variable file begins so; the rest of it is the
// reader's to check, so that another calculator's file is refused by it.
constexpr char APPVAR_SIGNATURE[] = "**TI";
// Matched at the very start of the file only, so a source with even a blank line before it counts
// as Unknown.
constexpr char SOURCE_START[] = ".nolist";

bool startsWith(const std::string& s, const char* prefix)
{
    // compare() cuts the range at the end of a shorter string, so an empty file or "**T" simply
    // compares unequal.
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string where(ImportKind kind, long long position)
{
    // Every kind but ExportSource, Unknown included, counts in byte offsets.
    return (kind == ImportKind::ExportSource ? "line " : "offset ") + std::to_string(position);
}

// Each course's export compared record by record with what the file held;
// a difference no note names yet gets one.  Returns whether all agree.
bool compareWithExport(const std::vector<CourseData>& read, const std::vector<ImportedCourse>& built,
                       std::vector<ImportNote>* notes)
{
    // Stays true only if every course has the same number of records and each one matches. The
    // notes can't stand in for it, because a difference already noted adds none here.
    bool same = true;
    for (std::size_t c = 0; c < read.size(); c++) {
        std::string text;
        writeCourseRecords(&text, built[c].list);
        // The export's text goes back through the source reader, so both sides of the comparison
        // are DataRecords and sameRecord can judge them field by field. The input comes first
        // there, because its fromText decides between exact comparison and comparison by field
        // size.
        CourseData exported;
        ImportRefusal ignored;
        readCourseRecordsText(text, &exported, &ignored);
        const CourseData& input = read[c];
        if (exported.size() != input.size()) same = false;
        for (std::size_t k = 0; k < input.size(); k++) {
            // An input record beyond the end of the export has no partner and counts as different.
            if (k < exported.size() && sameRecord(input[k], exported[k])) continue;
            // Set before the check for an earlier note, so that a record importCourse has already
            // reported still makes the result inexact.
            same = false;
            if (built[c].noted[k]) continue;
            ImportNote note;
            note.kind = ImportNoteKind::RecordDiffers;
            note.course = static_cast<int>(c + 1);
            note.record = static_cast<int>(k + 1);
            note.element = built[c].recordElement[k];
            note.position = input[k].position;
            notes->push_back(note);
        }
        // Surplus exported records have no input record to point at, so one note stands for all of
        // them. With 5 records read and 7 exported, it names record 6.
        if (exported.size() > input.size()) {
            ImportNote note;
            note.kind = ImportNoteKind::RecordDiffers;
            note.course = static_cast<int>(c + 1);
            note.record = static_cast<int>(input.size() + 1);
            notes->push_back(note);
        }
    }
    return same;
}

bool importCourses(const std::vector<CourseData>& read, ImportKind kind, const std::string& name, ImportResult* result,
                   ImportRefusal* refusal)
{
    // Everything is gathered in a local result, so a refusal leaves the caller's *result as it
    // was.
    ImportResult out;
    out.kind = kind;
    // A different name is no reason to refuse; it only adds a note ahead of those for the records.
    if (kind == ImportKind::AppVarFile && name != APPVAR_NAME) {
        ImportNote note;
        note.kind = ImportNoteKind::OtherName;
        note.name = name;
        out.notes.push_back(note);
    }
    // Sized for all courses at once, so that built[c] belongs to read[c] throughout and
    // compareWithExport can pair them by index.
    std::vector<ImportedCourse> built(read.size());
    for (std::size_t c = 0; c < read.size(); c++) {
        if (!importCourse(read[c], static_cast<int>(c + 1), &built[c], &out.notes, &out.walls, refusal)) {
            // importCourse isn't told the kind of input, so it is filled in here; describeRefusal
            // needs it to choose between "line" and "offset".
            refusal->kind = kind;
            // No project holds these lists yet, so the lists of all courses are released here,
            // including what the refused course had built.
            for (ImportedCourse& b : built) freeList(b.list);
            return false;
        }
    }
    // The export's own check of the whole: notes for what the search could
    // not see, such as a settings value no setting gives.
    out.exact = compareWithExport(read, built, &out.notes);
    // Done last, once nothing can refuse any more: the failure path above frees the lists itself,
    // so none may have reached the project by then.
    for (std::size_t c = 0; c < built.size(); c++) out.project.setCourse(static_cast<int>(c + 1), built[c].list);
    *result = std::move(out);
    return true;
}

}  // namespace

ImportKind importKindOf(const std::string& bytes)
{
    if (startsWith(bytes, APPVAR_SIGNATURE)) return ImportKind::AppVarFile;
    if (startsWith(bytes, SOURCE_START)) return ImportKind::ExportSource;
    return ImportKind::Unknown;
}

// Counts notes rather than records. OtherName is left out because it concerns the whole variable:
// notes of OtherName, ApproximatedWall and RecordDiffers give 2.
int ImportResult::approximatedRecords() const
{
    int count = 0;
    for (const ImportNote& n : notes)
        if (n.kind != ImportNoteKind::OtherName) count++;
    return count;
}

// The opening bytes choose the reader, the reader turns the file into one CourseData per course,
// and importCourses does the rest the same way for both kinds. A failing step has its reason in
// *refusal and ends the import.
bool importProject(const std::string& bytes, ImportResult* result, ImportRefusal* refusal)
{
    const ImportKind kind = importKindOf(bytes);
    std::vector<CourseData> read;
    if (kind == ImportKind::AppVarFile) {
        AppVarContents contents;
        // The order matters: the second call works on the contents that the first one fills in.
        if (!readAppVarFile(bytes, &contents, refusal) ||
            !readAppVarCourses(contents.data, contents.dataOffset, &read, refusal))
            return false;
        return importCourses(read, kind, contents.name, result, refusal);
    }
    if (kind == ImportKind::ExportSource) {
        if (!readExportSource(bytes, &read, refusal)) return false;
        return importCourses(read, kind, APPVAR_NAME, result, refusal);
    }
    *refusal = ImportRefusal{};
    // Cleared first, so that no course, record or position from an earlier use of the caller's
    // object remains.
    refusal->fault = ImportFault::NotCalculatorFile;
    return false;
}

// For variable data without a file around it, hence the base offset 0. It is treated as
// AppVarFile, so positions are worded as offsets and a name other than APPVAR_NAME is noted.
bool importAppVarData(const std::vector<std::uint8_t>& data, const std::string& name, ImportResult* result,
                      ImportRefusal* refusal)
{
    std::vector<CourseData> read;
    if (!readAppVarCourses(data, 0, &read, refusal)) return false;
    return importCourses(read, ImportKind::AppVarFile, name, result, refusal);
}

std::string describeRefusal(const ImportRefusal& r)
{
    // Formed once for all faults, though NotCalculatorFile has no use for it.
    const std::string at = where(r.kind, r.position);
    switch (r.fault) {
    case ImportFault::NotCalculatorFile:
        return "not a TI-83 Plus variable file (.8xv) nor the export's source (.Z80)";
    case ImportFault::Truncated:
        return "the file ends at " + at + " before its data is complete";
    case ImportFault::Signature:
        return "the variable file's signature is damaged at " + at;
    case ImportFault::Length:
        return "the length at " + at + " is " + std::to_string(r.found) + " where the file gives " +
               std::to_string(r.expected);
    case ImportFault::VariableType:
        return "the variable at " + at + " has type " + std::to_string(r.found) + ", not an AppVar (type 21, 15h)";
    case ImportFault::Checksum:
        return "the checksum at " + at + " is " + std::to_string(r.found) + " but the data sum to " +
               std::to_string(r.expected) + ": the file is damaged";
    case ImportFault::NotCourses:
        return "the AppVar does not begin with \"QXL\" and the format word 1 at " + at +
               ": it belongs to another program";
    case ImportFault::TooManyCourses:
        return "more than 18 courses: data continues after course 18 at " + at;
    case ImportFault::CountMismatch:
        return "course " + std::to_string(r.course) + "'s record count does not match its records (" + at + ")";
    case ImportFault::RecordType:
        return "record " + std::to_string(r.record) + " of course " + std::to_string(r.course) + " at " + at +
               " has type " + std::to_string(r.found) + ", which the export never writes";
    case ImportFault::RecordOrder:
        if (r.found < 0)
            return "course " + std::to_string(r.course) + " ends at " + at + " where the export writes a record of type " +
                   std::to_string(r.expected);
        return "record " + std::to_string(r.record) + " of course " + std::to_string(r.course) + " at " + at +
               " has type " + std::to_string(r.found) + " where the export writes type " + std::to_string(r.expected);
    case ImportFault::SourceLine:
        // An empty expected text would show as a bare pair of quotes, so it is put into words
        // instead.
        if (r.expectedText.empty() && r.position > 0)
            return at + " does not match the export's text: expected an empty line or the end of the file";
        return at + " does not match the export's text: expected \"" + r.expectedText + "\"";
    }
    // Stands after the switch instead of in a default case, so that compilers can still warn about
    // an enumerator without a case.
    return "unreadable";
}

std::string describeNote(const ImportNote& n, ImportKind kind)
{
    // The position is left out unless it is above 0. Course 3, record 5 at offset 120 with element
    // 4 begins "course 3, record 5 (offset 120), element 4".
    const std::string record = "course " + std::to_string(n.course) + ", record " + std::to_string(n.record) +
                               (n.position > 0 ? " (" + where(kind, n.position) + ")" : std::string());
    const std::string element = n.element > 0 ? ", element " + std::to_string(n.element) : std::string();
    switch (n.kind) {
    case ImportNoteKind::OtherName:
        return "the AppVar is named \"" + n.name + "\", not QXLEVEL; read all the same";
    case ImportNoteKind::ApproximatedWall:
        return record + element + ": no integer end points give this wall record; the nearest were taken";
    case ImportNoteKind::SlopeWallKept:
        return record + element + ": this wall around the slope is not the one the slope gives; kept as a wall";
    case ImportNoteKind::RecordDiffers:
        return record + element + ": the export of what was read does not give this record back";
    }
    return record;
}

}  // namespace qxl
