// The whole export source, built in memory.
#include "export/export_source.h"

#include "export/source_frame.h"
#include "model/course_table.h"

namespace qxl {

bool Export(std::string* text, ExportFailure* why)
{
    text->clear();
    writeProgram(text);
    writeOffsetTable(text);
    for (int n = 1; n <= MAX_LEVELS; n++) {
        writeCourseHead(text, n);
        MissingElement missing = writeCourseRecords(text, pLevels[n - 1]);
        if (missing != MissingElement::None) {
            why->level = n;
            why->missing = missing;
            return false;
        }
        writeCourseEnd(text, n);
    }
    writeSourceEnd(text);
    return true;
}

}  // namespace qxl
