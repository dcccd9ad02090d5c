// Every problem of a project, found in one place: what the export or the
// AppVar would refuse (errors) and what the export lets through but the game
// would show wrongly (warnings).  The editor's problem list, its export
// refusals and qxltool info all read this one list, so they never disagree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/data_assembler.h"
#include "model/project.h"

namespace qxl {

// The kinds, errors first.  The order within a course follows this enum.
enum class ProblemKind {
    NoStartPlate,    // the export stops at the course
    NoHole,          // the export stops at the course
    InvalidWall,     // a wall with exactly one end on the slope: refused
    TooManyRecords,  // more records than the course's count byte counts: refused
    FieldMisfit,     // a value that does not fit its byte or word: no AppVar
    UnreadableText,  // the export's own text cannot be read back: a fault of this program
    MissingCourses,  // the export needs all 18 courses: refused
    // Warnings: the export goes ahead.
    CourseSizeBeyond,    // a course size the size question never gives: drawn clipped to the course view
    OutsideCourse,       // an element outside the course, left there when it was made smaller
    StartScreenPastCourse,  // the start screen reaches past the course
    PlateOnWall,         // a wall crosses the start plate's mat
    HoleOnWall,          // a wall crosses the hole
    // The project's, after its courses' (course 0): the size of QXLEVEL
    // against the calculator's free RAM (`bytes`).
    AppVarBeyondRam,        // QXLEVEL is larger than the RAM a calculator has free at most
    ProgramRouteBeyondRam,  // ZQXLEVEL's program and the QXLEVEL it makes cannot both be in RAM
    // What the import of an .8xv or .Z80 could only approximate (the
    // notes of project_import.h); findProblems never gives these, the
    // editor's document adds them after the project's own.
    ImportApproximated,   // a wall whose record no integer end points give
    ImportSlopeWallKept,  // a wall around the slope that the slope does not give, kept as a wall
    ImportRecordDiffers,  // a record the export of what was read does not give back
};

// What three kinds carry besides their place.
struct ProblemDetail {
    std::vector<int> missing;   // MissingCourses: the numbers of the courses that do not exist
    FieldMisfit misfit{};       // FieldMisfit: the value and its field
    std::string detail;         // UnreadableText: the assembler's reason
};

// One problem: its kind and where it is.  Small, as a foreign course may
// give a million: the rare detail is held apart and shared by copies.
struct Problem {
    explicit Problem(ProblemKind k, int n = 0, int e = 0) : kind(k), course(n), entry(e) {}
    ProblemKind kind;
    int course = 0;  // 1..18; 0 for MissingCourses
    int entry = 0;   // the element's entry number in its course's list, from 1 (as the listing and F3 count); 0 when none
    int records = 0;  // TooManyRecords: the records the course needs
    int bytes = 0;    // AppVarBeyondRam, ProgramRouteBeyondRam: the RAM needed
    std::shared_ptr<const ProblemDetail> more;  // set for MissingCourses, FieldMisfit and UnreadableText

    // The detail's parts; empty ones for a problem without detail.
    const std::vector<int>& missing() const { return detailOrNone().missing; }
    const FieldMisfit& misfit() const { return detailOrNone().misfit; }
    const std::string& detail() const { return detailOrNone().detail; }

private:
    const ProblemDetail& detailOrNone() const;
};

// The problems that carry a detail, made with it.
Problem missingCoursesProblem(std::vector<int> missing);
Problem misfitProblem(int course, int entry, const FieldMisfit& misfit);
Problem unreadableProblem(int course, std::string reason);

// The most RAM a TI-83 Plus or TI-84 Plus has free (its archive holds
// more): about 24,000 bytes with nothing else in it.
constexpr int CALC_FREE_RAM_MAX = 24000;

// The size of QXLEVEL as the calculator keeps it, its length word included:
// the length word, "QXL", the format word, 18 course offsets, then each
// existing course's count byte and 12-byte records.  Pure, linear.
int appVarBytes(const Project& project);

// Whether a problem of this kind stops the export or the AppVar.
bool isError(ProblemKind kind);

// Every problem of `project`: the existing courses in course order, each
// with its problems in ProblemKind order (entries in list order within a
// kind), then the missing courses as one problem.  Field misfits are looked
// for only in courses the export can write (with start plate and hole, and
// no more records than the count byte holds), so the export text is built
// for at most that many records a course.  Reads only; never fails; time and
// memory linear in the project.
std::vector<Problem> findProblems(const Project& project);

// The problems of course n alone, in the same order.
std::vector<Problem> findCourseProblems(const Project& project, int n);

// Counts the problems that are errors.
int countErrors(const std::vector<Problem>& problems);

}  // namespace qxl
