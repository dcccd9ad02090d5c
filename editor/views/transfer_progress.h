// The progress of a transfer over the link cable, drawn in the lower-left
// panel: a line with the bytes moved so far of all and a bar under it.
#pragma once

#include <cstddef>

#include "editor/text/msgid.h"

namespace qxl {

// Where the bar lies: below the value line, as wide as PROGRESS_BAR_W.
int progressBarY();
constexpr int PROGRESS_BAR_X = 30;
constexpr int PROGRESS_BAR_W = 256;
constexpr int PROGRESS_BAR_H = 8;

// How many pixels of the bar are filled for `done` of `total` (0 for a total
// of 0, the whole width once done reaches total).  Pure.
int progressFill(std::size_t done, std::size_t total);

// Draws the line `format` (a text with two %i: done, total) and the bar for
// `done` of `total`, erasing what the last call drew.  Returns whether what
// is shown changed enough to be worth showing now.
class TransferProgress {
public:
    explicit TransferProgress(Msgid format) : format_(format) {}
    bool draw(std::size_t done, std::size_t total);
    // Erases the line and the bar.
    void erase();

private:
    Msgid format_;
    char line_[128] = "";
    int fill_ = -1;
    int shownFill_ = -1;
};

}  // namespace qxl
