// Reading a PNG back with libpng and turning its colours into the editor's
// palette indices, so that tests can compare it with the raster.
#pragma once

#include <string>

#include "tool/index_image.h"

namespace qxl {

struct PngPicture {
    IndexImage image;       // every pixel as the first palette index of its colour
    bool paletted = false;  // the file is a palette PNG
    bool allInPalette = false;  // every colour is one of the palette's
};

// Reads `path`.  Returns false with libpng's reason in *error.
bool readPng(const std::string& path, PngPicture* out, std::string* error);

}  // namespace qxl
