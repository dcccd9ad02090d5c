// Everything that keeps a project from being exported or sent as an AppVar,
// and what the export lets through but would look wrong in the game, as
// English sentences for qxltool: read from the project's one list of
// problems (export/project_problems.h), grouped as qxltool info prints them.
#pragma once

#include <string>
#include <vector>

#include "export/data_assembler.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "export/project_problems.h"

namespace qxl {

// A warning: its kind and where it is.
struct WarningAt {
    ProblemKind kind;
    int course;
    int entry;
    int bytes = 0;  // the RAM a size warning names
};

// The sentence of a warning, e.g. "course 2: record 5 lies outside the
// course".
std::string describeWarning(const WarningAt& w);

// A value that does not fit its field, with the entry (as the listing
// numbers them) of the element it was written from.
struct MisfitAt {
    int entry;
    FieldMisfit misfit;
};

// The sentence of a misfit, which names the record as the listing does and
// the export record it is written into, e.g. "course 7: record 2, export
// record 2 "Starplatta och hål", field "start-plate side 1 length": 300 does
// not fit a byte (-128 to 255)".
std::string describeMisfitAt(const MisfitAt& m);

struct ProjectProblems {
    // What makes the export refuse the project, one English sentence each:
    // missing courses, then invalid walls, courses with too many records and
    // courses without start plate or hole, in course order within each group.
    std::vector<std::string> refusals;
    // Values the export writes that do not fit their byte or word, in the
    // courses it can write.
    std::vector<MisfitAt> misfits;
    // What the export lets through, in course order: kept as the problems
    // themselves (a few bytes each) and made sentences by describeWarning
    // as they are printed, since a foreign course may have a million.
    std::vector<WarningAt> warnings;
};

// Looks through every course of `project`.  Reads only.
// Returns false with a reason in *error only when the export's own text for
// a course cannot be read back by the data assembler, which would be a fault
// of this program.
bool findProjectProblems(const Project& project, ProjectProblems* out, std::string* error);

// The sentence for the refusal checkExport reports first.
std::string describeRefusal(const ExportCheck& check);

// The sentence for a course that the export stopped at.
std::string describeMissing(const ExportFailure& why);

}  // namespace qxl
