// The editing session: the cursor into the project (which course is
// current, a read-only view of its records, the selection) and how it is
// shown.  The elements themselves belong to the document's project
// (document.h); the session only looks at them: what writes them is a
// change, with the project its Edit gives.
#pragma once

#include <string>
#include <vector>

#include "model/element.h"
#include "model/project.h"
#include "toolkit/event_wait.h"

namespace qxl {

struct Session {
    int course = 1;  // the current course, 1..18
    // A view of its first record (the base record), for drawing and the
    // menus' show rules.  Const: the session never writes the project; a
    // change reaches the records through its Edit (document.h).
    const element* pBas = nullptr;
    // A view of the record the running command works on (null for none),
    // for what is drawn highlighted meanwhile.
    const element* pTemp = nullptr;
    // The current course's size in units; wide, since files may hold any
    // base values.
    int courseWidth = 0, courseHeight = 0;
    int nextWallX = 0, nextWallY = 0;  // where the next new wall starts
    int zoom = 2;                      // pixels per course unit, 1..4
    int originX = 0, originY = 0;      // screen position of course point (0, 0)
    // The large view is on (F4): the course is drawn over the whole picture
    // at the zoom and origin above, which are then the large view's
    // (editor/app/large_view_loop.h), with its grid from 4x up when
    // `largeGrid` (G).
    bool largeView = false;
    bool largeGrid = true;
    // While the large view is on: the positions of the current course's
    // records that a problem names (the document's list), marked there.
    std::vector<int> flagged;
    bool isExit = false;               // set when the user confirms quitting
    // The entry (from 1) of the current course that the next repaint at the
    // menu bar highlights, as "Ändra element" does, after a problem was
    // chosen (F3); 0 for none.  Forgotten when the next command is chosen.
    int highlight = 0;
    // The selected elements of the current course: their 1-based positions
    // in its list, never 1 (the base record).  Kept with each undo step.
    std::vector<int> selection;
    // A line for the value line of the menu bar that follows the command
    // which left it (Ctrl+S's "Sparat: NAME.QXL"); shown once, then cleared.
    std::string valueNote;
    // The editor runs in the web page: a DESKTOP_ONLY command is not offered
    // (command_table.h).
    bool inPage = false;
    // What every wait of the session does with a close request: the editor
    // asks before it ends (window_close.h); empty, the request is passed over.
    EventHooks hooks;
};

// Appends a fresh record of kind `id` to the end of the session's current
// course of `project` (which must exist) and returns it.  Slots are zero;
// the caller sets the kind's defaults.  The course's list owns it.
element* addElement(Project& project, const Session& s, std::int16_t id);

}  // namespace qxl
