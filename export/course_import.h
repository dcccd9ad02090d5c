// One course rebuilt from its records: the window record's size and start
// screen, the start plate and hole, the settings with their packed-BCD
// energies, the slope (its three surrounding walls checked against the ones
// it implies) and every wall with the end-point records that follow it.
#pragma once

#include <vector>

#include "export/data_records.h"
#include "export/project_import.h"
#include "model/element.h"

namespace qxl {

// What a course's records became.
struct ImportedCourse {
    element* list = nullptr;           // the caller owns it
    std::vector<int> recordElement;    // per record, the element position it became (0 for none)
    std::vector<bool> noted;           // per record, whether a note names it
};

// Rebuilds course `n` (1..18) from `records` in the order the export writes
// them: window, start plate and hole, settings, slope and its three walls,
// then walls.  Appends its notes to *notes and counts its walls in *stats.
// Returns false with RecordOrder in *refusal when a record stands where the
// export never writes its type; nothing is then allocated.
bool importCourse(const CourseData& records, int n, ImportedCourse* out, std::vector<ImportNote>* notes,
                  WallSearchStats* stats, ImportRefusal* refusal);

}  // namespace qxl
