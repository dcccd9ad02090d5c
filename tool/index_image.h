// A picture in palette indices, as the editor's raster holds it.
#pragma once

#include <cstdint>
#include <vector>

namespace qxl {

struct IndexImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, width * height indices
};

// Returns an image of the given size filled with `color`.
IndexImage blankImage(int width, int height, std::uint8_t color);

// Copies `src` into `dst` with its top-left corner at (x, y); what falls
// outside `dst` is dropped.
void pasteImage(IndexImage* dst, const IndexImage& src, int x, int y);

// Returns `src` enlarged `k` times in both directions, each pixel a k x k
// block (nearest neighbour).  `k` must be at least 1.
IndexImage scaleImage(const IndexImage& src, int k);

}  // namespace qxl
