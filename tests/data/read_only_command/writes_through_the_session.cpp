// A reading command writes a record through the session's view: refused.
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {
void readOnly(Session& s, const Document&)
{
    s.pBas->pNext = nullptr;
}
}  // namespace qxl
