// The whole export source, built in memory.
#include "export/export_source.h"

#include "export/source_frame.h"

namespace qxl {

// Writes program, offset table, courses and end in file order, stopping at the first course that
// lacks an element.
bool Export(const Project& project, std::string* text, ExportFailure* why)
{
    text->clear();
    writeProgram(text);
    writeOffsetTable(text);
    for (int n = 1; n <= MAX_COURSES; n++) {
        writeCourseHead(text, n);
        MissingElement missing = writeCourseRecords(text, project.course(n));
        if (missing != MissingElement::None) {
            why->course = n;
            why->missing = missing;
            return false;
        }
        // Must directly follow the records: the head's count is (ELev-Lev-1)/12, so 5 records give
        // (61-1)/12 = 5.
        writeCourseEnd(text, n);
    }
    writeSourceEnd(text);
    return true;
}

}  // namespace qxl
