// Putting the editor into a known state for a test, and scripting keys that
// arrive in stages so a test can look at the screen in between.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/element.h"

namespace qxl {

// Opens the headless screen, clears it and every course, and sets MaxX/MaxY
// as the editor's Initialize does.  Leaves no current course.
void resetEditor();

// Creates course `number` (1..18) as a base record of width x height, makes it
// current with its zoom and position, and returns the base record.
element* makeCourse(int width, int height, int number = 1);

// Appends a record of kind `id` with the given slots to the current course.
element* addRecord(int id, std::vector<int> slots);

// Feeds `stages` one after another: the first at once, each next one when the
// code under test has used up the previous one.  Before each next stage
// `look` runs (with the index of the stage just used up), so a test can read
// the screen while a prompt is waiting.
void pushStages(std::vector<std::string> stages, std::function<void(int)> look);

}  // namespace qxl
