// Palette PNG files through libpng.
#pragma once

#include <string>

#include "tool/index_image.h"
#include "toolkit/graphics.h"

namespace qxl {

// Encodes `img` as an 8-bit palette PNG whose 256 colours are `colors`, so
// that every pixel keeps the exact colour the editor shows for its index.
// Returns false with libpng's reason in *error.
bool encodePng(const IndexImage& img, const Rgb colors[256], std::string* png, std::string* error);

}  // namespace qxl
