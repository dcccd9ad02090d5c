// The editing session: which course is current and how it is shown, the
// record the running command works on, and the rest of what the editor
// keeps between two keys.  The records themselves belong to the project
// (model/project.h); the session only points into it.
#pragma once

#include <vector>

#include "editor/project_snapshot.h"
#include "model/element.h"
#include "toolkit/event_wait.h"

namespace qxl {

// The longest project name the load and save prompts take, with its ".QXL"
// and the terminating zero, fits this buffer.
constexpr int FILENAME_SIZE = 25;

struct Session {
    int course = 1;            // the current course, 1..18
    element* pBas = nullptr;   // its first record (the base record)
    element* pCur = nullptr;   // its last record
    element* pTemp = nullptr;  // the record the running command works on
    // The current course's size in units; wide, since files may hold any
    // base values.
    int courseWidth = 0, courseHeight = 0;
    int nextWallX = 0, nextWallY = 0;  // where the next new wall starts
    int zoom = 2;                      // pixels per course unit, 1..4
    int originX = 0, originY = 0;      // screen position of course point (0, 0)
    char filename[FILENAME_SIZE] = {};  // the last project name entered, NAME.QXL
    bool isExit = false;               // set when the user confirms quitting
    // What every wait of the session does with a close request: the editor
    // asks before it ends (window_close.h); empty, the request is passed over.
    EventHooks hooks;
    // Every change to the project a command from the menu bar made, for
    // undo and redo (undo_commands.h).
    ProjectHistory history;
    // The selected records of the current course: their 1-based positions
    // in its list, the last one chosen last; the base record (1) is never
    // among them (selection.h).
    std::vector<int> selection;
};

// Appends a fresh record of kind `id` after s.pCur (never null) and makes it
// both pCur and pTemp.  Slots are zero; the caller sets the kind's defaults.
// The course's list owns it.
element* appendRecord(Session& s, std::int16_t id);

}  // namespace qxl
