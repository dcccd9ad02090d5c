// Reads the project through a const document: compiles.
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "model/course_list.h"

namespace qxl {
int readOnly(Session& s, const Document& doc)
{
    const element* base = doc.project().course(s.course);
    s.pBas = base;
    return countElements(findNo(s.pBas, 2));
}
}  // namespace qxl
