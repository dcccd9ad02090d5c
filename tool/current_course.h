// Making a course of the loaded project current, as the editor does when the
// user steps to it.
#pragma once

namespace qxl {

// Sets level to `n` and pBas, pCur, banX and banY from course n, then the zoom
// PXL and the view origin winX, winY as the editor derives them.  Needs the
// screen size (startHeadlessGraphics).  Returns false, changing only level,
// pBas and pCur, when course n does not exist or has no base record.
bool enterCourse(int n);

}  // namespace qxl
