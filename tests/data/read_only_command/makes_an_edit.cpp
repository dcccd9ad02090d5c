// A reading command makes itself an Edit of the document: refused.
#include "editor/document/document.h"
#include "editor/document/session.h"

namespace qxl {
void readOnly(Session&, const Document& doc)
{
    Project copy = doc.project();
    Edit edit(const_cast<Document&>(doc), copy);
}
}  // namespace qxl
