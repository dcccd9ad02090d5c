// Course settings: the start-screen record and the course-size dialog.
#pragma once

namespace qxl {

// Code 12: edit (creating on first use) the course's start-screen record.
void courseSettings();
// The course-size dialog run by "Ändra element" on the base record.
void courseSizeDialog();

}  // namespace qxl
