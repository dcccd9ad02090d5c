// A course drawn small: the course view's own drawing at zoom 1, reduced by
// a whole factor until it fits a box, for the overview of all courses.
#pragma once

#include <cstdint>
#include <vector>

#include "model/project.h"

namespace qxl {

struct Thumbnail {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // palette indices, row by row
};

// Draws course n of `project` with drawCourseView at zoom 1 on the raster
// (which it leaves drawn over: the caller repaints afterwards) and reduces
// that picture by the smallest whole factor that fits maxWidth x maxHeight.
// Each reduced pixel takes the block's most telling colour: an element's
// before the outline's and the start screen's, those before black.  A
// course without a base record (or missing) gives an empty thumbnail.
Thumbnail renderThumbnail(const Project& project, int n, int maxWidth, int maxHeight);

// Copies the thumbnail onto the raster with its top-left corner at (x, y),
// clipped to the screen.
void drawThumbnail(const Thumbnail& t, int x, int y);

}  // namespace qxl
