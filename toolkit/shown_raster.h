// What the window last showed, so that a new frame sends only the raster
// rows that differ from it: a key in the editor redraws the whole raster but
// changes a few rows, and sending a row costs far more than comparing it.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/graphics.h"

namespace qxl {

// Raster rows [first, end).  Empty when first >= end.
struct RowRun {
    int first, end;
};

// The changed rows of a frame, in order, not touching each other.
struct RowChanges {
    static constexpr int MAX_RUNS = 8;
    int count = 0;
    RowRun runs[MAX_RUNS];
};

class ShownRaster {
public:
    // Forgets what was shown, so that the next takeChanges() reports the
    // whole raster (after an exposure, a resize or a lost device).
    void invalidate();

    // Compares screenPixels and palette with the copy kept from the last
    // call, keeps a new copy and returns the rows that differ.  A palette
    // change, the first call and the first call after invalidate() report
    // every row as one run.  Runs less than MERGE_GAP rows apart become one,
    // and when more than MAX_RUNS would remain, the closest ones merge, so a
    // run may hold unchanged rows but never leaves out a changed one.  The
    // copy (SCREEN_W x SCREEN_H bytes) is allocated at the first call; an
    // allocation failure throws std::bad_alloc.
    RowChanges takeChanges();

    // Unchanged rows between two changed ones that are sent along rather than
    // split the update: one more rectangle costs more than a few rows.
    static constexpr int MERGE_GAP = 8;

private:
    void addRun(RowChanges* changes, int first, int end) const;

    std::vector<std::uint8_t> rows_;
    Rgb palette_[256] = {};
    bool valid_ = false;
};

}  // namespace qxl
