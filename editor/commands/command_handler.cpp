// Every command reaches its code from here, as its row says.
#include "editor/commands/command_handler.h"

#include "toolkit/graphics.h"

namespace qxl {

void runCommand(Session& s, Document& doc, Command command)
{
    // An out-of-range value gets None's row, whose three function pointers are null, so no branch
    // below runs.
    const CommandRow& row = commandRow(command);
    setcolor(LIGHTGREEN);
    if (row.changes != nullptr)
        doc.change(s, [&](Edit& e) { row.changes(s, e); });
    else if (row.reads != nullptr)
        row.reads(s, doc);
    else if (row.drives != nullptr)
        row.drives(s, doc);
}

void runInsideChange(Session& s, Edit& edit, Command command)
{
    const CommandRow& row = commandRow(command);
    setcolor(LIGHTGREEN);
    // The row's function gets the caller's edit directly, without doc.change, so its writes join
    // the change already open instead of starting a second one.
    if (row.changes != nullptr)
        row.changes(s, edit);
    else if (row.reads != nullptr)
        row.reads(s, edit.document());
}

}  // namespace qxl
