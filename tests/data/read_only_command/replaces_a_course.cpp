// A reading command replaces a course of the project: refused.
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {
void readOnly(Session& s, const Document& doc)
{
    doc.project().setCourse(s.course, nullptr);
}
}  // namespace qxl
