// libpng's simplified writing interface: it reports failures in the image
// record instead of jumping out of the caller, and it writes to memory, so
// the file can be replaced whole afterwards.
#include "tool/png_file.h"

#include <cstring>
#include <png.h>

namespace qxl {

bool encodePng(const IndexImage& img, const Rgb colors[256], std::string* png, std::string* error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 256;
    // Speed over size: a sheet of all 18 courses encodes in less than half
    // the time for about a third more bytes (docs/performance.md).
    image.flags |= PNG_IMAGE_FLAG_FAST;

    unsigned char colormap[256 * 3];
    for (int i = 0; i < 256; i++) {
        colormap[3 * i] = colors[i].r;
        colormap[3 * i + 1] = colors[i].g;
        colormap[3 * i + 2] = colors[i].b;
    }

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, img.pixels.data(), img.width, colormap)) {
        *error = image.message;
        return false;
    }
    png->assign(size, '\0');
    if (!png_image_write_to_memory(&image, png->data(), &size, 0, img.pixels.data(), img.width, colormap)) {
        *error = image.message;
        png_image_free(&image);
        return false;
    }
    png->resize(size);
    return true;
}

}  // namespace qxl
