// A reading command writes a record of the project it reads: refused.
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {
void readOnly(Session& s, const Document& doc)
{
    doc.project().course(s.course)->id = 0;
}
}  // namespace qxl
