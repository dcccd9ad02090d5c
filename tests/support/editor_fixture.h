// Putting the editor into a known state for a test, and scripting keys that
// arrive in stages so a test can look at the screen in between.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/session.h"
#include "model/element.h"
#include "model/project.h"

namespace qxl {

// The project and the session under test.  resetEditor replaces both with
// new objects, so that no test sees what another left behind.
Project& project();
Session& session();

// Opens the headless screen and clears it, and starts a new, empty project
// and session.  Leaves no current course.
void resetEditor();

// Creates course `number` (1..18) of project() as a base record of width x
// height, makes it the session's current course with its zoom and position,
// and returns the base record.
element* makeCourse(int width, int height, int number = 1);

// Appends a record of kind `id` with the given slots to the session's
// current course.
element* addRecord(int id, std::vector<int> slots);

// Feeds `stages` one after another: the first at once, each next one when the
// code under test has used up the previous one.  Before each next stage
// `look` runs (with the index of the stage just used up), so a test can read
// the screen while a prompt is waiting.
void pushStages(std::vector<std::string> stages, std::function<void(int)> look);

}  // namespace qxl
