// A reading command takes a writable list out of the project: refused.
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {
element* readOnly(Session& s, const Document& doc)
{
    element* list = doc.project().course(s.course);
    return list;
}
}  // namespace qxl
