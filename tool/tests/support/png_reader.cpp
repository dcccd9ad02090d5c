// libpng's simplified reading interface, to 8-bit RGB.
#include "tool/tests/support/png_reader.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The palette index of an RGB colour: the first of the 16 VGA colours the
// editor draws with, or -1.
int paletteIndex(const unsigned char* rgb)
{
    for (int i = 0; i < 16; i++)
        if (palette[i].r == rgb[0] && palette[i].g == rgb[1] && palette[i].b == rgb[2]) return i;
    return -1;
}

}  // namespace

bool readPng(const std::string& path, PngPicture* out, std::string* error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = image.message;
        return false;
    }
    out->paletted = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        *error = image.message;
        return false;
    }
    out->image = blankImage(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    out->allInPalette = true;
    for (std::size_t i = 0; i < out->image.pixels.size(); i++) {
        int index = paletteIndex(&rgb[3 * i]);
        if (index < 0) out->allInPalette = false;
        out->image.pixels[i] = static_cast<std::uint8_t>(index < 0 ? 255 : index);
    }
    return true;
}

}  // namespace qxl
