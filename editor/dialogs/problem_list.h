// "Problem" (F3 at the menu bar): every problem of the project, one line
// each, in the element list's panel; choosing one goes to its course and
// selects its element.
#pragma once

#include <vector>

#include "editor/document/session.h"
#include "export/project_problems.h"
#include "model/project.h"

namespace qxl {

// Draws the problem list in the lower-right panel with line `highlight`
// (from 0; -1 none) highlighted: the header with the count, then the window
// of lines that holds the highlight (*firstShown as drawBasic keeps it),
// with the element list's markers for lines out of sight.  An empty list
// shows that the project can be exported.
void drawProblemList(const std::vector<Problem>& problems, int highlight, int* firstShown);

// The same under `header`, with `emptyText` for an empty list: the
// overview lists the framed course's problems so.
void drawProblemList(const std::vector<Problem>& problems, int highlight, int* firstShown, const char* header,
                     const char* emptyText);

// The line (from 0) of the drawn list under raster point (x, y), or -1.
int problemLineAt(const std::vector<Problem>& problems, int highlight, int firstShown, int x, int y);

// Lets the user choose a problem with Up and Down (wrapping), the wheel and
// a click; Enter or a click on the highlighted line chooses.  Returns the
// chosen line, or -1 after Esc, a right click, or any key on an empty list.
int chooseProblem(const EventHooks& hooks, const std::vector<Problem>& problems);

// Makes the problem's course current (missing courses: the last course
// there is, from which "Nästa bana" makes the first missing one) and
// selects its element (the base record, which is never selected, is
// highlighted instead).  A course without a base record is left as it is,
// since entering it would ask its size.
void goToProblem(Session& s, const Project& project, const Problem& p);

// The F3 command: the list `problems` (the document's: the project's
// problems and the import's notes), and goToProblem on the chosen one.  The
// project is not changed.
void problemListCommand(Session& s, const Project& project, const std::vector<Problem>& problems);

}  // namespace qxl
