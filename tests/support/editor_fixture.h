// Putting the editor into a known state for a test, and scripting keys that
// arrive in stages so a test can look at the screen in between.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/document/document.h"
#include "editor/document/session.h"
#include "model/element.h"
#include "model/project.h"
#include "toolkit/input_event.h"

namespace qxl {

// The document and the session under test.  resetEditor replaces both with
// new objects, so that no test sees what another left behind.
Document& document();
Session& session();
// The document's project, for setting up and reading a test's courses.  A
// test that changes it directly calls settleDocument() before it runs
// anything that records or judges changes.
Project& project();
// The session's current course in project(), writable for a test's own
// set-up (the session itself only views it).
element* currentCourse();
// Makes the document's state the project as it stands now: the start of
// its history, saved (under `name`, when given).  makeCourse and addRecord
// do it themselves.
void settleDocument(const std::string& name = "");
// Runs `f` as one change of document() with session() and returns what it
// returned: for calling what takes an Edit.
bool changeDocument(const std::function<bool(Edit&)>& f);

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

// addRecord as one change of document(): recorded for undo, and unsaved.
element* addRecordAsChange(int id, std::vector<int> slots);

// Feeds `stages` one after another: the first at once, each next one when the
// code under test has used up the previous one.  Before each next stage
// `look` runs (with the index of the stage just used up), so a test can read
// the screen while a prompt is waiting.
void pushStages(std::vector<std::string> stages, std::function<void(int)> look);

// pushStages with stages of any events (pointer, wheel, keys with Shift).
void pushEventStages(std::vector<std::vector<InputEvent>> stages, std::function<void(int)> look);

}  // namespace qxl
