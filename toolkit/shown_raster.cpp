// Changed-row tracking between the raster and what the window last showed.
#include "toolkit/shown_raster.h"

#include <cstddef>
#include <cstring>

namespace qxl {

// The copy stays allocated; the cleared flag alone makes takeChanges() overwrite all of it without
// comparing.
void ShownRaster::invalidate()
{
    valid_ = false;
}

// Runs must come in ascending row order, as the top-down scan in takeChanges() gives them, since
// only the last run is checked for closeness.
void ShownRaster::addRun(RowChanges* changes, int first, int end) const
{
    // With the last run ending at 10, a run from 17 (gap 7) extends it, while one from 18 (gap 8)
    // stays separate.
    if (changes->count > 0 && first - changes->runs[changes->count - 1].end < MERGE_GAP) {
        changes->runs[changes->count - 1].end = end;
        return;
    }
    if (changes->count == RowChanges::MAX_RUNS) {
        // Out of runs: join the pair with the smallest gap between them to
        // free one, so the update grows by the fewest unchanged rows.
        int best = 0;
        for (int i = 1; i + 1 < changes->count; i++)
            if (changes->runs[i + 1].first - changes->runs[i].end <
                changes->runs[best + 1].first - changes->runs[best].end)
                best = i;
        // The gap before the new run competes too; on a tie the last run just grows and nothing
        // has to shift.
        int lastGap = first - changes->runs[changes->count - 1].end;
        if (lastGap <= changes->runs[best + 1].first - changes->runs[best].end) {
            changes->runs[changes->count - 1].end = end;
            return;
        }
        // Closing up the array keeps the runs in order and frees the last slot for the new one.
        changes->runs[best].end = changes->runs[best + 1].end;
        for (int i = best + 1; i + 1 < changes->count; i++) changes->runs[i] = changes->runs[i + 1];
        changes->count--;
    }
    changes->runs[changes->count++] = {first, end};
}

RowChanges ShownRaster::takeChanges()
{
    RowChanges changes;
    const std::size_t rowBytes = SCREEN_W;
    if (rows_.empty()) rows_.resize(rowBytes * SCREEN_H);
    // Pixels are palette indices, so a new palette changes the picture even where every row
    // compares equal.
    bool all = !valid_ || std::memcmp(palette_, palette, sizeof palette_) != 0;
    if (all) {
        std::memcpy(rows_.data(), screenPixels, rows_.size());
        std::memcpy(palette_, palette, sizeof palette_);
        valid_ = true;
        changes.runs[changes.count++] = {0, SCREEN_H};
        return changes;
    }
    int runStart = -1;
    for (int y = 0; y < SCREEN_H; y++) {
        std::uint8_t* kept = rows_.data() + static_cast<std::size_t>(y) * rowBytes;
        bool differs = std::memcmp(kept, screenPixels[y], rowBytes) != 0;
        if (differs) {
            std::memcpy(kept, screenPixels[y], rowBytes);
            if (runStart < 0) runStart = y;
        } else if (runStart >= 0) {
            addRun(&changes, runStart, y);
            runStart = -1;
        }
    }
    // A run reaching the bottom row has no equal row after it to end it.
    if (runStart >= 0) addRun(&changes, runStart, SCREEN_H);
    return changes;
}

}  // namespace qxl
